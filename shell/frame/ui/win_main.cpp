// Entry of Orvane95.
#include <windows.h>

#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/frame_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  InstallShellFatalExit();
  if (!RegisterFrameClass(instance)) return 0;
  HWND frame = CreateFrameWindow(instance);
  if (!frame) return 0;
  ShowWindow(frame, show);
  UpdateWindow(frame);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!TranslateMDISysAccel(GetMdiClient(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  return 0;
}
