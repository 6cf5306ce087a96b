/*
 * Checks the to-do category functions against a real category file in a folder that belongs to the
 * test. The fixture points the database folder there, so the list, add, rename and delete calls
 * work on one file whose presence and size the tests then read back. An empty list stands for the
 * 25 default names, and a successful add writes a fixed-size table. The database folder and the
 * default names are settings that outlast a call, so a test that changes them has to put them
 * back.
 */
#include "sections/todo_categories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"

namespace {

class TodoCategoriesTest : public ::testing::Test {
 protected:
  // Must run before the first category call, since those calls find their file through this
  // process-wide setting.
  void SetUp() override { SetDatabaseFolder(folder_.path()); }
  void TearDown() override { SetDatabaseFolder(""); }
  std::string FilePath() const { return folder_.File(kTodoCategoryFile); }
  std::int64_t FileSize() const {
    return static_cast<std::int64_t>(ReadWholeFile(FilePath()).size());
  }

  TestFolder folder_{"todo_categories"};
};

TEST_F(TodoCategoriesTest, NoFileGivesTheDefaultsAndAnEmptyFile) {
  const std::vector<std::string> names = ListTodoCategories();
  ASSERT_EQ(names.size(), 25u);
  EXPECT_EQ(names.front(), "Business");
  EXPECT_EQ(names.back(), "Waiting");
  EXPECT_EQ(FileExists(FilePath()), 1);
  // Listing creates the file but leaves it at 0 bytes: the 25 names come from the defaults, not
  // from stored records.
  EXPECT_EQ(FileSize(), 0);
}

TEST_F(TodoCategoriesTest, WithoutADatabaseFolderNothingIsWrittenInTheCurrentFolder) {
  // The current folder is the test's own, where a bare file name would land.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder_.path());
  SetDatabaseFolder("");
  const std::vector<std::string> names = ListTodoCategories();
  const int added = AddTodoCategory("Catalogue");
  const int renamed = RenameTodoCategory("Gifts", "Presents");
  const int deleted = DeleteTodoCategory("Gifts");
  const int exists = TodoCategoryExists("Gifts");
  // Restored before the first ASSERT, which would leave the function on failure with the current
  // folder still changed.
  std::filesystem::current_path(previous);
  ASSERT_EQ(names.size(), 25u) << "the defaults, in memory";
  EXPECT_EQ(names.front(), "Business");
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(renamed, 0);
  EXPECT_EQ(deleted, 0);
  // FilePath() lies in the folder that was current during the calls, so a file written under its
  // bare name would show up here.
  EXPECT_FALSE(NameExists(FilePath())) << "nothing made in the current folder";
}

TEST_F(TodoCategoriesTest, ANewListStartsWithTheNamesTheProgramHandsOver) {
  std::vector<std::string> handed(25);
  handed[0] = "Geschäft";
  handed[24] = "Warten";
  SetTodoDefaultCategoryNames(handed);
  const std::vector<std::string> names = ListTodoCategories();
  // The handed names outlast this test and TearDown does not reset them, so the built-in ones go
  // back before an assertion can end the test.
  SetTodoDefaultCategoryNames(std::vector<std::string>(
      kDefaultTodoCategories, kDefaultTodoCategories + kTodoDefaultCategoryCount));
  ASSERT_EQ(names.size(), 25u);
  EXPECT_EQ(names[0], "Geschäft");
  EXPECT_EQ(names[1], "Competition") << "an empty text keeps its slot's name";
  EXPECT_EQ(names[24], "Warten");
}

TEST_F(TodoCategoriesTest, AddingWritesTheWholeTableWithTheNewNameAfterTheDefaults) {
  ASSERT_EQ(AddTodoCategory("Catalogue"), 1);
  // The table has a fixed size: 15000 bytes over 500 slots is 30 bytes a slot, however few are
  // used.
  EXPECT_EQ(FileSize(), 15000);
  const std::vector<std::string> names = ListTodoCategories();
  ASSERT_EQ(names.size(), 26u);
  EXPECT_EQ(names[25], "Catalogue");
  EXPECT_EQ(TodoCategoryExists("Catalogue"), 1);
  // Names are matched with their case, so "catalogue" is a different name.
  EXPECT_EQ(TodoCategoryExists("catalogue"), 0);
}

TEST_F(TodoCategoriesTest, DeleteCompactsAndRenameComparesExactly) {
  ASSERT_EQ(DeleteTodoCategory("Gifts"), 1);
  std::vector<TodoCategory> table;
  ASSERT_EQ(LoadTodoCategories(&table), 1);
  EXPECT_STREQ(table[4].name, "Issues") << "later names move one slot forward";
  // With 24 of the 25 names left, slots 0 to 23 are used and slot 24 is free.
  EXPECT_EQ(table[24].used, 0);
  EXPECT_EQ(DeleteTodoCategory("Gifts"), 0);

  EXPECT_EQ(RenameTodoCategory("Travel", "TRAVEL"), 1);
  EXPECT_EQ(TodoCategoryExists("TRAVEL"), 1);
  EXPECT_EQ(TodoCategoryExists("Travel"), 0);
  EXPECT_EQ(RenameTodoCategory("Nowhere", "X"), 0);
}

TEST_F(TodoCategoriesTest, AFullTableRefusesANewName) {
  // Slots 0 to 24 hold the defaults, so the names C25 to C499 fill the remaining 475.
  for (int i = 25; i < kTodoCategorySlots; ++i) {
    ASSERT_EQ(AddTodoCategory("C" + std::to_string(i)), 1) << i;
  }
  EXPECT_EQ(AddTodoCategory("One too many"), 0);
  EXPECT_EQ(ListTodoCategories().size(), 500u);
}

}  // namespace
