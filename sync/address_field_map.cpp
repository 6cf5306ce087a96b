/*
 * Carries contact texts between a desktop address record and a device contact, one numbered pair
 * at a time. BuildAddressFieldMap lays out the pairs for a kind of device, and CopyAddressField
 * then looks up both ends of a pair and copies in the wanted direction. Pair 0 is the exception:
 * it goes through the name functions, which use two device slots for one desktop field. CopyCut
 * does the writing, so a changed text is zero-padded and terminated.
 */
#include "sync/address_field_map.h"

#include <algorithm>
#include <cstring>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "store/engine/fixed_text.h"

namespace {

struct MapRow {
  int home;  // desktop field with address variant 1
  int work;  // with variant 0
  int slot;
};

// The last three rows mirror the rows of slots 6, 8 and 7. With variant 1, field 9 goes to slot 6
// and field 21 to slot 15; with variant 0 they change places, so both are carried either way. Slot
// 1 has no row because pair 0 fills it.
constexpr MapRow kPalmMap[] = {
    {1, 1, 0},   {12, 12, 2},  {13, 13, 3}, {20, 20, 4}, {8, 8, 5},    {9, 21, 6},
    {10, 22, 7}, {7, 19, 8},   {2, 14, 9},  {3, 15, 10}, {4, 16, 11},  {6, 18, 12},
    {5, 17, 13}, {11, 23, 14}, {21, 9, 15}, {19, 7, 16}, {22, 10, 17},
};

constexpr AddressFieldPair kPocketMap[] = {
    {1, 0},   {0, 2},   {13, 3},  {2, 9},   {3, 10},  {4, 11},  {6, 12},  {5, 13},
    {19, 4},  {20, 5},  {21, 6},  {22, 7},  {23, 8},  {8, 14},  {9, 15},  {7, 16},
    {11, 17}, {12, 18}, {14, 19}, {15, 20}, {16, 21}, {18, 22}, {17, 23}, {10, 24},
};

// The target is cleared before the text is read, so the text must not lie inside the target. The
// size must be at least 1.
void CopyCut(char* target, std::size_t size, std::string_view text) {
  std::memset(target, 0, size);
  if (!text.empty()) std::memcpy(target, text.data(), std::min(text.size(), size - 1));
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The address book files people as "Last, First": a name with a comma splits there, the last
// name before it. A name without one (a company, a shop) has no first name and goes whole.
void NameToDevice(std::string_view name, PocketContactRecord* device) {
  name = Trimmed(name);
  // Only the first comma splits: "Smith, John, Jr" gives "Smith" and "John, Jr", and
  // NameFromDevice joins them to the same text again.
  const std::size_t comma = name.find(',');
  std::string_view last = name, first;
  if (comma != std::string_view::npos) {
    last = Trimmed(name.substr(0, comma));
    first = Trimmed(name.substr(comma + 1));
  }
  CopyCut(device->names[0], kDeviceSlotSize, last);
  CopyCut(device->names[1], kDeviceSlotSize, first.substr(0, 80));
}

// And back the same way: "Last, First", or the one of the two that is there.
void NameFromDevice(const PocketContactRecord& device, AddressRecord* address) {
  const std::string_view last = Trimmed(FixedTextView(device.names[0], kDeviceSlotSize));
  const std::string_view first = Trimmed(FixedTextView(device.names[1], kDeviceSlotSize));
  std::string name(last);
  if (!first.empty()) name = last.empty() ? std::string(first) : name + ", " + std::string(first);
  CopyCut(address->fields[kNameField], kAddressFieldSize, name);
}

}  // namespace

void BuildAddressFieldMap(int kind, int variant, AddressFieldMap* map) {
  // Pairs beyond the rows of the chosen table stay at -1, which CopyAddressField and
  // GetAddressFieldLabel skip.
  for (AddressFieldPair& pair : map->pairs) pair = {-1, -1};
  if (kind == kDevicePalm) {
    int i = 0;
    for (const MapRow& row : kPalmMap)
      map->pairs[i++] = {variant != 0 ? row.home : row.work, row.slot};
  } else {
    int i = 0;
    for (const AddressFieldPair& pair : kPocketMap) map->pairs[i++] = pair;
  }
}

char* GetDeviceSlot(int kind, int slot, PocketContactRecord* record) {
  // The slot numbers run through the record's arrays one after the other, so each test relies on
  // the ones before it: slot 10 is address[1], slot 15 is custom[1].
  if (slot < 0) return nullptr;
  if (slot < 4) return record->names[slot];
  if (slot < 9) return record->labelled[slot - 4].text;
  if (slot < 14) return record->address[slot - 9];
  if (slot < 18) return record->custom[slot - 14];
  if (slot < kDeviceSlotCount && kind != kDevicePalm) return record->extra[slot - 18];
  return nullptr;
}

char* GetAddressField(int index, AddressRecord* record) {
  if (index < 0 || index >= kAddressFieldCount) return nullptr;
  return record->fields[index];
}

void CopyAddressField(int kind, int direction, const AddressFieldMap& map, int pair,
                      AddressRecord* address, PocketContactRecord* device) {
  if (pair < 0 || pair >= kAddressMapPairs) return;
  const AddressFieldPair& which = map.pairs[pair];
  char* field = GetAddressField(which.field, address);
  if (!field) return;
  // The slot number of pair 0 is not looked at, since the name functions address slots 0 and 1
  // themselves.
  if (pair == 0) {
    if (direction == kToDevice)
      NameToDevice(FixedTextView(field, kAddressFieldSize), device);
    else
      NameFromDevice(*device, address);
    return;
  }
  char* slot = GetDeviceSlot(kind, which.slot, device);
  // A slot that the kind lacks leaves the desktop field as it was, not cleared.
  if (!slot) return;
  if (direction == kToDevice)
    CopyCut(slot, kDeviceSlotSize, FixedTextView(field, kAddressFieldSize));
  else
    CopyCut(field, kAddressFieldSize, FixedTextView(slot, kDeviceSlotSize));
}

bool GetAddressFieldLabel(const AddressFieldMap& map, int pair, std::string* label) {
  if (pair < 0 || pair >= kAddressMapPairs) return false;
  int field = map.pairs[pair].field;
  if (field < 0 || field >= kGroupFieldCount) return false;
  AddressGroup group;
  if (GetAddressGroup(0, &group) != 1) return false;
  *label = std::string(FixedTextView(group.slots[field].name));
  return true;
}

void SetAddressName(AddressRecord* record, const char* text) {
  CopyCut(record->fields[kNameField], kAddressFieldSize, text);
}

void AppendAddressName(AddressRecord* record, const char* text) {
  if (!text || text[0] == '\0') return;  // a one-word name gets no trailing blank
  // Works on a copy of the name, because CopyCut clears the field before it writes the longer
  // text.
  std::string name(FixedTextView(record->fields[kNameField]));
  name = name.empty() ? std::string(text) : name + " " + text;
  CopyCut(record->fields[kNameField], kAddressFieldSize, name);
}
