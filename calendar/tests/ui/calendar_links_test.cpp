// The calendar's links through its window: the link commands of its menus, a link end taken
// from the selection (the time-track column's click), the rows' link mark, links that follow a
// moved appointment, and the tool bar's Edit and Delete following the day view's selection.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "calendar/appointment_list_view.h"
#include "calendar/tests/ui/calendar_test_fixture.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "links/link_table.h"
#include "links/ui/link_commands.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/frame/tool_bar_sets.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "testsupport/ui/window_driver.h"

namespace {

int CalendarIsActive() {
  return kSectionCalendar;
}

void CloseLinkingWindow() {
  if (HWND window = Shell().modeless[kLinkPlayDialog]) DestroyWindow(window);
}

class CalendarLinksTest : public CalendarWindowTest {
 protected:
  CalendarLinksTest() : CalendarWindowTest("calendar links") {}
  void TearDown() override {
    CloseLinkingWindow();
    SetLinkingState(0);
    CalendarWindowTest::TearDown();
    // The host frame is not the program's, which forgets a closed section's window.
    ForgetSectionWindow(kSectionCalendar);
  }
  void Add(int hour, const char* text) {
    CalendarDayList& list = CalendarRecordSet();
    ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = At(hour, 0);
    item.end = At(hour, 30);
    std::snprintf(item.text, sizeof item.text, "%s", text);
    ASSERT_EQ(list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1), 1);
  }
  // Opened as the frame opens a section, so that the calendar is the active section (its
  // refresh after a link count changed selects the appointment again).
  void Open() {
    OpenSection(kSectionCalendar);
    window_ = GetSectionWindowSlot(kSectionCalendar);
    ASSERT_NE(window_, nullptr);
    PumpMessagesUntilIdle();
    ASSERT_EQ(GetActiveSection(), kSectionCalendar);
  }
  void ClickRow(int row, int xFromRight = -1) {
    const ViewRect& rows = Calendar().layout.rows;
    POINT point = {xFromRight < 0 ? rows.left + 40 : rows.right - xFromRight,
                   rows.top + row * GetAppointmentRowHeight() + 4};
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageA(window_, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    PumpMessagesUntilIdle();
  }
  void OpenAndSelectRow(int row) {
    Open();
    ClickRow(row);
    ASSERT_GE(Calendar().selected.recordPosition, 0);
  }
  // A URL link item made by the calendar window's command, described and confirmed.
  void MakeUrlLinkFromMenu() {
    ModalDialogDriver driver([](HWND dialog) {
      SetDlgItemTextA(dialog, IDC_LINK_DESCRIPTION, "Clinic's web page");
      PressDialogButton(dialog, IDOK);
    });
    SendMessageA(window_, WM_COMMAND, IDM_LINK_URL, 0);
    CloseLinkingWindow();
    EXPECT_TRUE(driver.handled());
  }
  std::vector<LinkRecord> Links() {
    std::vector<LinkRecord> links;
    RecordTable& table = TheLinkTable();
    table.SelectIndex(kLinkIndexRecordNumber);
    LinkRecord link;
    if (table.First(&link) != 0) return links;
    do {
      table.ReadCurrent(&link);
      links.push_back(link);
    } while (table.Next() != -1);
    return links;
  }
  const LinkEnd* CalendarEnd(const std::vector<LinkRecord>& links) {
    for (const LinkRecord& link : links)
      if (link.a.section == kSectionCalendar) return &link.a;
    return nullptr;
  }

  ScopedHooks<FrameQueryHooks> activeSection_{FrameQueryHooks{CalendarIsActive}};
};

TEST_F(CalendarLinksTest, TheMenusLinkCommandsLinkTheSelectedAppointment) {
  Add(9, "Dentist");
  Add(11, "Lunch");
  OpenAndSelectRow(0);
  const AppointmentItem dentist = Calendar().selected;

  MakeUrlLinkFromMenu();
  std::vector<LinkRecord> links = Links();
  ASSERT_EQ(links.size(), 2u);  // both directions
  const LinkEnd* end = CalendarEnd(links);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->id, dentist.uniqueId);
  EXPECT_EQ(end->position, dentist.recordPosition);
  // The day is refreshed for the new link count, and the appointment stays selected.
  EXPECT_EQ(Calendar().selected.uniqueId, dentist.uniqueId);
  EXPECT_NE(Calendar().selected.linkField, -1);

  // The row's link mark opens the appointment's Links dialog.
  {
    ModalDialogDriver links([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    ClickRow(0, 20);
    EXPECT_TRUE(links.handled());
  }

  // "Create Link" starts a run; the selection (a click on its box in the column) is the
  // first end, and a click on the other row completes the link.
  SendMessageA(window_, WM_COMMAND, IDM_LINK_TWO_RECORDS, 0);
  EXPECT_EQ(GetLinkingState(), 1);
  EXPECT_NE(Shell().modeless[kLinkPlayDialog], nullptr);
  ASSERT_EQ(Calendar().selected.uniqueId, dentist.uniqueId);
  EXPECT_EQ(LinkCalendarSelection(), 1);
  EXPECT_EQ(GetLinkingState(), 2);
  ClickRow(1);
  EXPECT_EQ(GetLinkingState(), 0);
  EXPECT_EQ(Links().size(), 4u);
  EXPECT_EQ(LinkCalendarSelection(), 0) << "no run: the column's click is an ordinary one";
}

TEST_F(CalendarLinksTest, ALinkedAppointmentMovedToAnotherDayKeepsItsLinks) {
  Add(9, "Dentist");
  OpenAndSelectRow(0);
  MakeUrlLinkFromMenu();
  ASSERT_EQ(Links().size(), 2u);

  CalendarDayList& list = CalendarRecordSet();
  ASSERT_EQ(list.SetDate(2003, 4, 15), 1);
  AppointmentItem stored;
  ASSERT_EQ(list.GetFirstItem(&stored), 1);
  ASSERT_NE(stored.linkField, -1);
  ASSERT_EQ(MoveAppointmentBetweenDays(18, 4, 2003, 15, 4, 2003, stored), 1);

  ASSERT_EQ(list.SetDate(2003, 4, 18), 1);
  AppointmentItem moved;
  ASSERT_EQ(list.GetFirstItem(&moved), 1);
  EXPECT_EQ(moved.uniqueId, stored.uniqueId);
  std::vector<LinkRecord> links = Links();
  ASSERT_EQ(links.size(), 2u);
  const LinkEnd* end = CalendarEnd(links);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->position, moved.recordPosition);
  for (const LinkRecord& link : links) {
    if (link.b.section == kSectionCalendar) {
      EXPECT_EQ(link.b.position, moved.recordPosition);
    }
  }
}

TEST_F(CalendarLinksTest, TheToolBarsEditAndDeleteFollowTheDayViewsSelection) {
  Add(9, "Dentist");
  MainToolBar* toolBar = CreateMainToolBar(frame_, GetModuleHandleA(nullptr));
  ASSERT_NE(toolBar, nullptr);
  Shell().toolBar = toolBar;
  SetToolbarForView(kSectionCalendar, toolBar);
  Open();
  auto editState = [&] {
    IconBarItem item{};
    toolBar->GetItem(kToolEdit, &item);
    return item.state;
  };
  // The day view's timer sets the buttons: Edit and Delete (and the link items) follow. A new
  // tool bar shows Edit enabled, so the first tick is waited for (nothing selected: disabled);
  // each step below then waits for a state that only a tick sets.
  ASSERT_TRUE(PumpMessagesUntil([&] { return editState() == kIconBarDisabled; }, 3000));
  EXPECT_FALSE(AreLinkCommandsEnabled());
  const struct {
    const char* step;
    int row;  // the row clicked, or -1 for the pane's reset to a new appointment
    std::uint32_t state;
  } steps[] = {{"selected", 0, kIconBarEnabled},
               {"reset", -1, kIconBarDisabled},
               {"selected again", 0, kIconBarEnabled}};
  for (const auto& step : steps) {
    if (step.row < 0) {
      SendMessageA(window_, WM_COMMAND, IDC_CAL_RESET, 0);
    } else {
      ClickRow(step.row);
    }
    EXPECT_TRUE(PumpMessagesUntil([&] { return editState() == step.state; }, 3000)) << step.step;
    EXPECT_EQ(AreLinkCommandsEnabled(), step.state == kIconBarEnabled) << step.step;
  }
  Shell().toolBar = nullptr;
  toolBar->OnClose();
  DestroyWindow(toolBar->window());
  delete toolBar;
}

}  // namespace
