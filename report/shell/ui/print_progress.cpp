#include "report/shell/ui/print_progress.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "report/shell/ui/report_ids.h"
#include "standins/framework/framework.h"

PrintProgress::PrintProgress(HWND owner) : owner_(owner), started_(GetTickCount64()) {
  dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_REPORT_PRINTING),
                               owner, DialogProc, reinterpret_cast<LPARAM>(this));
  // The frame takes no input while its pages print; the progress window stays free.
  ownerWasEnabled_ = owner_ && !EnableWindow(owner_, FALSE);
}

PrintProgress::~PrintProgress() {
  // The frame first, so that it becomes the active window again when the progress goes.
  if (owner_ && ownerWasEnabled_) EnableWindow(owner_, TRUE);
  if (dialog_) DestroyWindow(dialog_);
}

INT_PTR CALLBACK PrintProgress::DialogProc(HWND dialog, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  auto* self = reinterpret_cast<PrintProgress*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (self == nullptr) return FALSE;
  if ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE) {
    self->cancelled_ = true;
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    return TRUE;
  }
  return FALSE;
}

void PrintProgress::Show(int printed, int total, bool totalKnown) {
  if (!dialog_) return;
  std::string format =
      LoadResourceText(totalKnown ? IDS_REPORT_PRINTING : IDS_REPORT_PRINTING_SO_FAR);
  char text[160];
  std::snprintf(text, sizeof text, format.c_str(), printed, total);
  SetDlgItemTextA(dialog_, IDC_PRINTING_TEXT, text);
  HWND bar = GetDlgItem(dialog_, IDC_PRINTING_BAR);
  SendMessageA(bar, PBM_SETRANGE32, 0, total > 0 ? total : 1);
  SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(printed), 0);
}

void PrintProgress::Pump() {
  if (dialog_ && !shown_ && GetTickCount64() - started_ >= kShowAfterMs) {
    ShowWindow(dialog_, SW_SHOW);
    UpdateWindow(dialog_);
    shown_ = true;
  }
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // For the program's own loop, after the print.
      PostQuitMessage(static_cast<int>(msg.wParam));
      cancelled_ = true;
      return;
    }
    if (dialog_ && IsDialogMessageA(dialog_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
