#include "testsupport/ui/window_driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A message box answered by the driver, followed by one nobody expects. The deadline is far
// beyond the test's bound: the unexpected one must be refused at once, not when time runs out.
void AnsweredThenUnexpected() {
  ModalDialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDOK); }, 120000);
  MessageBoxA(nullptr, "Expected", "First", MB_OK);
  MessageBoxA(nullptr, "Nobody answers this", "Second", MB_OK);
}

// A handler that answers nothing: the dialog stays open.
void AnswerThatClosesNothing() {
  ModalDialogDriver driver([](HWND) {}, 500);
  MessageBoxA(nullptr, "Left open", "Stuck", MB_OK);
}

TEST(ModalDialogDriver, AnUnexpectedDialogFailsWithItsTitleAndTextWithinSeconds) {
  DWORD start = GetTickCount();
  EXPECT_NONFATAL_FAILURE(AnsweredThenUnexpected(),
                          "an unexpected dialog \"Second\" saying \"Nobody answers this\"");
  EXPECT_LT(GetTickCount() - start, 60000u);
}

TEST(ModalDialogDriver, ADialogStillOpenAfterItsAnswerFailsAfterTheDeadline) {
  DWORD start = GetTickCount();
  EXPECT_NONFATAL_FAILURE(
      AnswerThatClosesNothing(),
      "still open after it was answered: dialog \"Stuck\" saying \"Left open\"");
  EXPECT_LT(GetTickCount() - start, 60000u);  // it fails instead of waiting for ever
}

TEST(ModalDialogDriver, AnsweredDialogsPassQuietly) {
  ModalDialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  EXPECT_EQ(MessageBoxA(nullptr, "Fine", "Question", MB_OKCANCEL), IDCANCEL);
  EXPECT_TRUE(driver.handled());
}

}  // namespace
