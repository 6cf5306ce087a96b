/*
 * Drives real message boxes through their helper functions and checks what each one showed and
 * returned. A driver made by Answer reads the box's caption, text and buttons into a SeenBox, then
 * presses a button. That press lets the blocked call return its result to the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/common/ui/message_box.h"
#include "testsupport/ui/window_driver.h"

namespace {

struct SeenBox {
  std::string caption;
  std::string text;
  bool hasNoButton = false;
};

// Answers the next box with the button and notes what it showed.
ModalDialogDriver Answer(SeenBox* seen, int button) {
  // The lambda keeps the bare pointer, so the SeenBox must outlive the driver.
  return ModalDialogDriver([seen, button](HWND box) {
    char text[512] = {};
    GetWindowTextA(box, text, sizeof text);
    seen->caption = text;
    // The text is read from the box's child control with id 0xFFFF.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    seen->text = text;
    seen->hasNoButton = GetDlgItem(box, IDNO) != nullptr;
    // The press comes last because it ends the box the lines above read from.
    PressDialogButton(box, button);
  });
}

TEST(MessageBoxes, QuestionsAndNoticesCarryTheProgramsCaptions) {
  SeenBox seen;
  {
    // The driver must exist before the call, which blocks until the box is answered.
    ModalDialogDriver driver = Answer(&seen, IDYES);
    EXPECT_EQ(AskYesNoById(nullptr, 1143), 1);
  }
  EXPECT_EQ(seen.caption, "Question");
  EXPECT_EQ(seen.text, "All the data concerning this Database will be destroyed. Are you sure ?");
  EXPECT_TRUE(seen.hasNoButton);
  {
    ModalDialogDriver driver = Answer(&seen, IDNO);
    EXPECT_EQ(AskYesNo(nullptr, "Go on?"), 0);
  }
  EXPECT_EQ(seen.text, "Go on?");
  {
    ModalDialogDriver driver = Answer(&seen, IDYES);
    EXPECT_EQ(AskYesNoById(nullptr, 9999), 1);
  }
  EXPECT_EQ(seen.text, "") << "an id without text asks an empty question";
  {
    ModalDialogDriver driver = Answer(&seen, IDOK);
    EXPECT_EQ(ShowInfoById(nullptr, 1050), 1);
  }
  EXPECT_EQ(seen.caption, "Confirm");
  EXPECT_EQ(seen.text, "Incorrect Password.");
  EXPECT_FALSE(seen.hasNoButton);
  {
    ModalDialogDriver driver = Answer(&seen, IDOK);
    EXPECT_EQ(ShowInfo(nullptr, "Done."), 1);
  }
  EXPECT_EQ(seen.text, "Done.");
}

}  // namespace
