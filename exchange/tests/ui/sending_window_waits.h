// Waits on the mail merge sending window for the tests that start a run.
#pragma once

#include <windows.h>

#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/mail_merge_sending_ids.h"
#include "testsupport/ui/window_driver.h"

// Pumps until the window shows "Ok" (true) or the time is up.
inline bool WaitUntilDone(DWORD milliseconds) {
  return PumpMessagesUntil(
      [] {
        HWND window = GetMailMergeSendingWindow();
        return window && IsWindowVisible(GetDlgItem(window, IDC_MM_SEND_OK));
      },
      milliseconds);
}

// Pumps until the window is gone (true) or the time is up.
inline bool WaitUntilClosed(DWORD milliseconds) {
  return PumpMessagesUntil([] { return GetMailMergeSendingWindow() == nullptr; }, milliseconds);
}
