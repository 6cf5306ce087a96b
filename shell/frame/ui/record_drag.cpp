/*
 * Keeps the drag hooks in one shared table, overwritten whole when installed.
 */
#include "shell/frame/ui/record_drag.h"

namespace {

RecordDragHooks g_hooks;

}  // namespace

const RecordDragHooks& RecordDrag() {
  return g_hooks;
}

void InstallRecordDrag(const RecordDragHooks& hooks) {
  g_hooks = hooks;
}
