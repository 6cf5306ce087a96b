// The state of the entries every section's menus share, as the recycle bin and the record
// clipboard give it now.
#pragma once

#include <windows.h>

#include "shell/frame/ui/section_menus.h"

// Undo Delete and Paste for the section of code.
SharedEntryState SharedEntriesOf(int code);
// The menu states of a section whose edit popup changes only Undo Delete (Home, Reports, Globe).
void UpdateUndoMenuState(HMENU menu, int selection, int linkState, int itemState);
