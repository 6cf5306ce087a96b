// The side bar ("SpeedClass", SideBarWndProc): the panel at the frame's
// right edge with a page of controls for the active section, the month calendar and the
// recycle basket. Section windows ask for their page with command 402 and start record drags.
#pragma once

#include <windows.h>

// Set by the to-do view around a page request after a change of its filter kind: the switch
// then does not repaint the side bar.
extern int SidebarSkipRepaint;

// Shows the page of a code (nothing for the current page or a code without a page).
void SwitchSidebarPage(HWND sideBar, int code);
int CurrentSidebarPage();
// Makes the page last asked for while the side bar was hidden (nothing when none waits); the
// frame calls it before it first shows, and the bar itself before anything uses the page.
void MakePendingSidebarPage();

void RepaintMiniCalendar();
// The day of the month calendar under the mouse cursor with the month and year of
// CalendarDate; 1 when the cursor is on a day, else 0.
int GetMiniCalendarDayAtCursor(int* day, int* month, int* year);
// The month and year the month calendar shows (it may show another month than CalendarDate's).
void GetMiniCalendarMonth(int* year, int* month);
int IsCursorOverBasket();
void SelectPlannerYear(int year);
void GetSidebarMonthYear(int* year, int* month);
HWND GetExpensesSidebarButton();
int GetSidebarStyleIndex();

// The basket: mode 1 opens the lid, any other closes it; a drop shows an item falling in.
void AnimateBasketLid(int mode);
void AnimateBasketDrop();

// A record drag from a section window onto the side bar (the side bar holds the capture).
void BeginRecordDrag(HWND source, int code);
void EndRecordDrag(int x, int y);

// A one-pixel shadow frame just outside the control; mode 2 adds a raised frame 2 pixels
// further out, any other mode but 0 one 4 pixels further out.
void DrawControlFrame(HDC dc, HWND parent, HWND control, int mode);

// The side bar's procedure.
LRESULT CALLBACK SideBarWndProc(HWND, UINT, WPARAM, LPARAM);
