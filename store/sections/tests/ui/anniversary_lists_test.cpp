// The anniversary list boxes, filled in this process on a plain window.
#include "store/sections/ui/anniversary_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/window_driver.h"

namespace {

// The hook is a plain function pointer and cannot carry state, so the count and the last text live
// here; SetUp resets the count for each test.
int g_notices = 0;
std::string g_noticeText;
void CountNotice(HWND, const char* text) {
  ++g_notices;
  g_noticeText = text;
}

// A list box that is full after two entries, as a full list box answers.
WNDPROC g_listProc = nullptr;
LRESULT CALLBACK TwoEntryList(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Counts before adding: with two entries present the third LB_ADDSTRING gets LB_ERRSPACE and
  // never reaches the list. Other messages go to the original procedure, which must be in
  // g_listProc by then.
  if (message == LB_ADDSTRING && CallWindowProcA(g_listProc, window, LB_GETCOUNT, 0, 0) >= 2)
    return LB_ERRSPACE;
  return CallWindowProcA(g_listProc, window, message, wParam, lParam);
}

// Gives each test three empty list boxes side by side on a parent window, with the notice hook
// installed for as long as the fixture object lives.
class AnniversaryListsTest : public DatabaseTest {
 protected:
  AnniversaryListsTest() : DatabaseTest("anniversary-lists") {}
  void SetUp() override {
    DatabaseTest::SetUp();
    parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    // The boxes have no LBS_SORT style, so entries stay in the order in which the code adds them.
    for (int i = 0; i < 3; ++i)
      lists_[i] = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, i * 200, 0,
                                  190, 280, parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
    g_notices = 0;
  }
  void TearDown() override {
    // Destroying the parent destroys its three child lists as well.
    DestroyWindow(parent_);
    DatabaseTest::TearDown();
  }
  void Add(int day, int month, const char* text) {
    // The record takes month before day, the reverse of this helper's parameters.
    AnniversaryRecord record{0, month, day, 1001};
    ASSERT_EQ(InsertAnniversary(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1),
              1);
  }
  std::vector<std::string> Items(HWND list) {
    std::vector<std::string> items;
    int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // LB_GETTEXT is given no buffer size, so this array has to be longer than the longest entry.
      char text[600] = {};
      SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }

  ScopedHooks<AnniversaryListHooks> notice_{AnniversaryListHooks{CountNotice}};
  HWND parent_ = nullptr;
  HWND lists_[3] = {};
};

TEST_F(AnniversaryListsTest, AQuarterFillsThreeListsAndAFullOneSaysSoOnce) {
  Add(15, 4, "Claire");
  Add(26, 4, "Mum and Dad");
  Add(2, 4, "Sarah");
  Add(12, 6, "Wedding");
  // Only the April list is made to fill up; May and June keep their normal procedure.
  g_listProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(lists_[0], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TwoEntryList)));
  // A full list does not fail the call: April stops at two of its three entries, and June is still
  // filled.
  EXPECT_EQ(FillAnniversaryQuarterLists(4, lists_, 2003), 1);
  EXPECT_EQ(Items(lists_[0]).size(), 2u) << "April stops when its list is full";
  EXPECT_TRUE(Items(lists_[1]).empty());
  ASSERT_EQ(Items(lists_[2]).size(), 1u);
  // Cuts the date off in front of the dots; 12 June 2003 was a Thursday.
  EXPECT_EQ(Items(lists_[2])[0].substr(Items(lists_[2])[0].find("...")), "...Thursday Wedding");
  EXPECT_EQ(g_notices, 1);
  EXPECT_EQ(g_noticeText, "The maximum number has been exceeded for this month.\n");

  // With the original procedure back, the same list takes the three April entries.
  SetWindowLongPtrA(lists_[0], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_listProc));
  EXPECT_EQ(FillAnniversaryMonthListBox(lists_[0], 4, 2003), 1);
  EXPECT_EQ(Items(lists_[0]).size(), 3u);
  // A month without entries gives -1 and raises no notice.
  EXPECT_EQ(FillAnniversaryMonthListBox(lists_[1], 5, 2003), -1);
  EXPECT_EQ(g_notices, 1);

  AnniversaryRecord parsed{};
  // The entry's text is turned back into a record, which then tells the update what to work on.
  std::string first = Items(lists_[0])[0];
  ASSERT_NE(ParseAnniversaryListText(first.c_str(), &parsed), nullptr);
  EXPECT_EQ(UpdateAnniversaryLists(parsed, 4, lists_, 2003), 1);
  EXPECT_EQ(Items(lists_[0]).size(), 2u) << "the month's list is filled again";
}

TEST_F(AnniversaryListsTest, AnInsertSelectsItsEntry) {
  AnniversaryRecord record{0, 4, 20, 1002};
  ASSERT_EQ(InsertAnniversaryIntoList(&record, "New", 4, lists_[0], 2003), 1);
  int selected = static_cast<int>(SendMessageA(lists_[0], LB_GETCURSEL, 0, 0));
  ASSERT_EQ(selected, 0);
  // rfind from position 0 is a test for a prefix: the entry starts with the day, 20.
  EXPECT_EQ(Items(lists_[0])[0].rfind("20-", 0), 0u);
}

}  // namespace
