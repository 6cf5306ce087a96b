/*
 * Pins down the rules behind expense entry: how typed amounts become shown and stored text, how
 * the pick lists and type names are made, read and edited, and how the cards are laid out,
 * scrolled and hit. The pick list tests run on a fixture that points the database folder at a test
 * folder; the others work on values in memory. FakeText supplies the default entries, so their
 * texts are known in advance.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/file_io.h"
#include "sections/expense_amount.h"
#include "sections/expense_cards.h"
#include "sections/expense_lists.h"
#include "sections/expense_text_ids.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"

namespace {

// One payment type gets a plain word that a test can delete by text; other ids yield their own
// number, which tells which id filled an entry.
std::string FakeText(int id) {
  return id == IDS_EXPENSE_PICK_PAYMENT_FIRST + 1 ? "Cash" : "text " + std::to_string(id);
}

TEST(ExpenseAmountTest, NormalisesCutsAndKeepsTheSign) {
  struct Case {
    const char *currency, *text, *shown;
  } cases[] = {
      {"$", "12", "$12.00"}, {"$", "$12.349", "$12.34"}, {"$", "", "$0.00"},
      {"$", "abc", "$0.00"}, {"$", "-5", "$-5.00"},      {"DM", "$5.00", "DM5.00"},
      {"$", ".5", "$5.00"},  // a leading point is skipped like a sign
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalizeExpenseAmount(c.currency, c.text), c.shown) << c.text;
  EXPECT_EQ(ComputeMileageAmount("$", "120", "0.3"), "$36.00");

  // Room for 11 characters and the terminator: "12345678901.99" fits once its decimals are
  // dropped, while 12 digits before the point are refused rather than cut.
  char stored[12];
  ASSERT_TRUE(StoredExpenseAmount("DM5.00", stored));
  EXPECT_STREQ(stored, "5.00");
  ASSERT_TRUE(StoredExpenseAmount("$-5.00", stored));
  EXPECT_STREQ(stored, "-5.00");
  ASSERT_TRUE(StoredExpenseAmount("$12.345", stored));
  EXPECT_STREQ(stored, "12.345");
  ASSERT_TRUE(StoredExpenseAmount("$12345678901.99", stored)) << "only decimals are cut";
  EXPECT_STREQ(stored, "12345678901");
  EXPECT_FALSE(StoredExpenseAmount("$123456789012.00", stored));
}

class ExpenseListsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDatabaseFolder(folder_.path()); }
  void TearDown() override { SetDatabaseFolder(""); }
  TestFolder folder_{"expense_lists"};
};

TEST_F(ExpenseListsTest, MissingFilesAreMadeWithTheDefaults) {
  ExpensePickList lists;
  EXPECT_EQ(LoadPickLists(&lists, FakeText), 1);
  std::string file = ReadWholeFile(folder_.File("picklist.exp"));
  ASSERT_EQ(file.size(), 11168u);
  double reserved;
  std::memcpy(&reserved, file.data(), sizeof reserved);
  EXPECT_EQ(reserved, 10.0);
  EXPECT_EQ(PickListEntries(lists, kPickCurrency).front(), "text 1365");
  EXPECT_EQ(PickListEntries(lists, kPickPaymentType).size(), 6u);
  EXPECT_TRUE(PickListEntries(lists, kPickLocation).empty());

  ExpenseTypeList types;
  EXPECT_EQ(LoadExpenseTypes(&types, FakeText), 1);
  EXPECT_EQ(ReadWholeFile(folder_.File("exptype.exp")).size(), 750u);
  EXPECT_EQ(ExpenseTypeNames(types).size(), 15u);

  // A short file reads as far as it goes.
  WriteWholeFile(folder_.File("exptype.exp"), std::string("Gas\0", 4));
  // The list still holds the 15 defaults from the load above, so finding Gas alone shows that a
  // load replaces the old entries. The result is 0 here because the file existed, 1 when it had to
  // be made.
  EXPECT_EQ(LoadExpenseTypes(&types, FakeText), 0);
  EXPECT_EQ(ExpenseTypeNames(types), std::vector<std::string>{"Gas"});
}

TEST_F(ExpenseListsTest, ListsHoldThirtyAndDeleteEveryEqualEntry) {
  ExpensePickList lists;
  SetDefaultPickLists(&lists, FakeText);
  // Payment types: "text 1353", "Cash", ...; a second "Cash" right behind the first.
  std::vector<std::string> payment = PickListEntries(lists, kPickPaymentType);
  ASSERT_EQ(payment[1], "Cash");
  // Shifts the five entries from Cash on by one place of 30 bytes; the areas overlap, hence
  // memmove. Six entries become seven, and deleting both Cash entries leaves five.
  std::memmove(lists.entries[kPickPaymentType][2], lists.entries[kPickPaymentType][1], 30 * 5);
  EXPECT_EQ(DeletePickListEntries(&lists, kPickPaymentType, "Cash"), 2);
  payment = PickListEntries(lists, kPickPaymentType);
  EXPECT_EQ(payment.size(), 5u);
  EXPECT_EQ(std::count(payment.begin(), payment.end(), "Cash"), 0);

  for (int i = 0; i < 30; ++i) ASSERT_TRUE(AddPickListEntry(&lists, kPickLocation, "Room"));
  EXPECT_FALSE(AddPickListEntry(&lists, kPickLocation, "Room")) << "the 31st stays empty";
  EXPECT_EQ(PickListEntries(lists, kPickLocation).size(), 30u);
}

TEST(ExpenseTypesTest, DeletingAUserTypeMovesItsFollowersAlong) {
  // Types 15 ("Hotel bar") and 16 ("Ferry"); 15 is deleted, "Tolls" is new.
  std::vector<int> kept;
  for (int i = 0; i < 15; ++i) kept.push_back(i);
  kept.push_back(16);
  kept.push_back(-1);
  // The input gives, by new position, each type's old index, or -1 for a new type. Old index 16
  // stands at position 15, so remap[16] is 15; old index 15 is absent and falls to Miscellaneous.
  std::vector<int> remap = ExpenseTypeRemap(kept);
  EXPECT_EQ(remap[8], 8);
  EXPECT_EQ(remap[16], 15) << "Ferry's expenses follow it";
  EXPECT_EQ(remap[15], kExpenseTypeMiscellaneous) << "a deleted type's expenses";
}

TEST(ExpenseCardsTest, ThirteenCardsScrollAndAlternate) {
  ExpenseCardLayout layout = LayoutExpenseCards(600, 400);
  EXPECT_EQ(layout.floor.left, 120);
  EXPECT_EQ(layout.floor.top, 235);
  // Three cards make a row, so 13 cards need rows 0 to 4, and a page of 12 spans four rows.
  EXPECT_EQ(LastExpenseRow(13), 4);
  EXPECT_EQ(LastExpenseRow(0), 0);
  EXPECT_EQ(ScrollExpenseRow(0, kScrollPageDown, 13), 4);
  EXPECT_EQ(ScrollExpenseRow(0, kScrollLineUp, 13), 0);
  EXPECT_EQ(ScrollExpenseRow(4, kScrollLineDown, 13), 4) << "out of range is ignored";
  EXPECT_EQ(ScrollExpenseRow(2, kScrollPageUp, 13), 0);
  EXPECT_EQ(ExpensePageRow(12), 4);

  PlacedExpenseCard cards[kExpenseCardsShown];
  ASSERT_EQ(PlaceExpenseCards(layout, 4, 13, cards), 1) << "the 13th alone";
  EXPECT_EQ(cards[0].index, 12);
  EXPECT_FALSE(cards[0].shadow);

  ASSERT_EQ(PlaceExpenseCards(layout, 0, 13, cards), 12);
  EXPECT_EQ(cards[0].rect.left, layout.floor.left + 2) << "row 0 stands left";
  EXPECT_FALSE(cards[0].shadow);
  EXPECT_GT(cards[3].rect.left, layout.floor.left + 2) << "row 1 stands right";
  EXPECT_TRUE(cards[3].shadow);
  // A card's side follows its row in the whole list, its shadow the row on screen: card 3 stays
  // right but loses its shadow once its row is topmost.
  ASSERT_EQ(PlaceExpenseCards(layout, 1, 13, cards), 10);
  EXPECT_EQ(cards[0].index, 3);
  EXPECT_GT(cards[0].rect.left, layout.floor.left + 2) << "keeps its place after scrolling";
  EXPECT_FALSE(cards[0].shadow);

  // The array now holds the cards as scrolled to row 1; the hit test starts at row 0, so they are
  // placed again to match.
  ASSERT_EQ(PlaceExpenseCards(layout, 0, 13, cards), 12);
  const CardRect& r = cards[4].rect;
  EXPECT_EQ(HitTestExpenseCards(layout, 0, 13, (r.left + r.right) / 2, (r.top + r.bottom) / 2), 4);
  EXPECT_EQ(HitTestExpenseCards(layout, 0, 13, 2, 2), -1);
}

TEST(ExpenseCardsTest, ColoursAndSchemesFallBackToTheFirst) {
  EXPECT_EQ(GetExpenseCardColours(9).light, GetExpenseCardColours(0).light);
  EXPECT_EQ(GetExpenseCardColours(1).text, 0x005754DEu) << "strong colour darkened by 20";
  EXPECT_EQ(GetExpenseScheme(-1).colour[0], GetExpenseScheme(0).colour[0]);
  // Each channel drops by 20: 0xC0 (192) becomes 0xAC (172).
  EXPECT_EQ(MakeNoneExpenseScheme(0x00C0C0C0, 0x00FFFFFF).colour[2], 0x00ACACACu);
}

}  // namespace
