#include "shell/common/ui/window_helpers.h"

#include <gtest/gtest.h>

namespace {

HWND MakeWindowWithClient(int width, int height) {
  RECT frame = {0, 0, width, height};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  return CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 10, 10, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr),
                         nullptr);
}

TEST(WindowHelpers, ClientRectangleHasAMinimumAndSectionsGrowToIt) {
  HWND window = MakeWindowWithClient(250, 400);
  ASSERT_NE(window, nullptr);
  RECT rect;
  GetClientRectMin(window, &rect);
  EXPECT_EQ(rect.right, 300);
  EXPECT_EQ(rect.bottom, 400);
  ClampChildWindowSize(window);
  RECT placed;
  GetWindowRect(window, &placed);
  EXPECT_EQ(placed.right - placed.left, 310);
  EXPECT_EQ(placed.bottom - placed.top, 430);
  EXPECT_EQ(placed.left, 10) << "it stays where it is";
  DestroyWindow(window);
}

TEST(WindowHelpers, CenterOnDesktopUsesTheClientSize) {
  HWND window = MakeWindowWithClient(200, 100);
  ASSERT_NE(window, nullptr);
  CenterOnDesktop(window);
  RECT placed;
  GetWindowRect(window, &placed);
  EXPECT_EQ(placed.right - placed.left, 200);
  EXPECT_EQ(placed.bottom - placed.top, 100);
  EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
  EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - 100) / 2);
  DestroyWindow(window);
}

}  // namespace
