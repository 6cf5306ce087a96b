// The mapping of old address fields after a 2.x or 4.x conversion: the old groups of the dump
// are collected, and the user decides, once per old group, which current field each old field
// goes into (the "MapAddressFields" dialog of Tavrin95 drives the operations below). Every
// address is then stored with its texts moved into the chosen fields, and the groups are
// written with the current standard fields and the fields the user added.
//
// The mapping acts only after a 2.x or 4.x conversion; otherwise every operation does nothing
// and every address is stored as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "platform/hook_table.h"
#include "store/records/import_record.h"  // kNotMapped

constexpr int kStandardFieldCount = 24;
constexpr std::int32_t kIgnoredField = -2;

// The names of the 24 standard fields of every current group, as stored in "adress.op".
extern const char* const kStandardFieldNames[kStandardFieldCount];

class AddressMapping;
// Shows the mapping of one collected group to the user (the dialog), who ends it with Done.
using MappingDialog = std::function<void(AddressMapping* mapping, int group)>;
// The dialog the rebuild shows (Tavrin95 installs it); none: each old field keeps its place.
struct AddressMappingHooks {
  MappingDialog showMapping;
};

class AddressMapping {
 public:
  // Starts a rebuild: active after a conversion of 2.x or 4.x data. An active mapping writes
  // [Address] background=1 into the database's "user.mli".
  void Reset(bool active, const std::string& folder);
  bool Active() const { return active_; }

  // An old group read back from the dump; 1, or 0 when six are collected already.
  int Collect(const AddressGroup& group);
  int CollectedCount() const { return collected_; }

  // Before the first address: every collected group shown (once per rebuild), then the mapped
  // groups written into "adress.op". Without a dialog each old field keeps its position.
  void RunDialogsOnce(const MappingDialog& dialog);

  // The dialog's operations on collected group g.
  std::string OldGroupName(int g) const;
  std::vector<std::string> OldFields(int g) const;     // the named old fields
  std::vector<std::string> TargetFields(int g) const;  // the named target fields, as stored
  std::int32_t Choice(int g, int oldField) const;      // target index, kNotMapped, kIgnoredField
  // Maps the old field to target field t, or ignores it when t is TargetFields(g).size().
  void Map(int g, int oldField, int t);
  // 1 added, 0 a field of that name exists, -1 all 40 fields are named.
  int AddTargetField(int g, const std::string& name);
  bool AllMapped(int g) const;
  // Done: with ignoreGroup the group's addresses are left out (the group is still written).
  void Finish(int g, bool ignoreGroup);

  // The address as it is to be stored; false when it is to be left out.
  bool MapAddressRecord(AddressRecord* record, const std::string& groupName) const;
  // At the end of the rebuild: the mapped groups (or, when no group was collected, the two
  // standard groups "Friends" and "Business") into "adress.op".
  void WriteAddressGroups() const;

 private:
  struct Entry {
    std::int32_t map[kGroupFieldCount];
    AddressGroup group;
  };
  void StoreMappedGroups() const;
  int NamedCount(const AddressGroup& group) const;

  bool active_ = false;
  bool dialogsRan_ = false;
  std::string folder_;
  Entry targets_[kAddressGroupCount] = {};
  Entry collectedGroups_[kAddressGroupCount] = {};
  int collected_ = 0;
};
