// The planner's menus (planner.rc): its edit popup, also its context menu, with the planner
// options they show checked, and the Show through popup of the tool bar's settings menu.
#pragma once

#include <windows.h>

// The planner options that the planner's menus show.
struct PlannerMenuOptions {
  bool shown[5];  // Calendar, To Do, Notes, Expenses, Anniversary shown through
  bool completeLines;
  bool key;
  int ShownCount() const {
    int count = 0;
    for (bool on : shown) count += on ? 1 : 0;
    return count;
  }
};
PlannerMenuOptions ReadPlannerMenuOptions();

// The Show through popup with its checks; the caller owns it.
HMENU BuildPlannerShowMenu();

// The hooks of the planner's registry row: the edit popup shows only the sections shown through
// checked; a context menu and the updates of the edit popup check every option.
void PreparePlannerEditMenu(HMENU menu);
void PreparePlannerContextMenu(HMENU menu, int selection, int linkState, int itemState);
void UpdatePlannerMenuStates(HMENU menu, int selection, int linkState, int itemState);
