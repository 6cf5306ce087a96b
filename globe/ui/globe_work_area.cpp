/*
 * Runs the work area of the Globe section: the globe view at the lower left, four buttons above
 * it, and a main clock and side clocks for chosen cities. The single g_area holds the child view,
 * the fonts and the clocks, and is filled at WM_CREATE and emptied at WM_DESTROY. OnSize lays the
 * clocks out, RefreshCityClocks puts local times into them and invalidates their areas, and
 * OnPaint draws them. A click on a clock's small button opens its city menu, which records the
 * slot and web address that OnCommand uses when the chosen command arrives. Changes to the cities
 * are followed by a repaint.
 */
#include "globe/ui/globe_work_area.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "globe/city_editing.h"
#include "globe/city_tables.h"
#include "globe/city_web_address.h"
#include "globe/globe_measuring.h"
#include "globe/globe_view_state.h"
#include "globe/ui/city_dialogs.h"
#include "globe/ui/clock_painting.h"
#include "globe/ui/globe_fonts.h"
#include "globe/ui/globe_ids.h"
#include "globe/ui/globe_panel.h"
#include "globe/ui/globe_section.h"
#include "globe/ui/globe_url_dialog.h"
#include "globe/ui/globe_view.h"
#include "globe/world_time.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/menus.h"

namespace {

// A step of 80 with a width of 70 leaves 10 pixels between buttons.
constexpr int kButtonWidth = 70, kButtonHeight = 17, kButtonStep = 80;
constexpr int kViewTop = 90;

struct WorkArea {
  HWND window = nullptr;
  HWND view = nullptr;
  HFONT large = nullptr, small = nullptr;
  HFONT buttons = nullptr;
  CityClockEntry clocks[kClockCityCount] = {};
  // Set when a clock's menu opens and read when its command is handled, by which time the menu is
  // gone; it therefore stays set after the menu closes.
  int clickedSlot = 0;
  int pressedSlot = -1;  // the side clock whose menu is open
  // The address shown in the clock menu, kept here because the command that opens it is handled
  // after ShowClockMenu has finished.
  char webAddress[261] = {};
};
WorkArea g_area;

// Stored indexes may no longer fit the city list, so they are validated against the current count
// before the clocks take them.
void LoadClockCities() {
  int cities[kClockCityCount];
  ReadClockCities(cities);
  ValidateClockCities(cities, GetCityCount());
  for (int i = 0; i < kClockCityCount; ++i) g_area.clocks[i].city = cities[i];
}

void SaveClockCities() {
  int cities[kClockCityCount];
  for (int i = 0; i < kClockCityCount; ++i) cities[i] = g_area.clocks[i].city;
  WriteClockCities(cities);
}

void CreateButtons(HWND window) {
  // Relies on the button identifiers being consecutive, as does OnSize, which places four buttons
  // by counting up from the first one. The menu argument of a child window carries its identifier.
  for (int id = IDC_GLOBE_TIME_DIFFERENCE; id <= IDC_GLOBE_URL_OF_CITIES; ++id) {
    CreateWindowA("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, window,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                  nullptr);
  }
}

void OnCreate(HWND window) {
  g_area = {};
  g_area.window = window;
  // A negative height asks for the character height rather than the height of the whole cell.
  g_area.large = CreateFontA(-35, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  g_area.small = CreateFontA(-15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  g_area.buttons = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  g_area.view = CreateGlobeView(window);
  if (g_area.view) SendMessageA(g_area.view, WM_COMMAND, kGlobeAnimationCommand, 1);
  CreateButtons(window);
  // Must follow CreateGlobeView: the view loads the cities while it is being created, and
  // validation needs their count.
  LoadClockCities();
}

// The clocks' cities are saved before g_area is emptied. A null window afterwards makes
// RefreshCityClocks and ShowGlobeStatus return at once.
void OnDestroy() {
  SaveClockCities();
  DeleteGdiObject(g_area.large);
  DeleteGdiObject(g_area.small);
  DeleteGdiObject(g_area.buttons);
  g_area = {};
}

void OnSize(HWND window, int width, int height) {
  // Dividing first rounds down to a multiple of two: a width of 500 gives 166 * 2 = 332. OnPaint,
  // RefreshCityClocks and ShowGlobeStatus use the same formula, so all of them must change
  // together.
  int twoThirds = width / 3 * 2;
  // Starting at 90 with a height of 91 less than the window's, the view ends one pixel above the
  // bottom edge, which leaves room for the frame.
  if (g_area.view) MoveWindow(g_area.view, 1, kViewTop, twoThirds, height - 91, TRUE);
  for (int i = 0; i < 4; ++i) {
    HWND button = GetDlgItem(window, IDC_GLOBE_TIME_DIFFERENCE + i);
    MoveWindow(button, i * kButtonStep, 1, kButtonWidth, kButtonHeight, TRUE);
  }
  LayOutCityClocks(0, 0, width, height, g_area.clocks);
}

int ButtonText(int id) {
  switch (id) {
    case IDC_GLOBE_TIME_DIFFERENCE:
      return IDS_GLOBE_TIME_DIFFERENCE;
    case IDC_GLOBE_EDIT_CITIES:
      return IDS_GLOBE_EDIT_CITIES;
    case IDC_GLOBE_CITIES_ON_GLOBE:
      return IDS_GLOBE_CITIES_ON_GLOBE;
    default:
      return IDS_GLOBE_URL_OF_CITIES;
  }
}

void DrawButton(const DRAWITEMSTRUCT& item) {
  RECT box = item.rcItem;
  FillRect(item.hDC, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The black background is filled before the shift, so a pressed button moves only its text, by
  // one pixel each way.
  if (item.itemState & ODS_SELECTED) OffsetRect(&box, 1, 1);
  std::string text = LoadTextString(ButtonText(static_cast<int>(item.CtlID)));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(item.hDC, g_area.buttons ? g_area.buttons : SmallDialogFont());
  DrawTextA(item.hDC, text.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // Putting the old font back also leaves the button font unselected, so that OnDestroy can delete
  // it.
  SelectObject(item.hDC, old);
}

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  int twoThirds = client.right / 3 * 2;
  // Stays 0 if the picture cannot be loaded; the main clock and the bar then shrink to almost
  // nothing, but the rest is still painted.
  int pictureWidth = 0;
  if (HBITMAP back = LoadDibResource(dc, kGlobePictureType, kGlobeBackPicture)) {
    BITMAP info;
    GetObjectA(back, sizeof info, &info);
    pictureWidth = info.bmWidth;
    DrawBitmap(dc, back, 1, 7);
    DeleteGdiObject(back);
  }
  CityClockEntry& main = g_area.clocks[kMainClock];
  // The main clock's right edge is settled here and not in OnSize, as it depends on the picture's
  // width. With a picture 400 wide and two thirds at 332, it is the smaller of 402 and 330, so
  // 330.
  main.right = std::min(pictureWidth + 2, twoThirds + 3 - 5);
  RECT bar = {1, 1, std::min(pictureWidth, twoThirds + 3) + 1, 18};
  FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Painted after the picture and the bar, so it covers whatever of them reaches past this left
  // edge in the top 80 rows.
  RECT white = {twoThirds - 4, 0, client.right, 80};
  FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawSunkenFrame(dc, {0, 0, client.right - 1, client.bottom - 1});
  PaintMainClock(dc, main, g_area.large, g_area.small);
  for (int i = 1; i < kClockCityCount; ++i) {
    PaintSideClock(dc, g_area.clocks[i], g_area.pressedSlot == i);
  }
  EndPaint(window, &paint);
}

// The small button of a clock: (left - 18, bottom - 30, left, bottom - 18) of the main clock,
// the top left 17 x 15 of a side clock.
RECT HotSpot(int slot) {
  // Both the hit test and the redraw of a pressed button use this rectangle. For a main clock with
  // left 100 and bottom 80 it is (82, 50, 100, 62).
  const CityClockEntry& c = g_area.clocks[slot];
  if (slot == kMainClock) return {c.left - 18, c.bottom - 30, c.left, c.bottom - 18};
  return {c.left, c.top, c.left + 17, c.top + 15};
}

int SlotAt(POINT point) {
  for (int slot = 0; slot < kClockCityCount; ++slot) {
    const CityClockEntry& c = g_area.clocks[slot];
    // A side clock without width is passed over, since its fixed 17 x 15 button would otherwise
    // still catch clicks. The main clock is always tested.
    if (slot > 0 && c.right <= c.left) continue;
    RECT spot = HotSpot(slot);
    if (PtInRect(&spot, point)) return slot;
  }
  return -1;
}

// The city menu of a clock: "Go to Web..." names the city's web address, or is greyed when the
// city has none that can be opened.
void ShowClockMenu(HWND window, int slot) {
  g_area.clickedSlot = slot;
  HMENU resource = LoadMenuA(GetModuleHandleA(nullptr), kCityMenu);
  if (!resource) return;
  HMENU menu = GetSubMenu(resource, 0);
  const CityRecord* city = GetCity(g_area.clocks[slot].city);
  // Cleared first, so that an address from a clock opened earlier cannot linger when this city has
  // none.
  g_area.webAddress[0] = '\0';
  if (city && FindCityWebAddress(*city, g_area.webAddress, sizeof g_area.webAddress)) {
    // The item keeps its identifier and only its text changes, so OnCommand handles it as before.
    ModifyMenuA(menu, IDM_CITY_WEB, MF_BYCOMMAND | MF_STRING, IDM_CITY_WEB, g_area.webAddress);
  } else {
    EnableMenuItem(menu, IDM_CITY_WEB, MF_BYCOMMAND | MF_GRAYED);
  }
  const CityClockEntry& c = g_area.clocks[slot];
  POINT at = slot == kMainClock ? POINT{c.left - 14, c.bottom - 18} : POINT{c.left, c.top + 15};
  ClientToScreen(window, &at);
  RECT spot = HotSpot(slot);
  if (slot != kMainClock) {
    // UpdateWindow makes OnPaint run now, so the button looks pressed before the menu appears and
    // TrackPopupMenu takes over until it closes.
    g_area.pressedSlot = slot;
    InvalidateRect(window, &spot, FALSE);
    UpdateWindow(window);
  }
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, window, nullptr);
  // The menu is closed, so the button is drawn released again; for the main clock this just
  // repaints its spot.
  g_area.pressedSlot = -1;
  InvalidateRect(window, &spot, FALSE);
  // Destroying the loaded menu destroys its submenu too, so that one needs no call of its own.
  DestroyMenu(resource);
}

void Repaint(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  // The view paints itself in its own WM_PAINT, so it is invalidated separately, and without
  // erasing because it ignores erase requests.
  if (g_area.view) InvalidateRect(g_area.view, nullptr, FALSE);
}

// "Time difference": the distance dialog between two cities of its own choosing, with the
// globe standing still meanwhile.
void ShowTimeDifference(HWND window) {
  // The previous value is put back after the dialog, so a globe that was already standing still
  // does not start turning.
  int animate = GetGlobeAnimate();
  SetGlobeAnimate(0);
  GlobeMeasuring& m = GetGlobeMeasuring();
  m.pressCity = kPressCityFromDialog;
  m.mouseCity = 0;
  // The dialog runs with the measuring set to both points; the state is reset before the repaint
  // so that the globe is drawn without a measurement.
  m.state = kMeasuringBothPoints;
  int width, height;
  GetGlobeMapSize(&width, &height);
  ShowDistanceDialog(window, width, height);
  m.state = kMeasuringNone;
  SetGlobeAnimate(animate);
  Repaint(window);
}

void EditCities(HWND window) {
  ShowCitySelectDialog(GetAncestor(window, GA_ROOT));
  int cities[kClockCityCount];
  for (int i = 0; i < kClockCityCount; ++i) cities[i] = g_area.clocks[i].city;
  // Editing may have changed the number of cities, so the clocks' indexes are checked again before
  // RefreshCityClocks looks up times with them.
  ValidateClockCities(cities, GetCityCount());
  for (int i = 0; i < kClockCityCount; ++i) g_area.clocks[i].city = cities[i];
  RefreshCityClocks();
  Repaint(window);
}

void ChooseCitiesOnGlobe(HWND window) {
  if (ShowCityShowDialog(window) == IDOK) {
    CityRecord* main = GetCity(g_area.clocks[kMainClock].city);
    // The main city has to stay on the globe: if the user unticked it, it is switched back on and
    // a message says so. Cancelling the dialog skips this check.
    if (main && !main->shown) {
      main->shown = 1;
      char name[64];
      CopyShortCityName(GetCityField(main->name).c_str(), name, sizeof name);
      std::string format = LoadTextString(IDS_GLOBE_MAIN_CITY_SHOWN);
      char text[512];
      std::snprintf(text, sizeof text, format.c_str(), name);
      std::string title = LoadTextString(IDS_GLOBE_CITIES_ON_GLOBE);
      MessageBoxA(window, text, title.c_str(), MB_OK | MB_ICONINFORMATION);
    }
  }
  Repaint(window);
}

// "Select a Different City...": the clicked clock takes the chosen city; a new main city is
// also shown on the globe and brought to its front.
void SelectClockCity(HWND window) {
  int slot = g_area.clickedSlot;
  int city = PickCity(g_area.clocks[slot].city, window);
  // A negative result means that no city was picked, and the clock keeps its old one.
  if (city < 0) return;
  g_area.clocks[slot].city = city;
  RefreshCityClocks();
  if (slot == kMainClock) {
    // Marked as shown before the view is told to bring it forward, so the mark is already on when
    // the globe is painted at the end of that move.
    if (CityRecord* record = GetCity(city)) record->shown = 1;
    ResetGlobeSectionAnimate();
    ResetGlobePanelSpeed();
    if (g_area.view) {
      SendMessageA(g_area.view, WM_COMMAND, kGlobeNoCommand, 0);
      // SendMessage returns only when the view has finished both fades and the turn, so the
      // repaint below comes after them.
      SendMessageA(g_area.view, WM_COMMAND, kGlobeBringCityCommand, city);
    }
  }
  Repaint(window);
}

void OnCommand(HWND window, int id) {
  // The city of the clock whose menu was opened last. It matters only to the menu commands; the
  // four buttons arrive through the same message and ignore it.
  int clicked = g_area.clocks[g_area.clickedSlot].city;
  switch (id) {
    case IDC_GLOBE_TIME_DIFFERENCE:
      ShowTimeDifference(window);
      break;
    case IDC_GLOBE_EDIT_CITIES:
      EditCities(window);
      break;
    case IDC_GLOBE_CITIES_ON_GLOBE:
      ChooseCitiesOnGlobe(window);
      break;
    case IDC_GLOBE_URL_OF_CITIES:
      ShowUrlDialog(window);
      break;
    case IDM_CITY_SELECT:
      SelectClockCity(window);
      break;
    case IDM_CITY_MODIFY:
      if (ShowCityEditDialog(clicked, window) == IDOK) {
        RefreshCityClocks();
        Repaint(window);
      }
      break;
    case IDM_CITY_FACTS:
      ShowCityInfoDialog(clicked, window);
      break;
    case IDM_CITY_WEB:
      // ShowClockMenu filled this when the menu opened, and greyed the item if there was no
      // address to open.
      OpenWebAddress(g_area.webAddress);
      break;
  }
}

LRESULT CALLBACK GlobeWorkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_SIZE:
      OnSize(window, LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_DRAWITEM:
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_LBUTTONDOWN: {
      // The halves are cast to short because client coordinates are signed.
      POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      int slot = SlotAt(point);
      if (slot >= 0) ShowClockMenu(window, slot);
      break;
    }
    case WM_RBUTTONUP:
      ShowCityMenu(window);
      return 0;
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam));
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateGlobeWorkChild(HWND parent) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = GlobeWorkProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kGlobeWorkClass;
  RegisterClassA(&windowClass);
  // WS_CLIPCHILDREN keeps OnPaint from drawing over the view and the buttons.
  return CreateWindowA(kGlobeWorkClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                       parent, nullptr, windowClass.hInstance, nullptr);
}

HWND GetGlobeWorkArea() {
  return g_area.window;
}

void RefreshCityClocks() {
  // Without cities there are no local times to look up, so the clocks keep what they hold.
  if (!g_area.window || GetCityCount() == 0) return;
  for (CityClockEntry& clock : g_area.clocks) {
    SystemDateTime local = GetCityLocalTime(clock.city);
    clock.hour = local.hour;
    clock.minute = local.minute;
    clock.month = local.month;
    clock.year = local.year;
    clock.day = local.day;
  }
  RECT client;
  GetClientRect(g_area.window, &client);
  // Only the clocks' areas are invalidated, so the rest of the window need not be redrawn on each
  // refresh. At a client width of 500 this strip starts at 332.
  RECT right = {client.right / 3 * 2, client.top, client.right, client.bottom};
  InvalidateRect(g_area.window, &right, FALSE);
  const CityClockEntry& main = g_area.clocks[kMainClock];
  RECT mainBox = {main.left, main.top + 18, main.right, main.bottom};
  InvalidateRect(g_area.window, &mainBox, FALSE);
}

// The slot must be from 0 to kClockCityCount - 1, as it is not checked. The reference points into
// g_area, so its contents change with the next refresh.
const CityClockEntry& GetCityClock(int slot) {
  return g_area.clocks[slot];
}

// Draws straight onto the window outside WM_PAINT, so a repaint of the strip loses the text until
// it is set again. Null text just clears the strip.
void ShowGlobeStatus(const char* text) {
  if (!g_area.window) return;
  RECT client;
  GetClientRect(g_area.window, &client);
  // The strip is 23 pixels high and ends at 90, where the globe view begins.
  RECT box = {10, client.top + 67, client.right / 3 * 2, client.top + 90};
  HDC dc = GetDC(g_area.window);
  FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (text) {
    HGDIOBJ old = SelectObject(dc, SmallDialogFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, text, -1, &box, DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
  }
  ReleaseDC(g_area.window, dc);
}
