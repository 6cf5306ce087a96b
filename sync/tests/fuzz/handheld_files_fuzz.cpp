// Fuzz target of the files of a handheld run besides the device records (device_records_fuzz):
// the first byte chooses the file and the section, the rest patches a sound file of that kind
// (ApplyFuzzPatches): a section's mirror (then compared with the device's records, written to
// and rebuilt), the run's "sync_info.nfo", its "new_id.id" (then used to rebuild a mirror), the
// device file "pda_info.mirror", or a desktop exchange file (then indexed, filtered, rewritten
// and turned into a return file). Each is read as a run reads it, without a fault.
#include <string>
#include <vector>

#include "store/sections/tests/fuzz_database.h"
#include "sync/change_list.h"
#include "sync/device_info.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/mirror_file.h"
#include "testsupport/fuzz/fuzz_target.h"

namespace {

enum FuzzedFile { kMirror, kSyncInfo, kNewIds, kDeviceInfo, kExchange, kFileCount };

// Two empty records of the size, with device ids 1 and 2 at the start of a device record.
std::string TwoRecords(int size) {
  std::string file(static_cast<std::size_t>(2 * size), '\0');
  file[0] = 1;
  file[static_cast<std::size_t>(size)] = 2;
  return file;
}

void MirrorWork(int kind, int section, FuzzInput* input) {
  const int size = DeviceRecordSize(section);
  std::string mirror = TwoRecords(size);
  ApplyFuzzPatches(input, &mirror);
  WriteFuzzFile(HandheldFilePath(HandheldFile::kMirror, section), mirror);
  WriteFuzzFile(HandheldFilePath(HandheldFile::kRecords, section), TwoRecords(size));
  AnalyzeMirrorFile(kind, section);
  ClearChanges();
  MirrorFile file;
  if (file.Open(kind, section, HandheldFilePath(HandheldFile::kMirror, section)) != 1) return;
  std::vector<char> record(static_cast<std::size_t>(size));
  for (int i = 0; i < file.RecordCount() && i < 64; ++i) file.ReadAt(i, record.data());
  file.IndexOfId(2);
  std::fill(record.begin(), record.end(), '\0');
  record[0] = 3;
  file.Add(record.data());
  file.Update(record.data());
  file.Compact();
}

void NewIdWork(int kind, int section, FuzzInput* input) {
  std::string entries(24, '\0');
  ApplyFuzzPatches(input, &entries);
  WriteFuzzFile(NewIdPath(), entries);
  const std::vector<NewIdEntry> ids = LoadNewIdEntries();
  LookUpNewId(1, 0, ids);
  const int size = DeviceRecordSize(section);
  WriteFuzzFile(HandheldFilePath(HandheldFile::kMirror, section), TwoRecords(size));
  WriteFuzzFile(HandheldFilePath(HandheldFile::kRecords, section), TwoRecords(size));
  MirrorFile file;
  if (file.Open(kind, section, HandheldFilePath(HandheldFile::kMirror, section)) == 1)
    file.Rebuild(HandheldFilePath(HandheldFile::kRecords, section), ids);
}

void ExchangeWork(int kind, int section, FuzzInput* input) {
  std::string exchange = TwoRecords(ExchangeRecordSize(section));
  ApplyFuzzPatches(input, &exchange);
  WriteFuzzFile(HandheldFilePath(HandheldFile::kExchange, section), exchange);
  SyncInfoRecord info{};
  info.section = section;
  HandheldRecordSet desktop(kDesktopSet, section, ExchangeRecordSize(section), info);
  desktop.SetPeerKind(kind);
  if (desktop.Load() != 0) return;
  desktop.ApplyFilter();
  std::vector<char> record(static_cast<std::size_t>(ExchangeRecordSize(section)));
  HandheldIndexEntry entry{};
  for (int i = desktop.First(&entry); i >= 0; i = desktop.Next(&entry))
    desktop.ReadRecord(i, record.data());
  desktop.FindAnyById(1);
  if (kind == kDevicePocketPc) desktop.WriteReturnFile();
  desktop.Rewrite();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDatabase database(JoinPath(FuzzFolder(), "db"));
  database.Ready();
  SetProgramFolder(database.folder());
  FuzzInput input(data, size);
  const std::uint8_t choice = input.Byte();
  const int file = choice % kFileCount;
  const int section = (choice / kFileCount) % kHandheldSectionCount;
  const int kind =
      (choice / (kFileCount * kHandheldSectionCount)) % 2 ? kDevicePocketPc : kDevicePalm;
  switch (file) {
    case kMirror:
      MirrorWork(kind, section, &input);
      break;
    case kSyncInfo: {
      std::string info(sizeof(SyncInfoRecord), '\0');
      ApplyFuzzPatches(&input, &info);
      WriteFuzzFile(SyncInfoPath(), info);
      SyncInfoRecord read{};
      ReadSyncInfo(&read);
      break;
    }
    case kNewIds:
      NewIdWork(kind, section, &input);
      break;
    case kDeviceInfo: {
      std::string blocks(kDeviceInfoFileSize, '\0');
      ApplyFuzzPatches(&input, &blocks);
      WriteFuzzFile(DeviceInfoPath(), blocks);
      CheckDeviceInfo(kind, section, "Pocket");
      break;
    }
    case kExchange:
      ExchangeWork(kind, section, &input);
      break;
  }
  return 0;
}
