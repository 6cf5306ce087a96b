#include "address/address_records.h"

#include <cstring>

#include "address/address_base.h"
#include "address/address_list.h"
#include "address/address_table_hooks.h"
#include "store/engine/unique_ids.h"

namespace {

// The key fields of indexes 2..11, in index order.
constexpr int kKeyFields[] = {1, 2, 3, 4, 5, 13, 14, 15, 16, 17};

RecordTable& Table() {
  return TheAddressBase().table;
}

void Tell(int stringId) {
  if (InstalledHooks<AddressTableHooks>().showMessage)
    InstalledHooks<AddressTableHooks>().showMessage(stringId);
}

// Stores a new contact in group `group` through index 1, its own record number written with
// it. 1, or -1 after telling the user; the unique id taken for it is given back unless the
// table refused it as one that another contact holds.
int StoreNewAddress(AddressRecord* record, std::uint8_t group) {
  RecordTable& table = Table();
  std::int32_t id = AllocateUniqueId();
  if (id == kNoUniqueId) {
    Tell(kStringInsertFailed);
    return -1;
  }
  record->uniqueId = id;
  record->linkField = -1;
  record->group = group;
  int stored = -1;
  // Before the id index is loaded by its selection, so that it is warmed with the rest.
  table.WarmIndexesFor(record);
  if (table.SelectIndex(kAddressIdIndex) == 0) {
    record->recordNumber = table.PeekNextRecordNumber();
    stored = table.Insert(record, kDuplicateKey);
  }
  if (stored == 0 && table.CurrentRecordNumber() != record->recordNumber) {
    record->recordNumber = table.CurrentRecordNumber();
    table.WriteRecordAt(record, record->recordNumber);
  }
  table.DeselectIndex();
  if (stored == 0) {
    NoteAddressStored(*record);
    return 1;
  }
  if (stored == kDuplicateKey) {
    Tell(kStringInsertDuplicate);
  } else {
    ReleaseUniqueId(id);
    Tell(kStringInsertFailed);
  }
  return -1;
}

}  // namespace

int ReadAddressRecord(AddressRecord* record, std::int32_t n) {
  return Table().ReadRecordAt(record, n);
}

int WriteAddressRecord(const AddressRecord& record) {
  if (record.recordNumber < 1) return -1;
  if (Table().WriteRecordAt(&record, record.recordNumber) != 0) return -1;
  NoteAddressStored(record);
  return 0;
}

void ReadAddressIndexesAhead() {
  Table().ReadIndexesAhead();  // one that cannot be read is read again by its first use
}

std::int32_t TellAddressData() {
  return Table().TellData();
}

int SeekAddressData(std::int32_t position) {
  return Table().SeekData(position);
}

void FlushAddressTable() {
  Table().Flush();
}

int FindChangedKeyField(const AddressRecord& oldRecord, const AddressRecord& newRecord) {
  for (int i = 0; i < static_cast<int>(std::size(kKeyFields)); ++i) {
    int field = kKeyFields[i];
    if (std::strncmp(oldRecord.fields[field], newRecord.fields[field], kAddressFieldSize) != 0) {
      return kAddressNameIndex + i;
    }
  }
  return 0;
}

int InsertAddress(AddressRecord* record, int noSelect) {
  if (StoreNewAddress(record, TheAddressBase().groupFilter) != 1) return -1;
  AddToAddressList(*record);
  return noSelect == 1 ? 1 : SelectAddressInList(*record);
}

int InsertAddressIntoGroup(AddressRecord* record, std::uint8_t group) {
  record->picture[0] = '\0';
  if (StoreNewAddress(record, group) != 1) return 0;
  AddToAddressList(*record);
  return 1;
}

int UpdateSelectedAddress(AddressRecord* newRecord) {
  RecordTable& table = Table();
  AddressRecord old;
  if (ReadSelectedAddress(&old) != 1) return -1;
  newRecord->uniqueId = old.uniqueId;
  newRecord->linkField = old.linkField;
  newRecord->group = old.group;
  newRecord->recordNumber = old.recordNumber;
  if (FindChangedKeyField(old, *newRecord) == 0) {
    // No key changed: the indexes and the list order stay as they are.
    if (WriteAddressRecord(*newRecord) != 0) {
      Tell(kStringUpdateFailed);
      return -1;
    }
    table.DeselectIndex();
    table.FlushIndexes();
    return SelectAddressInList(*newRecord);
  }
  int changed = -1;
  if (table.SelectIndex(kAddressIdIndex) == 0)
    changed = table.Update(&old, newRecord, kDuplicateKey);
  table.DeselectIndex();
  if (changed != 0) {
    Tell(changed == kDuplicateKey ? kStringUpdateDuplicate : kStringUpdateFailed);
    return -1;
  }
  NoteAddressStored(*newRecord);
  ReloadAddressList();
  return SelectAddressInList(*newRecord);
}
