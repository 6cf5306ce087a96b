/*
 * Moves an anniversary and its text between the store and the record clipboard. Text lengths
 * handed to the clipboard and to the store include the terminating NUL.
 */
#include "sections/ui/anniversary_clipboard.h"

#include <algorithm>
#include <vector>

#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"

namespace {

constexpr std::size_t kPastedTextLimit = 1023;

}  // namespace

// The buffer is one byte longer and zeroed, so the text always ends; anything after a first NUL is
// dropped. On failure text is left alone.
bool ReadAnniversaryStoredText(const AnniversaryRecord& record, std::string* text) {
  const std::int32_t length = ReadAnniversaryTextLength(record);
  if (length < 0) return false;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (length > 0 && ReadAnniversaryText(record, buffer.data(), length) < 0) return false;
  text->assign(buffer.data());
  return true;
}

void CopyAnniversaryToClipboard(const AnniversaryRecord& record, const std::string& text) {
  CopyRecordToClipboard(kSectionAnniversary, &record, sizeof record, text.c_str(),
                        static_cast<int>(text.size()) + 1, nullptr, 0);
}

int PasteAnniversaryIntoMonth(int month, int year, AnniversaryRecord* stored) {
  AnniversaryRecord record{};
  if (!CanPasteInto(kSectionAnniversary) || PasteClipboardAs(kSectionAnniversary, &record) != 1) {
    return 0;
  }
  std::string text = GetClipboardItemText();
  if (text.size() > kPastedTextLimit) text.resize(kPastedTextLimit);
  record.month = month;
  // A record of day 31 pasted into April is stored on day 30.
  record.day = std::min(record.day, GetDaysInMonth(year, month));
  // The record is a local copy, so *stored changes only after the insert succeeds.
  if (InsertAnniversary(&record, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) != 1) {
    return -1;
  }
  *stored = record;
  return 1;
}
