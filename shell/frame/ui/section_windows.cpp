#include "shell/frame/ui/section_windows.h"

#include <cstring>

#include "shell/common/command_ids.h"
#include "shell/frame/section_registry.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/pending_services.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

constexpr const char* kAcceleratorNames[] = {
    "ACC_TOREMIND", "ACC_TASK",    "ACC_ANNIVER", "ACC_PLANNER",  "ACC_ADRESS", "ACC_NOTES",
    "ACC_REPORTS",  "ACC_LINKMNG", "ACC_SPSHEET", "ACC_EXPENSES", "ACC_GLOBE",  "ACC_REMINDER"};
constexpr int kAcceleratorCount = 12;

HACCEL g_accelerators[kAcceleratorCount] = {};
HWND g_sectionWindows[kSectionCount] = {};
int g_greyedSection = -1;

int RegistryIndex(int code) {
  const SectionInfo* section = FindSection(code);
  return section ? static_cast<int>(section - SectionTable()) : -1;
}

void MoveToClientArea(HWND window) {
  RECT client;
  GetClientRect(Shell().mdiClient, &client);
  MoveWindow(window, 0, 0, client.right, client.bottom, FALSE);
}

HWND CreateSectionWindow(const SectionInfo& section) {
  MDICREATESTRUCTA create;
  InitMdiCreate(&create);
  char title[51] = {};
  LoadStringA(Shell().instance, section.windowTitleId, title, sizeof title);
  create.szClass = section.windowClass;
  create.szTitle = title;
  return reinterpret_cast<HWND>(
      SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

// The frame shows the title of a maximised section after its own; setting the frame's text
// again brings that part up to date after a section window was created or activated.
void RefreshFrameTitle() {
  char title[400] = {};
  DefWindowProcA(Shell().frame, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title));
  if (char* section = std::strstr(title, " - [")) *section = '\0';
  SetWindowTextA(Shell().frame, title);
}

}  // namespace

bool LoadAcceleratorTables(HINSTANCE instance) {
  for (int i = 0; i < kAcceleratorCount; ++i) {
    g_accelerators[i] = LoadAcceleratorsA(instance, kAcceleratorNames[i]);
    if (!g_accelerators[i]) return false;
  }
  Shell().currentAccelerators = g_accelerators[0];
  return true;
}

HACCEL GetAcceleratorTable(const char* name) {
  for (int i = 0; i < kAcceleratorCount; ++i) {
    if (std::strcmp(kAcceleratorNames[i], name) == 0) return g_accelerators[i];
  }
  return nullptr;
}

void OpenSection(int code) {
  int index = RegistryIndex(code);
  if (index < 0 || !Shell().mdiClient) return;
  SetEditMenuForSection(code);
  PaintCaptionStrip(Shell().frame, nullptr, code);
  if (code == kSectionGlobe) {
    StartGlobeAnimation();
  } else {
    StopGlobeAnimation();
  }
  HWND window = g_sectionWindows[index];
  if (!window) {
    g_sectionWindows[index] = CreateSectionWindow(SectionTable()[index]);
  } else {
    MoveToClientArea(window);
    SendMessageA(Shell().mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    SetFocus(window);
    InvalidateRect(window, nullptr, TRUE);
    if (code == kSectionCalendar && !IsCalendarDayView())
      PostMessageA(window, WM_COMMAND, IDM_VIEW_UPDATE, 0);
  }
  RefreshFrameTitle();
  SetToolbarForView(code, Shell().toolBar);
  if (code == kSectionHome && g_sectionWindows[index]) {
    PostMessageA(g_sectionWindows[index], WM_COMMAND, IDM_HOME_SECTION_OPENED, 0);
  }
}

int GetActiveSection() {
  if (!Shell().mdiClient) return 0;
  HWND active = reinterpret_cast<HWND>(SendMessageA(Shell().mdiClient, WM_MDIGETACTIVE, 0, 0));
  if (!active) return 0;
  for (int code : kSectionCodesInActiveOrder) {
    if (GetSectionWindowSlot(code) == active) return code;
  }
  return 0;
}

HWND GetSectionWindowSlot(int code) {
  int index = RegistryIndex(code);
  return index < 0 ? nullptr : g_sectionWindows[index];
}

void ForgetSectionWindow(int code) {
  int index = RegistryIndex(code);
  if (index >= 0) g_sectionWindows[index] = nullptr;
}

int GetGreyedSection() {
  return g_greyedSection;
}

void SetCurrentSection(int code) {
  if (code != g_greyedSection) {
    HMENU menu = Shell().frame ? GetMenu(Shell().frame) : nullptr;
    if (menu) {
      EnableMenuItem(menu, code, MF_BYCOMMAND | MF_GRAYED);
      if (g_greyedSection != -1) EnableMenuItem(menu, g_greyedSection, MF_BYCOMMAND | MF_ENABLED);
      DrawMenuBar(Shell().frame);
    }
    g_greyedSection = code;
  }
  if (const SectionInfo* section = FindSection(code)) {
    Shell().currentAccelerators = GetAcceleratorTable(section->acceleratorTable);
  }
}

void InitMdiCreate(MDICREATESTRUCTA* create) {
  *create = {};
  create->szClass = "mdiChild";
  create->szTitle = "null";
  create->hOwner = Shell().instance;
  create->style = WS_CHILD | WS_VISIBLE | WS_MAXIMIZE;
}

bool HandleSectionWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int code,
                                LRESULT* result) {
  switch (message) {
    case WM_SETFOCUS:
      SetCurrentSection(code);
      if (Shell().sideBar) SendMessageA(Shell().sideBar, WM_COMMAND, IDM_SIDE_BAR_SWITCH, code);
      return false;
    case WM_MDIACTIVATE:
      if (reinterpret_cast<HWND>(lParam) == window) SetFocus(window);
      return false;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
          *result = 0;
          return true;
      }
      return false;
    case WM_DESTROY:
      if (Shell().frame) SendMessageA(Shell().frame, kSectionClosedMessage, code, 0);
      return false;
  }
  (void)lParam;
  return false;
}
