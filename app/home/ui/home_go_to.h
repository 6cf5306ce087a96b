// Where the Home page leads: the header links, the sections its box titles and arrows open on
// the page's date, and the "Select Section" choice of its New action.
#pragma once

#include <windows.h>

// Opens the header link (0 Central, 1 Support, 2 Publisher, 3 Developer).
void OpenHomeLink(int link);
// Opens the section (150, 151, 152 or 153) on HomeDate.
void GoToSectionOfHomeDate(int code);
// The "Select Section" dialog: the New action chosen (1 Calendar, 2 To Do, 3 Planner,
// 4 Anniversary), or 0 when cancelled.
int ChooseSectionForNewRecord(HWND owner);
