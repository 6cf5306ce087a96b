// The contact history pane: a band with the caption "History" and six small buttons over an
// owner-drawn list of the shown contact's entries. The buttons are drawn and hit-tested by the
// pane itself: as child windows they cost Wine about 2 ms each to make and as much to paint,
// a fifth of the address window's opening.
#include "address/ui/history_pane.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "address/contact_history.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/drawn_button_press.h"
#include "address/ui/drawn_buttons_access.h"
#include "address/ui/history_dialogs.h"
#include "address/ui/history_entry_commands.h"
#include "address/ui/history_pane_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"

namespace {

// Shows the history of the selected contact in a child window that draws its own buttons above an
// owner-drawn list box. Its state is in g_pane, which is reset on creation and destruction, so one
// pane exists at a time. ShowAddressHistory follows the address view: it sets the shown contact,
// switches the buttons, has the list reloaded and picks the palette. HistoryProc turns mouse,
// space bar and accessibility input into WM_COMMAND messages, which HandleHistoryCommand carries
// out. Painting reads the same state through PaintBand for the band and DrawRow for the entries.
constexpr char kPaneClass[] = "HistoryProcClass";
// The list box begins right below the band, so its height is the pane's height less this value.
constexpr int kBandHeight = 20;
// The last of the eight palettes; contacts and tabs choose among 0 to 6.
constexpr int kMonochrome = 7;

// Thirteen colour kinds of eight palettes (see HistoryColor).
constexpr COLORREF kPalette[13][8] = {
    {0xC0C8F6, 0xA4FF95, 0x51D8FF, 0xFFBEB7, 0xFFFF80, 0xFAC0F8, 0xC8C8C8, 0xFFFFFF},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0xC0C8F6, 0xA4FF95, 0x51D8FF, 0xFFBEB7, 0xFFFF80, 0xFAC0F8, 0xC8C8C8, 0xFFFFFF},
    {0xD2D7F8, 0xCDFFC5, 0xADEDFF, 0xFFD4CF, 0xFEFFC1, 0xFDDBFA, 0xE5E5E5, 0xE6E6E6},
    {0x9CA6E4, 0x81D573, 0x00AFE2, 0xF79C93, 0xD4D701, 0xF793EF, 0xA1A1A1, 0x000000},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0x9CA6E4, 0x81D573, 0x00AFE2, 0xF79C93, 0xD4D701, 0xF793EF, 0xA1A1A1, 0xC8C8C8},
    {0xEEDDD2, 0xECFFE7, 0xE3FFFF, 0xFFF0F0, 0xFFFFEB, 0xFFF1FE, 0xF3F3F3, 0xFFFFFF},
    {0xFFFFFF, 0xECFFE7, 0xE3FFFF, 0xFFF0F0, 0xFFFFEB, 0xFFF1FE, 0xF3F3F3, 0xFFFFFF},
    {0xEBEBFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xF5FFEB, 0xFFFFFF, 0xFFFFFF},
    {0xC0C0FF, 0xFFC0C0, 0xC0C0FF, 0xD2D2FF, 0xE7E8B6, 0xEEB0E9, 0xC8C8C8, 0xC8C8C8},
    {0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xD2D2FF, 0xE7E8B6, 0xEEB0E9, 0xC8C8C8, 0xC8C8C8},
    {0xFF4040, 0xFF4040, 0xFF4040, 0xFF4040, 0x000000, 0xFF4040, 0x000000, 0x000000}};

// Counted from 1 in the order of the rows in kPalette: HistoryColor subtracts 1, so kCaption (2)
// reads row 1 and kRowText (13) reads row 12. A new kind needs a row at the same position and a
// wider range check there.
enum ColorKind {
  kBand = 1,
  kCaption,
  kButtonFace,
  kLightEdge,
  kDarkEdge,
  kButtonText,
  kDisabledText,
  kListBackground,
  kOddRow,
  kEvenRow,
  kRowLine,
  kColumnLine,
  kRowText
};

// Positions are in pixels of the pane's client area.
struct ButtonPlace {
  int id;
  int x;
  int width;
  int textId;  // 0: the report picture
};
// The position in this array is the button index used for drawing, hit testing, the enabled flags
// and accessibility. Neighbours are 2 pixels apart: the first ends at 72 + 50 = 122 and the next
// starts at 124.
constexpr ButtonPlace kButtons[] = {{IDC_HISTORY_NEW, 72, 50, IDS_HISTORY_BUTTON_FIRST},
                                    {IDC_HISTORY_EDIT, 124, 50, IDS_HISTORY_BUTTON_FIRST + 1},
                                    {IDC_HISTORY_DELETE, 176, 50, IDS_HISTORY_BUTTON_FIRST + 2},
                                    {IDC_HISTORY_SEARCH, 228, 50, IDS_HISTORY_BUTTON_FIRST + 3},
                                    {IDC_HISTORY_SORT, 280, 50, IDS_HISTORY_BUTTON_FIRST + 4},
                                    {IDC_HISTORY_REPORT, 332, 20, 0}};
// With a height of 14 the buttons cover rows 3 to 16 of the 20 pixel band.
constexpr int kButtonTop = 3;
constexpr int kButtonHeight = 14;

constexpr int kButtonCount = sizeof kButtons / sizeof kButtons[0];
constexpr int kNoButton = DrawnButtonPress::kNone;

// Declared ahead because the Pane structure hands it to its DrawnButtonPress.
void RepaintButton(HWND window, int index);

struct Pane {
  HWND window = nullptr;
  HWND list = nullptr;
  // Indexed like kButtons; off until a contact is shown.
  bool enabled[kButtonCount] = {};
  // The space bar presses the button clicked last while the pane has the focus.
  DrawnButtonPress press{RepaintButton};
  // No palette chosen yet. PaletteInUse then uses 0, and the first real choice counts as a change
  // and redraws the pane.
  int palette = -1;
  // Nonzero overrides palette.
  int monochrome = 0;
  // Makes the next ShowAddressHistory load again even if the contact is the same.
  bool reload = false;
  bool actionPending = false;  // a "History Record" for a contact action runs
  // Owned by the pane. It has to outlive the message that returns it, so it is freed when replaced
  // or when the pane is destroyed.
  HBRUSH listBrush = nullptr;
};
Pane g_pane;

// Monochrome wins over the chosen palette. A value outside 0 to 6 falls back to palette 0, so a
// group or tab number of 9 still gives valid colours.
int PaletteInUse() {
  if (g_pane.monochrome) return kMonochrome;
  return g_pane.palette >= 0 && g_pane.palette < kMonochrome ? g_pane.palette : 0;
}

COLORREF Colour(int kind) {
  return HistoryColor(kind, PaletteInUse());
}

int ButtonIndex(int id) {
  for (int i = 0; i < kButtonCount; ++i)
    if (kButtons[i].id == id) return i;
  return kNoButton;
}

// Right and bottom are exclusive: index 1 gives 124 to 174 across and 3 to 17 down.
RECT ButtonRect(int index) {
  const ButtonPlace& b = kButtons[index];
  return RECT{b.x, kButtonTop, b.x + b.width, kButtonTop + kButtonHeight};
}

// Answers kNoButton for a point in a gap, such as x = 122 between the first two buttons, or
// outside the button rows.
int ButtonAt(int x, int y) {
  const POINT at = {x, y};
  for (int i = 0; i < kButtonCount; ++i) {
    const RECT r = ButtonRect(i);
    if (PtInRect(&r, at)) return i;
  }
  return kNoButton;
}

void RepaintButton(HWND window, int index) {
  // There is no window before creation and after destruction, while the button state can still be
  // changed.
  if (!window) return;
  const RECT r = ButtonRect(index);
  // No background erase is needed, since DrawButton fills the whole rectangle itself.
  InvalidateRect(window, &r, FALSE);
}

void EnableButton(int id, bool on) {
  const int index = ButtonIndex(id);
  // An unchanged state ends here, which saves a repaint.
  if (index == kNoButton || g_pane.enabled[index] == on) return;
  g_pane.enabled[index] = on;
  // A button disabled while held down is released, so it does not look pressed when it is enabled
  // again.
  if (!on && g_pane.press.Pressed() == index) g_pane.press.SetPressed(g_pane.window, kNoButton);
  RepaintButton(g_pane.window, index);
}

// A click sends the pane the command a button control would have sent it.
void ClickButton(int index) {
  // Sent and not posted: the call returns when the command is finished, including a dialog it
  // opened.
  SendMessageA(g_pane.window, WM_COMMAND, MAKEWPARAM(kButtons[index].id, BN_CLICKED), 0);
}

// The mouse as a button control takes it: down presses and captures, leaving the button raises
// it again, up over it clicks. A click leaves the focus with that button.
void OnButtonMouseDown(int x, int y) {
  const int index = ButtonAt(x, y);
  // A disabled button takes neither the press nor the capture.
  if (index == kNoButton || !g_pane.enabled[index]) return;
  g_pane.press.MouseDown(g_pane.window, index);
}

void OnButtonMouseUp(int x, int y) {
  const int index = g_pane.press.MouseUp(g_pane.window, ButtonAt(x, y));
  // Checked again here because the button may have been disabled while the mouse was down.
  if (index != kNoButton && g_pane.enabled[index]) ClickButton(index);
}

// What accessibility clients see of the buttons: what they saw of the controls.
const DrawnButtons kAccessibleButtons = {
    kButtonCount,
    [](int index) { return kButtons[index].textId ? LoadTextString(kButtons[index].textId) : ""; },
    ButtonRect,
    [](int index) { return g_pane.enabled[index]; },
    [](int index) { return g_pane.press.Pressed() == index; },
    [](HWND window, int index) {
      // Posted, so the accessibility client's call returns without waiting for a dialog the
      // command may open.
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(kButtons[index].id, BN_CLICKED), 0);
    }};

void OnButtonKey(WPARAM key, bool down) {
  const int index = g_pane.press.Focused();
  // The space bar acts on the button that has the focus, if it is enabled, and is ignored while
  // the mouse is holding one.
  if (key != VK_SPACE || index == kNoButton || !g_pane.enabled[index] ||
      g_pane.press.Tracked() != kNoButton)
    return;
  if (g_pane.press.SpaceBar(g_pane.window, down) != kNoButton) ClickButton(index);
}

// The report button's picture in the colours of the palette in use, made once per palette and
// state for the process: its recolouring costs Wine about a millisecond at every paint.
HBITMAP ReportPicture(bool disabled) {
  // Room for 8 palettes in 2 states, at most 16 pictures, kept until the process ends. Callers
  // must not delete what they get.
  static HBITMAP made[kMonochrome + 1][2] = {};
  // A reference to the table entry, so the assignment below fills the cache. A failed load leaves
  // it null and is tried again at the next paint.
  HBITMAP& picture = made[PaletteInUse()][disabled ? 1 : 0];
  if (picture) return picture;
  picture = LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_HISTORY_REPORT));
  if (!picture) return nullptr;
  ReplaceBitmapColor(picture, kPictureKeyColor, static_cast<ColorValue>(Colour(kButtonFace)));
  // The disabled look recolours the black and white parts of the picture.
  if (disabled) {
    ReplaceBitmapColor(picture, MakeColor(0, 0, 0), static_cast<ColorValue>(Colour(kDisabledText)));
    ReplaceBitmapColor(picture, MakeColor(255, 255, 255),
                       static_cast<ColorValue>(Colour(kLightEdge)));
  }
  return picture;
}

void DrawButton(HDC dc, int index) {
  RECT r = ButtonRect(index);
  // The matching RestoreDC puts back the clip region, font, text colour and background mode, so
  // the code between need not do so.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  const bool pressed = g_pane.press.Pressed() == index;
  const bool disabled = !g_pane.enabled[index];
  HBRUSH face = CreateSolidBrush(Colour(kButtonFace));
  FillRect(dc, &r, face);
  DeleteObject(face);
  // A disabled button is not drawn sunken, even if it is the pressed one.
  const bool sunken = pressed && !disabled;
  // The old pen is selected again before the new one is deleted, because a pen must not be deleted
  // while it is in a device context. LineTo leaves out its end point, which is why some lines
  // below run to r.bottom or r.right.
  auto line = [dc](COLORREF colour, int x0, int y0, int x1, int y1) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
  };
  // Exchanging the light and dark edges is what makes the button look raised or pressed in.
  const COLORREF topLeft = Colour(sunken ? kDarkEdge : kLightEdge);
  const COLORREF bottomRight = Colour(sunken ? kLightEdge : kDarkEdge);
  line(topLeft, r.left, r.bottom - 1, r.left, r.top);
  line(topLeft, r.left, r.top, r.right, r.top);
  line(bottomRight, r.left, r.bottom - 1, r.right, r.bottom - 1);
  line(bottomRight, r.right - 1, r.top, r.right - 1, r.bottom);
  const int shiftX = sunken ? 2 : 0, shiftY = sunken ? 1 : 0;
  if (kButtons[index].textId == 0) {
    HBITMAP picture = ReportPicture(disabled);
    if (picture)
      DrawBitmap(dc, picture, r.left + 4 + (sunken ? 1 : 0), r.top + 1 + (sunken ? 1 : 0));
  } else {
    const std::string text = LoadTextString(kButtons[index].textId);
    // Moves the caption by 2 and 1 pixels when pressed. The clip region set above stays where it
    // was, so text pushed over the edge is cut off.
    OffsetRect(&r, shiftX, shiftY);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(disabled ? kDisabledText : kButtonText));
    SelectObject(dc, Shell().fonts.small9Bold);
    DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  RestoreDC(dc, saved);
}

int TextWidth(HDC dc, const char* text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  return size.cx;
}

// The text starts 5 pixels inside the cell and is shortened with an ellipsis if it does not fit.
// The dividing line takes the cell's last pixel column.
void DrawCell(HDC dc, const char* text, int left, int right, const RECT& row) {
  RECT cell = {left + 5, row.top + 1, right, row.bottom};
  DrawTextA(dc, text, -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  HPEN pen = CreatePen(PS_SOLID, 1, Colour(kColumnLine));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, right - 1, row.top, nullptr);
  LineTo(dc, right - 1, row.bottom);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawRow(const DRAWITEMSTRUCT* draw) {
  int count = 0;
  HistoryRecord* records = GetLoadedHistory(&count);
  // The item id is -1 when the list box asks for an empty list to be drawn; an index past the
  // loaded entries is skipped too.
  if (!records || draw->itemID == static_cast<UINT>(-1) || static_cast<int>(draw->itemID) >= count)
    return;
  const HistoryRecord& e = records[draw->itemID];
  HDC dc = draw->hDC;
  RECT row = draw->rcItem;
  const COLORREF rowColour = Colour(draw->itemID % 2 == 0 ? kEvenRow : kOddRow);
  HBRUSH brush = CreateSolidBrush(rowColour);
  FillRect(dc, &row, brush);
  DeleteObject(brush);
  HPEN pen = CreatePen(PS_SOLID, 1, Colour(kRowLine));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, row.left, row.bottom - 1, nullptr);
  LineTo(dc, row.right, row.bottom - 1);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Colour(kRowText));
  // Column widths come from sample strings measured in the row font, so they follow the font size.
  // The font must already be selected at this point.
  const int w1 = TextWidth(dc, "XXxXXxXXXXX"), w2 = TextWidth(dc, "XXxXXxXXX");
  const int w3 = TextWidth(dc, "XXXXXXXXXXXXXXXX"), w4 = TextWidth(dc, "XX");
  char date[32], time[32];
  // Month, day and year without leading zeros, as in 3/7/2024.
  std::snprintf(date, sizeof date, "%d/%d/%d", static_cast<int>(e.month), static_cast<int>(e.day),
                static_cast<int>(e.year));
  FormatClockTime(time, sizeof time, e.hour, e.minute, e.halfOfDay);
  const int l = row.left;
  DrawCell(dc, date, l, l + w1, row);
  DrawCell(dc, time, l + w1, l + w1 + w2, row);
  // Type and details may fill their arrays without a terminating zero, so they are copied with a
  // bounded length.
  std::string type(e.type, strnlen(e.type, sizeof e.type));
  std::string details(e.details, strnlen(e.details, sizeof e.details));
  DrawCell(dc, type.c_str(), l + w1 + w2, l + w1 + w2 + w3, row);
  // Details take the width left between the type column and the narrow attachment column at the
  // right edge.
  DrawCell(dc, details.c_str(), l + w1 + w2 + w3, row.right - w4, row);
  if (e.attachment[0]) {
    HBITMAP mark =
        LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_HISTORY_ATTACHMENT));
    if (mark) {
      // The mark's background takes the colour of this row, which differs between odd and even
      // rows. The picture is therefore loaded for the row and deleted after drawing.
      ReplaceBitmapColor(mark, kPictureKeyColor, static_cast<ColorValue>(rowColour));
      DrawBitmap(dc, mark, row.right - w4 + 3, row.top + 3);
      DeleteObject(mark);
    }
  }
  // The selection is shown by a black frame; the row keeps its colours.
  if (draw->itemState & ODS_SELECTED)
    FrameRect(dc, &row, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, oldFont);
}

void PaintBand(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  RECT band = {0, 0, client.right, kBandHeight};
  HBRUSH brush = CreateSolidBrush(Colour(kBand));
  FillRect(dc, &band, brush);
  DeleteObject(brush);
  if (g_pane.monochrome) {
    // Without colours a line at y = 19, the last row of the band, separates it from the list.
    MoveToEx(dc, 0, kBandHeight - 1, nullptr);
    LineTo(dc, client.right, kBandHeight - 1);
  }
  const std::string caption = LoadTextString(IDS_HISTORY_CAPTION);
  // The caption may use the space from 5 to 70, 2 pixels short of the first button, and is
  // shortened beyond that.
  RECT text = {5, 0, kButtons[0].x - 2, kBandHeight};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Colour(kCaption));
  HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11Bold);
  DrawTextA(dc, caption.c_str(), -1, &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old);
  for (int i = 0; i < kButtonCount; ++i) {
    RECT button = ButtonRect(i), shown;
    // Buttons outside the area to be painted are skipped, so a change to one button redraws that
    // one.
    if (IntersectRect(&shown, &button, &paint.rcPaint)) DrawButton(dc, i);
  }
  EndPaint(window, &paint);
}

void CreateChildren(HWND window) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  // Created without a size; WM_SIZE gives it one. LBS_NOTIFY is needed for the selection and
  // double click messages. LBS_HASSTRINGS is absent, so the items hold numbers instead of text.
  g_pane.list = CreateWindowExA(
      0, "LISTBOX", "",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT,
      0, kBandHeight, 0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_HISTORY_LIST)),
      instance, nullptr);
}

LRESULT CALLBACK HistoryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Set before the list box is created, because that creation already sends messages such as
      // WM_MEASUREITEM to this window.
      g_pane.window = window;
      CreateChildren(window);
      return 0;
    case WM_SIZE:
      // The height is held at 0 or more: a pane 12 pixels high would otherwise give the list -8.
      MoveWindow(g_pane.list, 0, kBandHeight, LOWORD(lParam),
                 std::max(0, static_cast<int>(HIWORD(lParam)) - kBandHeight), TRUE);
      return 0;
    case WM_PAINT:
      PaintBand(window);
      return 0;
    // Gives the fixed row height, the font's line height plus 4 pixels. A list box with fixed rows
    // asks for it while it is being created.
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      HDC dc = GetDC(window);
      HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11);
      TEXTMETRICA metrics{};
      GetTextMetricsA(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(window, dc);
      measure->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 4);
      return TRUE;
    }
    case WM_DRAWITEM:
      DrawRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonMouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_MOUSEMOVE:
      g_pane.press.MouseMove(window, ButtonAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_LBUTTONUP:
      OnButtonMouseUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // Capture that goes to another window ends the press without a click.
      if (reinterpret_cast<HWND>(lParam) != window) g_pane.press.Cancel(window);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      OnButtonKey(wParam, message == WM_KEYDOWN);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus raises a button held by the space bar. One held by the mouse is left to
      // WM_CAPTURECHANGED.
      if (g_pane.press.Tracked() == kNoButton) g_pane.press.SetPressed(window, kNoButton);
      return 0;
    case WM_GETOBJECT:
      // A zero answer means the request was not handled here and goes on to DefWindowProcA.
      if (LRESULT object = AnswerDrawnButtonsObject(window, wParam, lParam, &kAccessibleButtons))
        return object;
      break;
    case WM_CTLCOLORLISTBOX: {
      // Made anew each time because the palette may have changed since the last request; the
      // previous brush is freed first.
      if (g_pane.listBrush) DeleteObject(g_pane.listBrush);
      g_pane.listBrush = CreateSolidBrush(Colour(kListBackground));
      return reinterpret_cast<LRESULT>(g_pane.listBrush);
    }
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == g_pane.list)
        ShowHistoryContextMenu(
            POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case WM_COMMAND:
      return HandleHistoryCommand(wParam);
    case WM_DESTROY:
      if (g_pane.listBrush) DeleteObject(g_pane.listBrush);
      // Clears the window handles too, so GetHistoryPaneWindow and GetHistoryListWindow answer
      // null from here on.
      g_pane = Pane{};
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

COLORREF HistoryColor(int kind, int palette) {
  // Valid kinds are 1 to 13 and valid palettes 0 to 7; anything else gives white. HistoryColor(3,
  // 1) reads kPalette[2][1], which is 0xA4FF95, a COLORREF with blue in the highest of its three
  // bytes.
  if (kind < 1 || kind > 13 || palette < 0 || palette > 7) return RGB(255, 255, 255);
  return kPalette[kind - 1][palette];
}

HWND CreateHistoryPane(HWND window) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  static bool registered = false;
  // The class is registered once per process; a failed attempt is repeated at the next creation.
  if (!registered) {
    WNDCLASSA wc = {};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = HistoryProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kPaneClass;
    registered = RegisterClassA(&wc) != 0;
  }
  // A new pane forgets the contact shown before. Made empty with its buttons off, it already
  // shows no contact: the first call loads only for a selected one.
  SetShownHistoryAddress(-1);
  SetHistoryCompactProgress(ShowHistoryCompactProgress);
  // Must come before CreateWindowExA, whose WM_CREATE stores the window and list handles in
  // g_pane.
  g_pane = Pane{};
  g_pane.monochrome = AddressView().colorOn ? 0 : 1;
  return CreateWindowExA(0, kPaneClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                         window, nullptr, instance, nullptr);
}

// Brings the pane in line with the address view and may be called often: the entries are loaded
// again just for another contact or after RequestHistoryReload, and the pane is redrawn for
// another palette.
void ShowAddressHistory() {
  if (!g_pane.window) return;
  const AddressViewState& v = AddressView();
  const std::int32_t id = v.recordSelected ? v.current.uniqueId : -1;
  // A selected contact colours the pane by its group, otherwise the current tab does.
  const int palette = v.recordSelected ? v.current.group : v.currentTab;
  if (id != GetShownHistoryAddress() || g_pane.reload) {
    g_pane.reload = false;
    // Set before the reload below, which reads the contact to load from here.
    SetShownHistoryAddress(id);
    ShowWaitCursor();
    // All buttons go off first. With a contact, the four that need no selected entry come back on;
    // Edit and Delete follow the list's selection.
    for (const ButtonPlace& b : kButtons) EnableButton(b.id, false);
    if (id >= 0) {
      for (int b : {IDC_HISTORY_NEW, IDC_HISTORY_SORT, IDC_HISTORY_SEARCH, IDC_HISTORY_REPORT})
        EnableButton(b, true);
    }
    // Also runs without a contact, where it just empties the list.
    ReloadHistoryEntries(-1);
    RestoreCursor();
  }
  if (palette != g_pane.palette) {
    g_pane.palette = palette;
    // Includes the children, since the list rows use the palette as well.
    RedrawWindow(g_pane.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

// The mode is kept in g_pane, and an existing pane is redrawn at once together with its list.
void SetHistoryColorMode(int colorOn) {
  g_pane.monochrome = colorOn ? 0 : 1;
  if (g_pane.window)
    RedrawWindow(g_pane.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HWND GetHistoryPaneWindow() {
  return g_pane.window;
}

HWND GetHistoryListWindow() {
  return g_pane.list;
}

// In the pane's client coordinates; an empty rectangle for an id that is not one of the buttons.
RECT GetHistoryButtonRect(int id) {
  const int index = ButtonIndex(id);
  return index == kNoButton ? RECT{} : ButtonRect(index);
}

// False as well when there is no pane or the id is unknown.
bool IsHistoryButtonEnabled(int id) {
  const int index = ButtonIndex(id);
  return g_pane.window && index != kNoButton && g_pane.enabled[index];
}

// Loads nothing itself: the flag takes effect at the next ShowAddressHistory, which clears it.
void RequestHistoryReload() {
  g_pane.reload = true;
}

bool IsHistoryActionPending() {
  return g_pane.actionPending;
}

// These two act on a selected entry, so whoever changes the list's selection in code has to call
// this; LB_SETCURSEL sends no notification.
void EnableHistoryRecordButtons(bool on) {
  EnableButton(IDC_HISTORY_EDIT, on);
  EnableButton(IDC_HISTORY_DELETE, on);
}

// Destroying the pane also resets this flag to false.
void SetHistoryActionPending(bool pending) {
  g_pane.actionPending = pending;
}
