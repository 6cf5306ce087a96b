// A database holding every kind of item, with links, a contact history and expenses, dumped and
// ready to be rebuilt; and a snapshot of a folder's files for comparing runs.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/fatal.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/tests/counting_progress.h"
#include "tools/maintenance/tests/database_builder.h"

// Every file of a folder by name.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot Snapshot(const std::string& folder);

// Positions of the items the rich database links.
struct RichItems {
  std::int32_t seriesFirst, seriesSecond, lonelyRepeat, todo, note, linkItem;
};
// A recycle bin of two whole records: a to-do with its attached note and a note.
std::string MakeRichBin();
// Fills the builder with every kind, a recycle bin, two groups, three contacts, links, history and
// expenses.
RichItems FillRichDatabase(DatabaseBuilder* db, const std::string& folder);

class RebuildTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Dumps the database of the builder (written first) into the folder; 1 or -1.
  int Dump();
  int Rebuild();
  std::string Path(const std::string& name) const { return folder_.File(name); }

  TestFolder folder_;
  DatabaseBuilder db_{folder_.path()};
  CountingProgress progress_;
  DumpSummary summary_{};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

// A test of whole repair runs: fatal storage errors throw, and the conversion marker read is
// forgotten at the end.
class WholeRepairTest : public ::testing::Test {
 protected:
  void TearDown() override;
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};
