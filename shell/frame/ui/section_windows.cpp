#include "shell/frame/ui/section_windows.h"

#include <cstring>
#include <vector>

#include "shell/common/command_ids.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

// The accelerator table of the spreadsheet view, which is no section of its own.
constexpr char kSpreadsheetAccelerators[] = "ACC_SPSHEET";

struct AcceleratorTable {
  const char* name;
  HACCEL table;
};
// Loaded at their first ask: a start needs only the tables of the sections it shows.
HINSTANCE g_acceleratorModule = nullptr;
std::vector<AcceleratorTable> g_accelerators;
std::vector<HWND> g_sectionWindows;
int g_greyedSection = -1;

int RegistryIndex(int code) {
  int index = SectionIndex(code);
  if (index >= 0 && g_sectionWindows.size() <= static_cast<std::size_t>(index)) {
    g_sectionWindows.resize(SectionList().size());
  }
  return index;
}

void MoveToClientArea(HWND window) {
  RECT client;
  GetClientRect(Shell().mdiClient, &client);
  MoveWindow(window, 0, 0, client.right, client.bottom, FALSE);
}

HWND CreateSectionWindow(const SectionDescriptor& section) {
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

void BecomeCurrentSection(int code) {
  SetCurrentSection(code);
  if (Shell().sideBar) SendMessageA(Shell().sideBar, WM_COMMAND, IDM_SIDE_BAR_SWITCH, code);
}

std::vector<const char*> AcceleratorTableNames() {
  std::vector<const char*> names;
  for (const SectionDescriptor* section : SectionList()) names.push_back(section->acceleratorTable);
  names.push_back(kSpreadsheetAccelerators);
  return names;
}

}  // namespace

bool LoadAcceleratorTables(HINSTANCE instance) {
  g_accelerators.clear();
  g_acceleratorModule = instance;
  std::vector<const char*> names = AcceleratorTableNames();
  for (const char* name : names) {
    if (!FindResourceA(instance, name, RT_ACCELERATOR)) return false;
  }
  Shell().currentAccelerators = GetAcceleratorTable(names.front());
  return true;
}

HACCEL GetAcceleratorTable(const char* name) {
  for (const AcceleratorTable& accelerators : g_accelerators) {
    if (std::strcmp(accelerators.name, name) == 0) return accelerators.table;
  }
  if (!g_acceleratorModule) return nullptr;
  for (const char* known : AcceleratorTableNames()) {
    if (std::strcmp(known, name) != 0) continue;
    HACCEL table = LoadAcceleratorsA(g_acceleratorModule, known);
    if (table) g_accelerators.push_back({known, table});
    return table;
  }
  return nullptr;
}

void OpenSection(int code) {
  int index = RegistryIndex(code);
  if (index < 0 || !Shell().mdiClient) return;
  const SectionDescriptor& section = *SectionList()[index];
  SetEditMenuForSection(code);
  PaintCaptionStrip(Shell().frame, nullptr, code);
  for (const SectionDescriptor* other : SectionList()) {
    if (other != &section && other->deactivate) other->deactivate();
  }
  if (section.activate) section.activate();
  HWND window = g_sectionWindows[index];
  bool created = !window;
  if (created) {
    window = g_sectionWindows[index] = CreateSectionWindow(section);
  } else {
    MoveToClientArea(window);
    SendMessageA(Shell().mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    SetFocus(window);
    // Every control of the window too: most section windows do not clip their children, so the
    // erased background covers controls inside panes that clip theirs (the address book's
    // buttons), and only a repaint of all of them draws them again.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  RefreshFrameTitle();
  SetToolbarForView(code, Shell().toolBar);
  if (window && section.opened) section.opened(window, created);
}

int GetActiveSection() {
  if (!Shell().mdiClient) return 0;
  HWND active = reinterpret_cast<HWND>(SendMessageA(Shell().mdiClient, WM_MDIGETACTIVE, 0, 0));
  if (!active) return 0;
  for (const SectionDescriptor* section : SectionList()) {
    if (GetSectionWindowSlot(section->code) == active) return section->code;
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
      RedrawFrameMenuBar();
    }
    g_greyedSection = code;
  }
  if (const SectionDescriptor* section = FindSection(code)) {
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
      BecomeCurrentSection(code);
      return false;
    case WM_MDIACTIVATE:
      if (reinterpret_cast<HWND>(lParam) != window) return false;
      // The focus in a hidden frame would activate it, and Wine activates it again when it is
      // shown (10-15 ms each at start). The frame's activation at its show hands the focus down
      // to the active child; until then the child only becomes the current section.
      if (Shell().frame && !IsWindowVisible(Shell().frame)) {
        BecomeCurrentSection(code);
      } else {
        SetFocus(window);
      }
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

bool RepostEditKey(HWND window, int command) {
  switch (command) {
    case IDM_KEY_COPY:
      PostMessageA(window, WM_COMMAND, IDM_COPY, 0);
      return true;
    case IDM_KEY_PASTE:
      PostMessageA(window, WM_COMMAND, IDM_PASTE, 0);
      return true;
    case IDM_KEY_CUT:
      PostMessageA(window, WM_COMMAND, IDM_CUT, 0);
      return true;
    case IDM_UNDO_DELETE:
      if (Shell().frame) PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return true;
  }
  return false;
}
