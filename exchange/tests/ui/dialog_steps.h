// What the exchange's window tests do to its wizards and dialogs as the user would: the sheet's
// buttons, its current page, a control's text and click, and a picture after painting.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <string>

#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

// Presses a wizard button (PSBTN_...) and lets the page change run to its end.
inline void PressSheetButton(HWND sheet, int button) {
  PropSheet_PressButton(sheet, button);
  EXPECT_TRUE(PumpMessagesUntilIdle()) << "the wizard is still busy";
}

inline HWND CurrentSheetPage(HWND sheet) {
  return PropSheet_GetCurrentPageHwnd(sheet);
}

inline std::string DialogItemText(HWND dialog, int id) {
  char text[512] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// A click on a dialog's button as the dialog sees it (sent, handled before the return).
inline void ClickButton(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Paints the window and what it set off, then keeps its picture (see SaveWindowShot).
inline void PaintedShot(HWND window, const char* name) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();
  SaveWindowShot(window, name);
}
