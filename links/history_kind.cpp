// An entry of a contact's history.
#include <algorithm>
#include <cstring>

#include "address/contact_history.h"
#include "links/item_text_format.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {
namespace history_kind {

constexpr int kHistoryDetailsLength = 499;

const HistoryRecord& Of(const void* fixed) {
  return *static_cast<const HistoryRecord*>(fixed);
}

bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.day, r.month, r.year};
  return true;
}

// Type "Call" with details "asked for a price" gives "Call. asked for a price"; without details
// the type stands alone, with no full stop.
std::string OwnText(const void* fixed, bool) {
  const auto& r = Of(fixed);
  std::string text = FixedText(r.type, sizeof r.type);
  std::string details = FixedText(r.details, sizeof r.details);
  if (!details.empty()) text += ". " + details;
  return text;
}

std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FormatWeekdayDateText(r.day, r.month, r.year) + " - " +
         FormatTimeText(r.hour, r.minute, r.halfOfDay) + " - " + OwnText(fixed, false);
}

// "History" on the record's date or today, at its start time or now, the text its details.
void Paste(void* out) {
  // The reset matters beyond the fields set below: it leaves zeros behind the details, which are
  // copied without a terminator.
  auto* history = static_cast<HistoryRecord*>(out);
  *history = HistoryRecord{};
  CopyFixedText(history->type, "History");
  // Today is only the starting value; a date on the clipboard record replaces it.
  KindDate date = TodayDate();
  ClipboardRecordDate(&date);
  history->day = date.day;
  history->month = date.month;
  history->year = date.year;
  int hour = 0, minute = 0, second = 0, flag = 1;
  // The clock is read first so that the clipboard record's start time, when it has one, overwrites
  // it.
  GetClockTime(&hour, &minute, &second, &flag);
  // Hours run from 0 to 11 with flag 2 for PM, so a start at half past noon arrives as 0:30 with
  // flag 2 and is kept as 12:30. The test on the call's result limits this to a start time from
  // the clipboard; a clock time is kept as read.
  if (ClipboardRecordStartTime(&hour, &minute, &flag) && hour == 0 && flag == 2) hour = 12;
  history->hour = static_cast<std::uint8_t>(hour);
  history->minute = static_cast<std::uint8_t>(minute);
  history->halfOfDay = static_cast<std::uint8_t>(flag);
  const char* text = ClipboardTextForPaste(false);
  // The limit counts bytes: a text of 600 keeps its first 499.
  std::size_t length = std::min<std::size_t>(std::strlen(text), kHistoryDetailsLength);
  std::memcpy(history->details, text, length);
}

}  // namespace history_kind
}  // namespace

// The bin callbacks are null, so this kind offers no way into the recycle bin or back.
const RecordKind kHistoryKind = {
    .section = kSectionContactHistory,
    .fixedSize = sizeof(HistoryRecord),
    .date = history_kind::Date,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = history_kind::TextForm,
    .ownText = history_kind::OwnText,
    .paste = history_kind::Paste,
    .binEntry = nullptr,
    .binRecord = nullptr,
    .restoreFromBin = nullptr,
    .smallPicture = nullptr,
};
