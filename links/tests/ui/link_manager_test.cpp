// The Links window in a plain MDI frame: the map after a link made in two clicks, selection and
// the delete mode with its question, the search bar, and Alt reaching the frame's menus.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "links/link_map.h"
#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/tests/ui/links_ui_fixture.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_manager.h"
#include "links/ui/link_map_pane.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Runs the Links window inside a test MDI frame and judges it by the map's model rather than by
// its pixels. Open creates the window and keeps its handle, on which Map, Model and the counting
// helpers depend, so a test opens it before using them. Clicks are sent to the map as mouse
// messages at the box of a record's position, and the state of the entries then tells which box is
// selected and which are linked to it. Changes to the link table reach the map once messages are
// pumped.
class LinkManagerTest : public LinksUiTest {
 protected:
  LinkManagerTest() : LinksUiTest("link_manager_ui") {}
  void SetUp() override {
    LinksUiTest::SetUp();
    host_.Create(kSectionLinks, 860, 560);
  }
  void TearDown() override {
    // The section window is destroyed while its host frame still exists, and the slot is checked
    // because a test may have stopped before opening it.
    if (HWND window = GetSectionWindowSlot(kSectionLinks)) DestroyWindow(window);
    host_.Destroy();
    LinksUiTest::TearDown();
  }
  HWND Open() {
    OpenSection(kSectionLinks);
    window_ = GetSectionWindowSlot(kSectionLinks);
    ShowWindow(window_, SW_MAXIMIZE);
    PumpMessagesUntilIdle();
    return window_;
  }
  HWND Map() const { return GetDlgItem(window_, IDC_MANAGER_MAP); }
  // The model is fetched anew at each call, so a count taken after pumping sees the current map;
  // the dereference needs an open window.
  const LinkMapModel& Model() const { return *GetLinkMapModel(Map()); }
  int Boxes(int state) const {
    int n = 0;
    for (const LinkMapColumn& column : Model().columns)
      for (const LinkMapEntry& entry : column.entries) n += entry.state == state ? 1 : 0;
    return n;
  }
  int AllBoxes() const {
    int n = 0;
    for (const LinkMapColumn& column : Model().columns)
      n += static_cast<int>(column.entries.size());
    return n;
  }
  std::int32_t SelectedPosition() const {
    LinkMapSlot slot = FindLinkMapState(Model(), kMapEntrySelected);
    // An invalid slot means that no box is selected, and -1 stands for that.
    return slot.valid() ? Model().at(slot).position : -1;
  }
  // A left click in the middle of the box of the item at the position.
  void ClickBox(std::int32_t position) {
    RECT box = LinkMapBoxRect(Map(), position);
    // An empty rectangle means there is no box to click. The assertion leaves only this helper, so
    // the calling test runs on after the failure.
    ASSERT_LT(box.left, box.right);
    // The middle is the average of the edges: a box from x = 100 to x = 180 is clicked at 140.
    LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    SendMessageA(Map(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(Map(), WM_LBUTTONUP, 0, at);
  }
  void EnterDeleteMode() {
    // Entering the mode brings up a dialog that has to be answered with OK, so the driver must
    // stand ready before the command is sent.
    ModalDialogDriver help([](HWND dialog) { PressDialogButton(dialog, IDOK); });
    SendMessageA(window_, WM_COMMAND, IDM_DELETE_ONE_LINK, 0);
  }

  // Run by a timer inside a menu loop: notes that one runs and ends it.
  static void CALLBACK EndMenuLoop(HWND, UINT, UINT_PTR timer, DWORD) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless cbSize is set beforehand.
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE)) {
      menuLoopRan_ = true;
    }
    // Timers repeat, so this one is stopped at its first tick; EndMenu then lets the blocked
    // SC_KEYMENU call return.
    KillTimer(nullptr, timer);
    EndMenu();
  }

  // Static because a timer procedure gets no pointer to the test object; a test must reset it
  // before starting the timer.
  static bool menuLoopRan_;
  MdiTestHost host_;
  HWND window_ = nullptr;
};
bool LinkManagerTest::menuLoopRan_ = false;

TEST_F(LinkManagerTest, ALinkMadeInTwoClicksShowsBothBoxesOnTheMap) {
  NoteRecord a = AddNote("Book list", "Middlemarch, The Shipping News");
  NoteRecord b = AddNote("Groceries", "milk, bread, apples");
  ASSERT_TRUE(Open());
  EXPECT_EQ(AllBoxes(), 0);

  Shell().linking = true;
  ShowLinkingWindow();
  LinkItemClicked(kSectionNotes, a.id, a.recordPosition);
  LinkItemClicked(kSectionNotes, b.id, b.recordPosition);
  // The wait ends either when the window has closed or after five seconds, so the next check is
  // what tells the two apart.
  PumpMessagesUntil([] { return Shell().modeless[kLinkPlayDialog] == nullptr; }, 5000);
  EXPECT_EQ(Shell().modeless[kLinkPlayDialog], nullptr);
  PumpMessagesUntilIdle();
  ASSERT_EQ(Model().columns[4].entries.size(), 2u);  // both notes, in the notes column
  ClickBox(a.recordPosition);
  // The clicked note is the selected box and its partner the linked one, which accounts for both
  // boxes on the map.
  EXPECT_EQ(Boxes(kMapEntrySelected), 1);
  EXPECT_EQ(Boxes(kMapEntryLinked), 1);
  PumpMessagesUntilIdle();
  SaveWindowShot(host_.frame, "links_map_selected");
}

// The open map follows the link table: links stored and removed by other code (an import, a
// record's deletion) show once the message loop runs.
TEST_F(LinkManagerTest, TheOpenMapFollowsLinksStoredAndRemovedElsewhere) {
  NoteRecord a = AddNote("Tide table", "High water 06:12");
  NoteRecord b = AddNote("Harbour", "Mooring fees");
  ASSERT_TRUE(Open());
  ASSERT_EQ(AllBoxes(), 0);
  ASSERT_EQ(StoreLinkPair({a.id, kSectionNotes, a.recordPosition},
                          {b.id, kSectionNotes, b.recordPosition}, 0),
            1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(AllBoxes(), 2);
  // Removing the links of one note empties the map, since the other note had no further link to
  // keep its box.
  ASSERT_EQ(RemoveLinksInTable(kSectionNotes, b.id, b.recordPosition), 1);
  PumpMessagesUntilIdle();
  EXPECT_EQ(AllBoxes(), 0);
}

TEST_F(LinkManagerTest, DeleteModeAsksBeforeDeletingOneLinkAndNoSelectsTheBox) {
  NoteRecord hub = AddNote("Easter trip", "Guest house in Port Carrow, two nights");
  NoteRecord ferry = AddNote("Ferry", "Times to Port Carrow");
  NoteRecord boots = AddNote("Packing", "Walking boots, the dog's blanket");
  ASSERT_EQ(StoreLinkPair({hub.id, kSectionNotes, hub.recordPosition},
                          {ferry.id, kSectionNotes, ferry.recordPosition}, 0),
            1);
  // The hub now has two links, so one can be deleted while the other keeps it on the map.
  ASSERT_EQ(StoreLinkPair({hub.id, kSectionNotes, hub.recordPosition},
                          {boots.id, kSectionNotes, boots.recordPosition}, 0),
            1);
  ASSERT_TRUE(Open());
  ClickBox(hub.recordPosition);
  ASSERT_EQ(Boxes(kMapEntryLinked), 2);

  EnterDeleteMode();
  EXPECT_TRUE(IsLinkManagerDeleting());
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, IDC_MANAGER_PROJECT)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window_, IDC_MANAGER_PROJECTS)));
  EXPECT_EQ(Boxes(kMapEntrySelected), 0);  // entering clears the marks

  ClickBox(hub.recordPosition);  // a plain box: selected
  ASSERT_EQ(Boxes(kMapEntryLinked), 2);
  PumpMessagesUntilIdle();
  SaveWindowShot(host_.frame, "links_map_delete_mode");
  std::string asked;
  {
    // Clicking a linked box in delete mode asks a question, and the click does not return until it
    // is answered. The inner scope ends this driver before the next one is set up.
    ModalDialogDriver no([&](HWND box) {
      asked = DescribeDialog(box);
      PressDialogButton(box, IDNO);
    });
    ClickBox(ferry.recordPosition);
  }
  EXPECT_NE(asked.find("delete this link"), std::string::npos) << asked;
  // Two links in two directions each make four records, so No has deleted nothing.
  EXPECT_EQ(LinkCount(), 4);
  EXPECT_EQ(Model().at(FindLinkMapPosition(Model(), ferry.recordPosition)).state,
            kMapEntrySelected);

  // A click beside the boxes clears the selection; the hub, plain again, becomes it.
  SendMessageA(Map(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 100));
  EXPECT_EQ(Boxes(kMapEntrySelected), 0);
  // After No, Ferry was selected and the hub was its linked box, so clicking the hub then would
  // have asked about deleting that link. With the selection cleared first, the same click just
  // selects it.
  ClickBox(hub.recordPosition);
  {
    ModalDialogDriver yes([](HWND box) { PressDialogButton(box, IDYES); });
    ClickBox(boots.recordPosition);
  }
  PumpMessagesUntilIdle();
  EXPECT_EQ(LinkCount(), 2);  // both directions of the one link
  EXPECT_EQ(AllBoxes(), 2);   // "Packing" has no link left in the project
  // The hub still has its link to Ferry, so its field stays 0 and does not become -1.
  EXPECT_EQ(LinkField(hub), 0);

  SendMessageA(window_, WM_COMMAND, IDM_KEY_ESCAPE, 0);
  EXPECT_FALSE(IsLinkManagerDeleting());
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window_, IDC_MANAGER_PROJECT)));
}

TEST_F(LinkManagerTest, SearchSelectsTheHitsInTurnAndAltStillReachesTheMenus) {
  NoteRecord a = AddNote("Lemon cake", "200 g butter, 2 lemons");
  NoteRecord b = AddNote("Garden", "Lemon tree by the wall");
  NoteRecord c = AddNote("Book club", "The Shipping News");
  // Both lemon notes are linked to the book club note because only linked records have a box on
  // the map that a search could select.
  ASSERT_EQ(StoreLinkPair({a.id, kSectionNotes, a.recordPosition},
                          {c.id, kSectionNotes, c.recordPosition}, 0),
            1);
  ASSERT_EQ(StoreLinkPair({b.id, kSectionNotes, b.recordPosition},
                          {c.id, kSectionNotes, c.recordPosition}, 0),
            1);
  ASSERT_TRUE(Open());
  std::string told;
  {
    ModalDialogDriver bar([&](HWND dialog) {
      // The capitals match "Lemon cake" and, through the note's text, "Lemon tree by the wall";
      // the third note has no such word. Two hits are thus expected before the notice.
      SetDlgItemTextA(dialog, IDC_SEARCH_LINK_TEXT, "LEMON");
      Click(dialog, IDC_SEARCH_LINK_NEXT);
      EXPECT_EQ(Boxes(kMapEntrySelected), 1);
      EXPECT_EQ(SelectedPosition(), a.recordPosition);
      Click(dialog, IDC_SEARCH_LINK_NEXT);
      EXPECT_EQ(SelectedPosition(), b.recordPosition);
      PumpMessagesUntilIdle();
      SaveWindowShot(host_.frame, "links_search_bar");
      {
        // The third Next opens a message box on top of the search bar, so a second driver is
        // nested in the handler of the first.
        ModalDialogDriver none([&](HWND box) {
          told = DescribeDialog(box);
          PressDialogButton(box, IDOK);
        });
        Click(dialog, IDC_SEARCH_LINK_NEXT);
      }
      Click(dialog, IDCANCEL);
    });
    SendMessageA(window_, WM_COMMAND, IDC_MANAGER_SEARCH, 0);
  }
  EXPECT_NE(told.find("Cannot find any more"), std::string::npos) << told;

  // Close is swallowed; the keyboard menu runs (Alt opens the frame's menus).
  SendMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(window_));
  menuLoopRan_ = false;
  // Sending SC_KEYMENU blocks inside the menu's own message loop, where no test code runs. The
  // timer is started first because its messages are still dispatched there and can end the loop.
  UINT_PTR timer = SetTimer(nullptr, 0, 200, EndMenuLoop);
  SendMessageA(window_, WM_SYSCOMMAND, SC_KEYMENU, 0);
  // Needed for the case where no menu loop ran and the callback never stopped the timer; after a
  // normal run it has no effect.
  KillTimer(nullptr, timer);
  EXPECT_TRUE(menuLoopRan_);
}

}  // namespace
