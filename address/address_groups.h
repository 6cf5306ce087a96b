// The six address groups of "adress.op" (kinds of address book) and the group store, the one
// copy of the file in memory. Every contact belongs to one group, which names its forty fields.
// The file always equals the copy: every change writes the whole file at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kAddressGroupCount = 6;
constexpr int kGroupFieldCount = 40;
constexpr int kGroupNameSize = 20;  // at most 19 characters
constexpr std::uint8_t kFieldSlotInUse = 1;
constexpr std::uint8_t kFieldSlotFree = 255;

#pragma pack(push, 1)
struct FieldSlot {
  std::uint8_t state;         // kFieldSlotInUse or kFieldSlotFree
  char name[kGroupNameSize];  // an empty name ends the group's fields
  std::uint8_t length;
};
struct AddressGroup {
  std::int32_t id;    // the record's own index 0..5 for a group in use, -1 for a free record
  std::uint8_t kind;  // 1 in use (2 the default group "Business"), 255 freed, 0 never used
  char name[kGroupNameSize];
  FieldSlot slots[kGroupFieldCount];
};
#pragma pack(pop)
static_assert(sizeof(FieldSlot) == 22);
static_assert(offsetof(FieldSlot, name) == 1);
static_assert(offsetof(FieldSlot, length) == 21);
static_assert(sizeof(AddressGroup) == 905);
static_assert(offsetof(AddressGroup, kind) == 4);
static_assert(offsetof(AddressGroup, name) == 5);
static_assert(offsetof(AddressGroup, slots) == 25);

constexpr std::int32_t kGroupFileSize = kAddressGroupCount * sizeof(AddressGroup);
static_assert(kGroupFileSize == 5430);

// Reads the six groups into memory, creating the file with the default groups when it is
// missing; a whole file is read when a group is first asked for. Fatal "No.1" when the file can
// be neither opened nor created, "No.2" when it was created and then refused to open again. 1.
int OpenGroupStore(const std::string& path);
// Writes the groups back and frees the copy.
void CloseGroupStore();

// Copies group i (0..5) out of or into the store; PutAddressGroup also writes the whole file.
// 1, or -1 for an index outside 0..5 (nothing copied).
int GetAddressGroup(int i, AddressGroup* group);
int PutAddressGroup(int i, const AddressGroup& group);

// Stores "Friends", "Business", "Customers" and "Other" in records 0..3 and two free records.
void WriteDefaultGroups();
// Kind 1 and the standard fields: the thirty named fields of every group, then ten free slots.
void InitNewGroupFields(AddressGroup* group);
