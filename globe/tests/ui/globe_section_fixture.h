// The Globe section opened in a small MDI frame of the test's own, on a pinned clock and a
// database folder of its own.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globe/ui/globe_view.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/ui/shell_services.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

extern const SectionDescriptor kGlobeSection;

// 11:30 UTC on 21 July 2026: 12:30 in London (summer time), 07:30 in New York.
inline LocalDateTime PinnedClock() {
  return {2026, 7, 21, 11, 30, 0, 2};
}

inline std::vector<std::string> g_opened;
inline void RecordOpen(const char* target) {
  g_opened.push_back(target);
}

inline LRESULT CALLBACK HostFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
}

class GlobeSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockOverride(PinnedClock);
    SetDatabaseFolder(folder_.path());
    SetUserSettingsFile(folder_.File("user.mli"));
    SetShellOpenHook(RecordOpen);
    g_opened.clear();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    Shell().instance = instance;
    WNDCLASSA wc = {};
    wc.hInstance = instance;
    wc.lpfnWndProc = HostFrameProc;
    wc.lpszClassName = "GlobeHostFrame";
    RegisterClassA(&wc);
    wc.style = kGlobeSection.classStyle;
    wc.lpfnWndProc = kGlobeSection.windowProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kGlobeSection.windowClass;
    RegisterClassA(&wc);
    frame_ = CreateWindowA("GlobeHostFrame", "Globe", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                           960, 640, nullptr, nullptr, instance, nullptr);
    CLIENTCREATESTRUCT clientCreate = {};
    Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                      0, 940, 600, frame_, nullptr, instance, &clientCreate);
    ShowWindow(frame_, SW_SHOW);
  }
  void TearDown() override {
    if (globe_) SendMessageA(Shell().mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(globe_), 0);
    DestroyWindow(frame_);
    Shell().mdiClient = nullptr;
    SetShellOpenHook(nullptr);
    SetUserSettingsFile("");
    SetDatabaseFolder("");
    SetClockOverride(nullptr);
  }
  void Open() {
    MDICREATESTRUCTA create = {};
    create.szClass = kGlobeSection.windowClass;
    create.szTitle = "Globe";
    create.hOwner = GetModuleHandleA(nullptr);
    create.cx = 920;
    create.cy = 580;
    globe_ = reinterpret_cast<HWND>(
        SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    ASSERT_NE(globe_, nullptr);
    PumpMessagesUntilIdle();
  }
  std::string Stored(const char* key) {
    return ReadProfileText(folder_.File("user.mli"), "Globe", key, "");
  }
  void ToView(int command, LPARAM lParam) {
    SendMessageA(GetGlobeView(), WM_COMMAND, command, lParam);
  }

  TestFolder folder_{"globe_section"};
  HWND frame_ = nullptr;
  HWND globe_ = nullptr;
};
