// Crash sweep over "notes.tem": the folder table made with its defaults, a folder renamed, the
// current folder changed and the table saved, then loaded again and another folder renamed.
// After a crash (or a power loss) at any file operation the next start reads the table of
// before the step or of after it, every folder whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/option_file.h"
#include "store/sections/note_folders.h"
#include "testsupport/step_sweep.h"
#include "testsupport/test_folder.h"

namespace {

// The table the next start reads: the defaults when there is no file (the start makes it so).
std::string ReadFolders(const std::string& folder) {
  const std::string bytes = ReadWholeFile(JoinPath(folder, kNotesFolderFile.name));
  NoteFolder folders[kNoteFolderCount];
  if (!NameExists(JoinPath(folder, kNotesFolderFile.name))) {
    MakeDefaultNoteFolders(folders);
  } else if (bytes.size() < sizeof folders) {
    return "a table cut short: " + std::to_string(bytes.size()) + " bytes\n";
  } else {
    bytes.copy(reinterpret_cast<char*>(folders), sizeof folders);
  }
  std::string state;
  for (const NoteFolder& f : folders) {
    char line[80];
    std::snprintf(line, sizeof line, "%d %.20s %d %d %d\n", f.used,
                  std::string(FixedTextView(f.name)).c_str(), f.colour, static_cast<int>(f.value),
                  f.current);
    state += line;
  }
  return state;
}

TEST(NoteFoldersCrash, TheFolderTableIsOldOrNewWholeAfterACrash) {
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    StepSweep sweep;
    sweep.name = "note folders";
    sweep.maxPoints = 60;
    sweep.model = model;
    sweep.start = [](const std::string& folder) {
      ForgetNoteFolders();
      SetDatabaseFolder(folder);
    };
    sweep.steps = {
        [](const std::string&) { return LoadNoteFolders() == 1; },
        [](const std::string&) { return RenameNoteFolder(1, "Clients", 4) == 1; },
        [](const std::string&) {
          const bool marked = MarkCurrentNoteFolder(8, nullptr) == 1;
          SaveNoteFolders();
          return marked;
        },
        [](const std::string&) {
          return LoadNoteFolders() == 1 && RenameNoteFolder(0, "Recipes of winter", 8) == 1;
        },
    };
    sweep.state = ReadFolders;
    sweep.drop = ForgetNoteFolders;
    EXPECT_GE(SweepSteps(sweep).crashPoints, 10);
  }
}

}  // namespace
