// Fuzz target of the contact history "adrhistory.ah": any bytes as the file load for the
// contacts it names, sort in every order, lose an entry and compact without a fault; and the
// history types read back from the table at its start.
#include <cstring>
#include <string>

#include "address/contact_history.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string folder = JoinPath(FuzzFolder(), "db");
  CreateFolder(folder);
  SetDatabaseFolder(folder);
  WriteFuzzFile(MakeDatabasePath(kHistoryFileName),
                std::string_view(reinterpret_cast<const char*>(data), size));
  if (InitHistory() != 1) return 0;
  HistoryTypeSlot types[kHistoryTypeCount];
  ReadHistoryTypes(types);
  // The contacts and entries that the first records of the file name.
  std::int32_t addresses[3] = {0, 1, -1}, entries[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    std::size_t at = kHistoryTypeTableSize + i * sizeof(HistoryRecord);
    if (at + sizeof(HistoryRecord) > size) break;
    std::memcpy(&entries[i], data + at + offsetof(HistoryRecord, uniqueId), 4);
    std::memcpy(&addresses[i], data + at + offsetof(HistoryRecord, addressId), 4);
  }
  for (int i = 0; i < 3; ++i) {
    LoadAddressHistory(addresses[i]);
    int count = 0;
    HistoryRecord* loaded = GetLoadedHistory(&count);
    for (int order = 1; order <= 3 && loaded; ++order) SortHistoryRecords(order, loaded, count);
  }
  DeleteHistoryRecord(entries[0]);
  CompactHistoryFile();
  LoadAddressHistory(addresses[1]);
  DeleteAddressHistory(addresses[2]);
  CloseHistory();
  return 0;
}
