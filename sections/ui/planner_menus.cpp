/*
 * Brings the planner's menus in line with the stored planner options and the current selection.
 * The options are read afresh for each pass and the checks are set from them, so no menu state is
 * kept between calls. The edit popup, the context menu and the tool bar's Show through popup share
 * one helper for the five section entries. Popups are looked up by a command they hold, so they
 * may move within their menu.
 */
#include "sections/ui/planner_menus.h"

#include <cstdint>

#include "calendar/planner_options.h"
#include "links/ui/shared_entries.h"
#include "sections/ui/planner_ids.h"
#include "shell/common/command_ids.h"
#include "shell/frame/ui/section_menus.h"
#include "store/engine/section_codes.h"

namespace {

// Checks the sections shown through, and greys Show all when all are and Hide all when none is.
void SetShowThroughEntries(HMENU showMenu, const PlannerMenuOptions& options) {
  for (int i = 0; i < 5; ++i) {
    SetMenuEntryChecked(showMenu, IDM_PLANNER_SHOW_THROUGH(i), options.shown[i]);
  }
  SetMenuEntryEnabled(showMenu, IDM_PLANNER_SHOW_ALL, options.ShownCount() < 5);
  SetMenuEntryEnabled(showMenu, IDM_PLANNER_HIDE_ALL, options.ShownCount() > 0);
}

// The Show through popup of a menu, its entries and its own check, and the two option entries.
void SetOptionChecks(HMENU menu, const PlannerMenuOptions& options) {
  int at = FindPopupHolding(menu, IDM_PLANNER_SHOW_THROUGH(0));
  // A negative place means that the menu has no Show through popup; the two option checks below
  // are set all the same.
  if (at >= 0) {
    SetShowThroughEntries(GetSubMenu(menu, at), options);
    // A popup has no command id of its own, so its check goes by position.
    CheckMenuItem(menu, static_cast<UINT>(at),
                  MF_BYPOSITION | (options.ShownCount() > 0 ? MF_CHECKED : MF_UNCHECKED));
  }
  SetMenuEntryChecked(menu, IDM_EDIT_SHOW_COMPLETE_LINES, options.completeLines);
  SetMenuEntryChecked(menu, IDM_EDIT_SHOW_KEY, options.key);
}

}  // namespace

PlannerMenuOptions ReadPlannerMenuOptions() {
  PlannerOptions options;
  GetPlannerOptions(&options);
  PlannerMenuOptions menu{};
  // This order is the index in IDM_PLANNER_SHOW_THROUGH(i), from Calendar at 0 to Anniversary at
  // 4, and must match the menu ids.
  const std::int32_t shown[5] = {options.showCalendarMarks, options.showTodoMarks,
                                 options.showNotesMarks, options.showExpensesMarks,
                                 options.showAnniversaryMarks};
  for (int i = 0; i < 5; ++i) menu.shown[i] = shown[i] != 0;
  menu.completeLines = options.showCompleteLines != 0;
  menu.key = options.showKey != 0;
  return menu;
}

HMENU BuildPlannerShowMenu() {
  HMENU menu = LoadSectionMenu(IDR_PLANNER_SHOW_THROUGH_MENU);
  SetShowThroughEntries(menu, ReadPlannerMenuOptions());
  return menu;
}

void PreparePlannerEditMenu(HMENU menu) {
  int at = FindPopupHolding(menu, IDM_PLANNER_SHOW_THROUGH(0));
  if (at >= 0) SetShowThroughEntries(GetSubMenu(menu, at), ReadPlannerMenuOptions());
}

void PreparePlannerContextMenu(HMENU menu, int selection, int linkState, int) {
  SetRecordContextEntries(menu, selection, SharedEntriesOf(kSectionPlanner));
  SetLinkEntries(menu, IDM_EDIT_LINKS, selection, linkState);
  SetOptionChecks(menu, ReadPlannerMenuOptions());
}

void UpdatePlannerMenuStates(HMENU menu, int selection, int linkState, int) {
  UpdateRecordEntries(menu, selection, SharedEntriesOf(kSectionPlanner));
  SetMenuEntryEnabled(menu, IDM_EDIT_LINKS, LinksOn(selection, linkState));
  SetOptionChecks(menu, ReadPlannerMenuOptions());
  UpdateCreateLinkPopup(menu, selection);
}
