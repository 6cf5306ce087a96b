/*
 * Runs two modeless dialogs, the start-up picture and the sample data notice, and swaps the mouse
 * cursor for the hourglass and back. The handles of both dialogs live in the shared Shell() state.
 * The splash slot is emptied by HideSplash, while the notice empties its own when it is destroyed.
 * ShowWaitCursor must come before RestoreCursor, which sets whatever cursor was saved last.
 */
#include "shell/frame/ui/startup_window.h"

#include <cstdio>

#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/center_window.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/caption_strip.h"
#include "shell/frame/ui/frame_resource_ids.h"
#include "shell/frame/ui/frame_windows_ids.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/today.h"

namespace {

constexpr int kSplashWidth = 415;
constexpr int kSplashHeight = 266;

char g_splashStatus[2025] = {};
HCURSOR g_savedCursor = nullptr;

void PaintSplash(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  DrawDibResource(dc, 0, 0, "DIBITMAP", MAKEINTRESOURCEA(IDR_SPLASH_PICTURE));
  // The dialog's own font, so the window keeps owning it; the old font goes back before EndPaint
  // gives up the context.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  if (g_splashStatus[0]) {
    // In a client area of 415 by 266 the text runs from x 108 to 405 and sits on y 236. DT_BOTTOM
    // works only together with DT_SINGLELINE.
    RECT status = {108, 0, client.right - 10, client.bottom - 30};
    DrawTextA(dc, g_splashStatus, -1, &status, DT_SINGLELINE | DT_BOTTOM);
  }
  SelectObject(dc, old);
  EndPaint(window, &paint);
}

INT_PTR CALLBACK SplashProc(HWND window, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      MoveWindow(window, 0, 0, kSplashWidth, kSplashHeight, FALSE);
      CenterOnScreen(window);
      InvalidateRect(window, nullptr, TRUE);
      // FALSE keeps the system from giving the focus to a control.
      return FALSE;
    case WM_PAINT:
      PaintSplash(window);
      return TRUE;
    case WM_ERASEBKGND:
      // Claims the background as erased, so that no grey flashes before the picture is drawn.
      return TRUE;
  }
  return FALSE;
}

void FillSampleNotice(HWND dialog) {
  int day, month, year;
  // Without a fixed today the notice keeps the text of its dialog template.
  if (GetFixedToday(&day, &month, &year) != 1) return;
  SYSTEMTIME date = {};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  // The way to a FILETIME ignores wDayOfWeek and the way back computes it: 1 January 2000 comes
  // back with 6, Saturday, which the long date may print.
  FILETIME file;  // normalises the weekday
  SystemTimeToFileTime(&date, &file);
  FileTimeToSystemTime(&file, &date);
  char dateText[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &date, nullptr, dateText, sizeof dateText);
  char format[512] = {};
  LoadStringA(Shell().instance, IDS_SAMPLE_NOTICE, format, sizeof format);
  char text[768];
  std::snprintf(text, sizeof text, format, dateText);
  SetDlgItemTextA(dialog, IDC_SAMPLE_TEXT, text);
}

// Control IDC_SAMPLE_PICTURE holds the sample picture, centred on white, with a shadow line along
// its left and top.
void DrawNoticePicture(const DRAWITEMSTRUCT& item) {
  RECT rect = item.rcItem;
  FillRect(item.hDC, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (HBITMAP picture = LoadDibResource(item.hDC, "DIBITMAP", "example.bmp")) {
    BITMAP size = {};
    GetObject(picture, sizeof size, &size);
    // The same margin on both sides: in a rectangle from 0 to 200 a picture 120 wide starts at x
    // 40.
    DrawBitmap(item.hDC, picture, (rect.left + rect.right - size.bmWidth) / 2,
               (rect.top + rect.bottom - size.bmHeight) / 2);
    DeleteObject(picture);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(item.hDC, pen);
  // LineTo leaves out its end point, so the path starts at bottom - 1, the last row inside, and
  // ends at right without drawing outside the rectangle.
  MoveToEx(item.hDC, rect.left, rect.bottom - 1, nullptr);
  LineTo(item.hDC, rect.left, rect.top);
  LineTo(item.hDC, rect.right, rect.top);
  SelectObject(item.hDC, old);
  DeleteObject(pen);
}

INT_PTR CALLBACK SampleNoticeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FillSampleNotice(dialog);
      return TRUE;
    case WM_DRAWITEM:
      DrawNoticePicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      // A modeless dialog is closed with DestroyWindow; EndDialog is for modal ones.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) DestroyWindow(dialog);
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      // Clears the shared handle only if it is still this dialog's, so a newer notice stays
      // registered.
      if (Shell().sampleNotice == dialog) Shell().sampleNotice = nullptr;
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void ShowSplash() {
  g_splashStatus[0] = '\0';
  HWND splash = CreateDialogA(Shell().instance, "dlg_Temp", Shell().frame, SplashProc);
  Shell().modeless[kSplashDialog] = splash;
  if (splash) {
    // Shown without activation, so the splash does not take the focus; UpdateWindow then paints it
    // at once, without waiting for the message loop.
    ShowWindow(splash, SW_SHOWNOACTIVATE);
    UpdateWindow(splash);
  }
}

void HideSplash() {
  // A reference, so the assignment below empties the shared slot itself and a repeated call does
  // nothing.
  HWND& splash = Shell().modeless[kSplashDialog];
  if (splash) DestroyWindow(splash);
  splash = nullptr;
}

void RepaintSplash() {
  if (HWND splash = Shell().modeless[kSplashDialog]) {
    InvalidateRect(splash, nullptr, TRUE);
    UpdateWindow(splash);
  }
}

void ShowWaitCursor() {
  // One cursor is held, so calls come in pairs and do not nest: a second call would save the
  // hourglass as the cursor to restore.
  g_savedCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void RestoreCursor() {
  SetCursor(g_savedCursor);
}

HWND ShowSampleNotice(HWND frame) {
  HWND notice =
      CreateDialogA(Shell().instance, MAKEINTRESOURCEA(IDD_SAMPLE_NOTICE), frame, SampleNoticeProc);
  Shell().sampleNotice = notice;
  if (notice) {
    RECT frameRect, rect;
    GetWindowRect(frame, &frameRect);
    GetWindowRect(notice, &rect);
    // Centred on the frame in screen coordinates: a frame from 100 to 900 and a notice 300 wide
    // give x 350.
    int x = (frameRect.left + frameRect.right - (rect.right - rect.left)) / 2;
    int y = (frameRect.top + frameRect.bottom - (rect.bottom - rect.top)) / 2;
    SetWindowPos(notice, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  }
  return notice;
}
