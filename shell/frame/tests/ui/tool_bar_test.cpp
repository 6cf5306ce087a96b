// The icon bar and the frame's tool bar on a test parent window: adding, pressing and
// releasing buttons, the rectangle of an item, tooltips, and the section button sets.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/common/ui/icon_bar.h"
#include "shell/frame/tool_bar_ids.h"
#include "shell/frame/tool_bar_sets.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "store/engine/section_codes.h"
#include "testsupport/ui/window_driver.h"

namespace {

class ToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    toolBar_ = CreateMainToolBar(parent_.window(), GetModuleHandleA(nullptr));
    ASSERT_NE(toolBar_, nullptr);
    PumpMessagesUntilIdle();
    TestLog().clear();
  }
  void TearDown() override {
    toolBar_->OnClose();
    DestroyWindow(toolBar_->window());
    delete toolBar_;
  }
  IconBarItem Item(std::uint32_t id) {
    IconBarItem item{};
    EXPECT_EQ(toolBar_->GetItem(id, &item), 1) << id;
    return item;
  }
  void SetState(std::uint32_t id, std::uint32_t state) {
    IconBarItem item = Item(id);
    item.state = state;
    toolBar_->SetItem(id, item);
  }
  // The middle of item index's press area.
  POINT Middle(int index) { return POINT{5 + index * 60 + 30, 25}; }
  bool BarNeedsPaint() { return GetUpdateRect(toolBar_->window(), nullptr, FALSE) != 0; }

  TestParent parent_{0, 0, 700, 120};
  MainToolBar* toolBar_ = nullptr;
};

TEST_F(ToolBarTest, EightButtonsUnderTheMenuWithTheFixedCommandsOfTheLastFour) {
  EXPECT_EQ(toolBar_->itemCount(), kToolButtonCount);
  RECT bar;
  GetWindowRect(toolBar_->window(), &bar);
  EXPECT_EQ(bar.bottom - bar.top, kIconBarHeight);
  EXPECT_EQ(bar.right - bar.left, 700 - kToolBarLeft);
  EXPECT_EQ(Item(kToolNew).command, -1);
  EXPECT_EQ(Item(kToolLink).command, IDM_LINK_POPUP);
  EXPECT_EQ(Item(kToolHelp).command, IDM_HELP_KEY);
  EXPECT_EQ(Item(kToolEdit).disabledIconId, static_cast<std::uint32_t>(IDI_TOOL_EDIT_DISABLED));
  RECT second;
  ASSERT_EQ(toolBar_->GetItemRect(kToolEdit, &second), 1);
  EXPECT_EQ(second.left, 65);
  EXPECT_EQ(second.right, 125);
  EXPECT_EQ(toolBar_->GetItemRect(999, &second), 0);
}

TEST_F(ToolBarTest, AFullBarRefusesTheFiftyFirstItem) {
  for (int i = kToolButtonCount; i < kIconBarMaxItems; ++i) {
    ASSERT_EQ(
        toolBar_->AddItem(IDI_TOOL_NEW, IDI_TOOL_NEW, IDS_TOOL_LABEL_NEW, 300 + i, 0, 0, 0, 0), 1);
  }
  EXPECT_EQ(toolBar_->AddItem(IDI_TOOL_NEW, IDI_TOOL_NEW, IDS_TOOL_LABEL_NEW, 400, 0, 0, 0, 0), 0);
  EXPECT_EQ(toolBar_->itemCount(), kIconBarMaxItems);
}

TEST_F(ToolBarTest, AReleaseOnTheHeldEnabledButtonPostsItsCommandAndNothingElseDoes) {
  HWND bar = toolBar_->window();
  POINT newButton = Middle(0), edit = Middle(1), help = Middle(7);
  // Never set: -1 reaches the frame as 65535.
  Click(bar, newButton.x, newButton.y);
  EXPECT_EQ(TakeLog(), (Log{"parent 65535 0"}));
  Click(bar, help.x, help.y);
  EXPECT_EQ(TakeLog(), (Log{"parent 161 0"}));
  // Released over another button, or off the bar's cell.
  Send(bar, WM_LBUTTONDOWN, help.x, help.y, MK_LBUTTON);
  Send(bar, WM_LBUTTONUP, edit.x, edit.y);
  EXPECT_EQ(TakeLog(), Log{});
  // A disabled button is not even held.
  SetState(kToolEdit, kIconBarDisabled);
  Click(bar, edit.x, edit.y);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(Item(kToolEdit).pressed, 0);
}

TEST_F(ToolBarTest, ATooltipFollowsTheHoverAndAButtonWithoutOneShowsNone) {
  HWND bar = toolBar_->window();
  POINT help = Middle(7), print = Middle(6);
  Send(bar, WM_MOUSEMOVE, help.x, help.y);
  EXPECT_EQ(toolBar_->hoveredIndex(), 7);
  toolBar_->ShowTip();
  HWND tip = toolBar_->tipWindow();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(IsWindowVisible(tip));
  char text[64] = {};
  GetWindowTextA(tip, text, sizeof text);
  EXPECT_STREQ(text, "Help contents");
  RECT tipRect, item;
  GetWindowRect(tip, &tipRect);
  toolBar_->GetItemRect(kToolHelp, &item);
  MapWindowPoints(bar, nullptr, reinterpret_cast<POINT*>(&item), 2);
  EXPECT_EQ(tipRect.left, item.left);
  EXPECT_EQ(tipRect.top, item.bottom + 5);

  // Moving to another button while a tooltip was shown in this hover shows its tooltip at once.
  toolBar_->OnTimer(kIconBarHoverTimerId);  // marks the hover's tooltip as shown
  IconBarItem printItem = Item(kToolPrint);
  printItem.tooltipId = 0;
  toolBar_->SetItem(kToolPrint, printItem);
  Send(bar, WM_MOUSEMOVE, print.x, print.y);
  EXPECT_EQ(toolBar_->hoveredIndex(), 6);
  toolBar_->ShowTip();
  EXPECT_EQ(toolBar_->tipWindow(), nullptr);  // tooltip id 0
  toolBar_->HideTip();
  EXPECT_EQ(toolBar_->tipWindow(), nullptr);
}

TEST_F(ToolBarTest, SectionSetsAndRecordButtons) {
  SetToolbarForView(kSectionAddressBook, toolBar_);
  EXPECT_EQ(Item(kToolSearch).command, 13287);
  EXPECT_EQ(Item(kToolSearch).tooltipId, static_cast<std::uint32_t>(IDS_TIP_SEARCH_ADDRESS));
  SetToolbarForView(kSectionHome, toolBar_);
  EXPECT_EQ(Item(kToolNew).command, IDM_KEY_NEW_APPOINTMENT);

  // Reports disables Edit and Delete; the calendar's set leaves them so.
  SetToolbarForView(kSectionReports, toolBar_);
  SetToolbarForView(kSectionCalendar, toolBar_);
  EXPECT_EQ(Item(kToolEdit).state, kIconBarDisabled);
  EXPECT_EQ(Item(kToolDelete).state, kIconBarDisabled);
  EXPECT_EQ(Item(kToolEdit).command, IDM_EDIT_EDIT);
  EXPECT_FALSE(AreLinkCommandsEnabled());

  EnableRecordButtons(toolBar_, kIconBarEnabled);
  EXPECT_EQ(Item(kToolEdit).state, kIconBarEnabled);
  EXPECT_EQ(Item(kToolDelete).state, kIconBarEnabled);
  EXPECT_TRUE(AreLinkCommandsEnabled());
  // Asked again with both enabled: no repaint, the link commands still switched on.
  UpdateWindow(toolBar_->window());
  SetLinkCommandsEnabled(0);
  EnableRecordButtons(toolBar_, kIconBarEnabled);
  EXPECT_FALSE(BarNeedsPaint());
  EXPECT_TRUE(AreLinkCommandsEnabled());

  EnableEditButton(toolBar_, kIconBarDisabled);
  EXPECT_EQ(Item(kToolEdit).state, kIconBarDisabled);
  EXPECT_EQ(Item(kToolDelete).state, kIconBarEnabled);
  EnableRecordButtons(nullptr, kIconBarEnabled);  // no tool bar: nothing
}

}  // namespace
