// The two copies of a section: device database → record file, return file → device database
// with the device ids of new records noted in "new_id.id".
#include <vector>

#include "connectors/hanvik/ui/hanvik_state.h"
#include "standins/pocket_device/remote_api.h"
#include "store/records/handheld_records.h"

namespace {

constexpr DWORD kNoMoreItems = 259;

HANDLE OpenRecordFile(const std::string& path, bool write) {
  return write ? CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr)
               : CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
}

void CloseFile(HANDLE* file) {
  if (*file != INVALID_HANDLE_VALUE) CloseHandle(*file);
  *file = INVALID_HANDLE_VALUE;
}

bool WriteWhole(HANDLE file, const void* data, std::size_t size) {
  DWORD written = 0;
  return WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

bool ReadWhole(HANDLE file, void* data, std::size_t size) {
  DWORD read = 0;
  return ReadFile(file, data, static_cast<DWORD>(size), &read, nullptr) && read == size;
}

// "new_id.id" in the program's folder: one entry per record new on the device.
class NewIdFile {
 public:
  NewIdFile() {
    file_ = CreateFileA((ProgramFolder() + "new_id.id").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~NewIdFile() { CloseFile(&file_); }
  void Append(DWORD newId, std::int64_t desktopKey) {
    if (file_ == INVALID_HANDLE_VALUE) return;
    NewIdEntry entry{};
    entry.newDeviceId = newId;
    entry.desktopKeyLow = static_cast<std::uint32_t>(desktopKey);
    entry.desktopKeyHigh = static_cast<std::int32_t>(static_cast<std::uint64_t>(desktopKey) >> 32);
    WriteWhole(file_, &entry, sizeof entry);
  }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace

char CopyDeviceDatabaseToFile(const wchar_t* database, PocketTable& table,
                              const std::string& path) {
  if (!OpenDeviceDatabase(database)) return 0;
  HanvikState& state = Hanvik();
  HANDLE file = OpenRecordFile(path, true);
  // The records go out a batch at a time: a write each would be ten thousand calls of the
  // system for a large database. A batch is written only when the file is open.
  constexpr std::size_t kBatchRecords = 64;
  std::vector<char> batch;
  auto writeBatch = [&] {
    if (batch.empty()) return;
    if (file == INVALID_HANDLE_VALUE) file = OpenRecordFile(path, true);
    if (file != INVALID_HANDLE_VALUE) WriteWhole(file, batch.data(), batch.size());
    batch.clear();
  };
  int counted = 0;
  DWORD objectId = 0;
  for (bool read = ReadNextDeviceRecord(&objectId); read;) {
    ++counted;
    table.ClearRecord();
    table.Head().deviceId = static_cast<std::int32_t>(objectId);
    const auto* properties = reinterpret_cast<const DevicePropValue*>(state.properties);
    for (WORD i = 0; i < state.propertyCount; ++i) {
      if (!table.Dispatch(properties[i]))
        MessageBoxA(nullptr, "Unknown property type!", nullptr, MB_OK);
    }
    const auto* record = static_cast<const char*>(table.Record());
    batch.insert(batch.end(), record, record + table.RecordSize());
    if (batch.size() >= kBatchRecords * table.RecordSize()) writeBatch();
    if (state.stop) {
      LogSyncProgress("Stop sync\r\n");
      break;
    }
    LogSyncProgress(":");
    read = ReadNextDeviceRecord(&objectId);
  }
  writeBatch();
  if (counted > 0) LogSyncProgress("\r\n");
  // Only the end of the records ends a copy well. A read that failed would leave a file that
  // holds part of the device: the desktop would take the rest as deleted there. The caller
  // tells the user.
  const bool whole = !state.stop && CeGetLastError() == kNoMoreItems;
  if (!whole && !state.stop) state.failure = ERROR_READ_FAULT;
  CloseDeviceDatabase();
  CloseFile(&file);
  return whole ? 1 : 0;
}

char CopyFileToDeviceDatabase(const wchar_t* database, PocketTable& table,
                              const std::string& path) {
  DWORD error = 0;
  if (!OpenDeviceDatabase(database)) return 0;
  HanvikState& state = Hanvik();
  HANDLE file = OpenRecordFile(path, false);
  int counted = 0;
  {
    NewIdFile newIds;
    std::vector<DevicePropValue> list;
    for (;;) {
      if (file == INVALID_HANDLE_VALUE) file = OpenRecordFile(path, false);
      if (file == INVALID_HANDLE_VALUE) break;
      if (!ReadWhole(file, table.Record(), table.RecordSize())) break;
      const auto id = static_cast<DWORD>(table.Head().deviceId);
      ++counted;
      if (table.IsDeleted()) {
        CeDeleteRecord(state.database, id);
        LogSyncProgress(":");
        continue;
      }
      if (!table.BuildDeviceProperties(&list)) break;
      const DWORD newId =
          CeWriteRecordProps(state.database, id, static_cast<WORD>(list.size()), list.data());
      if (newId == 0) {
        error = CeGetLastError();
        if (error == ERROR_INVALID_PARAMETER) {
          ShowLibraryMessage("ERROR_INVALID_PARAMETER");
          break;
        }
        if (error == ERROR_DISK_FULL) {
          ShowLibraryMessage("ERROR_DISK_FULL");
          break;
        }
      }
      if (state.stop) {
        LogSyncProgress("Stop sync\r\n");
        break;
      }
      LogSyncProgress(":");
      if (id == 0) newIds.Append(newId, table.DesktopKey());
    }
  }
  if (counted > 0) LogSyncProgress("\r\n");
  CloseDeviceDatabase();
  CloseFile(&file);
  if (state.stop) return 0;
  return error == 0 ? 1 : 0;
}
