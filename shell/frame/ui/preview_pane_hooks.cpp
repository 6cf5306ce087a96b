/*
 * Keeps one shared hook table, do-nothing until an install replaces it whole.
 */
#include "shell/frame/ui/preview_pane_hooks.h"

namespace {

PreviewPaneHooks g_hooks;

}  // namespace

const PreviewPaneHooks& PreviewPane() {
  return g_hooks;
}

void InstallPreviewPane(const PreviewPaneHooks& hooks) {
  g_hooks = hooks;
}
