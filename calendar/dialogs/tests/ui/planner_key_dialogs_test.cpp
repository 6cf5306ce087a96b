// The planner's key list and key editor over a database of their own: what they change in the
// planner options held in memory and what reaches "planner2.op".
#include <cstring>
#include <string>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/planner_key_dialogs.h"
#include "calendar/dialogs/ui/planner_key_ids.h"
#include "calendar/planner_options.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// The tests change key names and colours through the key list and the key editor, then compare the
// options in memory with those in the file. Dialogs are nested up to two deep, the list with its
// editor or the editor with the colour dialog or a question, and each gets its driver before the
// click that opens it. Keys are numbered from 1 in the calls but from 0 in the arrays and the
// list, so key 7 is entry 6.
constexpr COLORREF kVacationRed = RGB(255, 0, 0);
// The red, green and blue boxes of the system colour dialog.
constexpr int kColourRed = 706, kColourGreen = 707, kColourBlue = 708;

class PlannerKeyDialogTest : public ItemDialogTest {
 protected:
  void SetUp() override {
    ItemDialogTest::SetUp();
    // A font is made only when the shell has none yet. ownFont_ remembers this, so that TearDown
    // deletes no font that belongs to someone else.
    if (!Shell().fonts.small9) {
      Shell().fonts.small9 =
          CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Small Fonts");
      ownFont_ = true;
    }
  }
  void TearDown() override {
    if (ownFont_) {
      DeleteObject(Shell().fonts.small9);
      Shell().fonts.small9 = nullptr;
    }
    ItemDialogTest::TearDown();
  }
  // The options as "planner2.op" holds them (the copy in memory is read back from it).
  PlannerOptions Stored() {
    // The options in memory are set aside, replaced by those of the file, copied and then put
    // back. Without the last step a look at the file would change what the rest of the test works
    // on.
    PlannerOptions memory, file;
    GetPlannerOptions(&memory);
    LoadPlannerOptions();
    GetPlannerOptions(&file);
    SetPlannerOptions(memory, 0);
    return file;
  }
  // Hides the shared helper of the same name, which asks a combo box. The key list is a list box
  // and needs the LB message; the result is -1 when nothing is selected.
  static int Selected(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_PLANKEY_LIST, LB_GETCURSEL, 0, 0));
  }
  bool ownFont_ = false;
};

// Answers the next message box with the button.
struct MessageAnswer {
  // The callback holds a pointer to this object, so the object must stay where it was made for as
  // long as the driver lives.
  explicit MessageAnswer(int button)
      : driver([this, button](HWND box) {
          asked = true;
          PressDialogButton(box, button);
        }) {}
  // Declared before the driver, so it is set to false before the driver with its callback comes
  // into being.
  bool asked = false;
  ModalDialogDriver driver;
};

TEST_F(PlannerKeyDialogTest, TheListEditsAKeyAndHandsBackTheChosenOne) {
  int key = 3;
  int preselected = -1, afterEdit = -1;
  std::string shownName;
  ModalDialogDriver list([&](HWND dialog) {
    preselected = Selected(dialog);
    Shot(dialog, "planner_key_list");
    SendDlgItemMessageA(dialog, IDC_PLANKEY_LIST, LB_SETCURSEL, 6, 0);
    {
      // The editor opens inside the list's callback. Its driver is set up first and ends with the
      // block, before the list is looked at again.
      ModalDialogDriver editor([&](HWND edit) {
        shownName = ItemText(edit, IDC_EDITKEY_NAME);
        SetDlgItemTextA(edit, IDC_EDITKEY_NAME, "");
        Notify(edit, IDC_EDITKEY_NAME, EN_CHANGE);
        EXPECT_FALSE(Enabled(edit, IDOK)) << "no key without a name";
        // 29 characters, so the closing zero falls on index 29, which is checked below in the copy
        // read from the file.
        SetDlgItemTextA(edit, IDC_EDITKEY_NAME, "A key named with 29 letters!!");
        Notify(edit, IDC_EDITKEY_NAME, EN_CHANGE);
        EXPECT_TRUE(Enabled(edit, IDOK));
        Shot(edit, "planner_key_editor");
        PressDialogButton(edit, IDOK);
      });
      Notify(dialog, IDC_PLANKEY_EDIT, BN_CLICKED);
    }
    afterEdit = Selected(dialog);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ChoosePlannerKey(nullptr, &key), 1);
  EXPECT_EQ(preselected, 3);
  EXPECT_EQ(shownName, "Project 1");
  EXPECT_EQ(afterEdit, 6) << "the list is rebuilt on the same entry";
  EXPECT_EQ(key, 6);
  char name[kPlannerKeyNameSize];
  // The call takes the key's number, 7, for the entry with index 6.
  GetPlannerKeyName(7, name);
  EXPECT_STREQ(name, "A key named with 29 letters!!");
  EXPECT_STREQ(Stored().keyNames[6], "A key named with 29 letters!!");
  EXPECT_EQ(Stored().keyNames[6][29], '\0');

  // Cancel keeps the key the caller passed.
  ModalDialogDriver cancel([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  // The key still holds 6 from the first run, and Cancel has to leave it so.
  EXPECT_EQ(ChoosePlannerKey(nullptr, &key), 0);
  EXPECT_EQ(key, 6);
}

TEST_F(PlannerKeyDialogTest, ColoursChosenInTheEditorAreKeptOnlyByOk) {
  // Cancelled after a colour was chosen: the key is as it was, and the file still written.
  PlannerOptions options;
  GetPlannerOptions(&options);
  // Serves as a marker: it is changed in memory here and looked for in the file after the
  // cancelled editor.
  options.showKey = 0;
  SetPlannerOptions(options, 0);
  // Opens the colour dialog from the editor, fills in its three number boxes and confirms. Only
  // the red part varies; green is 20 and blue is 30.
  auto chooseBackground = [](HWND edit, int red) {
    ModalDialogDriver colours([red](HWND picker) {
      SetDlgItemInt(picker, kColourRed, static_cast<UINT>(red), FALSE);
      SetDlgItemInt(picker, kColourGreen, 20, FALSE);
      SetDlgItemInt(picker, kColourBlue, 30, FALSE);
      PressDialogButton(picker, IDOK);
    });
    Notify(edit, IDC_EDITKEY_BACKGROUND, BN_CLICKED);
  };
  ModalDialogDriver cancelled([&](HWND edit) {
    chooseBackground(edit, 10);
    PressDialogButton(edit, IDCANCEL);
  });
  EXPECT_EQ(EditPlannerKey(nullptr, 1), 0);
  // OK in the colour dialog changed only the editor's working colour, and Cancel in the editor
  // drops it.
  EXPECT_EQ(GetPlannerKeyColor(1), kVacationRed);
  EXPECT_EQ(Stored().showKey, 0) << "written whatever the result";

  ModalDialogDriver kept([&](HWND edit) {
    chooseBackground(edit, 10);
    PressDialogButton(edit, IDOK);
  });
  EXPECT_EQ(EditPlannerKey(nullptr, 1), 1);
  EXPECT_EQ(GetPlannerKeyColor(1), RGB(10, 20, 30));
  // Key 1 is entry 0 of the array, here as read back from the file.
  EXPECT_EQ(Stored().keyColors[0], RGB(10, 20, 30));

  // "Reset Color" answered with Yes: the working colours are the defaults again.
  ModalDialogDriver reset([&](HWND edit) {
    // The question opens inside the click below, so its answer has to be ready beforehand.
    MessageAnswer yes(IDYES);
    Notify(edit, IDC_EDITKEY_RESET, BN_CLICKED);
    EXPECT_TRUE(yes.asked);
    Shot(edit, "planner_key_editor_reset");
    PressDialogButton(edit, IDOK);
  });
  // The reset changes only the editor's working colours. The key itself gets the default back
  // because OK follows.
  EXPECT_EQ(EditPlannerKey(nullptr, 1), 1);
  EXPECT_EQ(GetPlannerKeyColor(1), kVacationRed);
  EXPECT_EQ(EditPlannerKey(nullptr, 19), 0) << "no dialog for a key outside 1..18";
}

TEST_F(PlannerKeyDialogTest, ResetColorsResetsEveryKeyOnlyAfterYes) {
  PlannerOptions options;
  GetPlannerOptions(&options);
  // The first key's colour and the last key's line colour are changed, so a reset that missed
  // either end of the range would show.
  options.keyColors[0] = options.keyLineColors[17] = RGB(1, 2, 3);
  std::strcpy(options.keyNames[0], "Holidays");
  SetPlannerOptions(options, 0);
  int key = 0;
  ModalDialogDriver list([&](HWND dialog) {
    {
      // The block ends this answer before the next one is set up, so the second question cannot
      // meet the No.
      MessageAnswer no(IDNO);
      Notify(dialog, IDC_PLANKEY_RESET, BN_CLICKED);
      EXPECT_TRUE(no.asked);
    }
    // Checked while the list is still open, before the second question is answered with Yes.
    EXPECT_EQ(GetPlannerKeyColor(1), RGB(1, 2, 3));
    {
      MessageAnswer yes(IDYES);
      Notify(dialog, IDC_PLANKEY_RESET, BN_CLICKED);
    }
    PressDialogButton(dialog, IDCANCEL);
  });
  // The result is 0 because no key was chosen, yet the reset confirmed earlier stays in force:
  // here Cancel does not undo it.
  EXPECT_EQ(ChoosePlannerKey(nullptr, &key), 0);
  EXPECT_EQ(GetPlannerKeyColor(1), kVacationRed);
  EXPECT_EQ(GetPlannerKeyLineColor(18), RGB(255, 255, 255));
  EXPECT_STREQ(Stored().keyNames[0], "Holidays") << "names are not colours";
  EXPECT_EQ(Stored().keyColors[0], kVacationRed) << "the reset is written on close";
}

}  // namespace
