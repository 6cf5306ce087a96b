/*
 * Starts the built program as a separate process and closes it through its window, then creates
 * the frame inside the test process. The second test also shows that a timer-driven helper can
 * answer a modal box, whose call would otherwise block the test.
 */
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "shell/frame/ui/frame_window.h"
#include "testsupport/ui/window_driver.h"

namespace {

TEST(Orvane95Program, StartsShowsItsFrameAndExitsCleanlyOnClose) {
  TestProcess program;
  ASSERT_TRUE(program.Start(JoinPath(TestProgramFolder(), "Orvane95.exe"), {}));
  HWND frame = WaitForWindow(kFrameClassName, program.id(), 20000);
  ASSERT_NE(frame, nullptr);
  char title[64] = {};
  GetWindowTextA(frame, title, sizeof title);
  EXPECT_STREQ(title, "Orvane");
  // Posted rather than sent, so the test does not wait inside the other process's close handling;
  // the exit wait below has its own time limit.
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(20000), 0);
}

TEST(FrameWindowInProcess, CreatesItsMdiClientAndAnswersADialogDriver) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  ASSERT_TRUE(RegisterFrameClass(instance));
  HWND frame = CreateFrameWindow(instance);
  ASSERT_NE(frame, nullptr);
  ShowWindow(frame, SW_SHOW);
  PumpMessagesFor(50);
  ASSERT_NE(GetMdiClient(), nullptr);
  char name[32];
  GetClassNameA(GetMdiClient(), name, sizeof name);
  EXPECT_EQ(lstrcmpiA(name, "MDICLIENT"), 0);

  // The loop every later dialog test uses: a timer answers the modal box.
  ModalDialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDNO); });
  int answer = MessageBoxA(frame, "Proceed?", "Question", MB_YESNO);
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(answer, IDNO);
  DestroyWindow(frame);
  EXPECT_EQ(GetMdiClient(), nullptr);
}

}  // namespace
