// The search dialog of a section (app/search/ui), which every section window opens: it finds
// the section's records by a piece of text and, on "&Go To", hands the chosen one to the
// section's row (goToSearchHit, section_registry.h). The program installs it at start-up; until
// then nothing opens.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

struct SearchEntryHooks {
  INT_PTR (*showSearchDialog)(HWND parent, int section) = [](HWND, int) { return INT_PTR{0}; };
};
