// Entry of Orvane95: refuses unsuitable displays, reads the command line, registers the window
// classes, loads the accelerator tables and the main menu, creates the frame (which runs the
// start-up) and runs the program's one message loop.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/command_line.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/frame_window.h"
#include "shell/frame/ui/message_loop.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/window_classes.h"

namespace {

constexpr char kColorDepthText[] =
    "GetDeviceCaps() failed. BitsPerPixel=%d\r\nYour display adapter used 256 or less "
    "color.\r\n\r\nTo change your display settings:\n\r\r\n1. Click Windows Start menu, point to "
    "Settings,\r\nand then click Control Panel.\r\n\r\n2. Double-click Display, and then click "
    "the\r\nSettings tab.\r\n\r\n3. In Colors, click a setting that uses More colors.\r\n\r\n4. "
    "Click Apply.\r\n\r\n5. Restart Orvane.\r\n";

// Answers 1 to go on, or 0 after telling the user that the screen has too few colours.
int CheckColorDepth() {
  HDC screen = GetDC(nullptr);
  int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  // Eight bits make 256 colours, so 8 is refused and 16 passes.
  if (bits > 8) return 1;
  // The 16 spare bytes make room for the number that replaces %d.
  char text[sizeof kColorDepthText + 16];
  std::snprintf(text, sizeof text, kColorDepthText, bits);
  MessageBoxA(nullptr, text, "Orvane 5.0", MB_OK);
  return 0;
}

}  // namespace

// Returns -1 for an unsuitable display and 0 when the classes or the frame cannot be made;
// otherwise the message loop's result is the exit code.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  if (!CheckColorDepth()) return -1;
  ShellState& shell = Shell();
  // Set before the frame is made, because dialogs, strings and window titles are loaded from
  // Shell().instance.
  shell.instance = instance;
  InstallShellFatalExit();
  ParseCommandLine(commandLine ? commandLine : "", &GetStartOptions());
  // As large as the target, so the copy fits; if the string cannot be loaded, the built-in title
  // stays.
  char title[sizeof shell.programTitle] = {};
  if (LoadStringA(instance, IDS_PROGRAM_TITLE, title, sizeof title)) {
    std::strcpy(shell.programTitle, title);
  }
  if (!RegisterWindowClasses(instance)) return 0;
  LoadAcceleratorTables(instance);
  shell.mainMenu = LoadMenuA(instance, "menu_main");
  if (!CreateFrameWindow(showCommand)) return 0;
  // Taken before the loop runs; this value, not one read at the end, goes to SetOpenGlUsing after
  // the release.
  int openGl = IsOpenGlUsed();
  int exitCode = RunMessageLoop();
  if (shell.mainMenu) DestroyMenu(shell.mainMenu);
  ReleaseOpenGl();
  SetOpenGlUsing(openGl);
  return exitCode;
}
