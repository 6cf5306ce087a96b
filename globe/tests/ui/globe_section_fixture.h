// The Globe section opened in the test's MDI frame (shell/frame/tests/ui/mdi_test_host.h), on a
// pinned clock and a database folder of its own.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globe/ui/globe_view.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/common/ui/shell_services.h"
#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"

extern const SectionDescriptor kGlobeSection;

// 11:30 UTC on 21 July 2026: 12:30 in London (summer time), 07:30 in New York.
inline LocalDateTime PinnedClock() {
  // The last number is the weekday counted from Sunday as 0: this day is a Tuesday.
  return {2026, 7, 21, 11, 30, 0, 2};
}

// Global because RecordOpen has no test object to write to; SetUp empties it for each test.
inline std::vector<std::string> g_opened;
inline void RecordOpen(const char* target) {
  g_opened.push_back(target);
}

class GlobeSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clock, folder and settings file come before the host, so the section finds them in place
    // when it starts.
    SetClockOverride(PinnedClock);
    SetDatabaseFolder(folder_.path());
    SetUserSettingsFile(folder_.File("user.mli"));
    g_opened.clear();
    host_.Create(kGlobeSection, 960, 640);
    frame_ = host_.frame;
  }
  void TearDown() override {
    // The host goes first: closing the globe window writes its city list, which must still go to
    // the test's own settings file.
    host_.Destroy();
    SetUserSettingsFile("");
    SetDatabaseFolder("");
    SetClockOverride(nullptr);
  }
  void Open() {
    globe_ = host_.Open("Globe", 920, 580);
    // A failed assertion here leaves only Open, not the test that called it.
    ASSERT_NE(globe_, nullptr);
    PumpMessagesUntilIdle();
  }
  std::string Stored(const char* key) {
    return ReadProfileText(folder_.File("user.mli"), "Globe", key, "");
  }
  void ToView(int command, LPARAM lParam) {
    SendMessageA(GetGlobeView(), WM_COMMAND, command, lParam);
  }

  // Declared first and so destroyed last, after the members that may still use its files.
  TestFolder folder_{"globe_section"};
  MdiTestHost host_;
  ScopedHooks<ShellOpenHooks> open_{ShellOpenHooks{RecordOpen}};
  HWND frame_ = nullptr;
  HWND globe_ = nullptr;
};
