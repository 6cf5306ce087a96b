#include "address/address_queries.h"

#include <algorithm>

#include "address/address_base.h"
#include "store/engine/btree_index.h"

namespace {

// The candidate's key fields in the order the uniqueness test tries them, with their indexes.
struct KeyChoice {
  int field;
  int index;
};
constexpr KeyChoice kUniquenessKeys[] = {{1, 2},  {2, 3},  {3, 4},  {4, 5},  {5, 6},
                                         {13, 7}, {14, 8}, {15, 9}, {16, 10}};
constexpr KeyChoice kLastUniquenessKey{17, 11};

KeyChoice ChooseUniquenessKey(const AddressRecord& candidate) {
  for (const KeyChoice& choice : kUniquenessKeys) {
    if (candidate.fields[choice.field][0] != '\0') return choice;
  }
  return kLastUniquenessKey;
}

bool SameField(const AddressRecord& a, const AddressRecord& b, int field) {
  return CompareKeyText(a.fields[field], b.fields[field], kAddressFieldSize) == 0;
}

bool SameFirstFields(const AddressRecord& a, const AddressRecord& b, int n) {
  for (int field = 0; field < n; ++field) {
    if (!SameField(a, b, field)) return false;
  }
  return true;
}

// Saves the group filter and sort index of the address table and puts them back at the end.
class SavedAddressView {
 public:
  SavedAddressView() : filter_(TheAddressBase().groupFilter), sort_(TheAddressBase().sortIndex) {}
  ~SavedAddressView() {
    TheAddressBase().table.DeselectIndex();
    TheAddressBase().groupFilter = filter_;
    TheAddressBase().sortIndex = sort_;
  }

 private:
  std::uint8_t filter_;
  std::uint8_t sort_;
};

}  // namespace

int IsAddressUnique(const AddressRecord& candidate, std::uint8_t group, int n) {
  AddressBase& base = TheAddressBase();
  SavedAddressView saved;
  n = std::clamp(n, 0, kAddressFieldCount);
  KeyChoice key = ChooseUniquenessKey(candidate);
  if (base.table.SelectIndex(key.index) != 0) return -1;
  base.groupFilter = kAllAddressGroups;
  AddressRecord record = candidate;
  for (int found = FindFirstInGroup(&record); found == 1; found = NextInGroup(&record)) {
    // The walk starts at the candidate's key: once a compared key field differs, every later
    // record's does too.
    if (key.field < n && !SameField(record, candidate, key.field)) break;
    if (record.group == group && SameFirstFields(record, candidate, n)) return 0;
  }
  return 1;
}

int IsAddressGroupEmpty(std::uint8_t group) {
  AddressBase& base = TheAddressBase();
  SavedAddressView saved;
  if (base.table.SelectIndex(kAddressIdIndex) != 0) return -1;
  base.groupFilter = group;
  AddressRecord record{};
  return FirstInGroup(&record) == 1 ? 0 : 1;
}
