// The modal dialogs on the contact history: one entry ("History Record"), the table of history
// types ("History Types" with "New Type" and "Edit Type") and the search of the shown contact's
// entries ("Search History").
#pragma once

#include <windows.h>

#include <cstdint>

#include "address/contact_history.h"

constexpr int kHistoryRecordNew = 0;
constexpr int kHistoryRecordEdit = 1;

// Runs "History Record" on a copy of the record (mode kHistoryRecordNew or kHistoryRecordEdit;
// the presets may be null). On OK the edited copy goes back into the record and the answer is 1,
// else 0. Half a second after it opened, a pending contact action is carried out while the
// dialog stays open.
int ShowHistoryRecordDialog(HWND owner, HistoryRecord* record, int mode, const char* presetType,
                            const char* presetDetails);
// Runs "History Types"; IDOK when the type table was saved.
int ShowHistoryTypesDialog(HWND owner);
// The type name selected when "History Types" was last confirmed (empty for none).
const char* GetChosenHistoryType();
// Runs "Search History"; 1 when the user chose an entry (GetHistorySearchResult), else 0.
int ShowSearchHistoryDialog(HWND owner);
// The unique id of the entry chosen in the last search, -1 for none.
std::int32_t GetHistorySearchResult();

// Opens an entry's attached file with its program; a file that would run as a program itself
// (a program, script or shortcut) only after the user said so.
void OpenHistoryAttachment(HWND owner, const char* path);
// The history file's compaction progress (SetHistoryCompactProgress): "Compact History
// file..." shows when the copying starts, its bar fills with each record, and it goes at the end.
void ShowHistoryCompactProgress(int done, int total);
