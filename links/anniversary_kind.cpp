// An anniversary: a day of the year, dated this year.
#include <iterator>

#include "links/bin_format.h"
#include "links/bin_restore.h"
#include "links/item_text_format.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "links/recycle_bin.h"
#include "shell/common/regional_format.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"

namespace {
namespace anniversary_kind {

// The string ids of the fields it prints.
constexpr int kPrintFields[] = {3050, 3051, 3052};

constexpr std::int32_t kNewAnniversaryIcon = 1007;

const AnniversaryRecord& Of(const void* fixed) {
  return *static_cast<const AnniversaryRecord*>(fixed);
}

// The year is today's, so the same record yields another date after the turn of the year. The day
// and month are passed on unchecked, 29 February included.
bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.day, r.month, TodayDate().year};
  return true;
}

// The weekday is the one the day falls on this year, not that of any earlier occasion.
std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FormatWeekdayDateText(r.day, r.month, TodayDate().year) + " - ";
}

void Paste(void* out) {
  auto* anniversary = static_cast<AnniversaryRecord*>(out);
  *anniversary = AnniversaryRecord{};
  // Today is the starting value. ClipboardRecordDate gets its address and can put another date in
  // its place, so the day and month are taken only afterwards.
  KindDate date = TodayDate();
  ClipboardRecordDate(&date);
  anniversary->day = date.day;
  anniversary->month = date.month;
  anniversary->icon = kNewAnniversaryIcon;
  ClipboardTextForPaste(false);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  AnniversaryRecord r{};
  BinRecordTexts texts;
  // Any result but 1 counts as a failed parse, and both outputs are then left as they were.
  if (ParseBinAnniversary(record, &r, &texts) != 1) return false;
  char date[24] = {};
  FormatDayMonthNumbers(date, sizeof date, r.day, r.month);
  *first = date;
  *second = BinListText(texts.text);
  return true;
}

bool AnniversaryBinForm(std::int32_t position, std::string* out) {
  AnniversaryRecord r{};
  std::string text;
  if (!ReadBinItem(position, &r, sizeof r, &text)) return false;
  return WriteBinAnniversary(r, text, out);
}

// Gives 1 when restored, and -1 when the record does not parse or the insert fails. The notice
// comes after the insert, which gets the record by address, because it reports the record's
// position. Its year is given as 0.
int RestoreAnniversaryFromBin(std::string_view record) {
  AnniversaryRecord parsed{};
  BinRecordTexts texts;
  if (ParseBinAnniversary(record, &parsed, &texts) != 1) return -1;
  std::string text(texts.text);
  if (InsertAnniversary(&parsed, text.c_str(), StoredTextLength(text)) != 1) return -1;
  TellBinRestored(kSectionAnniversary, parsed.position, parsed.day, parsed.month, 0);
  return 1;
}

}  // namespace anniversary_kind
}  // namespace

// Designated initializers must keep to the member order of RecordKind. Members left out, such as
// the link and map functions that kAppointmentKind sets, take their defaults.
const RecordKind kAnniversaryKind = {
    .section = kSectionAnniversary,
    .fixedSize = sizeof(AnniversaryRecord),
    .date = anniversary_kind::Date,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = anniversary_kind::TextForm,
    .ownText = nullptr,
    .paste = anniversary_kind::Paste,
    .binEntry = anniversary_kind::BinEntry,
    .binRecord = anniversary_kind::AnniversaryBinForm,
    .restoreFromBin = anniversary_kind::RestoreAnniversaryFromBin,
    .smallPicture = "SMALL_7.BMP",
    .printName = "Anniversary",
    .printFields = anniversary_kind::kPrintFields,
    .printFieldCount = static_cast<int>(std::size(anniversary_kind::kPrintFields)),
    .searchHitKey = SearchHitKeyForm::kNumber,
    .searchHitShownAfter = 1,
};
