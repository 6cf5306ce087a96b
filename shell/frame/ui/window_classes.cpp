/*
 * Registers the window classes of the frame, the section windows and the side bar, each with its
 * window procedure. The section classes come from one table and share their icon, extra bytes and
 * lack of a menu. Registration stops at the first failure and answers false, leaving the classes
 * registered so far in place.
 */
#include "shell/frame/ui/window_classes.h"

#include "shell/frame/ui/frame_resource_ids.h"
#include "shell/frame/ui/frame_window.h"
#include "shell/frame/ui/pending_services.h"

namespace {

constexpr int kSectionExtraBytes = 4;

struct ClassRow {
  const char* name;
  UINT style;
  WNDPROC procedure;
};

// Section windows carry no class cursor: each sets its own.
constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;
// Windows are created by these names, so a spelling changed here must change where the window is
// created too.
const ClassRow kSectionClasses[] = {
    {"ToRenimdClass", kRedraw | CS_DBLCLKS, CalendarWndProc},
    {"TaskClass", kRedraw | CS_DBLCLKS, TodoWndProc},
    {"AnniverClass", kRedraw | CS_DBLCLKS, AnniversaryWndProc},
    {"PlannerClass", CS_SAVEBITS | CS_DBLCLKS, PlannerWndProc},
    {"AdressClass", kRedraw | CS_DBLCLKS, AddressWndProc},
    {"NotesClass", CS_SAVEBITS | CS_DBLCLKS, NotesWndProc},
    {"ReportClass", kRedraw, ReportWndProc},
    {"LinkManagerClass", kRedraw, LinkManagerWndProc},
    {"ExpensesClass", kRedraw, ExpensesWndProc},
    {"WorldGlobeClass", kRedraw, GlobeChildWndProc},
    {"ReminderClass", kRedraw, HomeWndProc},
};

bool Register(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure, HICON icon,
              HCURSOR cursor, int extraBytes, const char* menu) {
  WNDCLASSA wc = {};
  wc.style = style;
  wc.lpfnWndProc = procedure;
  // Storage that the system keeps with each window of the class and zeroes at its creation.
  wc.cbWndExtra = extraBytes;
  wc.hInstance = instance;
  wc.hIcon = icon;
  wc.hCursor = cursor;
  // A window class takes a system colour index plus one in place of a brush handle.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszMenuName = menu;
  wc.lpszClassName = name;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
  HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_ORVANE));
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  // The class menu serves a frame window that is created without a menu of its own.
  if (!Register(instance, kFrameClassName, kRedraw, FrameWndProc, icon, arrow, 0, "menu_main")) {
    return false;
  }
  for (const ClassRow& row : kSectionClasses) {
    if (!Register(instance, row.name, row.style, row.procedure, icon, nullptr, kSectionExtraBytes,
                  nullptr)) {
      return false;
    }
  }
  return Register(instance, "SpeedClass", kRedraw | CS_DBLCLKS, SideBarWndProc, nullptr, arrow, 0,
                  nullptr);
}
