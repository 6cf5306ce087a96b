/*
 * Moves the texts of old addresses into the fields of the current groups. For each index g,
 * collectedGroups_ holds the old definition with the map from old to target field, and targets_
 * holds the new definition with the reverse map. The order is Reset, Collect for the old groups,
 * RunDialogsOnce to fill the maps, MapAddressRecord for the addresses and WriteAddressGroups at
 * the end. Finish must have run for a group before its addresses arrive, because MapAddressRecord
 * finds a group by the name that Finish puts into the target.
 */
#include "tools/maintenance/address_mapping.h"

#include <cstring>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "tools/maintenance/address_rebuild.h"
#include "tools/maintenance/whole_file.h"

namespace {

// A name that fills its whole field has no terminator, so the search for its end is bounded.
std::string NameOf(const char* name) {
  return std::string(name, strnlen(name, kGroupNameSize));
}

// A longer name is cut so that a final zero remains, and the rest of the field is cleared so that
// nothing of an earlier name stays behind.
void SetName(char* to, const std::string& name) {
  std::memset(to, 0, kGroupNameSize);
  std::memcpy(to, name.data(), name.size() < kGroupNameSize - 1 ? name.size() : kGroupNameSize - 1);
}

// Street addresses (fields 2 and 14) may span lines; every other field is one line.
constexpr int kMultiLineFields[] = {2, 14};

// Each line end character becomes one space, so the text keeps its length and CR LF gives two
// spaces.
void JoinLines(char* text, int field) {
  for (int multi : kMultiLineFields)
    if (field == multi) return;
  for (int i = 0; i < kAddressFieldSize && text[i]; ++i)
    if (text[i] == '\r' || text[i] == '\n') text[i] = ' ';
}
}  // namespace

const char* const kStandardFieldNames[kStandardFieldCount] = {
    "(G) Title",          "(G) Name",    "(H) Street Address",  "(H) City",
    "(H) State/Province", "(H) Country", "(H) Zip/Postal Code", "(H) E-mail",
    "(H) Phone",          "(H) Fax",     "(H) Mobile",          "(H) Web",
    "(W) Job Title",      "(W) Company", "(W) Street Address",  "(W) City",
    "(W) State/Province", "(W) Country", "(W) Zip/Postal Code", "(W) E-mail",
    "(W) Phone",          "(W) Fax",     "(W) Mobile",          "(W) Web",
};

void AddressMapping::Reset(bool active, const std::string& folder) {
  active_ = active;
  dialogsRan_ = false;
  folder_ = folder;
  collected_ = 0;
  std::memset(collectedGroups_, 0, sizeof collectedGroups_);
  std::memset(targets_, 0, sizeof targets_);
  for (int g = 0; g < kAddressGroupCount; ++g) {
    for (std::int32_t& slot : collectedGroups_[g].map) slot = kNotMapped;
    Entry& target = targets_[g];
    for (std::int32_t& slot : target.map) slot = kNotMapped;
    // All six targets get the standard fields, but only the first two start as groups in use; the
    // others stay free until Finish gives them the id of an old group.
    target.group.id = g < 2 ? g : -1;
    target.group.kind = 1;
    for (int k = 0; k < kStandardFieldCount; ++k) {
      target.group.slots[k].state = kFieldSlotInUse;
      target.group.slots[k].length = 20;
      SetName(target.group.slots[k].name, kStandardFieldNames[k]);
    }
  }
  SetName(targets_[0].group.name, "Friends");
  SetName(targets_[1].group.name, "Business");
  if (active_) WriteProfileText(JoinPath(folder, "user.mli"), "Address", "background", "1");
}

// An inactive mapping also answers 1, so 0 means only that all six places are taken.
int AddressMapping::Collect(const AddressGroup& group) {
  if (!active_) return 1;
  if (collected_ >= kAddressGroupCount) return 0;
  collectedGroups_[collected_++].group = group;
  return 1;
}

// Counting stops at the first empty name, so a named slot behind a gap is not seen. For a target
// group the result is also the index that Map takes as "ignore".
int AddressMapping::NamedCount(const AddressGroup& group) const {
  int count = 0;
  while (count < kGroupFieldCount && group.slots[count].name[0] != '\0') ++count;
  return count;
}

void AddressMapping::RunDialogsOnce(const MappingDialog& dialog) {
  if (!active_ || dialogsRan_) return;
  // Set before the loop, so that a further call, even one made from within a dialog, returns at
  // once.
  dialogsRan_ = true;
  for (int g = 0; g < collected_; ++g) {
    if (dialog) {
      dialog(this, g);
    } else {
      // Nobody to ask: each old field keeps its position.
      int old = NamedCount(collectedGroups_[g].group);
      // An old group of 10 fields maps 0 to 9 onto 0 to 9. Old fields beyond the last named target
      // stay kNotMapped, and their texts are not carried over.
      for (int k = 0; k < old && k < NamedCount(targets_[g].group); ++k) Map(g, k, k);
      Finish(g, false);
    }
  }
  StoreMappedGroups();
}

std::string AddressMapping::OldGroupName(int g) const {
  return NameOf(collectedGroups_[g].group.name);
}

std::vector<std::string> AddressMapping::OldFields(int g) const {
  std::vector<std::string> names;
  const AddressGroup& group = collectedGroups_[g].group;
  for (int k = 0; k < NamedCount(group); ++k) names.push_back(NameOf(group.slots[k].name));
  return names;
}

std::vector<std::string> AddressMapping::TargetFields(int g) const {
  std::vector<std::string> names;
  const AddressGroup& group = targets_[g].group;
  for (int k = 0; k < NamedCount(group); ++k) names.push_back(NameOf(group.slots[k].name));
  return names;
}

std::int32_t AddressMapping::Choice(int g, int oldField) const {
  return collectedGroups_[g].map[oldField];
}

// Keeps both maps in step by exchanging choices, so that two old fields do not share a target.
// With 0 on 0 and 1 on 1, Map(g, 0, 1) gives old field 1 the target 0 and old field 0 the target
// 1. If the moved field had no choice yet, the displaced one becomes kNotMapped and AllMapped
// turns false again.
void AddressMapping::Map(int g, int oldField, int t) {
  std::int32_t* forward = collectedGroups_[g].map;
  std::int32_t* reverse = targets_[g].map;
  int named = NamedCount(targets_[g].group);
  if (t >= named) {  // "IGNORE THIS FIELD"
    forward[oldField] = kIgnoredField;
    // This entry keeps the reverse map from looking untouched: with every old field ignored,
    // MapAddressRecord still stores the address with blank texts instead of leaving it out.
    if (named < kGroupFieldCount) reverse[named] = kIgnoredField;
    return;
  }
  // The old field that had t takes over this one's choice; the target that had this old field
  // takes over t's old field.
  for (int k = 0; k < kGroupFieldCount; ++k) {
    if (k != oldField && forward[k] == t) {
      forward[k] = forward[oldField];
      break;
    }
  }
  for (int n = 0; n < kGroupFieldCount; ++n) {
    if (n != t && reverse[n] == oldField) {
      reverse[n] = reverse[t];
      break;
    }
  }
  forward[oldField] = t;
  reverse[t] = oldField;
}

// All names are compared before a slot is taken. The first unnamed slot is used, which keeps the
// named fields together for NamedCount. An empty name equals an unnamed slot, so it gives 0 while
// one is left.
int AddressMapping::AddTargetField(int g, const std::string& name) {
  AddressGroup& group = targets_[g].group;
  for (int k = 0; k < kGroupFieldCount; ++k)
    if (NameOf(group.slots[k].name) == name) return 0;
  for (FieldSlot& slot : group.slots) {
    if (slot.name[0] != '\0') continue;
    SetName(slot.name, name);
    return 1;
  }
  return -1;
}

// An ignored field counts as decided, and a group without named fields is complete from the start.
bool AddressMapping::AllMapped(int g) const {
  int old = NamedCount(collectedGroups_[g].group);
  for (int k = 0; k < old; ++k)
    if (collectedGroups_[g].map[k] == kNotMapped) return false;
  return true;
}

// The target keeps its own field slots and takes over only the name, id and kind of the old group.
// Ignoring a group clears both maps, and the blank reverse map is the sign by which
// MapAddressRecord leaves its addresses out.
void AddressMapping::Finish(int g, bool ignoreGroup) {
  if (ignoreGroup) {
    for (std::int32_t& slot : collectedGroups_[g].map) slot = kNotMapped;
    for (std::int32_t& slot : targets_[g].map) slot = kNotMapped;
  }
  AddressGroup& target = targets_[g].group;
  const AddressGroup& old = collectedGroups_[g].group;
  std::memcpy(target.name, old.name, sizeof target.name);
  target.id = old.id;
  target.kind = old.kind;
}

bool AddressMapping::MapAddressRecord(AddressRecord* record, const std::string& groupName) const {
  if (!active_) return true;
  int g = 0;
  while (g < collected_ &&
         (NameOf(targets_[g].group.name) != groupName || targets_[g].group.id == -1))
    ++g;
  if (g == collected_) return true;  // no such group: the texts keep their places
  bool any = false;
  for (std::int32_t slot : targets_[g].map) any = any || slot != kNotMapped;
  if (!any) return false;  // "Ignore data from this group"
  // Texts go from the unchanged original into a cleared copy; moved in place, two fields that
  // change places would overwrite each other.
  AddressRecord copy = *record;
  std::memset(copy.fields, 0, sizeof copy.fields);
  int old = NamedCount(collectedGroups_[g].group);
  for (int k = 0; k < old; ++k) {
    std::int32_t t = collectedGroups_[g].map[k];
    // An ignored field has the value -2 and fails this range test, so its text is dropped.
    if (t < 0 || t >= kAddressFieldCount) continue;
    std::memcpy(copy.fields[t], record->fields[k], kAddressFieldSize);
  }
  for (int field = 0; field < kAddressFieldCount; ++field) JoinLines(copy.fields[field], field);
  *record = copy;
  return true;
}

// The file is read again for each group because the pass before may have rewritten it. A group is
// passed over when the file cannot supply all six slots or no used slot has its name.
void AddressMapping::StoreMappedGroups() const {
  for (int g = 0; g < collected_; ++g) {
    std::string name = NameOf(targets_[g].group.name);
    AddressGroup groups[kAddressGroupCount];
    std::vector<char> bytes;
    std::string path = JoinPath(folder_, "adress.op");
    if (ReadWholeFileBytes(path, &bytes) != 1 || bytes.size() < sizeof groups) continue;
    std::memcpy(groups, bytes.data(), sizeof groups);
    for (AddressGroup& group : groups) {
      if (group.id == -1 || NameOf(group.name) != name) continue;
      group = targets_[g].group;
      WriteNewFile(path, groups, sizeof groups);
      break;
    }
  }
}

void AddressMapping::WriteAddressGroups() const {
  if (!active_) return;
  // Collected groups replace only the slots that bear their names. Without any, the whole file is
  // written from targets_, which after Reset means two groups in use and four free slots.
  if (collected_ > 0) {
    StoreMappedGroups();
    return;
  }
  AddressGroup groups[kAddressGroupCount];
  for (int g = 0; g < kAddressGroupCount; ++g) groups[g] = targets_[g].group;
  WriteNewFile(JoinPath(folder_, "adress.op"), groups, sizeof groups);
}
