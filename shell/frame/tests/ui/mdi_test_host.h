// A plain MDI frame in the test's own process that holds a section's window as the program's
// frame does: the section's window class registered from its row of the section registry, the
// frame and its MDI client in Shell(), the shell's fonts made, and a section window that closes
// forgotten as the frame forgets it. The frame records the commands it gets.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_fonts.h"
#include "shell/frame/ui/shell_state.h"

class MdiTestHost {
 public:
  // The frame with the section's window class registered; its client is 40 lower and
  // clientWidth wide (0: 20 narrower than the frame), leaving room for a side bar of the test's.
  void Create(const SectionDescriptor& section, int width, int height, int clientWidth = 0) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    Shell().instance = instance;
    CreateShellFonts();
    WNDCLASSA wc = {};
    wc.hInstance = instance;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "MdiTestHostFrame";
    RegisterClassA(&wc);
    // As the program registers it: no class cursor (each window sets its own).
    wc.style = section.classStyle;
    wc.lpfnWndProc = section.windowProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = section.windowClass;
    RegisterClassA(&wc);
    windowClass_ = section.windowClass;
    frame = CreateWindowA("MdiTestHostFrame", "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                          width, height, nullptr, nullptr, instance, this);
    CLIENTCREATESTRUCT client = {nullptr, 1};
    Shell().frame = frame;
    Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                      0, clientWidth ? clientWidth : width - 20, height - 40, frame,
                                      nullptr, instance, &client);
    ShowWindow(frame, SW_SHOW);
  }
  void Create(int sectionCode, int width, int height, int clientWidth = 0) {
    const SectionDescriptor* section = FindSection(sectionCode);
    ASSERT_NE(section, nullptr);
    Create(*section, width, height, clientWidth);
  }
  // The section's window in the client at that size, made (not yet painted: the caller pumps
  // the messages when it wants it shown).
  HWND Open(const char* title, int width, int height) {
    MDICREATESTRUCTA create = {};
    create.szClass = windowClass_;
    create.szTitle = title;
    create.hOwner = GetModuleHandleA(nullptr);
    create.cx = width;
    create.cy = height;
    window = reinterpret_cast<HWND>(
        SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    EXPECT_NE(window, nullptr);
    return window;
  }
  void CloseWindow() {
    if (window && IsWindow(window))
      SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    window = nullptr;
  }
  void Destroy() {
    CloseWindow();
    if (frame) DestroyWindow(frame);
    frame = nullptr;
    Shell().frame = Shell().mdiClient = nullptr;
    SetCurrentSection(-1);
    DeleteShellFonts();
  }

  HWND frame = nullptr;
  HWND window = nullptr;
  // The ids of the commands (WM_COMMAND) that reached the frame, sent or posted, in order.
  std::vector<int> commands;

 private:
  static LRESULT CALLBACK FrameProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* host = reinterpret_cast<MdiTestHost*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (message == WM_COMMAND && host) host->commands.push_back(LOWORD(wParam));
    if (message == kSectionClosedMessage) ForgetSectionWindow(static_cast<int>(wParam));
    return DefFrameProcA(w, Shell().mdiClient, message, wParam, lParam);
  }

  const char* windowClass_ = nullptr;
};
