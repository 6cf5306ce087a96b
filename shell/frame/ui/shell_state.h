// The state of the shell that the frame, the message loop and the section windows share.
#pragma once

#include <windows.h>

#include "store/engine/section_codes.h"

class MainToolBar;

// The fonts made when the frame is created (deleted when it closes).
struct ShellFonts {
  HCURSOR handCursor;
  HFONT sans11, sans11Bold, sans13, sans13Bold, sans14, sans14Bold;
  HFONT small9, small9Bold;
  HFONT caption;  // "Arial" bold -21
  HFONT list() const { return sans11; }
  HFONT boldList() const { return sans11Bold; }
};

// The views' shared pictures, loaded once by the frame.
constexpr int kShellBitmapCount = 8;

// The modeless dialogs the message loop feeds with their keys, in the order they are tried.
enum ModelessDialog {
  kSplashDialog,
  kPictureDialog,
  kMailCheckDialog,
  kLinkPlayDialog,
  kMailMergeSendingDialog,  // tried before the accelerators too, for its own controls' keys
  kModelessCount
};

struct ShellState {
  HINSTANCE instance = nullptr;
  HWND frame = nullptr;
  HWND mdiClient = nullptr;
  char programTitle[33] = "Orvane";
  UINT frameSyncMessage = 0;
  bool frameShown = false;
  HACCEL currentAccelerators = nullptr;
  HWND modeless[kModelessCount] = {};
  HWND sampleNotice = nullptr;

  int captionSection = kSectionCalendar;
  RECT workRect = {};
  RECT mdiClientRect = {};
  bool linking = false;
  MainToolBar* toolBar = nullptr;
  HWND sideBar = nullptr;
  ShellFonts fonts = {};
  HBITMAP bitmaps[kShellBitmapCount] = {};
  HBRUSH faceBrush = nullptr;
  HBRUSH highlightBrush = nullptr;
};

ShellState& Shell();
// The program's instance: the shell's, or the running module's where no frame set it (tests).
HINSTANCE ShellInstance();

// No data changes while the user links records: true, after telling the owner so, then.
bool RefusedWhileLinking(HWND owner);

// Messages and timers that several files use. A section window tells the frame that it was
// destroyed with message 395 (wParam its code): a fixed number below WM_USER that the section
// windows of every version send, so it keeps it; the frame's other private messages lie in
// the WM_APP range.
constexpr UINT kSectionClosedMessage = 395;
constexpr UINT_PTR kAlarmTimerId = 2126;
constexpr UINT_PTR kMessageTimerId = 2129;
