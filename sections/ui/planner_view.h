// What the Planner section's windows share: the year model, the windows, the cursors and the
// operations one window asks of another. The section's entry points for the rest of the
// program are in planner_window.h.
#pragma once

#include <windows.h>

#include <string>

#include "sections/planner_year.h"
#include "sections/ui/planner_colors.h"

struct PlannerView {
  HWND section = nullptr;
  HWND frame = nullptr;
  HWND toolBar = nullptr;
  HWND grid = nullptr;
  HWND settings = nullptr;
  HWND tip = nullptr;
  PlannerYearModel model;
  std::string tipText = " ";
  // The mouse (planner_grid.cpp).
  bool dragging = false;
  int dragPart = kPlannerPartNone;
  POINT press{-1, -1};
  PlannerProjectRecord pressCopy{};
  bool hover = true;
  HCURSOR cursor = nullptr;
  HCURSOR arrow = nullptr, hand = nullptr, move = nullptr, end = nullptr, add = nullptr,
          capture = nullptr;
  // The off-screen background of the grid (planner_grid_paint.cpp).
  HDC cacheDc = nullptr;
  HBITMAP cacheBitmap = nullptr, cacheOld = nullptr;
};
PlannerView& Planner();

// The options that the grid follows.
PlannerMarkSwitches ReadPlannerMarkSwitches();
bool PlannerKeyShown();
bool PlannerCompleteLinesShown();
std::string PlannerKeyName(int key);
PlannerColorScheme CurrentPlannerColors();

// The grid's geometry in its present size.
PlannerGrid CurrentPlannerGrid();
// Invalidates the grid without erasing; now: redraws it at once.
void RedrawPlannerGrid(bool now);
// Throws the grid's cached background away (a size message with its current size).
void DropPlannerCache();
void SetPlannerTip(const std::string& text);

// planner_grid.cpp
LRESULT CALLBACK PlannerGridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// planner_grid_paint.cpp
void PaintPlannerGrid(HWND window);
// Fills the rectangle with a solid colour.
void FillPlannerRect(HDC dc, const RECT& rect, COLORREF colour);
void FreePlannerCache();
// planner_tool_bar.cpp
LRESULT CALLBACK PlannerToolBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PlannerTipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
