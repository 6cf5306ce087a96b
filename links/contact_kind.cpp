// A contact of the address book: no date; it pastes only into the address book.
#include <algorithm>

#include "address/address_record.h"
#include "links/bin_format.h"
#include "links/record_kind.h"
#include "store/engine/section_codes.h"

namespace {

// Every non-empty field followed by the separator; a one-line text loses its line breaks.
std::string OwnText(const void* fixed, bool lineBreaks) {
  const auto& r = *static_cast<const AddressRecord*>(fixed);
  std::string text;
  for (const auto& field : r.fields) {
    std::string value = FixedText(field, sizeof field);
    if (!value.empty()) text += value + (lineBreaks ? "\r\n" : " ");
  }
  if (!lineBreaks) std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
  return text;
}

std::string TextForm(const void* fixed) {
  return OwnText(fixed, true);
}

bool BinEntry(std::string_view record, std::string* first, std::string* second) {
  AddressRecord r{};
  BinRecordTexts texts;
  if (ParseBinAddress(record, &r, &texts, false) != 1) return false;
  *first = FixedText(r.fields[1], sizeof r.fields[1]);
  *second = FixedText(r.fields[13], sizeof r.fields[13]);
  return true;
}

}  // namespace

const RecordKind kContactKind = {
    .section = kSectionAddressBook,
    .fixedSize = sizeof(AddressRecord),
    .date = nullptr,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = TextForm,
    .ownText = OwnText,
    .paste = nullptr,
    .binEntry = BinEntry,
    .smallPicture = "SMALL_3.BMP",
    .printName = "Address Book",
};
