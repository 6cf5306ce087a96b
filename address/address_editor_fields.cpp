/*
 * Prepares a contact's fixed-size fields for editing and copies the edited ones back, with the
 * limits that keep pair and field numbers inside their arrays.
 */
#include "address/address_editor_fields.h"

#include <algorithm>
#include <cstring>

#include "address/field_order.h"

namespace {

constexpr int kUserPairs = kFieldOrderSlots - kFirstUserField;

}  // namespace

void BlankLineBreaksForEditing(AddressRecord* record) {
  for (int field = 0; field < kAddressFieldCount; ++field) {
    if (field == kHomeStreetField || field == kWorkStreetField) continue;
    char* text = record->fields[field];
    // Characters are replaced one for one, so the text keeps its length and a CR LF pair becomes
    // two blanks.
    for (int i = 0; i < kAddressFieldSize && text[i] != '\0'; ++i) {
      if (text[i] == '\r' || text[i] == '\n') text[i] = ' ';
    }
  }
}

int UserFieldAtPair(int groupIndex, int pair) {
  if (pair < 0 || pair >= kUserPairs) return -1;
  return FindFieldAtPosition(groupIndex, kFirstUserField + pair);
}

int ReadableUserPairs(int namedFields) {
  // 30 named fields give 6 pairs; 24 or fewer give 0.
  return std::clamp(namedFields - kFirstUserField, 0, kUserPairs);
}

void CopyEditedFields(AddressRecord* stored, const AddressRecord& edited, int namedFields) {
  std::memset(stored->fields, 0, sizeof stored->fields);
  // The clamp keeps the copy inside the field array.
  const int count = std::clamp(namedFields, 0, kAddressFieldCount);
  std::memcpy(stored->fields, edited.fields, static_cast<std::size_t>(count) * kAddressFieldSize);
}
