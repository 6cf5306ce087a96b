// Entry of Orvane95: refuses unsuitable displays, reads the command line, registers the window
// classes, readies the accelerator tables, creates the frame (which runs the start-up) and runs
// the program's one message loop.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/frame/command_line.h"
#include "app/frame/ui/frame_window.h"
#include "app/frame/ui/program_services.h"
#include "app/frame/ui/window_classes.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/message_loop.h"
#include "shell/frame/ui/opengl_binding.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// Returns 1 when the screen has more than 8 bits per pixel, otherwise shows a message and returns
// 0: a 256-colour screen (8 bits) is refused, a 16-bit one passes.
int CheckColorDepth() {
  HDC screen = GetDC(nullptr);
  int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  if (bits > 8) return 1;
  std::string format = LoadTextString(IDS_TOO_FEW_COLOURS);
  // The 16 spare bytes hold the printed number and the terminator; an int takes at most 11
  // characters.
  std::vector<char> text(format.size() + 16);
  std::snprintf(text.data(), text.size(), format.c_str(), bits);
  MessageBoxA(nullptr, text.data(), LoadTextString(IDS_COLOUR_CHECK_CAPTION).c_str(), MB_OK);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  // The options must be filled in before CreateFrameWindow, which runs the start-up.
  ParseCommandLine(commandLine ? commandLine : "", &GetStartOptions());
  if (!CheckColorDepth()) return -1;
  ShellState& shell = Shell();
  shell.instance = instance;
  InstallProgramServices();
  // Having the same size as shell.programTitle, the buffer can be copied there whole: LoadStringA
  // cuts a longer title to fit. If the load fails, the title already in the shell state stays.
  char title[sizeof shell.programTitle] = {};
  if (LoadStringA(instance, IDS_PROGRAM_TITLE, title, sizeof title)) {
    std::strcpy(shell.programTitle, title);
  }
  if (!RegisterWindowClasses(instance)) return 0;
  LoadAcceleratorTables(instance);
  if (!CreateFrameWindow(showCommand)) return 0;
  UseOpenGlTimeSlot = IsOpenGlUsed();
  int exitCode = RunMessageLoop();
  ReleaseOpenGl();
  // Hands back the value as it stands after the loop, so a change made during the run is kept.
  SetOpenGlUsing(UseOpenGlTimeSlot);
  return exitCode;
}
