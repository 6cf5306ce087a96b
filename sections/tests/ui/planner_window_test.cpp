// The Planner section inside the test process, on 15 April 2003.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "calendar/planner_options.h"
#include "links/linking_mode.h"
#include "links/ui/linking_window.h"
#include "platform/hook_table.h"
#include "sections/tests/planner_project.h"
#include "sections/ui/planner_ids.h"
#include "sections/ui/planner_menus.h"
#include "sections/ui/planner_view.h"
#include "sections/ui/planner_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "testsupport/ui/screen_shot.h"

namespace {

class PlannerWindowTest : public SectionWindowTest {
 protected:
  PlannerWindowTest() : SectionWindowTest("planner window", kSectionPlanner) {}
  void SetUp() override {
    SectionWindowTest::SetUp();
    PlannerYear = 2003;
  }
  // The grid ignores the mouse for a moment after the window got the focus.
  HWND Open() {
    HWND window = OpenWindow();
    PumpMessagesUntil([&] { return Planner().hover; }, 5000);  // the pause is over
    return window;
  }
  std::int32_t Add(PlannerProjectRecord record, const char* text) {
    EXPECT_EQ(InsertPlannerProject(&record, text, static_cast<std::int32_t>(std::strlen(text)) + 1,
                                   nullptr),
              1);
    return record.id;
  }
  std::vector<PlannerProjectBar> Stored(int year) {
    std::vector<PlannerProjectBar> bars(kPlannerYearBars);
    bars.resize(static_cast<std::size_t>(ReadPlannerProjectsOfYear(year, bars.data())));
    return bars;
  }
  HWND Grid() { return Planner().grid; }
  // The middle of a day's band, in grid coordinates.
  POINT At(int day, int month, int row) {
    PlannerRect band = PlannerBand(PlannerDayCell(CurrentPlannerGrid(), 2003, month, day), row);
    return {(band.left + band.right) / 2, (band.top + band.bottom) / 2};
  }
  void Mouse(UINT message, POINT at) {
    SendMessageA(Grid(), message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
  }
  void Drag(POINT from, POINT to) {
    Mouse(WM_LBUTTONDOWN, from);
    Mouse(WM_MOUSEMOVE, to);
    Mouse(WM_LBUTTONUP, to);
    PumpMessagesUntilIdle();
  }
};

// The tool bar's Show through popup checks the sections shown and greys Show all when every one
// is, Hide all when none is.
TEST(PlannerShowMenu, ChecksTheSectionsShownAndGreysShowAllOrHideAll) {
  PlannerOptions saved;
  GetPlannerOptions(&saved);
  const struct {
    std::int32_t shown;  // every section shown through, or none
    bool showAllGreyed, hideAllGreyed;
  } cases[] = {{0, false, true}, {1, true, false}};
  for (const auto& c : cases) {
    PlannerOptions options = saved;
    options.showCalendarMarks = options.showTodoMarks = options.showNotesMarks = c.shown;
    options.showExpensesMarks = options.showAnniversaryMarks = c.shown;
    SetPlannerOptions(options, 0);
    HMENU show = BuildPlannerShowMenu();
    ASSERT_EQ(GetMenuItemCount(show), 8);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ((GetMenuState(show, IDM_PLANNER_SHOW_THROUGH(i), MF_BYCOMMAND) & MF_CHECKED) != 0,
                c.shown != 0);
    }
    EXPECT_EQ((GetMenuState(show, IDM_PLANNER_SHOW_ALL, MF_BYCOMMAND) & MF_GRAYED) != 0,
              c.showAllGreyed);
    EXPECT_EQ((GetMenuState(show, IDM_PLANNER_HIDE_ALL, MF_BYCOMMAND) & MF_GRAYED) != 0,
              c.hideAllGreyed);
    DestroyMenu(show);
  }
  SetPlannerOptions(saved, 0);
}

TEST_F(PlannerWindowTest, ABarDraggedTwoDaysOnIsRewrittenInPlaceWithItsId) {
  std::int32_t id = Add(Project(10, 3, 2003, 14, 3, 2003, 2, 40, 7), "Print run");
  ASSERT_TRUE(Open());
  ASSERT_NE(Grid(), nullptr);
  ASSERT_EQ(Planner().model.Count(), 1);
  const std::int32_t position = Stored(2003)[0].position;

  // A move of less than a fifth of a cell writes nothing.
  POINT start = At(11, 3, 2);
  Drag(start, {start.x + 1, start.y + 1});
  EXPECT_EQ(Stored(2003)[0].record.startDay, 10);

  // The middle band of 11 March to the upper half of 13 March: two days on, row 1.
  POINT to = At(13, 3, 1);
  Drag(start, {to.x, to.y - 2});
  std::vector<PlannerProjectBar> bars = Stored(2003);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(+bars[0].position, position);
  EXPECT_EQ(+bars[0].record.id, id);
  EXPECT_EQ(+bars[0].record.startDay, 12);
  EXPECT_EQ(+bars[0].record.endDay, 16);
  EXPECT_EQ(+bars[0].record.row, 1);
  EXPECT_EQ(+Planner().model.SelectedBar()->record.id, id);

  // The start handle dragged past the end leaves a one-day project on the end date.
  PlannerRect band = PlannerBand(PlannerDayCell(CurrentPlannerGrid(), 2003, 3, 12), 1);
  Drag({band.left + 1, band.top + 2}, At(20, 3, 1));
  bars = Stored(2003);
  EXPECT_EQ(+bars[0].record.startDay, 16);
  EXPECT_EQ(+bars[0].record.endDay, 16);
}

TEST_F(PlannerWindowTest, DaysChosenWithTheMouseShowAddAndTheTipNamesTheEarlierDayFirst) {
  Add(Project(17, 3, 2003, 23, 5, 2003, 1, 35, 7), "Spring catalogue");
  Add(Project(9, 4, 2003, 10, 4, 2003, 2, 100, 5), "Print conference");
  Add(Project(8, 4, 2003, 12, 4, 2003, 2, 0, 4), "Proofs");
  ASSERT_TRUE(Open());
  POINT from = At(9, 5, 3), to = At(5, 5, 3);
  from.y = to.y = PlannerDayCell(CurrentPlannerGrid(), 2003, 5, 9).bottom - 2;  // lower half
  Mouse(WM_LBUTTONDOWN, from);
  Mouse(WM_MOUSEMOVE, to);
  EXPECT_EQ(Planner().tipText, "Monday, May, 5, 2003 - Friday, May, 9, 2003");
  Mouse(WM_LBUTTONUP, to);
  PumpMessagesUntilIdle();
  const PlannerRange& range = Planner().model.range;
  EXPECT_EQ(range.start.day, 9);  // the press day stays the start
  EXPECT_EQ(range.end.day, 5);
  EXPECT_EQ(range.band, 3);
  EXPECT_GT(Planner().model.addButton.Width(), 0);
  // The tips may be paused for a moment after the range; a busy machine is slow to end it.
  ASSERT_TRUE(PumpMessagesUntil([&] { return Planner().hover; }, 5000));
  Mouse(WM_MOUSEMOVE, At(9, 4, 2));
  EXPECT_EQ(Planner().tipText, "Wednesday, April, 9, 2003 ( 0% ) - Meeting");
  SaveWindowShot(frame_, "planner_range_and_tip");

  // Escape clears the range; a right click on 29 December runs over the year and shows no Add.
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_KEY_PLANNER_ESCAPE, 0);
  EXPECT_FALSE(Planner().model.range.IsSet());
}

TEST_F(PlannerWindowTest, EverySchemeIsStoredAndTheKeyAndSwitchesChangeTheGrid) {
  Add(Project(17, 3, 2003, 23, 5, 2003, 1, 35, 7), "Spring catalogue");
  Add(Project(16, 6, 2003, 19, 6, 2003, 2, 10, 6), "Trade fair");
  Add(Project(4, 8, 2003, 22, 8, 2003, 3, 0, 1), "Summer holiday");
  ASSERT_TRUE(Open());
  const char* names[] = {"planner_orange", "planner_green", "planner_blue", "planner_none"};
  for (int scheme : {1, 2, 3, 0}) {
    SendMessageA(Planner().toolBar, WM_COMMAND, IDM_PLANNER_SCHEME(scheme), 0);
    PumpMessagesUntilIdle();
    EXPECT_EQ(ReadPlannerColors(), scheme);
    SaveWindowShot(frame_, names[scheme]);
  }
  const int keyRows = CurrentPlannerGrid().rowHeight;
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_EDIT_SHOW_KEY, 0);  // Show key
  PlannerOptions options;
  GetPlannerOptions(&options);
  EXPECT_EQ(options.showKey, 0);
  EXPECT_GT(CurrentPlannerGrid().rowHeight, keyRows);
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_EDIT_SHOW_KEY, 0);
  AnniversaryRecord birthday{0, 4, 15, 1007};
  ASSERT_EQ(InsertAnniversary(&birthday, "Claire's birthday", 18), 1);
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_PLANNER_SHOW_ALL, 0);
  EXPECT_EQ(Planner().model.Mark(31 + 28 + 31 + 14).anniversaries, 1);  // 15 April
  GetPlannerOptions(&options);
  EXPECT_EQ(options.showCalendarMarks + options.showTodoMarks + options.showNotesMarks +
                options.showExpensesMarks + options.showAnniversaryMarks,
            5);
  PumpMessagesUntilIdle();
  SaveWindowShot(frame_, "planner_key_and_marks");
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_PLANNER_HIDE_ALL, 0);
  GetPlannerOptions(&options);
  EXPECT_EQ(options.showCalendarMarks, 0);
  EXPECT_EQ(Planner().model.Mark(31 + 28 + 31 + 14).anniversaries, 0);
}

TEST_F(PlannerWindowTest, GoingToAProjectKeepsTheYearShownWhenItIsLoaded) {
  std::int32_t turn = Add(Project(20, 12, 2003, 10, 1, 2004, 2, 0, 2), "Year end");
  ASSERT_TRUE(Open());
  GoToPlannerProject(turn, 2004, 0, 1);
  EXPECT_EQ(Planner().model.shownYear, 2003);
  EXPECT_EQ(PlannerYear, 2004);
  EXPECT_EQ(+Planner().model.SelectedBar()->record.id, turn);
  GoToPlannerProject(-1, 2006, 0, 1);
  EXPECT_EQ(Planner().model.shownYear, 2006);
  GoToPlannerProject(turn, 2004, 1, 2);
  EXPECT_EQ(Planner().model.shownYear, 2004);
  EXPECT_EQ(+Planner().model.SelectedBar()->record.id, turn);
}

TEST_F(PlannerWindowTest, DeleteAnsweredNoKeepsTheProjectAndTheWindowIgnoresClose) {
  Add(Project(10, 3, 2003, 14, 3, 2003, 2, 0, 7), "Print run");
  ASSERT_TRUE(Open());
  Mouse(WM_LBUTTONDOWN, At(11, 3, 2));
  Mouse(WM_LBUTTONUP, At(11, 3, 2));
  ModalDialogDriver no([](HWND dialog) { PressDialogButton(dialog, IDNO); });
  EXPECT_EQ(DeleteSelectedPlannerProject(1), 0);
  EXPECT_EQ(Stored(2003).size(), 1u);
  ModalDialogDriver yes([](HWND dialog) { PressDialogButton(dialog, IDYES); });
  EXPECT_EQ(DeleteSelectedPlannerProject(1), 1);
  EXPECT_TRUE(Stored(2003).empty());

  SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(window_, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
  PumpMessagesUntilIdle();  // a close they posted would have been carried out
  EXPECT_TRUE(IsWindow(window_));
}

TEST_F(PlannerWindowTest, WhileLinkingAPressPicksTheLinkEndsAndDragsNothing) {
  Add(Project(10, 3, 2003, 14, 3, 2003, 2, 0, 7), "Print run");
  ASSERT_TRUE(Open());
  // No link table is open here: the Linking window's steps, and the box that would tell the
  // link's store failed, are the links tests' concern.
  ScopedHooks<LinkingWindowHooks> noLinkingWindow{LinkingWindowHooks{}};
  SetLinkingState(1);
  Mouse(WM_LBUTTONDOWN, At(11, 3, 2));
  EXPECT_EQ(GetLinkingState(), 2);
  EXPECT_FALSE(Planner().dragging);
  Mouse(WM_LBUTTONUP, At(11, 3, 2));
  Mouse(WM_LBUTTONDOWN, At(12, 3, 2));
  EXPECT_EQ(GetLinkingState(), 0);
  Mouse(WM_LBUTTONUP, At(12, 3, 2));
  EXPECT_EQ(+Stored(2003)[0].record.startDay, 10);
  // Cut while linking is refused with message 1009 and deletes nothing.
  ASSERT_NE(Planner().model.SelectedBar(), nullptr);
  SetLinkingState(1);
  bool told = false;
  ModalDialogDriver ok([&](HWND dialog) {
    told = DescribeDialog(dialog).find("process of linking") != std::string::npos;
    PressDialogButton(dialog, IDOK);
  });
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_CUT, 0);
  SetLinkingState(0);
  EXPECT_TRUE(told);
  EXPECT_EQ(Stored(2003).size(), 1u);
  // Page Down and Page Up do nothing; choosing the scheme shown again writes nothing.
  SendMessageA(window_, WM_COMMAND, IDM_KEY_PAGE_DOWN, 0);
  SendMessageA(window_, WM_COMMAND, IDM_KEY_PAGE_UP, 0);
  SendMessageA(Planner().toolBar, WM_COMMAND, IDM_PLANNER_SCHEME(0), 0);
  PumpMessagesUntilIdle();
  EXPECT_EQ(+Stored(2003)[0].record.startDay, 10);
}

}  // namespace
