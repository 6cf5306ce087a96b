#include "shell/frame/ui/message_loop.h"

#include "shell/frame/ui/shell_state.h"

namespace {

// The mail merge's sending window takes the keys of its own controls before the sections'
// accelerator tables, whose Escape would otherwise go to the frame instead of its Stop.
bool TakenBySendingWindow(MSG* msg) {
  HWND sending = Shell().modeless[kMailMergeSendingDialog];
  return sending && (msg->hwnd == sending || IsChild(sending, msg->hwnd)) &&
         IsDialogMessageA(sending, msg);
}

bool TakenByShell(MSG* msg) {
  ShellState& shell = Shell();
  if (TakenBySendingWindow(msg)) return true;
  if (shell.mdiClient && TranslateMDISysAccel(shell.mdiClient, msg)) return true;
  if (shell.currentAccelerators && shell.frame &&
      TranslateAcceleratorA(shell.frame, shell.currentAccelerators, msg)) {
    return true;
  }
  for (HWND dialog : shell.modeless) {
    if (dialog && IsDialogMessageA(dialog, msg)) return true;
  }
  return false;
}

}  // namespace

bool IsEditControl(HWND window) {
  char name[2025] = {};
  if (!window || !GetClassNameA(window, name, sizeof name)) return false;
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name, 4, "edit", 4) == CSTR_EQUAL;
}

bool RouteShellMessage(MSG* msg) {
  return !IsEditControl(GetFocus()) && TakenByShell(msg);
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!RouteShellMessage(&msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}
