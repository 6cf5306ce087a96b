// A parent window for the controls' tests: it logs the commands it receives ("parent <id>
// <lParam>") and passes every other message to a hook the test may set.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "testsupport/ui/window_driver.h"

inline std::vector<std::string>& TestLog() {
  static std::vector<std::string> log;
  return log;
}
// Called with every message the parent gets (before the default processing).
inline std::function<void(HWND, UINT, WPARAM, LPARAM)>& TestParentHook() {
  static std::function<void(HWND, UINT, WPARAM, LPARAM)> hook;
  return hook;
}

inline LRESULT CALLBACK TestParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (TestParentHook()) TestParentHook()(window, message, wParam, lParam);
  if (message == WM_COMMAND) {
    TestLog().push_back("parent " + std::to_string(LOWORD(wParam)) + " " + std::to_string(lParam));
    return 0;
  }
  if (message == WM_DRAWITEM) return TRUE;
  return DefWindowProcA(window, message, wParam, lParam);
}

// A visible top-level window without frame.
class TestParent {
 public:
  TestParent(int x, int y, int width, int height) {
    static bool registered = false;
    if (!registered) {
      WNDCLASSA windowClass = {};
      windowClass.lpfnWndProc = TestParentProc;
      windowClass.hInstance = GetModuleHandleA(nullptr);
      windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      windowClass.lpszClassName = "ControlsTestParent";
      registered = RegisterClassA(&windowClass) != 0;
    }
    window_ = CreateWindowExA(0, "ControlsTestParent", "Controls", WS_POPUP | WS_VISIBLE, x, y,
                              width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpMessagesUntilIdle();
    TestLog().clear();
  }
  ~TestParent() {
    DestroyWindow(window_);
    TestParentHook() = nullptr;
  }
  TestParent(const TestParent&) = delete;
  TestParent& operator=(const TestParent&) = delete;
  HWND window() const { return window_; }

 private:
  HWND window_;
};

inline void Send(HWND window, UINT message, int x, int y, WPARAM keys = 0) {
  SendMessageA(window, message, keys, MAKELPARAM(x, y));
}
inline void Click(HWND window, int x, int y) {
  Send(window, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
  Send(window, WM_LBUTTONUP, x, y);
}
// The log so far (once this thread has handled what is queued), emptied.
inline std::vector<std::string> TakeLog() {
  PumpMessagesUntilIdle();
  std::vector<std::string> log;
  log.swap(TestLog());
  return log;
}
using Log = std::vector<std::string>;
