/*
 * Starts a separate probe program for each fatal error, because the error ends the process that
 * raises it, and checks the message box and exit code from outside. The first test reads the box
 * and posts OK to it; the second raises another error and expects the probe to end with no answer.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/file_io.h"
#include "testsupport/ui/window_driver.h"

namespace {

std::string ProbePath() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return JoinPath(folder.substr(0, folder.find_last_of("\\/")), "fatal_exit_probe.exe");
}

std::string MessageText(HWND box) {
  std::string text;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char className[32] = {}, buffer[512] = {};
    GetClassNameA(child, className, sizeof className);
    GetWindowTextA(child, buffer, sizeof buffer);
    // The icon of a message box is a Static control too, so controls without text are passed over.
    if (lstrcmpiA(className, "Static") == 0 && buffer[0]) text = buffer;
  }
  return text;
}

TEST(FatalExitBox, ShowsTheErrorUnderQuitAndEndsWithCodeOne) {
  std::string longText(300, 'e');
  struct Case {
    std::vector<std::string> args;
    std::string text;
  } cases[] = {
      {{"id", "1111"}, "Error 1111."},
      {{"text", "Error in creating a database. No.12"}, "Error in creating a database. No.12"},
      {{"text", longText}, longText.substr(0, 255)}};
  for (const Case& c : cases) {
    TestProcess probe;
    ASSERT_TRUE(probe.Start(ProbePath(), c.args));
    // "#32770" is the window class of system dialogs, message boxes included.
    HWND box = WaitForWindow("#32770", probe.id(), 20000);
    ASSERT_NE(box, nullptr) << c.args[1];
    char caption[64] = {};
    GetWindowTextA(box, caption, sizeof caption);
    EXPECT_STREQ(caption, "Quit");
    EXPECT_EQ(MessageText(box), c.text);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(probe.WaitForExit(20000), 1);
  }
}

TEST(FatalExitBox, ASecondErrorWhileTheBoxShowsEndsTheProgram) {
  TestProcess probe;
  ASSERT_TRUE(probe.Start(ProbePath(), {"twice", "1111"}));
  EXPECT_EQ(probe.WaitForExit(20000), 1) << "no caller goes on, and nobody pressed OK";
}

}  // namespace
