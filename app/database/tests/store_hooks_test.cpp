// What the composition of a database sets up between the stores: the address table's deleted-
// record step reaches the attached notes, and the planner projects learn their keys' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_table_hooks.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/planner_store.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/tests/regional_test_texts.h"

namespace {

class StoreHooksTest : public DatabaseTest {
 protected:
  StoreHooksTest() : DatabaseTest("store-hooks") {}
};

TEST_F(StoreHooksTest, DeletingAContactDeletesItsAttachedNote) {
  SyncStamp stamp{};
  stamp.recordIdLow = 77;
  stamp.recordIdHigh = 3;
  ASSERT_EQ(AddAttachedNote(kSectionAddressBook, 77, 3, "Met at the fair"), 1);
  const AddressTableHooks& hooks = InstalledHooks<AddressTableHooks>();
  ASSERT_NE(hooks.logDeleted, nullptr);
  hooks.logDeleted(stamp);
  std::string text;
  EXPECT_FALSE(GetAttachedNote(77, 3, &text));
}

TEST_F(StoreHooksTest, PlannerSearchesFindTheKeysNames) {
  PlannerProjectRecord record{};
  record.key = 6;  // "Trade show" in new planner options
  record.startDay = record.endDay = 16;
  record.startMonth = record.endMonth = 6;
  record.startYear = record.endYear = 2003;
  record.row = 1;
  record.linkField = -1;
  ASSERT_EQ(InsertPlannerProject(&record, "Stand in hall 3", 16, nullptr), 1);
  std::vector<std::string> hits;
  char search[] = "trade SHOW";
  EXPECT_EQ(SearchPlannerProjects(
                search, 2003, 1, 1, 2003, 12, 31, [&](const char* line) { hits.push_back(line); },
                kTestTexts),
            1);
}

}  // namespace
