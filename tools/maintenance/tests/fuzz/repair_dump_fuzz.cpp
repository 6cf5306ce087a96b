// Fuzz target of the repair tool's dump through the rebuild: the first four bytes are the record
// count of the dump's summary, the rest is the dump "export.cal" as an earlier run left it (pass
// state 0xFF). The repair rebuilds a database from it or refuses it as damaged, without a
// fault; a database it rebuilt opens and closes.
#include <string>

#include "platform/fatal.h"
#include "app/database/database.h"
#include "store/engine/database_paths.h"
#include "store/sections/tests/fuzz_database.h"
#include "testsupport/fuzz/fuzz_target.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/tests/counting_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareFuzzDatabaseRun();
  std::string folder = JoinPath(FuzzFolder(), "db");
  CreateFolder(folder);
  ClearFuzzFolder(folder);
  ForgetConversionMarker();
  FuzzInput input(data, size);
  DumpSummary summary{};
  summary.recordCount = static_cast<std::int32_t>(input.U32() % 100000);
  WriteDumpSummary(folder, summary);
  WriteFuzzFile(JoinPath(folder, kDumpFileName), input.Rest());
  WritePassState(folder, kPassDumped);
  CountingProgress progress;
  if (RunRepair(folder, &progress) != RepairOutcome::kStartMainProgram) return 0;
  SetDatabaseFolder(folder);
  OpenAllData();
  CloseAllData();
  return 0;
}
