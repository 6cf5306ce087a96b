// What every walk of the address book's exchange operations shares: the group found by name, its
// named fields, and a scope that gives the table back with the group filter, sort index (and,
// when asked, the data and index positions) it had. No walk touches the address list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "address/address_groups.h"
#include "address/address_record.h"

// The group filter value (record index + 1) of the first group in use named exactly `name`,
// with the group copied out; 0 when none is.
int FindUsedAddressGroup(std::string_view name, AddressGroup* group);
// The number of named field slots: from slot 0 up to the first empty name.
int NamedSlotCount(const AddressGroup& group);
std::string SlotName(const AddressGroup& group, int slot);
// The slot's name spelled out without the general marker ("(H) Phone" gives "Home Phone").
std::string LongSlotName(const AddressGroup& group, int slot);
std::string FieldOf(const AddressRecord& record, int field);
// Compares the first n characters without case, as the address indexes order their keys.
int CompareAddressKey(std::string_view key, std::string_view bound, std::size_t n);

class AddressWalkScope {
 public:
  explicit AddressWalkScope(bool keepPositions = false);
  ~AddressWalkScope();
  AddressWalkScope(const AddressWalkScope&) = delete;
  AddressWalkScope& operator=(const AddressWalkScope&) = delete;
  // Group filter and sort index of the walk; the index is chosen. False when it cannot be.
  bool Choose(std::uint8_t groupFilter, std::uint8_t sortIndex);

 private:
  std::uint8_t filter_, sort_;
  bool keepPositions_;
  std::int32_t data_ = 0, index_ = 0;
  bool chosen_ = false;
};
