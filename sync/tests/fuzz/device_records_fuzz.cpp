// Fuzz target of the records a handheld side hands over: the first byte chooses the section and
// the device kind, the rest patches two empty device records of that section (texts without
// their NUL, any times, ids and attributes). The records are loaded as the device set, taken
// into the stores as new, replaced and deleted again, and, as a desktop exchange file, run
// through the section's filter, without a fault.
#include <string>
#include <vector>

#include "store/sections/tests/fuzz_database.h"
#include "sync/desktop_apply.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/record_conversion.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDatabase database(JoinPath(FuzzFolder(), "db"));
  database.Ready();
  SetProgramFolder(database.folder());
  FuzzInput input(data, size);
  std::uint8_t choice = input.Byte();
  int section = choice % kHandheldSectionCount;
  int kind = (choice / kHandheldSectionCount) % 2 == 0 ? kDevicePalm : kDevicePocketPc;
  int deviceSize = DeviceRecordSize(section);
  std::string file(static_cast<std::size_t>(2 * deviceSize), '\0');
  ApplyFuzzPatches(&input, &file);
  WriteFuzzFile(HandheldFilePath(HandheldFile::kRecords, section), file);

  SyncInfoRecord info{};
  info.section = section;
  SyncFilterRecord filter = DefaultSyncFilter(section);
  std::string exchangeFile;
  {
    HandheldRecordSet device(kind, section, deviceSize, info);
    if (device.Load() != 0) return 0;
    std::vector<char> record(static_cast<std::size_t>(deviceSize));
    std::vector<char> exchange(static_cast<std::size_t>(ExchangeRecordSize(section)));
    for (int i = 0; i < device.RecordCount(); ++i) {
      if (device.ReadRecord(i, record.data()) != 0) continue;
      ConvertToDesktop(kind, section, record.data(), exchange.data(), 1);
      exchangeFile.append(exchange.data(), exchange.size());
      HandheldIndexEntry entry{kEntrySelected, 0, 0, ExchangeStamp(exchange.data())};
      for (int operation : {kApplyAdd, kApplyReplace, kApplyDelete})
        ApplyToDesktop(kind, section, entry, exchange.data(), operation, filter);
    }
  }
  WriteFuzzFile(HandheldFilePath(HandheldFile::kExchange, section), exchangeFile);
  HandheldRecordSet desktop(kDesktopSet, section, ExchangeRecordSize(section), info);
  desktop.SetPeerKind(kind);
  if (desktop.Load() == 0) desktop.ApplyFilter();
  return 0;
}
