// The Address Book window and the address book's dialogs in the test's MDI frame
// (shell/frame/tests/ui/mdi_test_host.h), over the test's own database.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/frame/tests/ui/mdi_test_host.h"
#include "store/engine/section_codes.h"
#include "testsupport/ui/window_driver.h"

class AddressHost : public MdiTestHost {
 public:
  // The frame, its MDI client and the fonts; the Address Book's window class registered.
  void Create() { MdiTestHost::Create(kSectionAddressBook, 1000, 700); }
  // The Address Book window, 960 x 640, once it has painted.
  void OpenWindow() {
    ASSERT_NE(Open("Address Book", 960, 640), nullptr);
    PumpMessagesUntilIdle();
  }
};
