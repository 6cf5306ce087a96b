// The "New Link" dialog: two notes found by their titles and linked, then a note and a new file
// link.
#include <gtest/gtest.h>
#include <windows.h>

#include "links/link_table.h"
#include "links/tests/ui/links_ui_fixture.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_services.h"
#include "store/engine/item_access.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Plays the user of the New Link dialog from inside its own modal loop. SetUp stores two notes,
// ShowNewLinkDialog blocks, and the driver's handler fills in the controls, checks which buttons
// are enabled after each step and counts the link table after each creation. The notes' link
// fields are checked once the dialog has returned, by reading the records again, because a_ and b_
// are only copies made in SetUp.
class NewLinkDialogTest : public LinksUiTest {
 protected:
  NewLinkDialogTest() : LinksUiTest("new_link_ui") {}
  void SetUp() override {
    LinksUiTest::SetUp();
    a_ = AddNote("Book list", "Middlemarch");
    b_ = AddNote("Bookshop hours", "9 to 6");
  }
  static void Select(HWND dialog, int list, int index) {
    // LB_SETCURSEL raises no LBN_SELCHANGE when it comes from code, so the notification below is
    // sent by hand to tell the dialog of the choice.
    SendDlgItemMessageA(dialog, list, LB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), 0);
  }
  // The link is made through the Linking window, which shows it and would close by itself.
  static void Create(HWND dialog) {
    Click(dialog, IDC_NEW_LINK_CREATE);
    if (HWND window = Shell().modeless[kLinkPlayDialog]) DestroyWindow(window);
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

  NoteRecord a_{};
  NoteRecord b_{};
};

TEST_F(NewLinkDialogTest, TwoFoundNotesAreLinkedAndThenAFileLink) {
  ModalDialogDriver driver([&](HWND dialog) {
    // CheckDlgButton touches one button and leaves the rest of the group as it was, so the first
    // radio is cleared by hand before the fourth is set.
    CheckDlgButton(dialog, IDC_NEW_LINK_FIRST_RADIO, 0);
    CheckDlgButton(dialog, IDC_NEW_LINK_FIRST_RADIO + 3, BST_CHECKED);  // Notes
    CheckDlgButton(dialog, IDC_NEW_LINK_SECOND_RADIO, 0);
    CheckDlgButton(dialog, IDC_NEW_LINK_SECOND_RADIO + 3, BST_CHECKED);
    EXPECT_FALSE(Enabled(dialog, IDC_NEW_LINK_SEARCH));
    SetDlgItemTextA(dialog, IDC_NEW_LINK_FIRST_TEXT, "book list");
    EXPECT_FALSE(Enabled(dialog, IDC_NEW_LINK_SEARCH));  // the second text is empty
    SetDlgItemTextA(dialog, IDC_NEW_LINK_SECOND_TEXT, "hours");
    EXPECT_TRUE(Enabled(dialog, IDC_NEW_LINK_SEARCH));
    Click(dialog, IDC_NEW_LINK_SEARCH);
    // "book list" matches "Book list" despite the case and does not match "Bookshop hours";
    // "hours" matches the second note alone.
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_NEW_LINK_FIRST_LIST, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_NEW_LINK_SECOND_LIST, LB_GETCOUNT, 0, 0), 1);
    EXPECT_FALSE(Enabled(dialog, IDC_NEW_LINK_CREATE));
    Select(dialog, IDC_NEW_LINK_FIRST_LIST, 0);
    Select(dialog, IDC_NEW_LINK_SECOND_LIST, 0);
    EXPECT_TRUE(Enabled(dialog, IDC_NEW_LINK_CREATE));
    SaveDialogShot(dialog, "new_link");
    Create(dialog);
    // Each link adds two records, so the first brings the table to 2 and the file link below to 4.
    EXPECT_EQ(LinkCount(), 2);

    CheckDlgButton(dialog, IDC_NEW_LINK_FILE_MODE, BST_CHECKED);
    Click(dialog, IDC_NEW_LINK_FILE_MODE);
    EXPECT_FALSE(Enabled(dialog, IDC_NEW_LINK_CREATE));  // no link item set yet
    {
      // This driver has to exist before the click on Set, which returns only after the inner
      // dialog has closed.
      ModalDialogDriver item([](HWND box) {
        SendDlgItemMessageA(box, IDC_LINK_DESCRIPTION, EM_SETSEL, 0, -1);
        SendDlgItemMessageA(box, IDC_LINK_DESCRIPTION, EM_REPLACESEL, TRUE,
                            reinterpret_cast<LPARAM>("Reading plan"));
        SetDlgItemTextA(box, IDC_LINK_PATH, "C:\\Docs\\plan.txt");
        PressDialogButton(box, IDOK);
      });
      Click(dialog, IDC_NEW_LINK_SET);
    }
    EXPECT_TRUE(Enabled(dialog, IDC_NEW_LINK_CREATE));
    SaveDialogShot(dialog, "new_link_file");
    Create(dialog);
    EXPECT_EQ(LinkCount(), 4);
    EXPECT_FALSE(Enabled(dialog, IDC_NEW_LINK_CREATE));  // the link item is used up
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowNewLinkDialog(parent_.window(), 0);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(LinkField(a_), 1);  // two link ends: the other note and the file link
  // AddNote stores -1 for no links, so one link gives 0 here and two give 1 for a_.
  EXPECT_EQ(LinkField(b_), 0);
}

}  // namespace
