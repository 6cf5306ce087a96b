// Fuzz target of the database files through open and close: the first byte chooses a file of
// the sample database "Example", the rest patches it (ApplyFuzzPatches); the database is then
// opened, an id handed out, and closed. A damaged file may end the run with the program's own
// message (a fatal exit); anything else the sanitizers see is a fault.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/unique_ids.h"
#include "store/sections/tests/fuzz_database.h"
#include "testsupport/fuzz/fuzz_target.h"
#include "testsupport/test_folder.h"

namespace {

using Files = std::map<std::string, std::string>;

// The files of "Example" that the database opens (its pictures aside).
const Files& ExampleFiles() {
  static const Files files = [] {
    Files read;
    std::vector<std::string> names;
    ListFolderFiles(ORVANE_EXAMPLE_DIR, &names);
    for (const std::string& name : names)
      if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bmp") != 0)
        read[name] = ReadWholeFile(JoinPath(ORVANE_EXAMPLE_DIR, name));
    return read;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PrepareFuzzDatabaseRun();
  static const bool programFolder = [] {
    CreateFolder(JoinPath(FuzzFolder(), "program"));
    SetProgramFolder(JoinPath(FuzzFolder(), "program"));
    return true;
  }();
  (void)programFolder;
  const Files& example = ExampleFiles();
  if (example.empty()) return 0;
  std::string folder = JoinPath(FuzzFolder(), "db");
  CreateFolder(folder);
  ClearFuzzFolder(folder);
  FuzzInput input(data, size);
  auto chosen = example.begin();
  std::advance(chosen, input.Byte() % example.size());
  for (const auto& [name, bytes] : example) {
    if (name != chosen->first) {
      WriteFuzzFile(JoinPath(folder, name), bytes);
      continue;
    }
    std::string patched = bytes;
    ApplyFuzzPatches(&input, &patched);
    WriteFuzzFile(JoinPath(folder, name), patched);
  }
  SetDatabaseFolder(folder);
  try {
    if (OpenAllData() == 1) AllocateUniqueId();
    CloseAllData();
  } catch (const FatalExit&) {
    ResetDataStateForTests();  // the program ends here, with its message
    InstallHooks(kFatalExitThrows);
    SetFixedToday(15, 4, 2003);
  }
  return 0;
}
