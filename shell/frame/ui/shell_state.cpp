/*
 * Holds the single shared shell state, made at the first Shell() call, and answers two questions
 * drawn from it.
 */
#include "shell/frame/ui/shell_state.h"

#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"

ShellState& Shell() {
  static ShellState state;
  return state;
}

HINSTANCE ShellInstance() {
  return Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
}

bool RefusedWhileLinking(HWND owner) {
  if (!Shell().linking) return false;
  ShowInfoById(owner, IDS_LINKING_REFUSES_DATA);
  return true;
}
