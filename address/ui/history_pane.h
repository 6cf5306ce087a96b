// The contact history pane ("HistoryProcClass"), a child of the address window: the history of
// the contact the detail pane shows, with its buttons and owner-drawn rows.
#pragma once

#include <windows.h>

#include "address/ui/history_dialogs.h"
#include "platform/hook_table.h"

// The colour of a kind (1..13: band, caption, button face, light and dark edges, button text,
// disabled text, list background, odd rows, even rows, row line, column lines, row text) in a
// palette (0 all groups, 1..6 the groups, 7 monochrome); white outside them.
COLORREF HistoryColor(int kind, int palette);

HWND GetHistoryPaneWindow();
HWND GetHistoryListWindow();
// The band's buttons (IDC_HISTORY_*) are drawn by the pane, not child windows: where one lies in
// the pane's client area, and whether it takes clicks.
RECT GetHistoryButtonRect(int id);
bool IsHistoryButtonEnabled(int id);
// The next ShowAddressHistory reloads even for the same contact.
void RequestHistoryReload();
// Set only while a "History Record" dialog opened to log a contact action runs.
bool IsHistoryActionPending();

// The "History Record" of a logged contact action (the dialog's arguments and answer): the
// dialog, unless a test answers it itself.
struct HistoryRecordHooks {
  int (*runRecord)(HWND owner, HistoryRecord* record, int mode, const char* presetType,
                   const char* presetDetails) = ShowHistoryRecordDialog;
};
