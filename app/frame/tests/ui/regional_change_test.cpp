// The frame keeps the regional format current: it reads WIN.INI [intl] when it is created and
// again when the system reports a change of "intl". The frame procedure is given the change
// messages directly (creating the frame would run the whole start-up).
#include <gtest/gtest.h>

#include <string>

#include "app/frame/ui/frame_window.h"
#include "platform/profile.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/regional_settings.h"

namespace {

TEST(FrameRegionalFormat, FollowsAChangeOfIntl) {
  std::string oldDate = ReadSystemIniString("intl", "sShortDate", "");
  WriteSystemIniString("intl", "sShortDate", "dd.MM.yyyy");
  HWND frame = CreateWindowA("STATIC", "frame", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
  ASSERT_NE(frame, nullptr);
  LoadRegionalFormat();  // as the frame's creation does
  EXPECT_EQ(GetDateOrder(), kDayFirst);

  WriteSystemIniString("intl", "sShortDate", "M/d/yyyy");
  FrameWndProc(frame, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("windows"));
  EXPECT_EQ(GetDateOrder(), kDayFirst) << "another section changed";
  FrameWndProc(frame, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("intl"));
  EXPECT_EQ(GetDateOrder(), kMonthFirst);
  char text[32];
  FormatShortDate(text, sizeof text, 5, 3, 2004);
  EXPECT_STREQ(text, "3/5/2004");

  DestroyWindow(frame);
  WriteSystemIniString("intl", "sShortDate", oldDate);
  ReadRegionalFormat();
}

}  // namespace
