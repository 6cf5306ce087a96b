// What the parts below the calendar's item dialogs (calendar/dialogs/ui) open of them: the
// address book's attached-note editor. The views above the dialogs open them directly. The
// program installs the hook at start-up; until then nothing opens.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/frame/ui/hook_table.h"

struct ItemDialogHooks {
  int (*editItemNote)(HWND owner, std::uint32_t idLow,
                      std::int32_t idHigh) = [](HWND, std::uint32_t, std::int32_t) { return 0; };
};

// The installed hooks (the defaults until InstallItemDialogs).
inline const ItemDialogHooks& ItemDialogs() {
  return InstalledHooks<ItemDialogHooks>();
}
inline void InstallItemDialogs(const ItemDialogHooks& hooks) {
  InstalledHooks<ItemDialogHooks>() = hooks;
}
