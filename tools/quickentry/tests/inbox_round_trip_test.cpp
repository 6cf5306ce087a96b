// What the quick-entry tools write is what the main program's inbox import reads.
#include <gtest/gtest.h>

#include <fstream>

#include "exchange/inbox_import.h"
#include "exchange/tests/exchange_fixture.h"
#include "store/engine/database_paths.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/planner_store.h"
#include "tools/quickentry/inbox_blocks.h"

namespace {

class InboxRoundTripTest : public ExchangeTest {};

// Writes both inbox files as the tools would, imports them and looks the records up by day.
TEST_F(InboxRoundTripTest, TheImportStoresTheToolsRecords) {
  std::string anniversaries, projects;
  for (const char* text : {"Wedding day", "Garden party"}) {
    std::vector<char> block = MakeAnniversaryBlock(4, 22, 1003, text);
    // Two records stand back to back, so the import must use the first one's length to find the
    // second: 270 bytes and 12 of text put it at 282.
    anniversaries += std::string(block.begin(), block.end()) + InboxText(text);
  }
  std::vector<char> project = MakePlannerBlock({31, 12, 2003}, {1, 1, 2004}, "Move house");
  projects = std::string(project.begin(), project.end()) + InboxText("Move house");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // import. Binary mode keeps the bytes unchanged.
  std::ofstream(MakeDatabasePath(kAnniversaryInboxName), std::ios::binary) << anniversaries;
  std::ofstream(MakeDatabasePath(kPlannerInboxName), std::ios::binary) << projects;

  ASSERT_EQ(ImportInboxFolder({}), 1);
  EXPECT_FALSE(NameExists(MakeDatabasePath(kAnniversaryInboxName)));
  EXPECT_FALSE(NameExists(MakeDatabasePath(kPlannerInboxName)));
  std::string rest = kAnniversaryInboxName;
  rest += ".rest";
  EXPECT_FALSE(NameExists(MakeDatabasePath(rest)));
  AnniversaryOfDay entries[8];
  // Day comes before month here, the reverse of MakeAnniversaryBlock.
  EXPECT_EQ(ListAnniversariesOfDay(22, 4, entries, 8), 2);
  PlannerProjectOfDay onNewYear[4];
  // Asked on the project's last day, which lies in the next year.
  EXPECT_EQ(ListPlannerProjectsOfDay(1, 1, 2004, onNewYear, 4), 1);
}

}  // namespace
