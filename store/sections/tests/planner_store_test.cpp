/*
 * Tests the planner's projects: storing, listing by year and by day, updating, searching,
 * importing and publishing as web pages. Add stores a project and returns it with its id, and Ids
 * lists a year's ids in the order the reader gives them, which is how the tests see the stored
 * chain. The fault sweeps compare that list before and after a failed call, and the deletion sweep
 * also compares the bytes of unique.fl.
 */
#include "store/sections/planner_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/fault_injection.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_file.h"
#include "store/engine/safe_flush_setting.h"
#include "store/engine/unique_ids.h"
#include "store/sections/import_texts.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/tests/import_line.h"
#include "store/sections/tests/regional_test_texts.h"

namespace {

// Builds a project from its start and end dates. The fields not set here stay zero, among them the
// id, which the store gives out on insertion.
PlannerProjectRecord Project(int startDay, int startMonth, int startYear, int endDay, int endMonth,
                             int endYear, int key = 1, int row = 1) {
  PlannerProjectRecord record{};
  record.key = static_cast<std::int8_t>(key);
  record.startDay = startDay, record.startMonth = startMonth, record.startYear = startYear;
  record.endDay = endDay, record.endMonth = endMonth, record.endYear = endYear;
  record.linkField = -1;
  record.row = static_cast<std::int8_t>(row);
  return record;
}

class PlannerTest : public DatabaseTest {
 protected:
  PlannerTest() : DatabaseTest("planner") {}
  // Takes the record by value and returns the copy that the insertion filled in, so callers can
  // use its id. The length counts the terminating zero: "March" is passed as 6.
  PlannerProjectRecord Add(PlannerProjectRecord record, const char* text) {
    EXPECT_EQ(InsertPlannerProject(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1,
                                   nullptr),
              1);
    return record;
  }
  std::vector<std::int32_t> Ids(int year) {
    // The reader gets no size for its buffer, so the vector must have room for kPlannerYearBars
    // entries, the most it may fill.
    std::vector<PlannerProjectBar> bars(kPlannerYearBars);
    int count = ReadPlannerProjectsOfYear(year, bars.data());
    std::vector<std::int32_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(+bars[i].record.id);
    return ids;
  }
  int Import(const std::vector<std::pair<int, std::string>>& fields) {
    TestImportLine line(fields);
    return ImportPlannerRecord(line.record, line.text.c_str(), line.length(), kDateOrderDayFirst);
  }
};

TEST_F(PlannerTest, ChainOrderYearsAndBars) {
  // Taking six ids first makes it possible to release 3, 4 and 5 in a chosen order. "Long" then
  // gets 3, "March" 5 and the June project 4, so the ids follow neither the insertions nor the
  // dates.
  for (int i = 0; i < 6; ++i) AllocateUniqueId();
  for (int id : {4, 5, 3}) ReleaseUniqueId(id);  // handed out as 3, 5, 4
  Add(Project(20, 12, 2003, 10, 1, 2005), "Long");
  Add(Project(1, 3, 2003, 2, 3, 2003), "March");
  Add(Project(1, 6, 2004, 2, 6, 2004), std::string(600, 'x').c_str());
  EXPECT_EQ(Ids(2003), (std::vector<std::int32_t>{5, 3}));
  // "Long" runs from December 2003 to January 2005 and so shows up in three years. Here it comes
  // after the June project although it starts earlier, so a year's list is not sorted by start
  // date.
  EXPECT_EQ(Ids(2004), (std::vector<std::int32_t>{4, 3}));
  EXPECT_EQ(Ids(2005), (std::vector<std::int32_t>{3}));
  std::vector<PlannerProjectBar> bars(kPlannerYearBars);
  ASSERT_EQ(ReadPlannerProjectsOfYear(2004, bars.data()), 2);
  // bars[0] is the June project with its 600 characters; a bar keeps 499 of them and the
  // terminating zero.
  EXPECT_EQ(std::strlen(bars[0].text), 499u);

  PlannerProjectOfDay entries[4];
  // On 1 January 2004 "March" is over and the June project has not begun, which leaves "Long"
  // alone.
  EXPECT_EQ(ListPlannerProjectsOfDay(1, 1, 2004, entries, 4), 1);
  EXPECT_STREQ(entries[0].text, "Long");

  PlannerProjectRecord changed = entries[0].record;
  changed.percentComplete = 40;
  EXPECT_EQ(UpdatePlannerProject(changed), 1);
  ListPlannerProjectsOfDay(1, 1, 2004, entries, 4);
  EXPECT_EQ(+entries[0].record.percentComplete, 40);
  // The rest of the record still matches a stored project, so the 0 shows that an update looks for
  // the id.
  changed.id = 99;
  EXPECT_EQ(UpdatePlannerProject(changed), 0);
}

TEST_F(PlannerTest, AYearHoldsAtMost1095Bars) {
  SetSafeFlush(0);
  // Stores 105 more projects in one year than the reader may return. It has to stop at its limit,
  // or it would write past the bars that Ids reserved.
  for (int i = 0; i < 1200; ++i) Add(Project(1, 5, 2003, 2, 5, 2003), "x");
  SetSafeFlush(1);
  EXPECT_EQ(Ids(2003).size(), 1095u);
}

TEST_F(PlannerTest, AFaultSweepLeavesChainAndIdsAsTheyWere) {
  PlannerProjectRecord kept = Add(Project(1, 4, 2003, 2, 4, 2003), "Kept");
  std::string missingBefore = ReadWholeFile(folder_.File("unique.fl"));
  // Deleting an id that is not stored must not give that id back, so unique.fl keeps its bytes.
  EXPECT_EQ(DeletePlannerProject(kept.id + 10), -1);
  EXPECT_EQ(ReadWholeFile(folder_.File("unique.fl")), missingBefore);

  bool sawFailure = false, sawSuccess = false;
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    // The state is read before the fault is armed, so these reads do not use up any of the nth
    // operations.
    std::vector<std::int32_t> before = Ids(2003);
    std::string ids = ReadWholeFile(folder_.File("unique.fl"));
    PlannerProjectRecord record = Project(5, 4, 2003, 6, 4, 2003);
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = InsertPlannerProject(&record, "New", 4, nullptr);
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
    } else {
      sawFailure = true;
      EXPECT_EQ(Ids(2003), before) << "insert, fault " << nth;
    }
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
  // The flags start again for the second sweep. It can retry the same id because a failed deletion
  // must leave "Kept" in the chain.
  sawFailure = sawSuccess = false;
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    std::vector<std::int32_t> before = Ids(2003);
    std::string ids = ReadWholeFile(folder_.File("unique.fl"));
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = DeletePlannerProject(kept.id);
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
    } else {
      sawFailure = true;
      EXPECT_EQ(Ids(2003), before) << "delete, fault " << nth;
      EXPECT_EQ(ReadWholeFile(folder_.File("unique.fl")), ids) << "delete, fault " << nth;
    }
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
}

TEST_F(PlannerTest, SearchFindsProjectsByTheirKeyName) {
  // Both projects lie within the searched dates and neither text contains "trade", so the hit can
  // come only from the name of key 2. "TRADE" finding "Trade fairs" also shows that case is
  // ignored.
  ScopedHooks<PlannerKeyHooks> keys{
      PlannerKeyHooks{[](int key) { return std::string(key == 2 ? "Trade fairs" : "Other"); }}};
  Add(Project(1, 10, 2004, 3, 10, 2004, 2, 2), "Book fair");
  Add(Project(1, 1, 2006, 2, 1, 2006), "Later");
  std::vector<std::string> hits;
  char search[] = "TRADE";
  EXPECT_EQ(SearchPlannerProjects(
                search, 2004, 1, 1, 2006, 12, 31, [&](const char* line) { hits.push_back(line); },
                kTestTexts),
            1)
      << "a key name finds its projects";
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NE(hits[0].find(" 1/10/2004, Trade fairs, Book fair"), std::string::npos);
}

TEST_F(PlannerTest, ImportClampsAndRefusesALineWithoutAStart) {
  EXPECT_EQ(Import({{1, "1/9/2003"}, {2, "1/8/2003"}, {4, "250"}, {5, "7"}, {6, "Catalogue"}}), 1);
  // The same line again adds nothing. It has to be recognised as a duplicate although several of
  // its values were changed on the way in.
  EXPECT_EQ(Import({{1, "1/9/2003"}, {2, "1/8/2003"}, {4, "250"}, {5, "7"}, {6, "Catalogue"}}), 0);
  EXPECT_EQ(Import({{6, "no start"}}), 0);
  PlannerProjectOfDay entries[2];
  ASSERT_EQ(ListPlannerProjectsOfDay(1, 9, 2003, entries, 2), 1);
  // Row 7 was lowered to 3 and 250 percent to 100. The end, 1 August, lay before the start and
  // became the start date: day 1 and month 9 give 1 * 100 + 9 = 109.
  EXPECT_EQ(+entries[0].record.row, 3);
  EXPECT_EQ(+entries[0].record.percentComplete, 100);
  EXPECT_EQ(entries[0].record.endDay * 100 + entries[0].record.endMonth, 109);

  // Has the start date of the line imported next, so that line is compared with a text of 2000
  // characters and must still count as new.
  PlannerProjectRecord longOne = Project(1, 9, 2003, 1, 9, 2003);
  std::string longText(2000, 'z');
  ASSERT_EQ(InsertPlannerProject(&longOne, longText.c_str(), 2001, nullptr), 1);
  EXPECT_EQ(Import({{1, "1/9/2003"}, {6, "Other"}}), 1)
      << "a long stored text is no duplicate of every line";
}

// Records the calls as text so that their order can be compared. Page numbers double as page
// handles; footers and closing are not logged, so their order goes unchecked.
struct PlannerPages : PlannerWebPageWriter {
  std::vector<std::string> log;
  int CreatePage(const ExchangeOptions&, int n) override {
    log.push_back("page " + std::to_string(n));
    return n;
  }
  void WriteHeader(int, const ExchangeOptions&, int, int, int day, int, bool last) override {
    log.push_back(std::to_string(day) + (last ? " last" : ""));
  }
  void WriteEntry(int, const ExchangeOptions&, const PlannerProjectRecord&, const char* text,
                  std::int32_t) override {
    log.push_back(text);
  }
  void WriteFooter(int) override {}
  void ClosePage(int) override {}
};

TEST_F(PlannerTest, WebPagesOnlyWhenThePlannerHoldsProjects) {
  ExchangeOptions options;
  options.fromDay = 9, options.fromMonth = 4, options.fromYear = 2003;
  options.toDay = 10, options.toMonth = 4, options.toYear = 2003;
  PlannerPages none;
  EXPECT_EQ(PublishPlannerPages(options, none), 1);
  EXPECT_TRUE(none.log.empty());
  Add(Project(10, 4, 2003, 12, 4, 2003), "Fair");
  PlannerPages pages;
  EXPECT_EQ(PublishPlannerPages(options, pages), 1);
  // One page per day, numbered from 0. The project starts on the 10th, so the page for the 9th has
  // a header and no entry. That the project runs on to the 12th adds no page beyond the range.
  EXPECT_EQ(pages.log, (std::vector<std::string>{"page 0", "9", "page 1", "10 last", "Fair"}));
}

}  // namespace
