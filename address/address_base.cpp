// The address table's open and close, its settings, and the walks over the filtered group. The
// contacts' ids and groups and the address list are in address_contact_tags.cpp and
// address_list_build.cpp.
#include "address/address_base.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "address/address_base_internal.h"
#include "address/address_settings.h"
#include "address/contact_tag_file.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/user_settings_file.h"

namespace {

constexpr int kAddressRecordSize = sizeof(AddressRecord);
constexpr int kDefaultCardsPerPage = 6;
constexpr int kFewestCardsPerPage = 3;
constexpr int kMostCardsPerPage = 15;
constexpr char kCardsPerPageKey[] = "NmInBuffer";

// The key field of indexes 2..11.
constexpr int kIndexKeyFields[kAddressIndexCount - 1] = {1, 2, 3, 4, 5, 13, 14, 15, 16, 17};

AddressBase g_addressBase;
int g_cardsPerPage = kDefaultCardsPerPage;

int ClampCardsPerPage(int n) {
  return n >= kFewestCardsPerPage && n <= kMostCardsPerPage ? n : kDefaultCardsPerPage;
}

// The current record when it is in the filtered group, else the next one that is.
int ThisOrNextInGroup(int found, AddressRecord* record) {
  if (found != 0) return -1;
  return address_base::InFilteredGroup(*record) ? 1 : NextInGroup(record);
}

int AddIndexes(RecordTable& table, const std::string (&indexFiles)[kAddressIndexCount]) {
  if (table.AddIndex(kAddressIdIndex, indexFiles[0], offsetof(AddressRecord, uniqueId), 4,
                     CompareKeyInt, 1) != 0) {
    return -1;
  }
  for (int index = kAddressNameIndex; index <= kAddressIndexCount; ++index) {
    int field = kIndexKeyFields[index - kAddressNameIndex];
    if (table.AddIndex(index, indexFiles[index - 1], AddressFieldOffset(field), kAddressFieldSize,
                       CompareKeyText, 0) != 0) {
      return -1;
    }
  }
  return 0;
}

// Flushes a file of the table, so that a power loss cannot keep the kept file written after it
// and lose what it describes.
bool FlushTableFile(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return false;
  bool flushed = FlushIfSafe(file, 1) == 1;
  return CloseFile(file) != 0 && flushed;
}

}  // namespace

bool address_base::InFilteredGroup(const AddressRecord& record) {
  std::uint8_t filter = g_addressBase.groupFilter;
  return filter == kAllAddressGroups || record.group == filter;
}

AddressBase& TheAddressBase() {
  return g_addressBase;
}

int OpenAddressBase(const std::string& dataFile,
                    const std::string (&indexFiles)[kAddressIndexCount]) {
  RecordTable& table = g_addressBase.table;
  g_addressBase.dataFile = dataFile;
  std::copy(std::begin(indexFiles), std::end(indexFiles), g_addressBase.indexFiles);
  g_cardsPerPage = kDefaultCardsPerPage;
  if (!GetUserSettingsFile().empty()) {
    g_cardsPerPage = ClampCardsPerPage(ReadProfileInt(
        GetUserSettingsFile(), kAddressSettingsSection, kCardsPerPageKey, kDefaultCardsPerPage));
  }
  if (table.Open(dataFile, kAddressRecordSize) != 0) return -1;
  address_base::StartTagsAtOpen();
  const std::string tagFile = ContactTagFileName(dataFile);
  const bool closedCleanly = address_base::FindKeptTags(tagFile, indexFiles[kAddressNameIndex - 1]);
  table.TrustIndexFiles(closedCleanly);
  // The kept file is trusted only while nothing can have changed the records or the indexes
  // since it was written: it goes before the first write (a failed removal fails that write).
  table.SetBeforeFirstWrite([tagFile] {
    address_base::ConfirmKeptTags();
    return DropContactTagFile(tagFile);
  });
  // A free slot that names a live contact would have the next new contact written over it.
  // The stack beside a kept file is the one the last clean close flushed with the records, as
  // sound as that session's open found it: checking it again would load every index.
  if (AddIndexes(table, indexFiles) != 0 || (!closedCleanly && table.DropUnsoundFreeSlots() < 0)) {
    table.Close();
    return -1;
  }
  g_addressBase.groupFilter = kAllAddressGroups;
  g_addressBase.sortIndex = kAddressNameIndex;
  address_base::ForgetAddressList();
  return 1;
}

int ReopenAddressBase() {
  const AddressBase& base = g_addressBase;
  const std::string dataFile = base.dataFile;
  std::string indexFiles[kAddressIndexCount];
  std::copy(std::begin(base.indexFiles), std::end(base.indexFiles), indexFiles);
  return OpenAddressBase(dataFile, indexFiles);
}

void CloseAddressBase() {
  RecordTable& table = g_addressBase.table;
  // A kept file whose body was never needed saw no write of the table (each takes it first):
  // it stands as the open found it, for the next open.
  const bool keptFileStands = address_base::StopWaitingOnKeptFile();
  address_base::ConfirmKeptTags();
  KeptContacts kept;
  // A Name order walked now comes from an index file the close may be writing anew.
  const bool orderWalked = address_base::KeptNameOrder() == nullptr;
  const bool keep = !keptFileStands && table.IsOpen() && address_base::CollectTags(&kept);
  const bool changed = address_base::ChangedSinceOpen();
  // The kept file tells the next open that every index file was closed cleanly.
  const bool closedCleanly = table.Close();
  if (keep && kept.hasNameOrder && orderWalked &&
      !FlushTableFile(g_addressBase.indexFiles[kAddressNameIndex - 1])) {
    kept.hasNameOrder = false;
  }
  if (keep && closedCleanly &&
      (!changed || (FlushTableFile(g_addressBase.dataFile) &&
                    FlushTableFile(RecordTable::MakeFreeStackName(g_addressBase.dataFile))))) {
    WriteContactTagFile(ContactTagFileName(g_addressBase.dataFile), sizeof(AddressRecord), kept);
  }
  address_base::ForgetAddressList();
  address_base::ForgetTags();
  StoreAddressPageSize(g_cardsPerPage);
}

void ForgetClosedAddressBase() {
  if (!g_addressBase.table.IsOpen()) g_addressBase.table.ForgetClosedIndexes();
}

int GetAddressPageSize() {
  return g_cardsPerPage;
}

void StoreAddressPageSize(int n) {
  g_cardsPerPage = ClampCardsPerPage(n);
  if (GetUserSettingsFile().empty()) return;
  WriteProfileInt(GetUserSettingsFile(), kAddressSettingsSection, kCardsPerPageKey, g_cardsPerPage);
}

void SetAddressGroupFilter(std::uint8_t filter) {
  g_addressBase.groupFilter = filter;
}

std::uint8_t GetAddressGroupFilter() {
  return g_addressBase.groupFilter;
}

void SetAddressSortIndex(std::uint8_t index) {
  // A sort index without an index would leave the address book empty: Name instead.
  g_addressBase.sortIndex = GetSortField(index) != 0 ? index : kAddressNameIndex;
}

int GetSortField(int sortIndex) {
  if (sortIndex < kAddressNameIndex || sortIndex > kAddressIndexCount) return 0;
  return kIndexKeyFields[sortIndex - kAddressNameIndex];
}

int FindFirstInGroup(AddressRecord* record) {
  return ThisOrNextInGroup(g_addressBase.table.Find(record, kFindNextGreater), record);
}

int FirstInGroup(AddressRecord* record) {
  return ThisOrNextInGroup(g_addressBase.table.First(record), record);
}

int NextInGroup(AddressRecord* record) {
  RecordTable& table = g_addressBase.table;
  while (table.Next() != -1) {
    if (table.ReadCurrent(record) != 0) return -1;
    if (address_base::InFilteredGroup(*record)) return 1;
  }
  return -1;
}
