// The item editors of the To Do list, the planner, the anniversaries and the notes.
#pragma once

#include <windows.h>

#include <cstdint>

struct TodoRecord;
struct PlannerProjectRecord;
struct AnniversaryRecord;
struct NoteRecord;

// A new item of that kind from the frame's New commands.
void ShowTaskDialog(HWND mdiClient);
void ShowPlannerDialog(HWND mdiClient);
void ShowNoteDialog(HWND mdiClient);
void ShowAnniversaryDialog(HWND mdiClient);

// The item editors on a stored item (its record, text and record position) or on a new one
// (nulls and -1); 1 when the user confirmed and the item was stored. The planner editor takes
// eight preset values (dates and row, -1 none) or null for none.
int ShowTaskDialog(HWND owner, const TodoRecord* record, const char* text, std::int32_t position);
// The planner editor's presets: the edited project's record position, the start and end dates
// and the row of a new one (each -1 when not given).
constexpr int kPlannerPresetPosition = 0;
constexpr int kPlannerPresetStartDay = 1;  // day, month, year
constexpr int kPlannerPresetEndDay = 4;    // day, month, year
constexpr int kPlannerPresetEndYear = 6;
constexpr int kPlannerPresetRow = 7;
constexpr int kPlannerPresetCount = 8;
int ShowPlannerDialog(HWND owner, const PlannerProjectRecord* record, const char* text,
                      const int* presets, int flag);
int ShowAnniversaryDialog(HWND owner, const AnniversaryRecord* record, const char* text,
                          std::int32_t position, int day, int month);
// The note editor on a stored note and its text, or on a new one (nulls); the last value is not
// used. 1 when the note was stored.
int ShowNoteDialog(HWND owner, const NoteRecord* record, const char* text, int unused);
