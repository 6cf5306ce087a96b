// The import's column map: target numbers, required targets and the address book's default map
// from the file's column names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/column_map.h"
#include "exchange/print_data.h"
#include "exchange/tests/exchange_fixture.h"

// Checks how an import decides which field each column of a file fills. A column heading is
// matched to a target name, the name becomes a number that depends on the section in the options,
// and the resulting list must hold the targets that section requires.
class ColumnMapTest : public ExchangeTest {};

TEST_F(ColumnMapTest, TargetsOfTheSections) {
  ExchangeOptions options;
  options.section = kSectionCalendar;
  EXPECT_EQ(GetTargetFieldIndex(options, "Date"), 1);
  EXPECT_EQ(GetTargetFieldIndex(options, "Description"), 7);
  // A name that is no target of the section gives -1, the mark for an unmapped column.
  EXPECT_EQ(GetTargetFieldIndex(options, "Text"), -1);
  options.section = kSectionTodo;
  EXPECT_EQ(GetTargetFieldIndex(options, "Priority"), 5);
  options.section = kSectionAddressBook;
  EXPECT_EQ(GetTargetFieldIndex(options, "Home Street 2"), kTargetHomeStreet2);
  EXPECT_EQ(GetTargetFieldIndex(options, "Business Web"), 24);
  std::vector<std::string> targets = ImportTargetsOf(options);  // the first group's labels follow
  // Stops the test before targets[31] could be read past the end.
  ASSERT_GE(targets.size(), 32u);
  EXPECT_EQ(targets[31], "Middle Name");

  // The calendar needs more than target 1, its date; targets 1 and 2 together pass in either
  // order, while a to-do list passes with target 1 alone.
  EXPECT_FALSE(HasRequiredTargets(kSectionCalendar, {1, -1}));
  EXPECT_TRUE(HasRequiredTargets(kSectionCalendar, {2, 1}));
  EXPECT_TRUE(HasRequiredTargets(kSectionTodo, {-1, 1}));
  EXPECT_FALSE(HasRequiredTargets(kSectionAddressBook, {})) << "nothing mapped";
  EXPECT_FALSE(HasRequiredTargets(kSectionAddressBook, {-1, -1}));
  // Only -1 means unmapped. Other negative numbers can be real targets, so testing for a number
  // below zero would reject this map.
  EXPECT_TRUE(HasRequiredTargets(kSectionAddressBook, {-1, -17566})) << "First Name";
  EXPECT_FALSE(HasRequiredTargets(0, {1, 2}));
}

TEST_F(ColumnMapTest, DefaultAddressMapFromAliases) {
  ExchangeOptions options;
  options.section = kSectionAddressBook;
  AddressGroup group;
  ASSERT_TRUE(FindAddressGroupByName("", &group));
  std::snprintf(options.group, sizeof options.group, "%s", group.name);
  const std::vector<std::string> columns = {"E-mail Address", "E-mail 2 Address", "Phone",
                                            "Business Phone", "home  STREET",     "Street",
                                            "FirstName",      "Unknown",          "company"};
  // Entry i answers column i, with an empty text where nothing was matched, as for "Phone" and
  // "Unknown". Case and repeated blanks do not matter: "home  STREET" still gives "Home Street".
  const std::vector<std::string> expected = {
      "Business E-mail", "Home E-mail",     "Business Phone", "",
      "Home Street",     "Business Street", "First Name",     "",
      "Company"};
  EXPECT_EQ(DefaultAddressMap(options, columns), expected);
  // As with strcmp, 0 means a match. Blanks are ignored, but one extra letter is a difference.
  EXPECT_EQ(MatchColumnName("Home  street", "HomeStreet"), 0);
  EXPECT_NE(MatchColumnName("Home Street", "Home Streets"), 0);
}
