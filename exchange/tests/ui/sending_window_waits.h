// Waits on the mail merge sending window for the tests that start a run.
#pragma once

#include <windows.h>

#include "exchange/ui/mail_merge_sending.h"
#include "exchange/ui/mail_merge_sending_ids.h"
#include "testsupport/ui/window_driver.h"

// Pumps until the window shows "Ok" (true) or the time is up.
inline bool WaitUntilDone(DWORD milliseconds) {
  for (DWORD waited = 0; waited < milliseconds; waited += 50) {
    HWND window = GetMailMergeSendingWindow();
    if (window && IsWindowVisible(GetDlgItem(window, IDC_MM_SEND_OK))) return true;
    PumpMessagesFor(50);
  }
  return false;
}

// Pumps until the window is gone (true) or the time is up.
inline bool WaitUntilClosed(DWORD milliseconds) {
  for (DWORD waited = 0; waited < milliseconds && GetMailMergeSendingWindow(); waited += 50)
    PumpMessagesFor(50);
  return GetMailMergeSendingWindow() == nullptr;
}
