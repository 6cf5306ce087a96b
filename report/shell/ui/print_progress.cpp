/*
 * Shows how many pages were sent and lets the user stop a print job that runs on the window's own
 * thread. The owner is disabled for the object's lifetime, and the job calls Pump between pages to
 * dispatch waiting messages and learn whether to go on. Requests to close the owner or quit stop
 * the job and are held back until the destructor passes them on.
 */
#include "report/shell/ui/print_progress.h"

#include <cstdio>
#include <string>

#include "report/shell/ui/report_ids.h"
#include "standins/framework/framework.h"

PrintProgress::PrintProgress(HWND owner) : owner_(owner) {
  window_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_REPORT_PRINTING),
                               owner, DialogProc, reinterpret_cast<LPARAM>(this));
  ShowSent(0);
  // Disabled after the window is made, so that the window takes the activation.
  ownerWasEnabled_ = owner_ && !EnableWindow(owner_, FALSE);
  if (window_) ShowWindow(window_, SW_SHOW);
}

PrintProgress::~PrintProgress() {
  // The owner first: closing the active window activates its owner only when that takes input.
  if (ownerWasEnabled_) EnableWindow(owner_, TRUE);
  if (window_) DestroyWindow(window_);
  if (closeOwner_) PostMessageA(owner_, WM_CLOSE, 0, 0);
  // Pump took WM_QUIT off the queue, so it is posted again with its code for the outer message
  // loop.
  if (quit_) PostQuitMessage(static_cast<int>(quitCode_));
}

void PrintProgress::ShowSent(int pages) {
  // Without a dialog the job still runs and Pump still works; only the display is missing.
  if (!window_) return;
  std::string format = LoadResourceText(IDS_REPORT_PAGES_SENT);
  char text[128];
  std::snprintf(text, sizeof text, format.c_str(), pages);
  SetDlgItemTextA(window_, IDC_REPORT_PAGES_SENT, text);
}

bool PrintProgress::StopsTheJob(const MSG& msg) {
  if (msg.message == WM_QUIT) {
    quit_ = true;
    quitCode_ = msg.wParam;
    return true;
  }
  bool close = msg.message == WM_CLOSE ||
               (msg.message == WM_SYSCOMMAND && (msg.wParam & 0xFFF0) == SC_CLOSE);
  if (!close || msg.hwnd != owner_) return false;
  // Only noted, not dispatched: closing the owner now could destroy the view whose job is still
  // running.
  closeOwner_ = true;
  return true;
}

bool PrintProgress::Pump() {
  MSG msg;
  // Once set, cancelled_ stays set: no more messages are taken and every later call returns false.
  while (!cancelled_ && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (StopsTheJob(msg)) {
      cancelled_ = true;
      break;
    }
    if (window_ && IsDialogMessageA(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return !cancelled_;
}

INT_PTR CALLBACK PrintProgress::DialogProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    return TRUE;
  }
  // Null for messages that come before WM_INITDIALOG has stored the pointer.
  auto* progress = reinterpret_cast<PrintProgress*>(GetWindowLongPtrA(window, DWLP_USER));
  // Cancel, Escape and the window's close box all come as IDCANCEL.
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && progress) {
    progress->cancelled_ = true;
    EnableWindow(GetDlgItem(window, IDCANCEL), FALSE);
    return TRUE;
  }
  return FALSE;
}
