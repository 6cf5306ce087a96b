/*
 * Keeps one modeless log window for a running synchronisation, in a Palm or a Pocket PC form with
 * a dialog procedure each. OpenSyncConsole creates the window, and the procedure notes it and its
 * edit in g_console while it is being created; the other functions work on that record and have no
 * effect while no console is open. The Pocket PC form can be folded to half its height and refuses
 * to be closed by its buttons during a run. The Palm form does neither.
 */
#include "sync/ui/sync_console.h"

#include <algorithm>

#include "platform/profile.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_resources.h"
#include "shell/frame/ui/handheld_sync.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "sync/ui/sync_ui_ids.h"

namespace {

constexpr char kConsoleSection[] = "SyncConsole";
// Read when the Pocket PC form opens and written when the user closes it; any value but 0 opens it
// folded.
constexpr char kFoldKey[] = "State";

// The edit's limit is raised far above its default of 30,000 characters, which three large
// runs fill; past kConsoleKeep the oldest lines go, so that the run's end and its errors show.
constexpr WPARAM kConsoleLimit = 4 * 1024 * 1024;
constexpr int kConsoleKeep = 512 * 1024;

// Takes the console's edit and raises its limit.
HWND TakeConsoleEdit(HWND dialog) {
  HWND edit = GetDlgItem(dialog, IDC_CONSOLE_EDIT);
  SendMessageA(edit, EM_SETLIMITTEXT, kConsoleLimit, 0);
  return edit;
}

// Drops the oldest whole lines when the text has grown past what the console keeps.
void DropOldestLines(HWND edit) {
  const int length = GetWindowTextLengthA(edit);
  if (length <= kConsoleKeep) return;
  // Cuts to about half of what is kept, so that not every new line causes another cut. At 600,000
  // characters the cut falls in the line with character 337,856 (600,000 - 262,144), and the line
  // after it becomes the first.
  const LRESULT line = SendMessageA(edit, EM_LINEFROMCHAR, length - kConsoleKeep / 2, 0);
  const LRESULT start = SendMessageA(edit, EM_LINEINDEX, line + 1, 0);
  // EM_LINEINDEX gives -1 when no line follows, as with a single huge line; nothing is dropped
  // then.
  if (start <= 0) return;
  SendMessageA(edit, EM_SETSEL, 0, start);
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
}

// Window and edit are null while no console is open. The fold and the full rectangle belong to the
// Pocket PC form; the rectangle is the unfolded window as it was when opened.
struct Console {
  HWND window = nullptr;
  HWND edit = nullptr;
  int fold = 0;
  RECT full{};
};
Console g_console;

void DrawShadowEdges(HDC dc, const RECT& area) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, area.left, area.bottom - 1, nullptr);
  LineTo(dc, area.left, area.top);
  LineTo(dc, area.right, area.top);
  // The pen must be out of the device context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

// The area is in the dialog's client coordinates, both corners being mapped as two points. A
// missing control gives an empty rectangle.
RECT ControlArea(HWND dialog, int id) {
  RECT area{};
  HWND control = GetDlgItem(dialog, id);
  if (!control) return area;
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

void MakeTopmost(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// A modeless dialog is ended with DestroyWindow, not EndDialog. The record is cleared afterwards
// because PalmConsoleProc sets the window again on messages that arrive during the destruction.
void CloseConsoleWindow() {
  if (g_console.window) DestroyWindow(g_console.window);
  g_console.window = nullptr;
  g_console.edit = nullptr;
}

INT_PTR CALLBACK PalmConsoleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_NCDESTROY) g_console.window = dialog;
  switch (message) {
    case WM_INITDIALOG:
      g_console.edit = TakeConsoleEdit(dialog);
      MakeTopmost(dialog);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintSyncSidePicture(dialog, dc, IDC_SYNC_PICTURE);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        CloseConsoleWindow();
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// The Pocket PC form.
void ApplyFold(HWND dialog) {
  // Takes the size from the opening and not the present one, so folding does not halve twice: a
  // height of 300 becomes 150 and then 300 again. The position stays where the user moved the
  // window. A changed size brings WM_SIZE, which lays the controls out.
  const int width = g_console.full.right - g_console.full.left;
  const int height = g_console.full.bottom - g_console.full.top;
  RECT now;
  GetWindowRect(dialog, &now);
  SetWindowPos(dialog, HWND_TOPMOST, now.left, now.top, width,
               g_console.fold != 0 ? height / 2 : height, SWP_SHOWWINDOW);
}

// The edit and the picture change their height with the window, while the two buttons keep their
// distance from its bottom. With a client height of 200 and the edit at 10, the edit gets 155 and
// ends at 165, above the buttons at 170 and 172. The lower bound of 0 keeps a very low window from
// giving a negative height.
void LayOut(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  RECT edit = ControlArea(dialog, IDC_CONSOLE_EDIT);
  MoveWindow(GetDlgItem(dialog, IDC_CONSOLE_EDIT), edit.left, edit.top, edit.right - edit.left,
             (std::max)(0L, client.bottom - edit.top - 35), TRUE);
  MoveWindow(GetDlgItem(dialog, IDOK), client.right - 78, client.bottom - 28, 73, 23, TRUE);
  MoveWindow(GetDlgItem(dialog, IDC_CONSOLE_FOLD), client.left + 4, client.bottom - 30, 27, 26,
             TRUE);
  RECT picture = ControlArea(dialog, IDC_SYNC_PICTURE);
  MoveWindow(GetDlgItem(dialog, IDC_SYNC_PICTURE), picture.left, picture.top,
             picture.right - picture.left, client.bottom - picture.top, FALSE);
  InvalidateRect(dialog, nullptr, TRUE);
}

void PaintPocketPicture(HWND dialog, HDC dc) {
  RECT area = ControlArea(dialog, IDC_SYNC_PICTURE);
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Drawn centred at its own size: a picture 60 wide in an area from 0 to 100 starts at 20.
  // Without the picture the white ground and the edges remain.
  if (HBITMAP picture = LoadDibResource(dc, kDibResourceType, "pocket_sync.bmp")) {
    BITMAP info;
    GetObject(picture, sizeof info, &info);
    DrawBitmap(dc, picture, (area.left + area.right - info.bmWidth) / 2,
               (area.top + area.bottom - info.bmHeight) / 2);
    DeleteObject(picture);
  }
  DrawShadowEdges(dc, area);
}

void DrawFoldButton(const DRAWITEMSTRUCT& item) {
  RECT rect = item.rcItem;
  HDC dc = item.hDC;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  RECT frame = rect;
  frame.right -= 1;
  frame.bottom -= 1;
  // A pressed button shows just the sunken frame, without the arrow.
  if (pressed) {
    DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    return;
  }
  if (HBITMAP arrow =
          LoadDibResource(dc, kDibResourceType, g_console.fold == 0 ? "s_up.bmp" : "s_down.bmp")) {
    // Magenta marks the transparent parts of the arrow; it is replaced by the button colour in the
    // loaded bitmap before drawing.
    ReplaceBitmapColor(arrow, MakeColor(255, 0, 255), GetSysColor(COLOR_BTNFACE));
    BITMAP info;
    GetObject(arrow, sizeof info, &info);
    DrawBitmap(dc, arrow, (rect.left + rect.right - info.bmWidth) / 2,
               (rect.top + rect.bottom - info.bmHeight) / 2);
    DeleteObject(arrow);
  }
  DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
}

void OpenPocketForm(HWND dialog) {
  g_console.window = dialog;
  g_console.edit = TakeConsoleEdit(dialog);
  RECT frame{}, own;
  if (Shell().frame) GetWindowRect(Shell().frame, &frame);
  GetWindowRect(dialog, &own);
  const int width = own.right - own.left;
  // Puts the window 20 pixels inside the frame's upper right corner: a frame ending at 1000 and a
  // window 300 wide give a left edge of 680.
  SetWindowPos(dialog, HWND_TOPMOST, frame.right - width - 20, frame.top + 20, 0, 0, SWP_NOSIZE);
  // Taken before the saved fold is applied, so that it holds the full height even when the form
  // opens folded.
  GetWindowRect(dialog, &g_console.full);
  g_console.fold = ReadProfileInt(GetUsersIniPath(), kConsoleSection, kFoldKey, 0) != 0 ? 1 : 0;
  ApplyFold(dialog);
  // Called outright, as ApplyFold brings no WM_SIZE when the size stays the same.
  LayOut(dialog);
}

INT_PTR CALLBACK PocketConsoleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OpenPocketForm(dialog);
      return TRUE;
    case WM_SIZE:
      // A size message that comes before OpenPocketForm has noted the window is passed over.
      if (g_console.window == dialog) LayOut(dialog);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintPocketPicture(dialog, dc);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != IDC_CONSOLE_FOLD) break;
      DrawFoldButton(*item);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CONSOLE_FOLD:
          g_console.fold = g_console.fold == 1 ? 0 : 1;
          ApplyFold(dialog);
          InvalidateRect(GetDlgItem(dialog, IDC_CONSOLE_FOLD), nullptr, TRUE);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          // The library writes its progress into this window's edit, so the window has to outlast
          // the run.
          if (InstalledHooks<HandheldSyncHooks>().isPocketPcSyncRunning()) {
            InstalledHooks<HandheldSyncHooks>().showPocketPcSyncBusy();
            return TRUE;
          }
          WriteProfileInt(GetUsersIniPath(), kConsoleSection, kFoldKey, g_console.fold);
          CloseConsoleWindow();
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void PaintSyncSidePicture(HWND dialog, HDC dc, int pictureId) {
  RECT area = ControlArea(dialog, pictureId);
  if (HBITMAP picture = LoadDibResource(dc, kDibResourceType, "pda_settings.bmp")) {
    StretchBitmap(dc, picture, area);
    DeleteObject(picture);
  }
  DrawShadowEdges(dc, area);
}

// A console that is already open is kept in whichever form it has; the kind counts only for a new
// one. Ok is disabled in both cases until EnableSyncConsoleOk turns it on.
void OpenSyncConsole(int kind) {
  if (!g_console.window) {
    const bool palm = kind == 1;
    HWND console =
        CreateDialogParamA(GetModuleHandleA(nullptr),
                           MAKEINTRESOURCEA(palm ? IDD_SYNC_CONSOLE_PALM : IDD_SYNC_CONSOLE_POCKET),
                           Shell().frame, palm ? PalmConsoleProc : PocketConsoleProc, 0);
    if (console) {
      ShowWindow(console, SW_SHOW);
      UpdateWindow(console);
    }
  }
  EnableSyncConsoleOk(0);
}

void EnableSyncConsoleOk(int enable) {
  if (g_console.window) EnableWindow(GetDlgItem(g_console.window, IDOK), enable ? TRUE : FALSE);
}

LRESULT AppendSyncLog(const std::string& text) {
  if (!g_console.edit) return 0;
  SetFocus(g_console.edit);
  DropOldestLines(g_console.edit);
  // Measured after the trimming, which moves the end of the text. At most 1023 characters are
  // added by one call; the rest of a longer text is dropped.
  const int end = GetWindowTextLengthA(g_console.edit);
  SendMessageA(g_console.edit, EM_SETSEL, end, end);
  return SendMessageA(g_console.edit, EM_REPLACESEL, TRUE,
                      reinterpret_cast<LPARAM>(text.substr(0, 1023).c_str()));
}

// Closes at once: it does not ask whether a run goes on and does not save the fold, as the Pocket
// PC form's own buttons do.
void CloseSyncConsole() {
  CloseConsoleWindow();
}

HWND GetSyncConsoleWindow() {
  return g_console.window;
}

HWND GetSyncConsoleEdit() {
  return g_console.window ? g_console.edit : nullptr;
}

void HideSyncConsole(bool hide) {
  if (g_console.window) ShowWindow(g_console.window, hide ? SW_HIDE : SW_SHOW);
}
