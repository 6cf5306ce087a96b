// The edit popups and context menus of the sections, and the states of their entries. Each
// section's registry row points at its pair; a section built in its own folder may keep using
// these or bring its own.
#pragma once

#include "shell/frame/ui/menus.h"

void FillCalendarMenu(MenuBuilder& b, int itemState);
void FillTodoMenu(MenuBuilder& b, int itemState);
void FillAnniversaryMenu(MenuBuilder& b, int itemState);
void FillPlannerMenu(MenuBuilder& b, int itemState);
void FillAddressMenu(MenuBuilder& b, int itemState);
void FillNotesMenu(MenuBuilder& b, int itemState);  // itemState 1: the folder tabs' menu
void FillReportsMenu(MenuBuilder& b, int itemState);
void FillLinksMenu(MenuBuilder& b, int itemState);
void FillHomeMenu(MenuBuilder& b, int itemState);
void FillExpensesMenu(MenuBuilder& b, int itemState);
void FillGlobeMenu(MenuBuilder& b, int itemState);

void UpdateCalendarMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdateTodoMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdateAnniversaryMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdatePlannerMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdateAddressMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdateNotesMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdateLinksMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
void UpdateExpensesMenuStates(const EditMenu& m, int selection, int linkState, int itemState);
// Home, Reports and Globe: only Undo Delete changes.
void UpdateUndoMenuState(const EditMenu& m, int selection, int linkState, int itemState);
