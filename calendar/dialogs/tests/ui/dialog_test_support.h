// Shared pieces of the item dialogs' gui tests: a database of the test's own on 15 April 2003,
// dialog texts and screenshots.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "calendar/dialogs/tests/dialog_database_fixture.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

using ItemDialogTest = DialogDatabaseTest;

inline std::string ItemText(HWND dialog, int id) {
  char text[512] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

inline bool Enabled(HWND dialog, int id) {
  return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// Sends the command as the control would (the handler runs before this returns).
inline void Notify(HWND dialog, int id, int code) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The text of the combo box's selected entry.
inline std::string Selected(HWND dialog, int list) {
  char text[32] = {};
  HWND box = GetDlgItem(dialog, list);
  SendMessageA(box, CB_GETLBTEXT, SendMessageA(box, CB_GETCURSEL, 0, 0),
               reinterpret_cast<LPARAM>(text));
  return text;
}

// Selects the combo box's entry of the text and tells the dialog, as the user's choice does.
inline void Choose(HWND dialog, int list, const char* text) {
  HWND box = GetDlgItem(dialog, list);
  SendMessageA(box, CB_SETCURSEL,
               SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                            reinterpret_cast<LPARAM>(text)),
               0);
  Notify(dialog, list, CBN_SELCHANGE);
}

// Clicks a button and answers the message box it shows with OK; true when one came.
inline bool ClickExpectingMessage(HWND dialog, int id) {
  bool shown = false;
  ModalDialogDriver box([&](HWND message) {
    shown = true;
    PressDialogButton(message, IDOK);
  });
  Notify(dialog, id, BN_CLICKED);
  return shown;
}

// Saves a picture of the window, repainted with its children first (a field may have changed
// just before).
inline void Shot(HWND window, const char* name) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpMessagesUntilIdle();
  SaveWindowShot(window, name);
}
