// The four lists of the Home page's boxes (Calendar, To Do, Anniversary, Planner) for HomeDate:
// their rows loaded from the stores, laid out, hovered and clicked, and the editors a click or
// the page's New opens.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "app/home/day_items.h"
#include "app/home/home_day_rows.h"
#include "app/home/home_hot_targets.h"
#include "app/home/home_layout.h"

struct HomeDayLists : HomeDayItems {
  std::array<HomeBoxRows, kHomeListCount> rows;  // laid out; at most one per item
  int hotList = -1, hotRow = -1;                 // the row under the mouse
  int pressedList = -1, pressedRow = -1;         // the row the button went down on
};
HomeDayLists& HomeLists();

// The page element of each list's box and the target of its more-arrow, by list.
constexpr int kHomeBoxElements[kHomeListCount] = {kElementCalendarBox, kElementTodoBox,
                                                  kElementAnniversaryBox, kElementPlannerBox};
constexpr int kHomeMoreTargets[kHomeListCount] = {kHotCalendarMore, kHotTodoMore,
                                                  kHotAnniversaryMore, kHotPlannerMore};

// Reloads the lists when they are out of date and Home is the active section: 1 then, else 0.
int ReloadHomeLists(bool invalidate);
// Row layout in the boxes (after a reload, a size change or a style), with the more-arrows'
// targets of the boxes that overflow.
void LayOutHomeRows();
// The font of the rows (L is its line height) and the more-arrow picture with its size (0, 0
// when it cannot be loaded).
HFONT HomeListFont();
constexpr char kHomeMoreArrowPicture[] = "IDR_REMINDER_ARR";
SIZE HomeMoreArrowSize(HDC dc);
void DrawHomeLists(HDC dc);

// The mouse over the rows: hover (false when the point is on no row), press (true when it went
// down on one) and release (the command that opens the row pressed, 0 when it came up elsewhere).
bool TrackHomeRow(int x, int y);
bool PressHomeRow(int x, int y);
int ReleaseHomeRow(int x, int y);
// Clears the hover and the press; true when a row was hot.
bool ClearHomeRowHover();
// A command of ReleaseHomeRow: opens the row's editor.
bool IsHomeRowCommand(int command);
void OpenHomeRow(int command);

// The editors, on a row's item or on a new one (null).
void EditHomeAppointment(const AppointmentItem* item);
void EditHomeTodo(const TodoItem* row);
void EditHomePlannerProject(const PlannerProjectOfDay* row);
void EditHomeAnniversary(const AnniversaryOfDay* row);
// Opens the editor of a new record for the page's New action (1 appointment, 2 to-do,
// 3 planner project, 4 anniversary; any other value an appointment).
void NewHomeRecord(int action);
