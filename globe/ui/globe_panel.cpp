/*
 * Runs a child window whose buttons change one shared record, g_panel, and become WM_COMMAND
 * messages to the parent. Creation makes the buttons and loads the stored settings, and WM_SIZE
 * then places the buttons and the speed display. Handlers change the record before they invalidate
 * or send, because painting and the receiver of the speed read it afterwards. The speed travels as
 * the address of its field, the city display as a plain value. As the record is global, the code
 * serves one panel at a time.
 */
#include "globe/ui/globe_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "globe/ui/globe_fonts.h"
#include "globe/ui/globe_ids.h"
#include "platform/profile.h"
#include "shell/common/color_math.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/speed_button.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/user_settings_file.h"

namespace {

constexpr int kSpeedButtonWidth = 20, kSpeedButtonHeight = 19, kWideHeight = 17;

// The defaults hold until SetUpPanel reads the settings. The display rectangle is in client
// coordinates and stays empty until the first WM_SIZE.
struct Panel {
  HWND window = nullptr;
  double speed = 1.0;
  int cityDisplay = 1;
  RECT display = {};
};
Panel g_panel;

struct ButtonRow {
  int id, tooltip, bitmap, pressed, x, y;
};
// Positions are in client pixels. The four turn buttons form a cross around the animation button
// at (20, 20), and faster and slower stand to its right at x = 64. Faster shares its pictures with
// up, and slower with down.
constexpr ButtonRow kButtons[] = {
    {IDC_PANEL_FASTER, IDS_PANEL_SPEED_UP, IDB_GLOBE_UP, IDB_GLOBE_UP_PRESSED, 64, 0},
    {IDC_PANEL_SLOWER, IDS_PANEL_SLOW_DOWN, IDB_GLOBE_DOWN, IDB_GLOBE_DOWN_PRESSED, 64, 20},
    {IDC_PANEL_LEFT, IDS_PANEL_TURN_LEFT, IDB_GLOBE_LEFT, IDB_GLOBE_LEFT_PRESSED, 0, 20},
    {IDC_PANEL_RIGHT, IDS_PANEL_TURN_RIGHT, IDB_GLOBE_RIGHT, IDB_GLOBE_RIGHT_PRESSED, 40, 20},
    {IDC_PANEL_UP, IDS_PANEL_TURN_UP, IDB_GLOBE_UP, IDB_GLOBE_UP_PRESSED, 20, 0},
    {IDC_PANEL_DOWN, IDS_PANEL_TURN_DOWN, IDB_GLOBE_DOWN, IDB_GLOBE_DOWN_PRESSED, 20, 40},
    {IDC_PANEL_ANIMATION, IDS_PANEL_ANIMATION, IDB_GLOBE_SPIN, IDB_GLOBE_SPIN_PRESSED, 20, 20},
};

// Runs parallel to kButtons: entry i is the window of row i, which OnSize relies on.
HWND g_speedButtons[std::size(kButtons)] = {};

void Send(HWND window, int command, LPARAM lParam = 0) {
  SendMessageA(GetParent(window), WM_COMMAND, static_cast<WPARAM>(command), lParam);
}

// lParam is the address of the speed, not its value, since a double does not fit in a 32-bit
// LPARAM. The receiver must read it as a double. The field is static, so the address stays valid
// for a posted message too.
void SendSpeed(HWND window) {
  Send(window, IDM_PANEL_SPEED, reinterpret_cast<LPARAM>(&g_panel.speed));
}

void RepaintDisplay(HWND window) {
  InvalidateRect(window, &g_panel.display, TRUE);
}

void SetUpPanel(HWND window) {
  g_panel.window = window;
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonRow& b = kButtons[i];
    g_speedButtons[i] = CreateSpeedButton(window, b.id, b.tooltip, b.bitmap, b.pressed, 0);
  }
  for (int id : {IDC_PANEL_RESET, IDC_PANEL_CITIES}) {
    // Created at size zero, as OnSize gives the place and width. Being owner-drawn, these two are
    // painted through WM_DRAWITEM by DrawWideButton.
    CreateWindowA("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, window,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                  nullptr);
  }
  g_panel.speed = 1.0;
  const std::string& settings = GetUserSettingsFile();
  std::string stored = ReadProfileText(settings, "Globe", "Speed", "");
  if (!stored.empty()) {
    // Read as the globe reads it: anything outside 1..100 (a stored 0 among them) is 1.
    int whole = std::atoi(stored.c_str());
    // atoi stops at the first character that is no digit, so a stored "7.9" gives 7, while "250"
    // is out of range and gives 1.
    g_panel.speed = whole >= 1 && whole <= kPanelMaxSpeed ? whole : 1;
  }
  g_panel.cityDisplay = 1;
  ReadProfileStruct(settings, "Globe", "CityDisplay", &g_panel.cityDisplay,
                    sizeof g_panel.cityDisplay);
  // Posted, not sent, so the parent handles it only after the panel's creation has finished. It
  // then reads the speed that holds at that moment.
  PostMessageA(GetParent(window), WM_COMMAND, IDM_PANEL_SPEED,
               reinterpret_cast<LPARAM>(&g_panel.speed));
}

void OnSize(HWND window, int width) {
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    MoveWindow(g_speedButtons[i], kButtons[i].x, kButtons[i].y, kSpeedButtonWidth,
               kSpeedButtonHeight, TRUE);
  }
  MoveWindow(GetDlgItem(window, IDC_PANEL_RESET), 0, 65, width, kWideHeight, TRUE);
  MoveWindow(GetDlgItem(window, IDC_PANEL_CITIES), 0, 83, width, kWideHeight, TRUE);
  // Left, top, right, bottom: a width of 100 gives a display from x = 63 to 98 and y = 42 to 52,
  // so 35 by 10 pixels.
  g_panel.display = {63, 42, width - 2, 52};
}

void PaintPanel(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT display = g_panel.display;
  FillRect(dc, &display, GetSysColorBrush(COLOR_BTNFACE));
  DrawSunkenFrame(dc, display);
  char text[16];
  FormatPanelSpeed(g_panel.speed, text, sizeof text);
  HGDIOBJ old = SelectObject(dc, SmallDialogFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, text, -1, &display, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The font is shared, so it is only deselected here and never deleted.
  SelectObject(dc, old);
  EndPaint(window, &paint);
}

void DrawWideButton(const DRAWITEMSTRUCT& item) {
  // This brush is created for each drawing and must be deleted. The frame's brush below belongs to
  // the system and must not be.
  HBRUSH face = CreateSolidBrush(LightenColor(GetSysColor(COLOR_BTNFACE), 10));
  FillRect(item.hDC, &item.rcItem, face);
  DeleteObject(face);
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  HBRUSH frame = GetSysColorBrush(selected ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
  FrameRect(item.hDC, &item.rcItem, frame);
  // The city button's text follows cityDisplay, so a change of that field needs a repaint of the
  // button.
  int textId = item.CtlID == IDC_PANEL_RESET ? IDS_GLOBE_RESET_ALL
               : g_panel.cityDisplay == 1    ? IDS_GLOBE_CITIES_OFF
                                             : IDS_GLOBE_CITIES_ON;
  std::string text = LoadTextString(textId);
  HGDIOBJ old = SelectObject(item.hDC, SmallDialogFont());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  RECT box = item.rcItem;
  DrawTextA(item.hDC, text.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(item.hDC, old);
}

void OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_PANEL_FASTER:
      // At the limit nothing is sent or repainted: 99 goes to 100 and is sent, and a further click
      // does nothing.
      if (g_panel.speed < kPanelMaxSpeed) {
        g_panel.speed = std::min(g_panel.speed + 1, kPanelMaxSpeed);
        SendSpeed(window);
        RepaintDisplay(window);
      }
      break;
    case IDC_PANEL_SLOWER:
      // The mirror case, with 1 as the lowest speed: a click at 2 sends 1, a click at 1 sends
      // nothing.
      if (g_panel.speed > 1) {
        g_panel.speed = std::max(g_panel.speed - 1, 1.0);
        SendSpeed(window);
        RepaintDisplay(window);
      }
      break;
    case IDC_PANEL_LEFT:
      Send(window, IDM_PANEL_TURN_LEFT);
      break;
    case IDC_PANEL_RIGHT:
      Send(window, IDM_PANEL_TURN_RIGHT);
      break;
    case IDC_PANEL_UP:
      Send(window, IDM_PANEL_TURN_UP);
      break;
    case IDC_PANEL_DOWN:
      Send(window, IDM_PANEL_TURN_DOWN);
      break;
    case IDC_PANEL_ANIMATION:
      Send(window, IDM_PANEL_ANIMATION);
      break;
    case IDC_PANEL_RESET:
      // Owner-drawn buttons also send BN_DOUBLECLICKED, which must not count as another click.
      if (HIWORD(wParam) != BN_CLICKED) break;
      // Sends no separate speed command: IDM_PANEL_RESET alone tells the parent.
      g_panel.speed = 1.0;
      RepaintDisplay(window);
      Send(window, IDM_PANEL_RESET);
      break;
    case IDC_PANEL_CITIES:
      if (HIWORD(wParam) != BN_CLICKED) break;
      // Switched before the send, so that lParam carries the new state. A stored value other than
      // 1 becomes 1 on the first click.
      g_panel.cityDisplay = g_panel.cityDisplay == 1 ? 0 : 1;
      InvalidateRect(GetDlgItem(window, IDC_PANEL_CITIES), nullptr, TRUE);
      Send(window, IDM_PANEL_CITIES, g_panel.cityDisplay);
      break;
    // Passed on with lParam untouched, so the parent learns of the button's release.
    case kSpeedButtonReleaseCommand:
      Send(window, kSpeedButtonReleaseCommand, lParam);
      break;
  }
}

LRESULT CALLBACK GlobePanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  g_panel.window = window;
  switch (message) {
    case WM_CREATE:
      SetUpPanel(window);
      return 0;
    case WM_SIZE:
      OnSize(window, LOWORD(lParam));
      return 0;
    case WM_PAINT:
      PaintPanel(window);
      return 0;
    case WM_DRAWITEM:
      DrawWideButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      OnCommand(window, wParam, lParam);
      return 0;
    case WM_DESTROY:
      // From here the getters return the defaults, speed 1 and city display 1, until a new panel
      // loads its settings.
      g_panel = {};
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateGlobePanel(HWND parent) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_SAVEBITS;
  windowClass.cbWndExtra = 4;
  windowClass.lpfnWndProc = GlobePanelProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // Windows takes a system colour number plus one in place of a brush, so there is none to free.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kGlobePanelClass;
  RegisterClassA(&windowClass);  // a second registration fails harmlessly
  return CreateWindowA(kGlobePanelClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                       windowClass.hInstance, nullptr);
}

// Changes the panel's own speed and picture only. No speed command goes to the parent.
void ResetGlobePanelSpeed() {
  g_panel.speed = 1.0;
  if (g_panel.window) InvalidateRect(g_panel.window, nullptr, TRUE);
}

double GetGlobePanelSpeed() {
  return g_panel.speed;
}
int GetGlobePanelCityDisplay() {
  return g_panel.cityDisplay;
}

// The fraction is cut off, not rounded: 7.9 gives "07", 10.0 gives "10" and 100.0 gives "100". The
// size limits what is written, including the closing zero.
void FormatPanelSpeed(double speed, char* buffer, int size) {
  int whole = static_cast<int>(speed);
  std::snprintf(buffer, static_cast<std::size_t>(size), whole < 10 ? "0%d" : "%d", whole);
}
