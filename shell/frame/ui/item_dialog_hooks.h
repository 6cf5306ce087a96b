// What the parts below the calendar's item dialogs (calendar/dialogs/ui) open of them: the
// address book's attached-note editor; and what those dialogs open of the parts above them:
// the to-do's categories (sections/ui) that the to-do item dialog offers. The calendar's views
// stand above the dialogs and open them directly. The program installs the hooks at start-up;
// until then none opens.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/frame/ui/hook_table.h"

struct ItemDialogHooks {
  int (*editItemNote)(HWND owner, std::uint32_t idLow,
                      std::int32_t idHigh) = [](HWND, std::uint32_t, std::int32_t) { return 0; };
  // The to-do's category list (sections/ui).
  INT_PTR (*editTodoCategories)(HWND owner, char* name) = [](HWND, char*) { return INT_PTR{0}; };
  void (*fillTodoCategoryList)(HWND control, int kind, bool reset) = [](HWND, int, bool) {};
};

// The installed hooks (the defaults until InstallItemDialogs).
inline const ItemDialogHooks& ItemDialogs() {
  return InstalledHooks<ItemDialogHooks>();
}
inline void InstallItemDialogs(const ItemDialogHooks& hooks) {
  InstalledHooks<ItemDialogHooks>() = hooks;
}
