/*
 * Deletes contacts from the address table: the selected one, one found by its unique id, or a
 * whole group. After a successful table Delete, NoteAddressDeleted comes first and the unique id
 * is released later. When that Delete fails, the selected and group paths call
 * RebuildAddressTable, which closes the table and reopens it with a forced index rebuild;
 * DeleteStoredAddress only returns -1.
 */
#include "address/address_delete.h"

#include "address/address_base.h"
#include "address/address_group_fields.h"
#include "address/address_list.h"
#include "address/address_table_hooks.h"
#include "platform/fatal.h"
#include "store/engine/database_errors.h"
#include "store/engine/unique_ids.h"

namespace {

// Keeps the forced rebuild of indexes on exactly while the table is reopened, also when the
// reopen ends the program.
struct ForcedIndexRebuild {
  ForcedIndexRebuild() { ForceIndexRebuild = 1; }
  ~ForcedIndexRebuild() { ForceIndexRebuild = 0; }
};

}  // namespace

void RebuildAddressTable() {
  const AddressTableHooks& hooks = InstalledHooks<AddressTableHooks>();
  TheAddressBase().table.DeselectIndex();
  {
    // Covers the close and reopen but ends before refreshView runs. While the flag is set,
    // FindKeptTags also leaves the kept Name order unused.
    ForcedIndexRebuild forced;
    CloseAddressBase();
    if (hooks.showRepacking) hooks.showRepacking();
    if (ReopenAddressBase() != 1) {
      ExitWithErrorId(IDS_ERROR_OPENING_DATABASE);
    }
    if (hooks.closeRepacking) hooks.closeRepacking();
  }
  if (hooks.refreshView) hooks.refreshView();
}

int DeleteSelectedAddress() {
  RecordTable& table = TheAddressBase().table;
  AddressRecord record;
  if (ReadSelectedAddress(&record) != 1) return -1;
  if (table.SelectIndex(kAddressIdIndex) != 0) return -1;
  if (table.Delete(&record) != 0) {
    RebuildAddressTable();
    return kAddressDeleteRebuilt;
  }
  // The tags keep following the table only when this tells of exactly one change: a change count
  // of 7 before the Delete must be 8 here.
  NoteAddressDeleted(record.recordNumber);
  table.DeselectIndex();
  ReleaseUniqueId(record.uniqueId);
  ReloadAddressList();
  return kAddressDeleted;
}

int DeleteStoredAddress(const AddressRecord& record) {
  RecordTable& table = TheAddressBase().table;
  if (table.SelectIndex(kAddressIdIndex) != 0) return -1;
  AddressRecord stored = record;
  // Stays 0 when no contact with this unique id is found.
  int result = 0;
  if (table.Find(&stored, 0) == 0 && stored.uniqueId == record.uniqueId) {
    result = table.Delete(&stored) == 0 ? 1 : -1;
    if (result == 1) NoteAddressDeleted(stored.recordNumber);
  }
  table.DeselectIndex();
  if (result == 1) ReleaseUniqueId(record.uniqueId);
  return result;
}

int DeleteGroupAddresses(const char* groupName) {
  AddressBase& base = TheAddressBase();
  const AddressTableHooks& hooks = InstalledHooks<AddressTableHooks>();
  int group = FindAnyAddressGroup(groupName);
  if (group < 0) return 0;
  std::uint8_t savedFilter = base.groupFilter;
  // Filters are one above the group id: group 2 is walked with filter 3.
  base.groupFilter = static_cast<std::uint8_t>(group + 1);
  for (;;) {
    // Each pass searches again from a zeroed key, so it finds the first contact still left in the
    // group and never steps on from a deleted one.
    AddressRecord record{};
    int found = -1;
    if (base.table.SelectIndex(kAddressNameIndex) == 0) found = FindFirstInGroup(&record);
    base.table.DeselectIndex();
    if (found != 1) break;
    std::int32_t number = base.table.CurrentRecordNumber();
    if (base.table.SelectIndex(kAddressIdIndex) != 0 || base.table.Delete(&record) != 0) {
      RebuildAddressTable();
      return 0;
    }
    NoteAddressDeleted(number);
    base.table.DeselectIndex();
    // The contact is gone: now its links, handheld log entry and history can go too.
    if (record.linkField != -1 && hooks.removeLinks) hooks.removeLinks(record.uniqueId, number);
    if (hooks.logDeleted) hooks.logDeleted(record.stamp);
    ReleaseUniqueId(record.uniqueId);
    if (hooks.deleteHistory) hooks.deleteHistory(record.uniqueId);
  }
  base.groupFilter = savedFilter;
  ReloadAddressList();  // drop the rows of the deleted contacts
  return 1;
}
