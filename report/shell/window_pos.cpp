/*
 * Converts a window placement to and from its settings text and fits it to the screens.
 * ParseWindowPos and FormatWindowPos must keep the same field order. Parsing checks only that the
 * numbers are there, so a parsed placement may still be hidden or off screen until
 * MakePlacementShowable has run.
 */
#include "report/shell/window_pos.h"

#include <algorithm>
#include <cstdio>

bool ParseWindowPos(const std::string& text, WindowPos* pos) {
  WindowPos read;
  char rest = 0;
  int count = std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d%c", &read.flags,
                          &read.showCmd, &read.minX, &read.minY, &read.maxX, &read.maxY, &read.left,
                          &read.top, &read.right, &read.bottom, &rest);
  // Ten numbers give 10, or 11 when more text follows; both pass. On failure *pos is left as it
  // was.
  if (count < 10) return false;
  *pos = read;
  return true;
}

std::string FormatWindowPos(const WindowPos& pos) {
  // Ten numbers of at most 11 characters and nine commas make 119, so the text fits.
  char text[160];
  std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", pos.flags, pos.showCmd,
                pos.minX, pos.minY, pos.maxX, pos.maxY, pos.left, pos.top, pos.right, pos.bottom);
  return text;
}

namespace {

// The overlap is negative when the two lie apart. A window starting at 1880 on an area ending at
// 1920 shows 40 pixels and fails.
bool ShowsOn(const WindowPos& pos, const ScreenRect& area) {
  int width = std::min(pos.right, area.right) - std::max(pos.left, area.left);
  int height = std::min(pos.bottom, area.bottom) - std::max(pos.top, area.top);
  return width >= kMinVisible && height >= kMinVisible;
}

}  // namespace

bool MakePlacementShowable(WindowPos* pos, const std::vector<ScreenRect>& workAreas) {
  if (workAreas.empty()) return false;
  if (pos->showCmd != kShowNormal && pos->showCmd != kShowMaximized) pos->showCmd = kShowNormal;
  if (pos->right < pos->left) std::swap(pos->left, pos->right);
  if (pos->bottom < pos->top) std::swap(pos->top, pos->bottom);
  for (const ScreenRect& area : workAreas) {
    if (ShowsOn(*pos, area)) return true;
  }
  const ScreenRect& area = workAreas.front();
  // The size is cut to the area first, so the upper limit given to clamp cannot fall below the
  // lower one. A window 800 wide at 2500, on an area from 0 to 1920, moves to 1120.
  int width = std::min(pos->right - pos->left, area.right - area.left);
  int height = std::min(pos->bottom - pos->top, area.bottom - area.top);
  pos->left = std::clamp(pos->left, area.left, area.right - width);
  pos->top = std::clamp(pos->top, area.top, area.bottom - height);
  pos->right = pos->left + width;
  pos->bottom = pos->top + height;
  return true;
}

WindowPos DefaultPlacement(const ScreenRect& workArea, int minWidth, int minHeight) {
  int areaWidth = workArea.right - workArea.left;
  int areaHeight = workArea.bottom - workArea.top;
  // The area is applied last and so wins over the minimum. With an area of 1000 and a minimum of
  // 900, 750 is raised to 900 and the left margin is 50.
  int width = std::min(std::max(areaWidth * 3 / 4, minWidth), areaWidth);
  int height = std::min(std::max(areaHeight * 3 / 4, minHeight), areaHeight);
  WindowPos pos;
  pos.showCmd = kShowMaximized;
  pos.minX = pos.minY = pos.maxX = pos.maxY = -1;
  pos.left = workArea.left + (areaWidth - width) / 2;
  pos.top = workArea.top + (areaHeight - height) / 2;
  pos.right = pos.left + width;
  pos.bottom = pos.top + height;
  return pos;
}
