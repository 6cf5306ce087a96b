// One section's window in the test's MDI frame (shell/frame/tests/ui/mdi_test_host.h), over a
// database in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "store/sections/tests/database_fixture.h"
#include "testsupport/ui/window_driver.h"

// Runs a section's real window in a test: SetUp prepares the database and then an MDI frame, and
// TearDown undoes them in reverse. The window itself opens only when a test calls OpenWindow.
class SectionWindowTest : public DatabaseTest {
 protected:
  SectionWindowTest(const char* folder, int code) : DatabaseTest(folder), code_(code) {}
  void SetUp() override {
    DatabaseTest::SetUp();
    host_.Create(code_, 860, 560);
    frame_ = host_.frame;
  }
  void TearDown() override {
    // Null when the test never opened the section; otherwise the window goes before its host
    // frame.
    if (window_) DestroyWindow(window_);
    host_.Destroy();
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
  MdiTestHost host_;
  HWND frame_ = nullptr;
  HWND window_ = nullptr;
};
