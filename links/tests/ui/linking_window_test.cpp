// Linking mode with the Linking window: command 250's state, the two clicks, the window's
// states and pictures, and the refusals.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "links/link_table.h"
#include "links/linking_mode.h"
#include "links/tests/ui/links_ui_fixture.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/note_global.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Plays linking mode from its start to a stored link, a refusal or a cancel. StartLinking sets the
// shell's flag and shows the Linking window, and ClickRow then reports a note as the clicked end.
// Two states are followed side by side: that of the mode, which goes from first end to second end
// to off, and that of the window, which outlives the mode for a while to show the result. SetUp
// supplies two unlinked notes.
class LinkingWindowTest : public LinksUiTest {
 protected:
  LinkingWindowTest() : LinksUiTest("linking_ui") {}
  void SetUp() override {
    LinksUiTest::SetUp();
    a_ = AddNote("Book list", "Middlemarch, The Shipping News");
    b_ = AddNote("Groceries", "milk, bread, apples");
  }
  // What the frame's command 250 does.
  void StartLinking() {
    Shell().linking = true;
    ShowLinkingWindow();
  }
  // Read from the shell at each call, since the slot becomes null when the window closes.
  static HWND Window() { return Shell().modeless[kLinkPlayDialog]; }
  static void ClickRow(const NoteRecord& note) {
    LinkItemClicked(kSectionNotes, note.id, note.recordPosition);
  }

  NoteRecord a_{};
  NoteRecord b_{};
};

TEST_F(LinkingWindowTest, TwoClicksStoreTheLinkAndTheWindowClosesByItself) {
  StartLinking();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(GetLinkingState(), kLinkingFirstEnd);
  EXPECT_EQ(GetLinkingWindowState(), 0);
  PumpMessagesUntilIdle();
  SaveDialogShot(Window(), "linking_first_end");

  ClickRow(a_);
  EXPECT_EQ(GetLinkingState(), kLinkingSecondEnd);
  EXPECT_EQ(GetLinkingWindowState(), 1);
  PumpMessagesUntilIdle();
  SaveDialogShot(Window(), "linking_between_clicks");

  ClickRow(b_);
  // The mode ends and the link is stored within the second click itself; only the window goes on,
  // so no messages need pumping before these checks.
  EXPECT_EQ(GetLinkingState(), kLinkingOff);
  // One link is stored as two records, one for each direction.
  EXPECT_EQ(LinkCount(), 2);
  // The window reaches its last state by itself while messages are pumped, so the test waits for
  // state 3 before taking the picture.
  PumpMessagesUntil([] { return GetLinkingWindowState() == 3; }, 5000);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(GetLinkingWindowState(), 3);
  SaveDialogShot(Window(), "linking_achieved");
  PumpMessagesUntil([&] { return Window() == nullptr; }, 5000);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(Shell().linking);
}

TEST_F(LinkingWindowTest, ItselfIsRefusedAndCancelLeavesNoLink) {
  StartLinking();
  ClickRow(a_);
  std::string told;
  {
    // The refusal is a modal notice raised inside the second click, so the driver must exist
    // before that click.
    ModalDialogDriver notice([&](HWND box) {
      told = DescribeDialog(box);
      PressDialogButton(box, IDOK);
    });
    ClickRow(a_);
  }
  EXPECT_NE(told.find("cannot be linked to itself"), std::string::npos) << told;
  // A refusal ends the whole run: the window is gone at once and a new StartLinking is needed to
  // try again.
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(GetLinkingState(), kLinkingOff);
  EXPECT_EQ(LinkCount(), 0);

  StartLinking();
  // One end is chosen before cancelling, so that there is a label which the next run could wrongly
  // still show.
  ClickRow(a_);
  SendMessageA(Window(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(GetLinkingState(), kLinkingOff);
  EXPECT_FALSE(Shell().linking);
  StartLinking();
  EXPECT_EQ(GetLinkLabel(kFirstEndLabel)[0], ' ');  // blank boxes after a cancelled run
  EXPECT_EQ(LinkCount(), 0);
}

}  // namespace
