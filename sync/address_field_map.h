// Which address field fills which slot of a device contact. A map holds 40 pairs of a desktop
// field index (0..39, -1 none) and a device slot (0..24, -1 none); pair 0 is always the name
// against slots 1 (first name) and 0 (the rest). A Palm takes the home or the work address by the
// address variant of the sync settings; a Pocket PC has slots for both.
#pragma once

#include <cstdint>
#include <string>

#include "address/address_record.h"
#include "store/records/handheld_records.h"

constexpr int kAddressMapPairs = 40;
constexpr int kDeviceSlotCount = 25;
constexpr int kPalmSlotCount = 18;

#pragma pack(push, 1)
struct AddressFieldPair {
  std::int32_t field;
  std::int32_t slot;
};
struct AddressFieldMap {
  AddressFieldPair pairs[kAddressMapPairs];
};
#pragma pack(pop)
static_assert(sizeof(AddressFieldMap) == 320);

// Variant 1: the home address; 0: the work address (a Palm only).
void BuildAddressFieldMap(int kind, int variant, AddressFieldMap* map);

// The text of a slot; null for a slot that the kind lacks.
char* GetDeviceSlot(int kind, int slot, PocketContactRecord* record);
// The text of field index 0..39; null outside.
char* GetAddressField(int index, AddressRecord* record);

constexpr int kToDevice = 0;
constexpr int kToDesktop = 1;
// Copies one pair. To the device the slot is cleared and takes the field's text; pair 0 splits
// a "Last, First" name at its comma into slot 0 (last) and slot 1 (first), and a name without a
// comma goes whole into slot 0. To the desktop the field is cleared and takes the slot's text
// cut at 79 characters; pair 0 joins slots 0 and 1 as "Last, First" again.
void CopyAddressField(int kind, int direction, const AddressFieldMap& map, int pair,
                      AddressRecord* address, PocketContactRecord* device);

// The label of the pair's desktop field as address group 0 names it; false for a pair without
// a field or when the group cannot be read.
bool GetAddressFieldLabel(const AddressFieldMap& map, int pair, std::string* label);

// The name field (field 1) cleared and set to the text cut at 79 characters; and the text
// appended after a blank when the name is not empty (an empty text appends nothing).
void SetAddressName(AddressRecord* record, const char* text);
void AppendAddressName(AddressRecord* record, const char* text);
