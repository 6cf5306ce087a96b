// An appointment of the calendar.
#include <iterator>

#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/item_label.h"
#include "links/item_link_field.h"
#include "links/item_text_format.h"
#include "links/link_map_text.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "shell/common/regional_format.h"
#include "shell/common/view_preferences.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/recurrence_series.h"

namespace {
namespace appointment_kind {

// The string ids of the fields it prints.
constexpr int kPrintFields[] = {3000, 3001, 3002, 3003, 3004, 3005, 3006};

const AppointmentRecord& Of(const void* fixed) {
  return *static_cast<const AppointmentRecord*>(fixed);
}

bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.day, r.month, r.year};
  return true;
}

// Writes through all three pointers, so none of them may be null.
void StartTime(const void* fixed, int* hour, int* minute, int* flag) {
  const auto start = Of(fixed).start;
  *hour = start.hour;
  *minute = start.minute;
  *flag = start.flag;
}

// Both times are printed whatever allDayKind says, unlike in BinEntry and LinkLabel.
std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FormatWeekdayDateText(r.day, r.month, r.year) + " " +
         FormatTimeText(r.start.hour, r.start.minute, r.start.flag) + " - " +
         FormatTimeText(r.end.hour, r.end.minute, r.end.flag) + " - ";
}

// At the working day's default times, without an alarm.
void Paste(void* out) {
  auto* appointment = static_cast<AppointmentRecord*>(out);
  *appointment = AppointmentRecord{};
  // Only the times come from the defaults; the day, month and year stay as in a fresh record.
  GetDefaultItemTimes(&appointment->start.hour, &appointment->start.minute,
                      &appointment->start.flag, &appointment->end.hour, &appointment->end.minute,
                      &appointment->end.flag, ReadDefaultDuration());
  // Set outright, so that the result does not depend on a fresh record's value.
  appointment->alarmKind = kNoAlarm;
  ClipboardTextForPaste(false);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  AppointmentRecord r{};
  BinRecordTexts texts;
  if (ParseBinAppointment(record, &r, &texts, false) != 1) return false;
  *first = RegionalShortDate(r.day, r.month, r.year);
  // A zero allDayKind means the start time is shown; any other value leaves just a space after the
  // date.
  if (r.allDayKind == 0) {
    char time[24] = {};
    FormatTime(time, sizeof time, r.start.hour, r.start.minute, r.start.flag);
    *first += std::string(" [ ") + time + " ]";
  } else {
    *first += " ";
  }
  *second = BinListText(texts.text);
  return true;
}

// The label has the date on its first line, with the start time in brackets when allDayKind is 0,
// and the item's text below. An item that cannot be read gives an empty label.
std::string LinkLabel(std::int32_t position) {
  AppointmentRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  std::string date = FormatShortDateText(r.day, r.month, r.year);
  std::string text = ItemLabelText(position, sizeof r);
  if (r.allDayKind == 0) {
    return date + " - [ " + FormatTimeText(r.start.hour, r.start.minute, r.start.flag) + " ]\n" +
           text;
  }
  return date + "\n" + text;
}

// Gives the date and text of LinkLabel as two separate strings and leaves out the time, even for a
// timed appointment.
MapBoxText MapBox(std::int32_t position) {
  AppointmentRecord r{};
  if (!ReadItemFixedPart(position, &r)) return {};
  return {FormatShortDateText(r.day, r.month, r.year), ItemLabelText(position, sizeof r)};
}

// Takes the text from ItemStoredText, where LinkLabel and MapBox use ItemLabelText, so a search
// does not go by the label's form of it.
std::vector<std::string> MapSearchTexts(std::int32_t position) {
  return {ItemStoredText(position, sizeof(AppointmentRecord))};
}

// The id its links name it by.
std::int32_t LinkedId(const AppointmentRecord& r) {
  return r.uniqueId;
}

// The attached note is looked up by the record's stamp and written along with the item;
// RestoreFromBin gets it back as texts.note.
bool BinForm(std::int32_t position, std::string* out) {
  AppointmentRecord r{};
  std::string text;
  if (!ReadBinItem(position, &r, sizeof r, &text)) return false;
  return WriteBinAppointment(r, text, BinAttachedNote(r.stamp), out);
}

// Rebuilds the appointment as a new item on its old date. Times, all-day and alarm settings and
// the recurrence rule come from the bin record; the old id, links and series membership are not
// carried over. Gives 1 on success, and -1 when the parse, the change of date or the add fails.
int RestoreFromBin(std::string_view record) {
  AppointmentRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinAppointment(record, &parsed, &texts, true) != 1) return -1;
  AppointmentItem item{};
  item.start = parsed.start;
  item.end = parsed.end;
  item.allDayKind = parsed.allDayKind;
  item.alarmKind = parsed.alarmKind;
  item.alarmLead = parsed.alarmLead;
  item.rule = parsed.rule;
  item.uniqueId = -1;
  item.linkField = kNoLinks;
  item.seriesId = kNoSeries;
  item.recordPosition = kNoRecordPosition;
  // The restored note is stored under this stamp further down, so that the two belong together
  // again.
  InitSyncStamp(&item.stamp);
  std::string text(texts.text);
  CalendarDayList& list = CalendarRecordSet();
  // The list is reached by reference and outlives this call, so its present date is kept in order
  // to undo the move to the item's date.
  const int year = list.Year(), month = list.Month(), day = list.Day();
  int result = -1;
  if (list.SetDate(parsed.year, parsed.month, parsed.day) == 1) {
    // An item with a recurrence rule goes through ExpandRecurrence instead of a single add, and
    // any result of that other than 1 becomes -1.
    result =
        item.rule.kind == kRecurNone
            ? list.AddItem(&item, text.c_str(), StoredTextLength(text))
            : (ExpandRecurrence(list, &item, text.c_str(), StoredTextLength(text)) == 1 ? 1 : -1);
  }
  // Done before the result is tested, so that a failed restore also puts the list back on its
  // former date.
  list.SetDate(year, month, day);
  if (result != 1) return -1;
  // Reached only once the item is in the calendar, so a failed add leaves no note behind.
  StoreRestoredNote(kSectionCalendar, item.stamp, texts.note);
  // The item's uniqueId began as -1 and is read only here, after the add that received the item by
  // address.
  TellBinRestored(kSectionCalendar, item.uniqueId, parsed.day, parsed.month, parsed.year);
  return 1;
}

}  // namespace appointment_kind
}  // namespace

// Reading and writing the link field are both given LinkedId, so the two go by the same id;
// changing it for one alone would part them. The fixed size must be that of the type Of casts to.
const RecordKind kAppointmentKind = {
    .section = kSectionCalendar,
    .fixedSize = sizeof(AppointmentRecord),
    .date = appointment_kind::Date,
    .range = nullptr,
    .startTime = appointment_kind::StartTime,
    .textForm = appointment_kind::TextForm,
    .ownText = nullptr,
    .paste = appointment_kind::Paste,
    .binEntry = appointment_kind::BinEntry,
    .binRecord = appointment_kind::BinForm,
    .restoreFromBin = appointment_kind::RestoreFromBin,
    .smallPicture = "SMALL_1.BMP",
    .printName = "Calendar",
    .printFields = appointment_kind::kPrintFields,
    .printFieldCount = static_cast<int>(std::size(appointment_kind::kPrintFields)),
    .searchHitKey = SearchHitKeyForm::kNumberAndDate,
    .searchHitShownAfter = 1,
    .linkLabel = appointment_kind::LinkLabel,
    .mapBox = appointment_kind::MapBox,
    .mapSearchTexts = appointment_kind::MapSearchTexts,
    .readLinkField = ReadItemLinkField<AppointmentRecord, appointment_kind::LinkedId>,
    .writeLinkField =
        WriteItemLinkField<AppointmentRecord, appointment_kind::LinkedId, kSectionCalendar>,
};
