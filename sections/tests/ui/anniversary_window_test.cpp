// The anniversary window inside the test process, on the quarter of 15 April 2003.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "sections/ui/anniversary_ids.h"
#include "sections/ui/anniversary_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/view_dates.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "testsupport/ui/screen_shot.h"

namespace {

// Opens the real anniversary window on an anniversary store and works it through the messages a
// user's actions would cause. List 0 shows the first month of the quarter that contains
// AnniversaryPeriod.
class AnniversaryWindowTest : public SectionWindowTest {
 protected:
  AnniversaryWindowTest() : SectionWindowTest("anniversary window", kSectionAnniversary) {}
  void SetUp() override {
    SectionWindowTest::SetUp();
    // Set after the base SetUp and before OpenWindow(), because the period decides which three
    // months the lists show. A test may replace it up to that point.
    AnniversaryPeriod = {2003, 4, 15};
  }
  AnniversaryRecord Add(int month, int day, int icon, const char* text) {
    AnniversaryRecord record{0, month, day, icon};
    // The length passed includes the terminating zero, hence the + 1.
    EXPECT_EQ(InsertAnniversary(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1),
              1);
    return record;
  }
  HWND List(int i) { return GetDlgItem(window_, IDC_ANNIVERSARY_LIST_FIRST + i); }
  // As a click on the list's first entry: selected and loaded into the pane.
  void SelectFirstEntry(int list) {
    SendMessageA(List(list), LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL changes the selection without notifying the parent, so the LBN_SELCHANGE that
    // loads the pane has to be sent by hand.
    SendMessageA(window_, WM_COMMAND, MAKEWPARAM(IDC_ANNIVERSARY_LIST_FIRST + list, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List(list)));
  }
  // The pointer over a month's list (New and Paste take their month from it).
  void PointAtList(int list) {
    RECT rect;
    GetWindowRect(List(list), &rect);
    // Moves the real mouse pointer to the middle of the list. The list must already be on the
    // screen, or the rectangle means nothing.
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }
  std::string Entry(int list, int index) {
    // LB_GETTEXT takes no buffer size, so the array must hold the longest entry. For a missing
    // entry it copies nothing and the text stays empty.
    char text[600] = "";
    SendMessageA(List(list), LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
};

TEST_F(AnniversaryWindowTest, TheQuarterListsItsMonthsByDayAndDeleteAsksFirst) {
  // The 12th goes in before the 5th, so the order found in the list comes from sorting by day, not
  // from insertion.
  Add(4, 12, 1006, "Parents' wedding anniversary");
  Add(4, 5, 1007, "Claire's birthday");
  Add(5, 1, 1001, "Labour Day");
  Add(6, 21, 1004, "Summer holiday starts");
  ASSERT_TRUE(OpenWindow());
  ASSERT_EQ(SendMessageA(List(0), LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(Entry(0, 0).substr(0, 3), "05-");  // the 5th, padded, before the 12th
  EXPECT_EQ(Entry(0, 1).substr(0, 3), "12-");
  EXPECT_EQ(SendMessageA(List(1), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(SendMessageA(List(2), LB_GETCOUNT, 0, 0), 1);
  SelectFirstEntry(0);
  PumpMessagesUntilIdle();
  SaveWindowShot(frame_, "anniversary_april_june");
  char text[64] = "";
  GetDlgItemTextA(window_, IDC_ANNIVERSARY_TEXT, text, sizeof text);
  EXPECT_STREQ(text, "Claire's birthday");

  bool asked = false;
  // Must exist before the delete command is sent: SendMessage does not return until the question
  // has been answered, so the answer has to come from this callback.
  ModalDialogDriver driver([&](HWND dialog) {
    asked = true;
    PressDialogButton(dialog, IDYES);
  });
  const int binBefore = GetBinItemCount();
  // By the time the command returns, the question is closed and the record is gone, so the counts
  // can be read without pumping messages.
  EXPECT_EQ(SendMessageA(window_, WM_COMMAND, IDC_ANNIVERSARY_DELETE, 0), 1);
  EXPECT_TRUE(asked);
  EXPECT_EQ(SendMessageA(List(0), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(AnniversaryMonthEntries(4, 2003).size(), 1u);
  EXPECT_EQ(GetBinItemCount(), binBefore + 1) << "the deleted anniversary is in the bin";
}

TEST_F(AnniversaryWindowTest, The31stOfJanuaryDroppedOnFebruaryBecomesItsLastDay) {
  // Moves the quarter to January to March, so list 0 is January and list 1 is February.
  AnniversaryPeriod = {2003, 1, 15};
  Add(1, 31, 1007, "Grandfather's birthday");
  ASSERT_TRUE(OpenWindow());
  SelectFirstEntry(0);
  PointAtList(1);
  // The argument is the month number, 2, while PointAtList counts lists from 0.
  DropAnniversaryOnMonth(2);
  PumpMessagesUntilIdle();
  // A drop moves the entry: January must be empty as well as February filled.
  EXPECT_TRUE(AnniversaryMonthEntries(1, 2003).empty());
  ASSERT_EQ(AnniversaryMonthEntries(2, 2003).size(), 1u);
  // 2003 is not a leap year, so the 31st is cut to the 28th.
  EXPECT_EQ(AnniversaryMonthEntries(2, 2003)[0].substr(0, 3), "28-");
}

TEST_F(AnniversaryWindowTest, CopiedAndPastedOnFebruaryThe31stOfJanuaryBecomesItsLastDay) {
  AnniversaryPeriod = {2003, 1, 15};
  Add(1, 31, 1007, "Grandfather's birthday");
  ASSERT_TRUE(OpenWindow());
  SelectFirstEntry(0);
  // Copy works on the selected entry, so SelectFirstEntry has to come first.
  SendMessageA(window_, WM_COMMAND, IDM_COPY, 0);
  EXPECT_EQ(GetClipboardItemText(), "Grandfather's birthday");
  // Paste goes into the month under the pointer (no context menu was asked for yet).
  PointAtList(1);
  SendMessageA(window_, WM_COMMAND, IDM_PASTE, 0);
  PumpMessagesUntilIdle();
  EXPECT_EQ(AnniversaryMonthEntries(1, 2003).size(), 1u) << "the copy stays";
  ASSERT_EQ(AnniversaryMonthEntries(2, 2003).size(), 1u);
  EXPECT_EQ(AnniversaryMonthEntries(2, 2003)[0].substr(0, 3), "28-");
  char text[64] = "";
  // The pane held the same text before the paste, so the check shows that it was kept or loaded
  // again; the counts above show that the new entry exists.
  GetDlgItemTextA(window_, IDC_ANNIVERSARY_TEXT, text, sizeof text);
  EXPECT_STREQ(text, "Grandfather's birthday") << "the pasted anniversary is loaded";
}

}  // namespace
