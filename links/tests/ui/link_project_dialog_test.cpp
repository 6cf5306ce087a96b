// The "Link Project" dialog: a new project, a renamed one, the protected default project and
// deleting a project with its links.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "links/link_operations.h"
#include "links/tests/ui/links_ui_fixture.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_project_combo.h"
#include "store/engine/section_codes.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Takes the project dialog through one long session: the refusal to delete the default project,
// then a project added, renamed and deleted together with a link stored under it. The whole
// session runs in the handler of one driver while ShowLinkProjectDialog blocks. The steps build on
// each other, and helpers select list entries and read the name field to find a project again
// after each change.
class LinkProjectDialogTest : public LinksUiTest {
 protected:
  LinkProjectDialogTest() : LinksUiTest("link_project_ui") {}
  static int Count(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_PROJECT_LIST, LB_GETCOUNT, 0, 0));
  }
  static void Select(HWND dialog, int index) {
    SendDlgItemMessageA(dialog, IDC_PROJECT_LIST, LB_SETCURSEL, index, 0);
    // A selection set by LB_SETCURSEL raises no notification, so it is sent here to make the
    // dialog load the chosen project's fields.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PROJECT_LIST, LBN_SELCHANGE), 0);
  }
  static std::string Name(HWND dialog) {
    char text[64] = {};
    GetDlgItemTextA(dialog, IDC_PROJECT_NAME, text, sizeof text);
    return text;
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
  // Answers the one box that the click opens.
  static std::string ClickAnswering(HWND dialog, int id, int answer) {
    std::string told;
    // The box is modal and holds up the click, so its driver is created first; told is filled by
    // the time Click returns.
    ModalDialogDriver box([&](HWND shown) {
      told = DescribeDialog(shown);
      PressDialogButton(shown, answer);
    });
    Click(dialog, id);
    return told;
  }
};

TEST_F(LinkProjectDialogTest, ProjectsAreAddedRenamedAndDeletedWithTheirLinks) {
  NoteRecord a = AddNote("A", "a");
  NoteRecord b = AddNote("B", "b");
  ModalDialogDriver driver([&](HWND dialog) {
    ASSERT_EQ(Count(dialog), 2);  // the two default projects
    EXPECT_EQ(Name(dialog), "Daily Project");
    // Add is off while an existing project is shown and becomes available once New is pressed and
    // a name is entered.
    EXPECT_FALSE(Enabled(dialog, IDC_PROJECT_ADD));
    std::string told = ClickAnswering(dialog, IDC_PROJECT_DELETE, IDOK);
    EXPECT_NE(told.find("cannot be changed or deleted"), std::string::npos) << told;

    Click(dialog, IDC_PROJECT_NEW);
    SetDlgItemTextA(dialog, IDC_PROJECT_NAME, "Garden");
    EXPECT_TRUE(Enabled(dialog, IDC_PROJECT_ADD));
    SetDlgItemTextA(dialog, IDC_PROJECT_NOTES, "Plants, seeds and the new fence");
    Click(dialog, IDC_PROJECT_ADD);
    ASSERT_EQ(Count(dialog), 3);
    int garden = -1;
    // The new entry is searched for by name, so the test does not depend on where the list places
    // it.
    for (int i = 0; i < 3; ++i) {
      Select(dialog, i);
      if (Name(dialog) == "Garden") garden = i;
    }
    ASSERT_NE(garden, -1);
    Select(dialog, garden);
    SaveDialogShot(dialog, "link_project");

    SetDlgItemTextA(dialog, IDC_PROJECT_NAME, "Garden and fence");
    EXPECT_TRUE(Enabled(dialog, IDC_PROJECT_CHANGE));
    Click(dialog, IDC_PROJECT_CHANGE);
    int renamed = -1;
    // The search is repeated because the index found before the rename need not hold for the new
    // name.
    for (int i = 0; i < Count(dialog); ++i) {
      Select(dialog, i);
      if (Name(dialog) == "Garden and fence") renamed = i;
    }
    ASSERT_NE(renamed, -1);
    Select(dialog, renamed);
    char notes[64] = {};
    GetDlgItemTextA(dialog, IDC_PROJECT_NOTES, notes, sizeof notes);
    EXPECT_STREQ(notes, "Plants, seeds and the new fence");  // a rename keeps the notes

    // Its links go with it.
    int index = 0;
    // The id of the selected project is needed to store the link under it; the index is filled in
    // too but not used.
    std::int32_t project = ReadChosenLinkProject(GetDlgItem(dialog, IDC_PROJECT_LIST), &index);
    ASSERT_EQ(StoreLinkPair({a.id, kSectionNotes, a.recordPosition},
                            {b.id, kSectionNotes, b.recordPosition}, project),
              1);
    ASSERT_EQ(LinkCount(), 2);
    // Here the box is a question answered with Yes, unlike the default project's notice, which
    // only takes OK.
    ClickAnswering(dialog, IDC_PROJECT_DELETE, IDYES);
    EXPECT_EQ(Count(dialog), 2);
    EXPECT_EQ(LinkCount(), 0);
    // The deleted link was the note's only one, so its link field is back at -1.
    EXPECT_EQ(LinkField(a), -1);
    PressDialogButton(dialog, IDCANCEL);
  });
  // The call answers IDOK even though the handler closed the dialog with IDCANCEL.
  EXPECT_EQ(ShowLinkProjectDialog(parent_.window(), 0), IDOK);
  EXPECT_TRUE(driver.handled());
}

}  // namespace
