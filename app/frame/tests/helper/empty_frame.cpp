// The reference of the start-up benchmark: an empty Win32 frame window, maximised as Orvane95's
// frame, of the class startup_probe looks for. Started side by side with Orvane95 in one run of
// scripts/bench-startup.sh, it shows what a program start costs here before any of our work.
#include <windows.h>

namespace {

LRESULT CALLBACK EmptyFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA frameClass = {};
  frameClass.style = CS_HREDRAW | CS_VREDRAW;
  frameClass.lpfnWndProc = EmptyFrameProc;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  frameClass.lpszClassName = "_Orvane_FrameClass_";
  if (!RegisterClassA(&frameClass)) return 0;
  HWND frame = CreateWindowExA(0, frameClass.lpszClassName, "Empty frame", WS_OVERLAPPEDWINDOW,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                               nullptr, instance, nullptr);
  if (!frame) return 0;
  ShowWindow(frame, SW_SHOWMAXIMIZED);
  UpdateWindow(frame);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
