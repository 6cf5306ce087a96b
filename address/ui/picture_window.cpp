/*
 * Runs a small modeless window that shows a contact's picture, or a text in its place. Calls meet
 * in g_picture: the public functions fill in its picture, caption and message, set the buttons,
 * move the window and invalidate it, and the two window procedures later paint from that state.
 * The window has to be opened first; while it is closed its handle is null and the show, repaint
 * and close calls have no effect. The buttons come in as WM_COMMAND and go through the same public
 * functions.
 */
#include "address/ui/picture_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/picture_file.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr char kAreaClass[] = "PictClass";
constexpr int kExtraHeight = 26;
constexpr int kFileNameLimit = 128;
constexpr int kCornerButtonWidth = 25;
constexpr int kCornerButtonHeight = 19;

// With kPicture both buttons work, with kMessage only choosing does, and with kHint neither.
enum class ButtonState { kPicture, kMessage, kHint };

struct PictureWindowState {
  HWND window = nullptr;
  PictureFile picture;
  char file[MAX_PATH] = {};
  // While this is not empty, the area paints it instead of the picture and the caption band stays
  // black.
  char message[256] = {};
  char caption[80] = {};
  // Only its width and height are read later; MoveToDefault takes the place from the pane anew, as
  // the pane may have moved.
  RECT defaultRect = {};
  bool closing = false;
};
PictureWindowState g_picture;

// The detail pane's screen rectangle and the width of a vertical scroll bar.
RECT PaneRect() {
  RECT pane = {0, 0, 0, 0};
  if (AddressView().pane) GetWindowRect(AddressView().pane, &pane);
  return pane;
}

// Takes the right edge, so a wider window grows to the left: right 980 and width 210 put the left
// edge at 770. The window is not activated, which leaves the keyboard focus where it is.
void PlaceAt(int right, int top, int width, int height) {
  SetWindowPos(g_picture.window, HWND_TOP, right - width, top, width, height, SWP_NOACTIVATE);
}

void MoveToDefault() {
  const RECT& d = g_picture.defaultRect;
  const RECT pane = PaneRect();
  PlaceAt(pane.right - GetSystemMetrics(SM_CXVSCROLL), pane.top + 1, d.right - d.left,
          d.bottom - d.top);
}

void SetButtons(ButtonState state) {
  EnableWindow(GetDlgItem(g_picture.window, IDC_PICTURE_CHOOSE), state != ButtonState::kHint);
  EnableWindow(GetDlgItem(g_picture.window, IDC_PICTURE_REMOVE), state == ButtonState::kPicture);
}

// Changes visibility only, so the enabled state set by SetButtons is still there when the buttons
// come back.
void ShowButtons(bool show) {
  for (int id : {IDCANCEL, IDC_PICTURE_CHOOSE, IDC_PICTURE_REMOVE}) {
    ShowWindow(GetDlgItem(g_picture.window, id), show ? SW_SHOW : SW_HIDE);
  }
}

void SetCaption(const char* caption) {
  if (caption) std::snprintf(g_picture.caption, sizeof g_picture.caption, "%s", caption);
}

// The area is a window with its own WM_PAINT, so it is invalidated along with its parent.
void Repaint() {
  InvalidateRect(g_picture.window, nullptr, TRUE);
  InvalidateRect(GetDlgItem(g_picture.window, IDC_PICTURE_AREA), nullptr, TRUE);
}

// The window fitted to the loaded picture, ending at the bottom of the desktop at the most.
void FitToPicture() {
  HDC dc = GetDC(g_picture.window);
  // The 10 and 50 are the margins Layout takes off again: a 200 by 150 picture asks for a 210 by
  // 200 window, whose area is 200 by 150 once more.
  const int width = g_picture.picture.GetPictureWidth(dc) + 10;
  int height = g_picture.picture.GetPictureHeight(dc) + 50;
  ReleaseDC(g_picture.window, dc);
  RECT desktop;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
  const RECT pane = PaneRect();
  height = std::min(height, static_cast<int>(desktop.bottom - pane.top));
  PlaceAt(pane.right - GetSystemMetrics(SM_CXVSCROLL) - 1, pane.top, width, height);
}

// In a client area 200 high the picture area covers 24 to 174 and the lower buttons start at 179,
// which leaves 5 pixels between them. A change to these margins belongs in FitToPicture too.
void Layout(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const int w = client.right, h = client.bottom;
  MoveWindow(GetDlgItem(window, IDC_PICTURE_CHOOSE), 5, h - 21, kCornerButtonWidth,
             kCornerButtonHeight, TRUE);
  MoveWindow(GetDlgItem(window, IDC_PICTURE_REMOVE), 30, h - 21, kCornerButtonWidth,
             kCornerButtonHeight, TRUE);
  MoveWindow(GetDlgItem(window, IDCANCEL), w - 25, 2, kCornerButtonWidth, kCornerButtonHeight,
             TRUE);
  MoveWindow(GetDlgItem(window, IDC_PICTURE_AREA), 5, 24, std::max(w - 10, 0), std::max(h - 50, 0),
             TRUE);
}

void PaintCaption(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (g_picture.message[0] == '\0') {
    // Stops 30 pixels before the right edge, clear of the close button in the last 25.
    RECT band = {7, 2, client.right - 30, 20};
    HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, g_picture.caption, -1, &band, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, old);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK PictureAreaProc(HWND area, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(area, &paint);
      RECT client;
      GetClientRect(area, &client);
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      if (g_picture.message[0] != '\0') {
        HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        DrawTextA(dc, g_picture.message, -1, &client, DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
      } else {
        g_picture.picture.DrawPicture(dc, &client, nullptr);
      }
      EndPaint(area, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      ReleaseCapture();
      SendMessageA(GetParent(area), WM_NCLBUTTONDOWN, HTCAPTION, 0);
      return 0;
  }
  return DefWindowProcA(area, message, wParam, lParam);
}

// Has to run before the dialog is created, as a dialog with a control of an unknown class fails to
// open. The flag follows the result, so a failed registration is tried again at the next opening.
void RegisterAreaClass(HINSTANCE instance) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc = {};
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = PictureAreaProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kAreaClass;
  registered = RegisterClassA(&wc) != 0;
}

// Disabled outranks pressed. The close button needs no disabled picture, as SetButtons leaves it
// alone; for an unknown control the result is null and DrawButton draws nothing.
const char* ButtonPicture(const DRAWITEMSTRUCT* draw) {
  const bool pressed = (draw->itemState & ODS_SELECTED) != 0;
  const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
  switch (draw->CtlID) {
    case IDCANCEL:
      return pressed ? IDB_PICTURE_CLOSE_DOWN : IDB_PICTURE_CLOSE_UP;
    case IDC_PICTURE_CHOOSE:
      return disabled  ? IDB_PICTURE_CHOOSE_DISABLED
             : pressed ? IDB_PICTURE_CHOOSE_DOWN
                       : IDB_PICTURE_CHOOSE_UP;
    case IDC_PICTURE_REMOVE:
      return disabled  ? IDB_PICTURE_REMOVE_DISABLED
             : pressed ? IDB_PICTURE_REMOVE_DOWN
                       : IDB_PICTURE_REMOVE_UP;
  }
  return nullptr;
}

void DrawButton(const DRAWITEMSTRUCT* draw) {
  const char* name = ButtonPicture(draw);
  HBITMAP picture = name ? LoadBitmapPicture(Shell().instance, name) : nullptr;
  if (!picture) return;
  HDC memory = CreateCompatibleDC(draw->hDC);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(draw->hDC, draw->rcItem.left, draw->rcItem.top, kCornerButtonWidth, kCornerButtonHeight,
         memory, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
}

// SetAddressPicture is called only after the file has loaded, so a cancelled choice or an
// unreadable file does not reach the contact. The buttons come back on every path.
void ChoosePicture() {
  g_picture.file[0] = '\0';
  ShowButtons(false);
  char path[MAX_PATH];
  if (ChoosePictureFile(Shell().frame, path) && ShowPictureFile(path, nullptr) == 1) {
    SetAddressPicture(path, 1);
    if (AddressView().window) InvalidateRect(AddressView().window, nullptr, FALSE);
  }
  ShowButtons(true);
}

void RemovePicture() {
  ShowButtons(false);
  if (AskYesNoById(g_picture.window, IDS_PICTURE_REMOVE_QUESTION)) {
    SetAddressPicture(nullptr, 0);
    // The temporary string lives to the end of this statement, which is enough because
    // ShowPictureMessage copies the text.
    ShowPictureMessage(LoadTextString(IDS_PICTURE_NONE).c_str(), nullptr);
  }
  ShowButtons(true);
}

INT_PTR CALLBACK PictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Set first: PlaceAt works on this handle, and CreateDialogParamA has not returned it yet.
      g_picture.window = window;
      g_picture.closing = false;
      RECT rect;
      GetWindowRect(window, &rect);
      const RECT pane = PaneRect();
      const int width = rect.right - rect.left, height = rect.bottom - rect.top + kExtraHeight;
      // With the pane's right edge at 1000 and a scroll bar 17 wide this gives 981, which leaves
      // the bar uncovered.
      const int right = pane.right - GetSystemMetrics(SM_CXVSCROLL) - 2;
      g_picture.defaultRect = {right - width, pane.top + 1, right, pane.top + 1 + height};
      PlaceAt(right, pane.top + 1, width, height);
      Layout(window);
      return TRUE;
    }
    case WM_SIZE:
      Layout(window);
      return TRUE;
    case WM_PAINT:
      PaintCaption(window);
      return TRUE;
    // PaintCaption fills the whole client area, so an erase before it would only flicker.
    case WM_ERASEBKGND:
      return TRUE;
    // There is no title bar to drag, so the click is reported as one on a caption and the system
    // moves the window. Capture is released first, or the move would not start. The picture area
    // does the same for its parent.
    case WM_LBUTTONDOWN:
      ReleaseCapture();
      SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
      return TRUE;
    case WM_DRAWITEM:
      DrawButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDCANCEL:
          DestroyWindow(window);
          return TRUE;
        case IDC_PICTURE_CHOOSE:
          ChoosePicture();
          return TRUE;
        case IDC_PICTURE_REMOVE:
          RemovePicture();
          return TRUE;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      return TRUE;
    // The close button and WM_CLOSE both end here. Clearing the handle turns later calls into
    // no-ops and lets OpenPictureWindow create a new window.
    case WM_DESTROY:
      g_picture.closing = true;
      g_picture.picture.ReleasePicture();
      g_picture.window = nullptr;
      Shell().modeless[kPictureDialog] = nullptr;
      AddressView().photoShown = 0;
      return TRUE;
  }
  (void)lParam;
  return FALSE;
}

}  // namespace

void OpenPictureWindow(HWND owner) {
  if (g_picture.window) return;
  HINSTANCE instance = Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
  RegisterAreaClass(instance);
  g_picture.message[0] = '\0';
  HWND window = CreateDialogParamA(instance, "dlg_Picture", owner, PictureWindowProc, 0);
  if (!window) return;
  Shell().modeless[kPictureDialog] = window;
  ShowWindow(window, SW_SHOWNOACTIVATE);
}

bool IsPictureWindowOpen() {
  return g_picture.window != nullptr;
}

int ShowPictureFile(const char* fileName, const char* caption) {
  if (!g_picture.window || !fileName) return -1;
  AddressRecord named{};
  std::snprintf(named.picture, sizeof named.picture, "%s", fileName);
  const std::string path = AddressPicturePath(named);
  std::snprintf(g_picture.file, sizeof g_picture.file, "%.*s", kFileNameLimit, path.c_str());
  if (g_picture.picture.LoadPictureFile(g_picture.file) == 1) {
    g_picture.message[0] = '\0';
    SetCaption(caption);
    SetButtons(ButtonState::kPicture);
    FitToPicture();
    Repaint();
    return 1;
  }
  // On failure the caption and the window's place stay as they are; only the text and the buttons
  // change.
  SetButtons(ButtonState::kMessage);
  LoadText(g_picture.message, IDS_PICTURE_OPEN_ERROR, sizeof g_picture.message);
  Repaint();
  return -1;
}

void ShowPictureMessage(const char* text, const char* caption) {
  if (!g_picture.window) return;
  std::snprintf(g_picture.message, sizeof g_picture.message, "%s", text ? text : "");
  SetCaption(caption);
  SetButtons(ButtonState::kMessage);
  MoveToDefault();
  Repaint();
}

void ShowPictureHint(bool repaint) {
  if (!g_picture.window) return;
  LoadText(g_picture.message, IDS_PICTURE_HINT, sizeof g_picture.message);
  SetButtons(ButtonState::kHint);
  MoveToDefault();
  Repaint();
  if (repaint) UpdateWindow(g_picture.window);
}

void ShowPictureWindow(int show) {
  if (!g_picture.window || (show && g_picture.closing)) return;
  ShowWindow(g_picture.window, show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void RepaintPictureWindow() {
  if (g_picture.window) Repaint();
}

// The message is sent, so the window has handled it when this returns.
void ClosePictureWindow() {
  if (g_picture.window) SendMessageA(g_picture.window, WM_CLOSE, 0, 0);
}

// The window lives on until the message loop reaches the request, so its own handlers can finish
// first.
void RequestClosePictureWindow() {
  if (g_picture.window) PostMessageA(g_picture.window, WM_CLOSE, 0, 0);
}
