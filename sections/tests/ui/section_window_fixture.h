// A plain MDI frame inside the test process over a database in a temporary folder, with the
// shell's fonts and one section's own window class registered.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/window_driver.h"

class SectionWindowTest : public DatabaseTest {
 protected:
  SectionWindowTest(const char* folder, int code) : DatabaseTest(folder), code_(code) {}
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kSectionClosedMessage) ForgetSectionWindow(static_cast<int>(wParam));
    return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
  }
  static HFONT Font(const char* face, int height, int weight) {
    return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_STRING_PRECIS,
                       CLIP_STROKE_PRECIS, DRAFT_QUALITY, 0, face);
  }
  void SetUp() override {
    DatabaseTest::SetUp();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    Shell().instance = instance;
    ShellFonts& fonts = Shell().fonts;
    fonts.sans11 = Font("MS Sans Serif", -11, FW_NORMAL);
    fonts.sans11Bold = Font("MS Sans Serif", -11, FW_BOLD);
    fonts.small9 = Font("Small Fonts", -9, FW_NORMAL);
    fonts.small9Bold = Font("Small Fonts", -9, FW_BOLD);
    WNDCLASSA wc = {};
    wc.hInstance = instance;
    wc.lpfnWndProc = FrameProc;
    wc.lpszClassName = "SectionTestFrame";
    RegisterClassA(&wc);
    const SectionDescriptor* section = FindSection(code_);
    ASSERT_NE(section, nullptr);
    wc.style = section->classStyle;
    wc.lpfnWndProc = section->windowProc;
    wc.lpszClassName = section->windowClass;
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    RegisterClassA(&wc);
    frame_ = CreateWindowA("SectionTestFrame", "Orvane", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                           0, 860, 560, nullptr, nullptr, instance, nullptr);
    CLIENTCREATESTRUCT client = {nullptr, 1};
    Shell().frame = frame_;
    Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                      0, 840, 520, frame_, nullptr, instance, &client);
    ShowWindow(frame_, SW_SHOW);
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
    DestroyWindow(frame_);
    Shell().frame = Shell().mdiClient = nullptr;
    SetCurrentSection(-1);
    for (HFONT font : {Shell().fonts.sans11, Shell().fonts.sans11Bold, Shell().fonts.small9,
                       Shell().fonts.small9Bold})
      DeleteObject(font);
    DatabaseTest::TearDown();
  }
  HWND OpenWindow() {
    OpenSection(code_);
    window_ = GetSectionWindowSlot(code_);
    ShowWindow(window_, SW_MAXIMIZE);
    PumpMessagesUntilIdle();
    return window_;
  }

  int code_;
  HWND frame_ = nullptr;
  HWND window_ = nullptr;
};
