// An anniversary: a day of the year, dated this year.
#include "links/item_text_format.h"
#include "links/record_clipboard.h"
#include "links/record_kind.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"

namespace {

constexpr std::int32_t kNewAnniversaryIcon = 1007;

const AnniversaryRecord& Of(const void* fixed) {
  return *static_cast<const AnniversaryRecord*>(fixed);
}

bool Date(const void* fixed, KindDate* date) {
  const auto& r = Of(fixed);
  *date = {r.day, r.month, TodayDate().year};
  return true;
}

std::string TextForm(const void* fixed) {
  const auto& r = Of(fixed);
  return FormatWeekdayDateText(r.day, r.month, TodayDate().year) + " - ";
}

void Paste(void* out) {
  auto* anniversary = static_cast<AnniversaryRecord*>(out);
  *anniversary = AnniversaryRecord{};
  KindDate date = TodayDate();
  ClipboardRecordDate(&date);
  anniversary->day = date.day;
  anniversary->month = date.month;
  anniversary->icon = kNewAnniversaryIcon;
  ClipboardTextForPaste(false);
}

}  // namespace

const RecordKind kAnniversaryKind = {
    .section = kSectionAnniversary,
    .fixedSize = sizeof(AnniversaryRecord),
    .date = Date,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = TextForm,
    .ownText = nullptr,
    .paste = Paste,
};
