// The four lists of the Home page's boxes (Calendar, To Do, Anniversary, Planner) and the new
// records the page makes. The lists stay empty for now: the boxes show their titles only and no
// more-arrow; a reload still ends a press and clears the hover as a full one would.
#pragma once

#include <windows.h>

// Reloads the lists when they are out of date and Home is the active section: 1 then, else 0.
int ReloadHomeLists(bool invalidate);
// Row layout in the boxes (after a size change or a style).
void LayOutHomeRows();
void DrawHomeLists(HDC dc);
// Opens the editor of a new record for the page's New action (1 appointment, 2 to-do,
// 3 planner project, 4 anniversary; any other value an appointment).
void NewHomeRecord(int action);
