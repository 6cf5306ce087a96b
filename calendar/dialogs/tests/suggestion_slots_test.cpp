/*
 * Checks the stored suggestion texts of the calendar, to-do and planner sections through reading,
 * adding and deleting. Texts added by a test follow the defaults in slot order, so the tests find
 * them by index from kDefaultSuggestionCount. A deleted text leaves a free slot, which reading
 * skips and the next add fills.
 */
#include "calendar/dialogs/suggestion_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calendar/dialogs/tests/dialog_database_fixture.h"
#include "calendar/suggestion_lists.h"
#include "store/engine/section_codes.h"

namespace {

class SuggestionSlotsTest : public DialogDatabaseTest {};

// The notes section keeps no suggestions: reading gives an empty list, and adding is refused with
// -1 where the other sections return 1.
TEST_F(SuggestionSlotsTest, EachSectionStartsWithTheDefaultsAndOthersHaveNone) {
  for (int section : {kSectionCalendar, kSectionTodo, kSectionPlanner}) {
    std::vector<std::string> texts = ReadSuggestions(section);
    ASSERT_EQ(texts.size(), kDefaultSuggestionCount) << section;
    EXPECT_EQ(texts.front(), "[ Call ] - Cold ");
    EXPECT_EQ(texts.back(), "Sales completed");
  }
  EXPECT_TRUE(ReadSuggestions(kSectionNotes).empty());
  EXPECT_EQ(AddSuggestion(kSectionNotes, "x"), -1);
}

TEST_F(SuggestionSlotsTest, A199CharacterTextRoundTripsAndLongerIsCut) {
  std::string longest(199, 'q');
  ASSERT_EQ(AddSuggestion(kSectionTodo, longest.c_str()), 1);
  // The 's' is character 200. It alone has to be lost, and the add still reports success.
  std::string tooLong(199, 'r');
  tooLong += 's';
  ASSERT_EQ(AddSuggestion(kSectionTodo, tooLong.c_str()), 1);
  std::vector<std::string> texts = ReadSuggestions(kSectionTodo);
  EXPECT_EQ(texts[kDefaultSuggestionCount], longest);
  EXPECT_EQ(texts[kDefaultSuggestionCount + 1], std::string(199, 'r'));
}

// The slots after the defaults hold "Twice", "Between", "Twice". Deleting takes the first match
// alone, so "Between" and the second "Twice" remain.
TEST_F(SuggestionSlotsTest, DeleteFreesTheFirstEqualSlotAndTheNextAddReusesIt) {
  ASSERT_EQ(AddSuggestion(kSectionPlanner, "Twice"), 1);
  ASSERT_EQ(AddSuggestion(kSectionPlanner, "Between"), 1);
  ASSERT_EQ(AddSuggestion(kSectionPlanner, "Twice"), 1);
  std::string file = folder_.File("planner2.op");
  // Measured after the three adds and before the delete, so that an add which appended a slot
  // instead of using the free one would show as growth.
  std::size_t size = ReadWholeFile(file).size();

  ASSERT_EQ(DeleteSuggestion(kSectionPlanner, "Twice"), 1);
  std::vector<std::string> texts = ReadSuggestions(kSectionPlanner);
  ASSERT_EQ(texts.size(), kDefaultSuggestionCount + 2);
  EXPECT_EQ(texts[kDefaultSuggestionCount], "Between");
  EXPECT_EQ(texts[kDefaultSuggestionCount + 1], "Twice");

  ASSERT_EQ(AddSuggestion(kSectionPlanner, "Reused"), 1);
  texts = ReadSuggestions(kSectionPlanner);
  EXPECT_EQ(texts[kDefaultSuggestionCount], "Reused") << "the freed slot comes first";
  EXPECT_EQ(ReadWholeFile(file).size(), size) << "the file did not grow";

  std::string before = ReadWholeFile(file);
  // Deleting a text that is not there also returns 1, so the unchanged bytes are what shows that
  // nothing was removed.
  EXPECT_EQ(DeleteSuggestion(kSectionPlanner, "Nobody has this"), 1);
  EXPECT_EQ(ReadWholeFile(file), before);
}

}  // namespace
