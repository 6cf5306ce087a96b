// The "Links" dialog of one item: its list per project, Edit for a link item, breaking links.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "app/database/database.h"
#include "links/link_operations.h"
#include "links/link_table.h"
#include "links/tests/ui/links_ui_fixture.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_dialogs.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "shell/common/tests/ui/test_parent.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/sections/link_item_store.h"
#include "store/sections/note_global.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Drives the dialog that lists one item's links, starting from a note linked to a second note and
// to a stored link item. SetUp stores both links and keeps the records, whose ids and positions
// the test later uses to look up the outcome. Each dialog call blocks, so a ModalDialogDriver is
// set up first and its handler does the checking from inside the dialog. The links are broken one
// after the other, then the same note is opened again to see the empty list.
class ItemLinksDialogTest : public LinksUiTest {
 protected:
  ItemLinksDialogTest() : LinksUiTest("item_links_ui") {}
  void SetUp() override {
    LinksUiTest::SetUp();
    a_ = AddNote("Book list", "Middlemarch, The Shipping News");
    b_ = AddNote("Groceries", "milk, bread, apples");
    item_.kind = kLinkItemFile;
    CopyFixedText(item_.description, "Reading plan for the spring");
    CopyFixedText(item_.path, "C:\\My Documents\\reading.txt");
    // The insert has to come before the links: the second pair is built from the item's uniqueId
    // and from the position written to itemPosition_.
    ASSERT_EQ(TheLinkItemStore().InsertLinkItem(&item_, &itemPosition_), 1);
    ASSERT_EQ(StoreLinkPair(End(a_), End(b_), 0), 1);
    ASSERT_EQ(StoreLinkPair(End(a_), {item_.uniqueId, kSectionLinkItem, itemPosition_}, 0), 1);
  }
  static LinkEnd End(const NoteRecord& note) {
    return {note.id, kSectionNotes, note.recordPosition};
  }
  static int Count(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_ITEM_LINKS_LIST, LB_GETCOUNT, 0, 0));
  }
  static void Select(HWND dialog, int index) {
    // LB_SETCURSEL sends no LBN_SELCHANGE to the parent, so the notification is sent by hand;
    // without it the dialog would not learn of the new selection.
    SendDlgItemMessageA(dialog, IDC_ITEM_LINKS_LIST, LB_SETCURSEL, index, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_ITEM_LINKS_LIST, LBN_SELCHANGE), 0);
  }
  static bool Shown(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != 0; }

  NoteRecord a_{};
  NoteRecord b_{};
  LinkItemRecord item_{};
  std::int32_t itemPosition_ = -1;
};

TEST_F(ItemLinksDialogTest, BreakingEveryLinkClosesTheDialogAndTakesTheLinkItemAlong) {
  ModalDialogDriver driver([&](HWND dialog) {
    ASSERT_EQ(Count(dialog), 2);
    EXPECT_FALSE(Shown(dialog, IDC_ITEM_LINKS_NONE));
    int itemEntry = -1;
    // The order of the list is not assumed: the entry for which the Edit button shows is taken as
    // the link item.
    for (int i = 0; i < 2; ++i) {
      Select(dialog, i);
      if (Shown(dialog, IDC_ITEM_LINKS_EDIT)) itemEntry = i;
    }
    ASSERT_NE(itemEntry, -1);
    EXPECT_FALSE(Shown(dialog, IDCANCEL));
    SaveDialogShot(dialog, "item_links");
    // With two entries, 1 - itemEntry is the other one: 0 gives 1 and 1 gives 0.
    Select(dialog, 1 - itemEntry);  // the note
    EXPECT_TRUE(Shown(dialog, IDCANCEL));
    {
      ModalDialogDriver question([](HWND box) { PressDialogButton(box, IDYES); });
      Click(dialog, IDC_ITEM_LINKS_BREAK);
    }
    EXPECT_EQ(Count(dialog), 1);
    // The note keeps a link field of 0 while its link to the item remains; -1 marks a record with
    // no link left.
    EXPECT_EQ(LinkField(a_), 0);
    EXPECT_EQ(LinkField(b_), -1);
    ModalDialogDriver question([](HWND box) { PressDialogButton(box, IDYES); });
    Click(dialog, IDC_ITEM_LINKS_BREAK);  // the last link: the dialog closes
  });
  ShowItemLinksDialog(parent_.window(), kSectionNotes, a_.id, a_.recordPosition);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(LinkField(a_), -1);
  // Only the unique id is filled in for the lookup, and the answer -1 shows that the link item's
  // record went with its last link.
  LinkItemRecord gone{};
  gone.uniqueId = item_.uniqueId;
  EXPECT_EQ(TheLinkItemStore().FindLinkItem(&gone, nullptr), -1);

  ModalDialogDriver empty([&](HWND dialog) {
    EXPECT_TRUE(Shown(dialog, IDC_ITEM_LINKS_NONE));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ITEM_LINKS_GO_TO)));
    SaveDialogShot(dialog, "item_links_none");
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowItemLinksDialog(parent_.window(), kSectionNotes, a_.id, a_.recordPosition);
  EXPECT_TRUE(empty.handled());
}

}  // namespace
