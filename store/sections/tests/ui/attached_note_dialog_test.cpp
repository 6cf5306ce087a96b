// The attached-note editor, run in this process and driven from a timer.
#include "store/sections/ui/attached_note_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/sections/attached_note_store.h"
#include "store/sections/ui/attached_note_dialog_ids.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

std::string EditText(HWND dialog) {
  HWND edit = GetDlgItem(dialog, IDC_ATTACHED_NOTE_TEXT);
  // The length reported leaves out the terminator, so one more byte is reserved for the call and
  // cut off again afterwards.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

void Type(HWND dialog, char c) {
  // WM_CHAR takes the way of a keystroke, where an edit control applies its text limit; text set
  // with WM_SETTEXT is not held to it.
  SendDlgItemMessageA(dialog, IDC_ATTACHED_NOTE_TEXT, WM_CHAR, static_cast<WPARAM>(c), 0);
}

TEST(AttachedNoteDialog, OkTakesTheTextIntoAZeroFilledBuffer) {
  std::vector<char> buffer = NewAttachedNoteBuffer();
  std::strcpy(buffer.data(), "Agenda:\r\n1. Proofs");
  // The note ends at offset 18, so this byte lies far behind its terminator and only a fill of the
  // rest of the buffer can clear it.
  buffer[500] = 'x';  // left over from an earlier note
  std::string caption, shown;
  // Must exist before the dialog is shown, since the modal call returns only once the dialog is
  // closed. The callback copies what it sees into locals, which are checked afterwards.
  ModalDialogDriver driver([&](HWND dialog) {
    char title[32] = {};
    GetWindowTextA(dialog, title, sizeof title);
    caption = title;
    shown = EditText(dialog);
    HWND edit = GetDlgItem(dialog, IDC_ATTACHED_NOTE_TEXT);
    LRESULT end = GetWindowTextLengthA(edit);
    // An empty selection at the end makes the replacement below append instead of overwriting.
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r\n2. Prices"));
    // The picture is taken only when the variable is set; an ordinary run skips it.
    if (std::getenv("ORVANE_SHOT_DIR")) {
      RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      PumpMessagesUntilIdle();  // its idle wait puts the painted surface on the screen
      SaveWindowShot(dialog, "attached_note_4040");
    }
    // Ends the modal loop; without it ShowAttachedNoteDialog would not return.
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowAttachedNoteDialog(nullptr, buffer.data()), 1);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(caption, "Notes");
  EXPECT_EQ(shown, "Agenda:\r\n1. Proofs");
  EXPECT_STREQ(buffer.data(), "Agenda:\r\n1. Proofs\r\n2. Prices");
  EXPECT_EQ(buffer[500], '\0') << "zero-filled";
  EXPECT_EQ(buffer.size(), 15000u);
}

TEST(AttachedNoteDialog, TheEditorRefusesThe15000thCharacter) {
  std::vector<char> buffer = NewAttachedNoteBuffer();
  // One below the limit: 14998 characters plus one typed make 14999, and the terminator takes the
  // last of the 15000 bytes.
  std::string full(14998, 'n');
  std::strcpy(buffer.data(), full.c_str());
  std::size_t afterOne = 0, afterTwo = 0;
  ModalDialogDriver driver([&](HWND dialog) {
    HWND edit = GetDlgItem(dialog, IDC_ATTACHED_NOTE_TEXT);
    LRESULT end = GetWindowTextLengthA(edit);
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
    Type(dialog, 'a');
    afterOne = EditText(dialog).size();
    // The editor is full now, so this key must leave the length at 14999.
    Type(dialog, 'b');
    afterTwo = EditText(dialog).size();
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowAttachedNoteDialog(nullptr, buffer.data()), 1);
  EXPECT_EQ(afterOne, 14999u);
  EXPECT_EQ(afterTwo, 14999u);
  EXPECT_EQ(std::strlen(buffer.data()), 14999u);
  EXPECT_EQ(buffer[14999], '\0');
}

TEST(AttachedNoteDialog, CancelLeavesTheBufferAlone) {
  std::vector<char> buffer = NewAttachedNoteBuffer();
  std::strcpy(buffer.data(), "keep");
  ModalDialogDriver driver([&](HWND dialog) {
    // The text is changed first, so an unchanged buffer shows that Cancel threw the edit away.
    SetDlgItemTextA(dialog, IDC_ATTACHED_NOTE_TEXT, "changed");
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowAttachedNoteDialog(nullptr, buffer.data()), 0);
  EXPECT_STREQ(buffer.data(), "keep");
}

}  // namespace
