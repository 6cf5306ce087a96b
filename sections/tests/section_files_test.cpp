/*
 * Runs the expense store and the note folder table against real files in a scratch folder. Expense
 * tests write a byte image, open the store, close it and compare the file, because closing is what
 * rewrites it: live records only, sorted by total, through a ".new" file beside the old one. Where
 * loading was incomplete or the rewrite fails, the old bytes must stay. The store and the folders
 * are shared by the whole process, so the fixture closes both after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_folders.h"
#include "testsupport/test_folder.h"

namespace {

ExpenseRecord Expense(std::uint8_t used, std::int32_t id, const char* amount, int day = 1) {
  ExpenseRecord record{};
  record.used = used;
  record.id = id;
  // A wrong offset on purpose: loading must replace it with the record's real place in the file.
  record.position = 777;
  record.year = 2004;
  record.month = 3;
  record.day = day;
  CopyFixedText(record.amount, amount);
  return record;
}

std::string Image(const std::vector<ExpenseRecord>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()),
                     records.size() * sizeof(ExpenseRecord));
}

std::vector<ExpenseRecord> Records(const std::string& image) {
  // The division drops an incomplete record at the end.
  std::vector<ExpenseRecord> records(image.size() / sizeof(ExpenseRecord));
  std::memcpy(records.data(), image.data(), records.size() * sizeof(ExpenseRecord));
  return records;
}

class SectionFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDatabaseFolder(folder_.path());
    BuildDataFilePaths();
  }
  // Closing and saving write files, so both happen while the folder is still set. Tests that have
  // closed the store themselves make this a second close, which must do no harm.
  void TearDown() override {
    CloseTheExpenseStore();
    SaveNoteFolders();
    SetDatabaseFolder("");
  }
  std::string ExpensesPath() const { return folder_.File("expenses.fl"); }

  TestFolder folder_{"sections"};
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

TEST_F(SectionFilesTest, StoreLoadsTheLiveExpensesAndWritesThemBackPackedByTotal) {
  // At 321 bytes a record, id 5 lies at 0, the deleted 6 at 321, 7 at 642 and 3 at 963.
  ASSERT_TRUE(
      WriteWholeFile(ExpensesPath(), Image({Expense(1, 5, "30.00"), Expense(0, 6, "1.00"),
                                            Expense(1, 7, "12.5"), Expense(1, 3, "12.50")})));
  ExpenseStore& store = OpenTheExpenseStore(ExpensesPath());
  ASSERT_EQ(store.GetExpenseCount(), 3);
  const ExpenseRecord* records = store.GetExpenseRecords();
  EXPECT_EQ(+records[0].position, 0);
  EXPECT_EQ(+records[1].position, 2 * 321) << "the deleted record keeps its place in the file";
  EXPECT_EQ(+records[2].id, 3);
  EXPECT_EQ(store.GetCurrentExpenseIndex(), -1);

  CloseTheExpenseStore();
  std::vector<ExpenseRecord> written = Records(ReadWholeFile(ExpensesPath()));
  // The deleted record is gone after the close, so the file shrinks from four records to three.
  ASSERT_EQ(written.size(), 3u);
  // Equal totals (12.5 and 12.50) come in id order.
  EXPECT_EQ(+written[0].id, 3);
  EXPECT_EQ(+written[1].id, 7);
  EXPECT_EQ(+written[2].id, 5);
  // FileExists gives -1 for a missing file and 1 for a present one.
  EXPECT_EQ(FileExists(ExpensesPath() + ".new"), -1);
}

TEST_F(SectionFilesTest, StoreHoldsAtMost2000Expenses) {
  std::vector<ExpenseRecord> many;
  for (int i = 0; i < 2005; ++i) many.push_back(Expense(1, i, "1.00"));
  // Five records over the capacity, and a tail shorter than a record.
  ASSERT_TRUE(WriteWholeFile(ExpensesPath(), Image(many) + "partial"));
  ExpenseStore& store = OpenTheExpenseStore(ExpensesPath());
  EXPECT_EQ(store.GetExpenseCount(), kExpenseCapacity);
  EXPECT_EQ(+store.GetExpenseRecords()[1999].id, 1999);
  // The store knows that it left records out. Writing back its 2000 would lose the other five and
  // the tail.
  EXPECT_TRUE(store.IsCut());
  CloseTheExpenseStore();
  EXPECT_EQ(ReadWholeFile(ExpensesPath()), Image(many) + "partial")
      << "a partly loaded file is never rewritten";
}

TEST_F(SectionFilesTest, FailedRewriteKeepsTheFile) {
  // The totals are out of order, so a rewrite that did succeed would change the bytes.
  const std::string image = Image({Expense(1, 2, "5.00"), Expense(1, 1, "4.00")});
  ASSERT_TRUE(WriteWholeFile(ExpensesPath(), image));
  OpenTheExpenseStore(ExpensesPath());
  ASSERT_TRUE(CreateFolder(ExpensesPath() + ".new"));  // the new file cannot be made
  CloseTheExpenseStore();
  EXPECT_EQ(ReadWholeFile(ExpensesPath()), image);
  EXPECT_EQ(GetUnsavedExpenseFile(), ExpensesPath());
  // With the folder left in place, the next close would fail in the same way.
  RemoveEmptyFolder(ExpensesPath() + ".new");
  OpenTheExpenseStore(ExpensesPath());
  EXPECT_EQ(GetUnsavedExpenseFile(), "") << "a new open starts unreported";
}

// A failure at each file operation of the close in turn: the store names its file exactly when
// the old bytes stayed; otherwise the file holds the rewrite. No ".new" is ever left.
TEST_F(SectionFilesTest, EveryFailureOfTheCloseIsToldAndKeepsTheOldFile) {
  const std::string image = Image({Expense(1, 2, "5.00"), Expense(1, 1, "4.00")});
  ASSERT_TRUE(WriteWholeFile(ExpensesPath(), image));
  OpenTheExpenseStore(ExpensesPath());
  // A fault set this far off is not reached, so this close succeeds while its operations are
  // counted.
  ArmFileFault(1 << 30, FaultMode::FailOperation);
  CloseTheExpenseStore();
  const int operations = FileFaultOperationCount();
  DisarmFileFault();
  const std::string rewritten = ReadWholeFile(ExpensesPath());
  // If both images were equal, the loop could not tell a kept file from a rewritten one.
  ASSERT_NE(rewritten, image) << "sorted by total";
  int told = 0;
  for (int nth = 1; nth <= operations; ++nth) {
    // The round before may have rewritten the file, so each one starts from the old bytes.
    ASSERT_TRUE(WriteWholeFile(ExpensesPath(), image));
    OpenTheExpenseStore(ExpensesPath());
    ArmFileFault(nth, FaultMode::FailOperation);
    CloseTheExpenseStore();
    DisarmFileFault();
    // The report decides which content to expect: old bytes if the file is named as unsaved, the
    // rewrite if not. A failure that does not stop the rewrite is thus allowed.
    bool unsaved = GetUnsavedExpenseFile() == ExpensesPath();
    told += unsaved ? 1 : 0;
    EXPECT_EQ(ReadWholeFile(ExpensesPath()), unsaved ? image : rewritten) << nth;
    EXPECT_EQ(FileExists(ExpensesPath() + ".new"), -1) << nth;
  }
  EXPECT_GE(told, 3) << "making, writing and renaming the new file can each fail";
}

TEST_F(SectionFilesTest, FileThatCannotBeOpenedIsNeverOverwritten) {
  ASSERT_TRUE(WriteWholeFile(ExpensesPath(), Image({Expense(1, 2, "5.00")})));
  // Opened without sharing, so the store's own open fails.
  FileHandle held = OpenExistingFile(ExpensesPath(), kAccessReadWrite, kShareNone);
  ExpenseStore& store = OpenTheExpenseStore(ExpensesPath());
  // Released before the store closes. The file could be written again by then, so its survival is
  // due to the store and not to the lock.
  CloseFile(held);
  EXPECT_EQ(store.GetExpenseCount(), 0);
  EXPECT_EQ(store.GetExpenseRecords(), nullptr);
  CloseTheExpenseStore();
  EXPECT_EQ(ReadWholeFile(ExpensesPath()).size(), 321u);
}

TEST_F(SectionFilesTest, MissingFileIsCreatedEmpty) {
  EXPECT_EQ(OpenTheExpenseStore(ExpensesPath()).GetExpenseCount(), 0);
  EXPECT_EQ(FileExists(ExpensesPath()), 1);
  CloseTheExpenseStore();
  EXPECT_EQ(ReadWholeFile(ExpensesPath()), "");
}

TEST_F(SectionFilesTest, AmountsCountByTheNumberTheyStartWith) {
  struct Case {
    const char* amount;
    double value;
  };
  // Only a plain decimal number at the start counts. Hexadecimal, "inf" and "nan", which strtod
  // would accept, give 0.
  for (const Case& c : {Case{"12.50", 12.5}, Case{"  7", 7}, Case{"-3e2", -300}, Case{"+.5x", 0.5},
                        Case{"abc", 0}, Case{"", 0}, Case{"0x10", 0}, Case{"inf", 0},
                        Case{"nan", 0}, Case{"-", 0}, Case{"12345678901", 12345678901.0}}) {
    ExpenseRecord record = Expense(1, 1, c.amount);
    EXPECT_DOUBLE_EQ(ExpenseAmountValue(record.amount), c.value) << c.amount;
  }
  // A full field has no NUL: the next field's digits never count, whatever came first.
  for (const char* amount : {"  -123456789", "+12345678901", "\t\t.123456789"}) {
    ExpenseRecord record = Expense(1, 1, "");
    // Each text has 12 characters and fills the field, so its NUL is not copied.
    std::memcpy(record.amount, amount, sizeof record.amount);
    CopyFixedText(record.typeName, "99");
    // strtod reads the separate, terminated literal and so gives the value without the digits that
    // follow in the record.
    EXPECT_DOUBLE_EQ(ExpenseAmountValue(record.amount), std::strtod(amount, nullptr)) << amount;
  }
}

TEST_F(SectionFilesTest, EveryOrderIsTotalWithTheIdLast) {
  // 9 is below 10 as a number though "9" sorts after "10" as text, so the total must be compared
  // by value.
  ExpenseRecord a = Expense(1, 1, "9", 5), b = Expense(1, 2, "10", 4);
  CopyFixedText(a.typeName, "gas");
  CopyFixedText(b.typeName, "Taxi");
  a.colour = -1;  // compared unsigned: after every colour
  b.colour = 4;
  EXPECT_EQ(CompareExpenses(a, b, kExpenseByDate), 1);
  EXPECT_EQ(CompareExpenses(a, b, kExpenseByTotal), -1);
  EXPECT_EQ(CompareExpenses(a, b, kExpenseByType), 1) << "byte order: upper case first";
  EXPECT_EQ(CompareExpenses(a, b, kExpenseByAccount), -1) << "equal accounts: by id";
  EXPECT_EQ(CompareExpenses(a, b, kExpenseByColour), 1);
  // 9 names no order, which leaves the ids: 2 after 1.
  EXPECT_EQ(CompareExpenses(b, a, 9), 1) << "no key: by id";
  EXPECT_EQ(CompareExpenses(a, a, kExpenseByDate), 0);
}

TEST_F(SectionFilesTest, NoteFoldersStartWithTheTenDefaults) {
  // The scratch folder has no table yet, so the defaults are used.
  ASSERT_EQ(LoadNoteFolders(), 1);
  EXPECT_TRUE(AreNoteFoldersLoaded());
  struct Expected {
    const char* name;
    int colour;
  };
  const Expected expected[kNoteFolderCount] = {
      {"Private", 5},  {"Business", 3}, {"Daily", 7},    {"Unused 1", 6}, {"Unused 2", 5},
      {"Unused 3", 4}, {"Unused 4", 9}, {"Unused 5", 1}, {"Unused 6", 2}, {"Unused 7", 0}};
  for (int i = 0; i < kNoteFolderCount; ++i) {
    NoteFolder folder;
    ASSERT_EQ(GetNoteFolder(i, &folder), 1);
    EXPECT_EQ(+folder.used, 1);
    EXPECT_STREQ(folder.name, expected[i].name);
    EXPECT_EQ(+folder.colour, expected[i].colour);
    EXPECT_EQ(+folder.value, 0);
    EXPECT_EQ(+folder.current, i == 0 ? 1 : 0);
  }
  NoteFolder folder;
  // Indexes run from 0 to 9, and 10 is refused with 0.
  EXPECT_EQ(GetNoteFolder(10, &folder), 0);
  SaveNoteFolders();
  // Saving also unloads the table.
  EXPECT_FALSE(AreNoteFoldersLoaded());
  // Ten folders of 27 bytes each.
  EXPECT_EQ(ReadWholeFile(folder_.File("notes.tem")).size(), 270u);
}

TEST_F(SectionFilesTest, NoteFoldersKeepAStoredTable) {
  std::string table(270, '\0');
  // The current flag is the last of a folder's 27 bytes: 81 + 26 = 107. The name starts at byte 1.
  table[27 * 3 + 26] = 1;  // folder 3 is current
  // Copied without a NUL, as the zeros of the table end the name.
  std::memcpy(table.data() + 27 * 3 + 1, "Recipes", 7);
  ASSERT_TRUE(WriteWholeFile(folder_.File("notes.tem"), table));
  ASSERT_EQ(LoadNoteFolders(), 1);
  NoteFolder folder;
  GetNoteFolder(3, &folder);
  EXPECT_STREQ(folder.name, "Recipes");
  EXPECT_EQ(+folder.current, 1);
  SaveNoteFolders();
  // The empty folders are not filled with defaults, so the table returns byte for byte.
  EXPECT_EQ(ReadWholeFile(folder_.File("notes.tem")), table);
}

}  // namespace
