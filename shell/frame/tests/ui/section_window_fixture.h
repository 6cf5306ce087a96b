// The window tests' fixture: one section's window in the test's MDI frame (mdi_test_host.h) over
// the shared database fixture (store/sections/tests/database_fixture.h), with the user's
// settings kept in the database folder's "user.mli" as the program keeps them.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/window_driver.h"

class SectionWindowTest : public DatabaseTest {
 protected:
  struct FrameSize {
    int width, height;
  };
  // The database starts as a copy of startFrom's files when that is given.
  SectionWindowTest(const std::string& folder, int code, FrameSize frame = {860, 560},
                    std::string startFrom = "")
      : DatabaseTest(folder, std::move(startFrom)), code_(code), frameSize_(frame) {}
  void SetUp() override {
    DatabaseTest::SetUp();
    SetUserSettingsFile(folder_.File("user.mli"));
    host_.Create(code_, frameSize_.width, frameSize_.height);
    frame_ = host_.frame;
  }
  void TearDown() override {
    host_.window = window_;
    host_.Destroy();
    window_ = frame_ = nullptr;
    SetUserSettingsFile("");
    DatabaseTest::TearDown();
  }
  // The window opened as the frame opens a section, maximised, its first painting done.
  HWND OpenWindow() {
    OpenSection(code_);
    window_ = GetSectionWindowSlot(code_);
    ShowWindow(window_, SW_MAXIMIZE);
    PumpMessagesUntilIdle();
    return window_;
  }
  // The window made at that size in the MDI client, not yet painted.
  HWND OpenWindowSized(const char* title, int width, int height) {
    window_ = host_.Open(title, width, height);
    return window_;
  }

  int code_;
  FrameSize frameSize_;
  MdiTestHost host_;
  HWND frame_ = nullptr;
  HWND window_ = nullptr;
};
