/*
 * Fetches the planner's options on each call and narrows their integer settings to flags, with any
 * nonzero value counting as on.
 */
#include "shell/frame/ui/planner_menu_options.h"

#include <cstdint>

#include "calendar/planner_options.h"

PlannerMenuOptions ReadPlannerMenuOptions() {
  PlannerOptions options;
  GetPlannerOptions(&options);
  PlannerMenuOptions menu{};
  // The order must match PlannerMenuOptions::shown, because the loop pairs the two by index.
  const std::int32_t shown[5] = {options.showCalendarMarks, options.showTodoMarks,
                                 options.showNotesMarks, options.showExpensesMarks,
                                 options.showAnniversaryMarks};
  for (int i = 0; i < 5; ++i) menu.shown[i] = shown[i] != 0;
  menu.completeLines = options.showCompleteLines != 0;
  menu.key = options.showKey != 0;
  return menu;
}
