// A plain MDI frame with the shell's fonts in the test process, in which the Address Book
// window and the address book's dialogs run over the test's own database.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "testsupport/ui/window_driver.h"

class AddressHost {
 public:
  // The frame, its MDI client and the fonts; the Address Book's window class registered.
  void Create() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    Shell().instance = instance;
    ShellFonts& fonts = Shell().fonts;
    fonts.sans11 = Font("MS Sans Serif", -11, FW_NORMAL);
    fonts.sans11Bold = Font("MS Sans Serif", -11, FW_BOLD);
    fonts.small9 = Font("Small Fonts", -9, FW_NORMAL);
    fonts.small9Bold = Font("Small Fonts", -9, FW_BOLD);
    fonts.sans14Bold = Font("MS Sans Serif", -14, FW_BOLD);
    WNDCLASSA wc = {};
    wc.hInstance = instance;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "AddressHostFrame";
    RegisterClassA(&wc);
    const SectionDescriptor* section = FindSection(kSectionAddressBook);
    ASSERT_NE(section, nullptr);
    wc.style = section->classStyle;
    wc.lpfnWndProc = section->windowProc;
    wc.lpszClassName = section->windowClass;
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    RegisterClassA(&wc);
    frame = CreateWindowA("AddressHostFrame", "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                          1000, 700, nullptr, nullptr, instance, nullptr);
    CLIENTCREATESTRUCT client = {};
    Shell().frame = frame;
    Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                      0, 980, 660, frame, nullptr, instance, &client);
    ShowWindow(frame, SW_SHOW);
  }
  void Destroy() {
    CloseWindow();
    DestroyWindow(frame);
    frame = nullptr;
    Shell().frame = Shell().mdiClient = nullptr;
    SetCurrentSection(-1);
    for (HFONT font : {Shell().fonts.sans11, Shell().fonts.sans11Bold, Shell().fonts.small9,
                       Shell().fonts.small9Bold, Shell().fonts.sans14Bold})
      DeleteObject(font);
    Shell().fonts = {};
  }
  // The Address Book window, 960 x 640, once it has painted.
  void OpenWindow() {
    MDICREATESTRUCTA create = {};
    create.szClass = "AdressClass";
    create.szTitle = "Address Book";
    create.hOwner = GetModuleHandleA(nullptr);
    create.cx = 960;
    create.cy = 640;
    window = reinterpret_cast<HWND>(
        SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    ASSERT_NE(window, nullptr);
    PumpMessagesUntilIdle();
  }
  void CloseWindow() {
    if (window) SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    window = nullptr;
  }

  HWND frame = nullptr;
  HWND window = nullptr;

 private:
  static LRESULT CALLBACK FrameProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kSectionClosedMessage) ForgetSectionWindow(static_cast<int>(wParam));
    return DefFrameProcA(w, Shell().mdiClient, message, wParam, lParam);
  }
  static HFONT Font(const char* face, int height, int weight) {
    return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
  }
};
