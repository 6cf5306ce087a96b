/*
 * Checks the window helpers against real windows, comparing the rectangles, visibility, focus and
 * update regions that Windows reports after each call. The sizing tests start from a window with a
 * known client area. The last test puts an edit control and a move-counting child in a parent,
 * then places, hides and shows them in an order where each step relies on the state left by the
 * one before.
 */
#include "shell/common/ui/window_helpers.h"

#include <gtest/gtest.h>

namespace {

HWND MakeWindowWithClient(int width, int height) {
  RECT frame = {0, 0, width, height};
  // Grows the wanted client size to the outer size that CreateWindowExA expects, so the client
  // area comes out as width by height.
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
  // The client width of 250 is raised to the minimum of 300, while the height of 400 is reported
  // as it is.
  EXPECT_EQ(rect.right, 300);
  EXPECT_EQ(rect.bottom, 400);
  ClampChildWindowSize(window);
  RECT placed;
  GetWindowRect(window, &placed);
  // The outer size is the reported 300 by 400 plus 10 and 30.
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
  // The whole window now measures 200 by 100, which was its client size before, so the frame is no
  // longer added on top.
  EXPECT_EQ(placed.right - placed.left, 200);
  EXPECT_EQ(placed.bottom - placed.top, 100);
  EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
  EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - 100) / 2);
  DestroyWindow(window);
}

// A child that counts the moves it is asked for.
int g_moves = 0;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // SetWindowPos sends this message before it applies a change, so the counter shows whether a
  // move was requested at all.
  if (message == WM_WINDOWPOSCHANGING) ++g_moves;
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(WindowHelpers, ChildrenArePlacedShownAndHiddenWithoutAnyPaintAtOnce) {
  WNDCLASSA counting = {};
  counting.lpfnWndProc = CountingProc;
  counting.hInstance = GetModuleHandleA(nullptr);
  counting.lpszClassName = "WindowHelpersCountingChild";
  RegisterClassA(&counting);
  HWND parent = MakeWindowWithClient(300, 300);
  ASSERT_NE(parent, nullptr);
  SetWindowLongPtrA(parent, GWL_STYLE, GetWindowLongPtrA(parent, GWL_STYLE) | WS_CLIPCHILDREN);
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 20,
                              parent, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExA(0, counting.lpszClassName, "", WS_CHILD | WS_VISIBLE, 10, 40, 50, 50,
                               parent, nullptr, nullptr, nullptr);
  ShowWindow(parent, SW_SHOWNA);
  UpdateWindow(parent);

  // Creating and showing the windows may have counted moves already.
  g_moves = 0;
  PlaceChildWindow(child, 10, 40, 50, 50);
  EXPECT_EQ(g_moves, 0) << "already there";
  PlaceChildWindow(child, 20, 40, 50, 60);
  EXPECT_EQ(g_moves, 1);
  RECT placed;
  GetWindowRect(child, &placed);
  // GetWindowRect gives screen coordinates. Both corners are mapped to the parent's client area,
  // where top 40 plus height 60 gives the bottom of 100.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, 20);
  EXPECT_EQ(placed.bottom, 100);
  // A null child must be accepted without harm, as must the null in the list below.
  PlaceChildWindow(nullptr, 0, 0, 1, 1);

  // Hiding the focused control hands the focus to the parent; nothing is painted at once.
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  // Clears the parent's pending paint, so an update region found after the hiding could only come
  // from the hiding.
  ValidateRect(parent, nullptr);
  SetChildWindowsShown(parent, {edit, nullptr, child}, false);
  EXPECT_FALSE(IsWindowVisible(edit));
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_EQ(GetFocus(), parent);
  EXPECT_FALSE(GetUpdateRect(parent, nullptr, FALSE)) << "what is uncovered is the caller's";

  // Shown again, each waits whole for its paint.
  SetChildWindowsShown(parent, {edit, child}, true);
  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_TRUE(IsWindowVisible(child));
  RECT waiting;
  ASSERT_TRUE(GetUpdateRect(child, &waiting, FALSE));
  // The update region covers the child's full 50 by 60, the size given by the second placement.
  EXPECT_EQ(waiting.right - waiting.left, 50);
  EXPECT_EQ(waiting.bottom - waiting.top, 60);
  EXPECT_EQ(GetFocus(), parent) << "showing moves no focus";
  DestroyWindow(parent);
}

}  // namespace
