/*
 * Tests the help index and the page matching on real files in test folders. The index tests write
 * profile entries and pages through the fixture, then compare what ReadHelpIndex and
 * SearchHelpTopics return, including order and limits. The match tests run a table of page and
 * query pairs and try files that are empty or absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/help/help_index.h"
#include "app/help/help_match.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/section_codes.h"
#include "testsupport/test_folder.h"

namespace {

// GoogleTest makes a new fixture object for each test, so every test starts with its own folder_
// member.
class HelpIndexTest : public ::testing::Test {
 protected:
  void Set(const char* section, const char* key, const char* value) {
    WriteProfileText(folder_.File(kHelpIndexFile), section, key, value);
  }
  void Page(const std::string& name, const std::string& text) {
    CreateFolder(folder_.File(kHelpFolder));
    WriteWholeFile(HelpPagePath(folder_.path(), name), text);
  }
  TestFolder folder_{"help-index"};
};

TEST_F(HelpIndexTest, SectionEntriesThenTheGlobalTopics) {
  Set("Calendar", "1_sep", "1");
  Set("Calendar", "2_file", "a.htm");
  Set("Calendar", "2_title", "Appointments");
  // Number 3 is left out on purpose: reading must end there and never get to 4.
  Set("Calendar", "4_file", "unreached.htm");
  Set("Calendar", "4_title", "Unreached");
  Set(kHelpGlobalSection, "1_file", "g.htm");
  Set(kHelpGlobalSection, "1_title", "Keyboard");
  std::vector<HelpEntry> index = ReadHelpIndex(folder_.path(), "Calendar");
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index[0].kind, kHelpSeparator);
  EXPECT_EQ(index[1].kind, kHelpSectionTopic);
  EXPECT_EQ(index[1].title, "Appointments");
  EXPECT_EQ(index[1].path, HelpPagePath(folder_.path(), "a.htm"));
  EXPECT_EQ(index[2].kind, kHelpGlobalTopic);
  EXPECT_EQ(index[2].title, "Keyboard");

  // Globe has no entries of its own here, so the one entry is "Keyboard".
  EXPECT_EQ(ReadHelpIndex(folder_.path(), "Globe").size(), 1u) << "the global topics only";
  TestFolder empty("help-none");
  EXPECT_TRUE(ReadHelpIndex(empty.path(), "Calendar").empty()) << "no index file";
}

TEST_F(HelpIndexTest, IndexHoldsAtMost255Entries) {
  // Separators need a single key each, which makes them the shortest way to 300 entries. The
  // section alone fills the index, so the global topic set below must not appear.
  for (int n = 1; n <= 300; ++n) Set("ToDo", (std::to_string(n) + "_sep").c_str(), "1");
  Set(kHelpGlobalSection, "1_file", "g.htm");
  Set(kHelpGlobalSection, "1_title", "Keyboard");
  EXPECT_EQ(ReadHelpIndex(folder_.path(), "ToDo").size(), kMaxHelpIndexEntries);
}

TEST_F(HelpIndexTest, SearchGoesThroughEverySectionInOrder) {
  Set("Notes", "1_file", "n.htm");
  Set("Notes", "1_title", "Notes");
  Set("Calendar", "1_sep", "1");
  Set("Calendar", "2_file", "c.htm");
  Set("Calendar", "2_title", "Alarms");
  // A topic whose page was never written: the search has to pass over it without a hit.
  Set("Calendar", "3_file", "missing.htm");
  Set("Calendar", "3_title", "Missing");
  Set(kHelpGlobalSection, "1_file", "g.htm");
  Set(kHelpGlobalSection, "1_title", "Sounds");
  Page("n.htm", "<p>Set an alarm for a note.</p>");
  Page("c.htm", "<p>Each alarm plays a sound</p>");
  Page("g.htm", "<p>Event sounds</p>");
  std::vector<HelpHit> hits = SearchHelpTopics(folder_.path(), "alarm");
  ASSERT_EQ(hits.size(), 2u);
  // Notes was written first, but the order of hits follows the search table, where Calendar comes
  // before Notes. The global page holds "sounds" and no "alarm", so it is not among the two.
  EXPECT_EQ(hits[0].section, "Calendar");
  EXPECT_EQ(hits[0].title, "Alarms");
  EXPECT_EQ(hits[1].section, "Notes");
  EXPECT_TRUE(SearchHelpTopics(folder_.path(), "").empty());
  EXPECT_EQ(HelpIndexSectionName(kSectionTodo), std::string("ToDo"));
  EXPECT_EQ(HelpIndexSectionName(kSectionContactHistory), nullptr);
}

TEST(HelpMatchTest, PhrasesAndWords) {
  // Some rows traced: "alarm sound" in quotes fails on "alarm sounds list" because an 's' follows
  // it instead of a mark; without quotes the single word "alarm" is enough for the third row;
  // "<b>Alarm</b>" matches through the pair '>' and '<'; the leading blank of " words" gives an
  // empty word, which is skipped.
  struct Case {
    const char* page;
    const char* query;
    bool matches;
  } cases[] = {
      {"Choose an Alarm Sound.", "\"alarm sound\"", true},
      {"Choose an alarm sounds list", "\"alarm sound\"", false},
      {"a page with alarm only", "alarm sound", true},
      {"a page with alarms only", "alarm sound", false},
      {"<b>Alarm</b>", "ALARM", true},
      {"the alarm, then", "alarm", true},
      {"why alarm? because", "alarm", true},
      {"no words here", "  ", false},
      {"no words here", "\"\"", false},
      {"two  blanks words here", " words", true},
      {"", "alarm", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PageTextMatches(c.page, c.query), c.matches) << c.page << " / " << c.query;
}

TEST(HelpMatchTest, UnreadableOrEmptyPagesMatchNothing) {
  TestFolder folder("help-match");
  WriteWholeFile(folder.File("empty.htm"), "");
  // The text starts with "an" so that a blank stands before the phrase; at the very start of a
  // page it would not count.
  WriteWholeFile(folder.File("page.htm"), "an alarm sound.");
  EXPECT_FALSE(PageFileMatches(folder.File("empty.htm"), "alarm"));
  // This file is never created, so opening it fails.
  EXPECT_FALSE(PageFileMatches(folder.File("none.htm"), "alarm"));
  EXPECT_TRUE(PageFileMatches(folder.File("page.htm"), "\"alarm sound\""));
}

}  // namespace
