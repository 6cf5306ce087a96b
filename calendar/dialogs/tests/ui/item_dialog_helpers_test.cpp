// The item dialogs' helpers on a window with the controls a dialog would hold, and the
// attached note through the real editor and store.
#include "calendar/dialogs/ui/item_dialog_helpers.h"

#include <cstring>
#include <string>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "store/engine/section_codes.h"
#include "store/engine/time_slots.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/ui/attached_note_dialog.h"
#include "store/sections/ui/attached_note_dialog_ids.h"

namespace {

// The helpers are run against a bare window that holds one combo box and one edit field, found by
// the two ids below, so no dialog procedure takes part. The note test instead goes through the
// real editor and then the store, to show that an edited note is held back until the item itself
// is saved.
constexpr int kTimeList = 300;
constexpr int kPercent = 102;

class ItemDialogHelpersTest : public ItemDialogTest {
 protected:
  void SetUp() override {
    ItemDialogTest::SetUp();
    // Created without WS_VISIBLE and never shown; the helpers need only a parent whose children
    // have the right ids.
    host_ =
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control's id, hence the cast.
    CreateWindowA("COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 100, 200, host_,
                  reinterpret_cast<HMENU>(kTimeList), nullptr, nullptr);
    CreateWindowA("EDIT", "", WS_CHILD, 0, 40, 100, 20, host_, reinterpret_cast<HMENU>(kPercent),
                  nullptr, nullptr);
  }
  void TearDown() override {
    // Destroying the host also destroys its two child controls.
    DestroyWindow(host_);
    ItemDialogTest::TearDown();
  }
  HWND host_ = nullptr;
};

TEST_F(ItemDialogHelpersTest, TimeListsSelectAndReadNoonInThePmForm) {
  FillWorkingTimeList(host_, kTimeList);
  // 8:00 to 18:00 is 120 steps of five minutes, and both ends are in the list.
  EXPECT_EQ(SendDlgItemMessageA(host_, kTimeList, CB_GETCOUNT, 0, 0), 121);
  SelectTimeInList(host_, kTimeList, 12, 0, kAm);
  // Noon is four hours after 8:00, and twelve entries an hour make index 48.
  EXPECT_EQ(SendDlgItemMessageA(host_, kTimeList, CB_GETCURSEL, 0, 0), 48);
  std::int8_t hour = -1, minute = -1, flag = -1;
  ASSERT_TRUE(ReadTimeListSelection(host_, kTimeList, &hour, &minute, &flag));
  EXPECT_EQ(hour, 0);
  EXPECT_EQ(minute, 0);
  EXPECT_EQ(flag, kPm);
  SelectTimeInList(host_, kTimeList, 7, 0, kPm);  // outside the working day
  // A time that is not in the list selects the first entry and does not leave the list without a
  // selection.
  EXPECT_EQ(SendDlgItemMessageA(host_, kTimeList, CB_GETCURSEL, 0, 0), 0);

  ShowPercentField(host_, kPercent, 140);
  EXPECT_EQ(ItemText(host_, kPercent), "100%");
  SetDlgItemTextA(host_, kPercent, "5a0%");
  // The stray letter is skipped and the digits on both sides are joined, so 5 and 0 give 50.
  EXPECT_EQ(ReadPercentField(host_, kPercent), 50);
}

TEST_F(ItemDialogHelpersTest, TheNoteIsWrittenOnlyWhenTheItemIsSaved) {
  ModalDialogDriver editor([](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_ATTACHED_NOTE_TEXT, "Bring the contract");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(EditItemNote(nullptr, 4711, 9), 1);
  std::string text;
  EXPECT_FALSE(GetAttachedNote(4711, 9, &text)) << "nothing stored before the item";
  // The save is given the same two numbers as the edit, 4711 and 9, and this is the step that
  // makes the note readable.
  EXPECT_EQ(SaveItemNote(kSectionCalendar, 4711, 9), 1);
  ASSERT_TRUE(GetAttachedNote(4711, 9, &text));
  EXPECT_STREQ(text.c_str(), "Bring the contract");
}

}  // namespace
