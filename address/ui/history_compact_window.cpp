// "Compact History file...": a small window with a bar that fills from the left while the
// history file is copied without its deleted entries.
#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_dialogs.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/ui/startup_window.h"

namespace {

HWND g_window = nullptr;
int g_done = 0;
int g_total = 1;

// The bar black over done / total of its width, drawn at once: the copy runs without
// dispatching messages, so the window is not repainted meanwhile.
void FillBar() {
  HWND bar = GetDlgItem(g_window, IDC_HISTORY_COMPACT_BAR);
  RECT r;
  GetClientRect(bar, &r);
  r.right = r.left + MulDiv(r.right - r.left, g_done < g_total ? g_done : g_total, g_total);
  HDC dc = GetDC(bar);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(bar, dc);
}

INT_PTR CALLBACK CompactProc(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_PAINT || window != g_window) return FALSE;
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  FillBar();  // a window uncovered meanwhile shows the bar as far as it got
  return TRUE;
}

}  // namespace

void ShowHistoryCompactProgress(int done, int total) {
  g_done = done;
  g_total = total > 0 ? total : 1;
  if (done == 0 && !g_window) {
    g_window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HISTORY_COMPACT),
                                  Shell().frame, CompactProc, 0);
    if (!g_window) return;
    ShowWindow(g_window, SW_SHOWNORMAL);
    UpdateWindow(g_window);
    ShowWaitCursor();
    return;
  }
  if (!g_window) return;
  if (done == kHistoryCompactEnded) {
    RestoreCursor();
    DestroyWindow(g_window);
    g_window = nullptr;
    return;
  }
  FillBar();
}
