// What the contact history pane (history_pane.cpp) and its entry commands
// (history_entry_commands.cpp) use of each other.
#pragma once

#include <windows.h>

#include <cstdint>

// Reloads the shown contact's entries, sorts them and refills the list; selects the entry with
// that unique id when it is there.
void ReloadHistoryEntries(std::int32_t selectId);
// The pane's WM_COMMAND, and its list's context menu at that screen point.
LRESULT HandleHistoryCommand(WPARAM wParam);
void ShowHistoryContextMenu(POINT screen);

// The pane's Edit and Delete buttons on or off.
void EnableHistoryRecordButtons(bool on);
// Set while a "History Record" dialog opened to log a contact action runs.
void SetHistoryActionPending(bool pending);
