// The planner options that the planner's menus show.
#pragma once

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
