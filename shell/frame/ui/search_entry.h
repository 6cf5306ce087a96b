// The search dialog of a section (app/search/ui), which every section window opens: it finds
// the section's records by a piece of text and, on "&Go To", hands the chosen one to the
// section's row (goToSearchHit, section_registry.h). The program installs it at start-up; until
// then nothing opens.
#pragma once

#include <windows.h>

#include "shell/frame/ui/hook_table.h"

struct SearchEntryHooks {
  INT_PTR (*showSearchDialog)(HWND parent, int section) = [](HWND, int) { return INT_PTR{0}; };
};

// The installed hooks (the defaults until InstallSearchEntry).
inline const SearchEntryHooks& SearchEntry() {
  return InstalledHooks<SearchEntryHooks>();
}
inline void InstallSearchEntry(const SearchEntryHooks& hooks) {
  InstalledHooks<SearchEntryHooks>() = hooks;
}
