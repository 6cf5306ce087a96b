#include "links/record_clipboard.h"

#include "links/item_text_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "address/address_record.h"
#include "address/contact_history.h"
#include "shell/common/view_preferences.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/engine/working_day.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_record.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

namespace {

constexpr std::int32_t kNewAnniversaryIcon = 1007;
constexpr int kHistoryDetailsLength = 499;

struct ClipboardSlot {
  bool filled = false;
  int section = 0;
  std::vector<char> fixed;
  std::vector<char> text;  // zero-filled, at least kClipboardTextSize bytes
  int textLength = 0;      // as the copying section passed it
  std::vector<char> note;  // empty: no attached note
};

ClipboardSlot g_slot;

struct Date {
  int day = 0;
  int month = 0;
  int year = 0;
};

Date Today() {
  Date today;
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

std::string WeekdayDate(const Date& date) {
  return FormatWeekdayDateText(date.day, date.month, date.year);
}

std::string Fixed(const char* field, std::size_t size) {
  return std::string(FixedTextView(field, size));
}

// The texts that stand for a record that has none of its own.
std::string ExpenseText(const ExpenseRecord& r) {
  std::string text;
  std::string type = Fixed(r.typeName, sizeof r.typeName);
  if (!type.empty()) text += type + ", ";
  text += Fixed(r.currency, sizeof r.currency);
  std::string amount = Fixed(r.amount, sizeof r.amount);
  if (!amount.empty()) text += amount + ". ";
  text += Fixed(r.remark, sizeof r.remark);
  return text;
}

std::string HistoryText(const HistoryRecord& r) {
  std::string text = Fixed(r.type, sizeof r.type);
  std::string details = Fixed(r.details, sizeof r.details);
  if (!details.empty()) text += ". " + details;
  return text;
}

std::string PlannerText(const PlannerProjectRecord& r) {
  return PlannerKeyNameText(r.key) + ". ";
}

// Every non-empty field followed by the separator; a one-line text loses its line breaks.
std::string AddressText(const AddressRecord& r, bool lineBreaks) {
  std::string text;
  for (const auto& field : r.fields) {
    std::string value = Fixed(field, sizeof field);
    if (!value.empty()) text += value + (lineBreaks ? "\r\n" : " ");
  }
  if (!lineBreaks) std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return text;
}

template <typename Record>
const Record& SlotRecord() {
  return *reinterpret_cast<const Record*>(g_slot.fixed.data());
}

bool SlotTextEmpty() {
  return g_slot.text.empty() || g_slot.text[0] == '\0';
}

void SetSlotText(const std::string& text) {
  g_slot.text.assign(std::max<std::size_t>(kClipboardTextSize, text.size() + 1), '\0');
  std::memcpy(g_slot.text.data(), text.data(), text.size());
}

// The derived text of the slot's record, put into the slot when it has no text of its own.
void DeriveSlotText(bool lineBreaks) {
  if (!SlotTextEmpty()) return;
  switch (g_slot.section) {
    case kSectionPlanner:
      SetSlotText(PlannerText(SlotRecord<PlannerProjectRecord>()));
      break;
    case kSectionAddressBook:
      SetSlotText(AddressText(SlotRecord<AddressRecord>(), lineBreaks));
      break;
    case kSectionExpenses:
      SetSlotText(ExpenseText(SlotRecord<ExpenseRecord>()));
      break;
    case kSectionContactHistory:
      SetSlotText(HistoryText(SlotRecord<HistoryRecord>()));
      break;
    default:
      break;
  }
}

// The date of the slot's record as the conversions take it (a to-do gives its completion date
// when it is completed); the bool is false for a record without a date (a contact).
bool SourceDate(Date* date) {
  switch (g_slot.section) {
    case kSectionNotes: {
      const auto& r = SlotRecord<NoteRecord>();
      *date = {r.day, r.month, r.year};
      return true;
    }
    case kSectionCalendar: {
      const auto& r = SlotRecord<AppointmentRecord>();
      *date = {r.day, r.month, r.year};
      return true;
    }
    case kSectionTodo: {
      const auto& r = SlotRecord<TodoRecord>();
      *date = IsTodoCompleted(r.percentComplete)
                  ? Date{r.completionDay, r.completionMonth, r.completionYear}
                  : Date{r.startDay, r.startMonth, r.startYear};
      return true;
    }
    case kSectionAnniversary: {
      const auto& r = SlotRecord<AnniversaryRecord>();
      *date = {r.day, r.month, Today().year};
      return true;
    }
    case kSectionPlanner: {
      const auto& r = SlotRecord<PlannerProjectRecord>();
      *date = {r.startDay, r.startMonth, r.startYear};
      return true;
    }
    case kSectionExpenses: {
      const auto& r = SlotRecord<ExpenseRecord>();
      *date = {r.day, r.month, r.year};
      return true;
    }
    case kSectionContactHistory: {
      const auto& r = SlotRecord<HistoryRecord>();
      *date = {r.day, r.month, r.year};
      return true;
    }
    default:
      return false;
  }
}

// A to-do or planner range from the slot's record: a to-do's or project's own start, end and
// completion; other records give one day.
struct Range {
  Date start;
  Date end;
  int percent = 0;
};
bool SourceRange(Range* range) {
  if (g_slot.section == kSectionTodo) {
    const auto& r = SlotRecord<TodoRecord>();
    *range = {{r.startDay, r.startMonth, r.startYear},
              {r.endDay, r.endMonth, r.endYear},
              r.percentComplete};
    return true;
  }
  if (g_slot.section == kSectionPlanner) {
    const auto& r = SlotRecord<PlannerProjectRecord>();
    *range = {{r.startDay, r.startMonth, r.startYear},
              {r.endDay, r.endMonth, r.endYear},
              r.percentComplete};
    return true;
  }
  Date date;
  if (!SourceDate(&date)) return false;
  *range = {date, date, 0};
  return true;
}

// The record itself: a byte copy of the slot's fixed part.
template <typename Record>
int CopySelf(void* out) {
  std::memcpy(out, g_slot.fixed.data(), std::min(sizeof(Record), g_slot.fixed.size()));
  return 1;
}

int PasteNote(NoteRecord* note) {
  if (g_slot.section == kSectionNotes) return CopySelf<NoteRecord>(note);
  *note = NoteRecord{};
  CopyFixedText(note->title, "Untitled");
  Date date = Today();
  SourceDate(&date);
  note->day = date.day;
  note->month = date.month;
  note->year = date.year;
  DeriveSlotText(true);
  return 1;
}

int PasteAppointment(AppointmentRecord* appointment) {
  if (g_slot.section == kSectionCalendar) return CopySelf<AppointmentRecord>(appointment);
  *appointment = AppointmentRecord{};
  GetDefaultItemTimes(&appointment->start.hour, &appointment->start.minute,
                      &appointment->start.flag, &appointment->end.hour, &appointment->end.minute,
                      &appointment->end.flag, ReadDefaultDuration());
  appointment->alarmKind = kNoAlarm;
  DeriveSlotText(false);
  return 1;
}

int PasteTodo(TodoRecord* todo) {
  if (g_slot.section == kSectionTodo) return CopySelf<TodoRecord>(todo);
  *todo = TodoRecord{};
  todo->priority = 1;
  Date today = Today();
  Range range{today, today, 0};
  if (g_slot.section == kSectionPlanner) {
    SourceRange(&range);
  } else if (Date date; SourceDate(&date)) {
    range = {date, date, 0};
  }
  todo->startDay = range.start.day;
  todo->startMonth = range.start.month;
  todo->startYear = range.start.year;
  todo->endDay = range.end.day;
  todo->endMonth = range.end.month;
  todo->endYear = range.end.year;
  todo->percentComplete = static_cast<std::uint8_t>(range.percent);
  todo->completionDay = today.day;
  todo->completionMonth = today.month;
  todo->completionYear = today.year;
  DeriveSlotText(false);
  return 1;
}

int PasteAnniversary(AnniversaryRecord* anniversary) {
  if (g_slot.section == kSectionAnniversary) return CopySelf<AnniversaryRecord>(anniversary);
  *anniversary = AnniversaryRecord{};
  Date date = Today();
  SourceDate(&date);
  anniversary->day = date.day;
  anniversary->month = date.month;
  anniversary->icon = kNewAnniversaryIcon;
  DeriveSlotText(false);
  return 1;
}

int PastePlanner(PlannerProjectRecord* project) {
  if (g_slot.section == kSectionPlanner) return CopySelf<PlannerProjectRecord>(project);
  *project = PlannerProjectRecord{};
  project->key = 1;
  project->row = 1;
  Date today = Today();
  Range range{today, today, 0};
  SourceRange(&range);
  project->startDay = range.start.day;
  project->startMonth = range.start.month;
  project->startYear = range.start.year;
  project->endDay = range.end.day;
  project->endMonth = range.end.month;
  project->endYear = range.end.year;
  project->percentComplete = static_cast<std::int8_t>(range.percent);
  DeriveSlotText(false);
  return 1;
}

int PasteHistory(HistoryRecord* history) {
  if (g_slot.section == kSectionContactHistory) return CopySelf<HistoryRecord>(history);
  *history = HistoryRecord{};
  CopyFixedText(history->type, "History");
  Date date = Today();
  SourceDate(&date);
  history->day = date.day;
  history->month = date.month;
  history->year = date.year;
  int hour = 0, minute = 0, second = 0, flag = 1;
  GetClockTime(&hour, &minute, &second, &flag);
  if (g_slot.section == kSectionCalendar) {
    const auto& start = SlotRecord<AppointmentRecord>().start;
    hour = start.hour == 0 && start.flag == 2 ? 12 : start.hour;
    minute = start.minute;
    flag = start.flag;
  }
  history->hour = static_cast<std::uint8_t>(hour);
  history->minute = static_cast<std::uint8_t>(minute);
  history->halfOfDay = static_cast<std::uint8_t>(flag);
  DeriveSlotText(false);
  std::size_t length =
      std::min<std::size_t>(std::strlen(g_slot.text.data()), kHistoryDetailsLength);
  std::memcpy(history->details, g_slot.text.data(), length);
  return 1;
}

std::size_t FixedSizeOf(int section) {
  switch (section) {
    case kSectionNotes:
      return sizeof(NoteRecord);
    case kSectionCalendar:
      return sizeof(AppointmentRecord);
    case kSectionTodo:
      return sizeof(TodoRecord);
    case kSectionAnniversary:
      return sizeof(AnniversaryRecord);
    case kSectionPlanner:
      return sizeof(PlannerProjectRecord);
    case kSectionAddressBook:
      return sizeof(AddressRecord);
    case kSectionExpenses:
      return sizeof(ExpenseRecord);
    case kSectionContactHistory:
      return sizeof(HistoryRecord);
    default:
      return 0;
  }
}

}  // namespace

std::string FormatClipboardText(int section, const void* fixed, const char* text, int textLength,
                                const char* note) {
  std::string form;
  auto date = [](int day, int month, int year) { return WeekdayDate(Date{day, month, year}); };
  switch (section) {
    case kSectionNotes: {
      const auto& r = *static_cast<const NoteRecord*>(fixed);
      form = Fixed(r.title, sizeof r.title) + "\r\n";
      break;
    }
    case kSectionCalendar: {
      const auto& r = *static_cast<const AppointmentRecord*>(fixed);
      form = date(r.day, r.month, r.year) + " " +
             FormatTimeText(r.start.hour, r.start.minute, r.start.flag) + " - " +
             FormatTimeText(r.end.hour, r.end.minute, r.end.flag) + " - ";
      break;
    }
    case kSectionTodo: {
      const auto& r = *static_cast<const TodoRecord*>(fixed);
      form = IsTodoCompleted(r.percentComplete) ? std::string("Completed - ")
                                                : "Priority " + std::to_string(r.priority) + " - ";
      form += date(r.startDay, r.startMonth, r.startYear) + " - " +
              date(r.endDay, r.endMonth, r.endYear) + " - ";
      break;
    }
    case kSectionAnniversary: {
      const auto& r = *static_cast<const AnniversaryRecord*>(fixed);
      form = date(r.day, r.month, Today().year) + " - ";
      break;
    }
    case kSectionPlanner: {
      const auto& r = *static_cast<const PlannerProjectRecord*>(fixed);
      form = date(r.startDay, r.startMonth, r.startYear) + " - " +
             date(r.endDay, r.endMonth, r.endYear) + " - " + PlannerText(r);
      break;
    }
    case kSectionAddressBook:
      form = AddressText(*static_cast<const AddressRecord*>(fixed), true);
      break;
    case kSectionExpenses: {
      const auto& r = *static_cast<const ExpenseRecord*>(fixed);
      form = date(r.day, r.month, r.year) + " - " + ExpenseText(r);
      break;
    }
    case kSectionContactHistory: {
      const auto& r = *static_cast<const HistoryRecord*>(fixed);
      form = date(r.day, r.month, r.year) + " - " + FormatTimeText(r.hour, r.minute, r.halfOfDay) +
             " - " + HistoryText(r);
      break;
    }
    default:
      break;
  }
  if (textLength != 0 && text) form += text;
  if (note) form += std::string(" ") + note;
  return form;
}

int StoreClipboardSlot(int section, const void* fixed, int fixedSize, const char* text,
                       int textLength, const char* note, int noteLength) {
  EmptyClipboardSlot();
  if (FixedSizeOf(section) == 0 || fixedSize <= 0 || !fixed) return 0;
  g_slot.section = section;
  g_slot.fixed.assign(std::max<std::size_t>(FixedSizeOf(section), fixedSize), '\0');
  std::memcpy(g_slot.fixed.data(), fixed, fixedSize);
  // A text longer than the buffer gets a buffer of its own length rather than being cut.
  const std::size_t length = text ? std::max(textLength, 1) : 1;
  g_slot.text.assign(std::max<std::size_t>(kClipboardTextSize, length + 1), '\0');
  if (text) std::memcpy(g_slot.text.data(), text, std::min(length, std::strlen(text) + 1));
  g_slot.textLength = textLength;
  if (note && noteLength > 0) {
    g_slot.note.assign(std::max<std::size_t>(kClipboardTextSize, noteLength + 1), '\0');
    std::memcpy(g_slot.note.data(), note, std::min<std::size_t>(noteLength, std::strlen(note)));
  }
  g_slot.filled = true;
  return 1;
}

void EmptyClipboardSlot() {
  g_slot = ClipboardSlot{};
}

bool CanPasteInto(int section) {
  if (!g_slot.filled) return false;
  if (section == kSectionAddressBook || section == kSectionExpenses) {
    return g_slot.section == section;
  }
  return true;
}

int PasteClipboardAs(int target, void* out) {
  if (!g_slot.filled) return 0;
  switch (target) {
    case kSectionNotes:
      return PasteNote(static_cast<NoteRecord*>(out));
    case kSectionCalendar:
      return PasteAppointment(static_cast<AppointmentRecord*>(out));
    case kSectionTodo:
      return PasteTodo(static_cast<TodoRecord*>(out));
    case kSectionAnniversary:
      return PasteAnniversary(static_cast<AnniversaryRecord*>(out));
    case kSectionPlanner:
      return PastePlanner(static_cast<PlannerProjectRecord*>(out));
    case kSectionAddressBook:
      return g_slot.section == target ? CopySelf<AddressRecord>(out) : 0;
    case kSectionExpenses:
      return g_slot.section == target ? CopySelf<ExpenseRecord>(out) : 0;
    case kSectionContactHistory:
      return PasteHistory(static_cast<HistoryRecord*>(out));
    default:
      return 0;
  }
}

const char* GetClipboardItemText(int* length) {
  if (!g_slot.filled) return nullptr;
  *length = static_cast<int>(std::strlen(g_slot.text.data())) + 1;
  return g_slot.text.data();
}

const char* GetClipboardAttachedNote() {
  return g_slot.filled && !g_slot.note.empty() ? g_slot.note.data() : nullptr;
}
