/*
 * Holds the item dialogs' table, which an installation replaces by assignment.
 */
#include "shell/frame/ui/item_dialog_hooks.h"

namespace {

ItemDialogHooks g_hooks;

}  // namespace

const ItemDialogHooks& ItemDialogs() {
  return g_hooks;
}

void InstallItemDialogs(const ItemDialogHooks& hooks) {
  g_hooks = hooks;
}
