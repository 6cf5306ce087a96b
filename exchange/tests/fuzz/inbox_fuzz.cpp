// Fuzz target of the quick-entry inboxes: the first byte chooses the inbox ("Calendar.ext",
// "ToDo.ext", "Notes.ext", "Anniver.ext", "Planner.ext", "Address.ext"), the rest is the file
// as a quick-entry program (or anything else) left it. The import takes it over, stores what is
// sound into an open database and deletes it, without a fault.
#include <string>

#include "exchange/inbox_import.h"
#include "store/engine/section_codes.h"
#include "store/sections/tests/fuzz_database.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDatabase database(JoinPath(FuzzFolder(), "db"));
  database.Ready();
  static const struct {
    const char* name;
    int section;
  } kInboxes[] = {{"Calendar.ext", kSectionCalendar}, {"ToDo.ext", kSectionTodo},
                  {"Notes.ext", kSectionNotes},       {"Anniver.ext", kSectionAnniversary},
                  {"Planner.ext", kSectionPlanner},   {"Address.ext", kSectionAddressBook}};
  FuzzInput input(data, size);
  const auto& inbox = kInboxes[input.Byte() % 6];
  std::string path = MakeDatabasePath(inbox.name);
  WriteFuzzFile(path, input.Rest());
  ImportInboxFolder(InboxHooks{[] {}});
  DeleteFileByName(path);
  DeleteFileByName(path + ".rest");
  return 0;
}
