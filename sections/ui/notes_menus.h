// The notes' edit popup (notes.rc), also their context menu and that of the folder tabs, as the
// selection makes them: the hooks of the Notes registry row.
#pragma once

#include <windows.h>

// itemState 1: the folder tabs' menu, whose note entries are greyed and folder entries not.
void PrepareNotesContextMenu(HMENU menu, int selection, int linkState, int itemState);
void UpdateNotesMenuStates(HMENU menu, int selection, int linkState, int itemState);
