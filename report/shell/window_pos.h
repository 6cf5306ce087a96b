// The report window's placement as the settings file keeps it ("WindowPos" in "Settings"): the
// ten numbers of the platform's placement record, written "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d".
#pragma once

#include <string>
#include <vector>

struct WindowPos {
  unsigned flags = 0;
  unsigned showCmd = 0;
  int minX = 0, minY = 0;
  int maxX = 0, maxY = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // the normal rectangle
};

// True when the text gives all ten numbers.
bool ParseWindowPos(const std::string& text, WindowPos* pos);
std::string FormatWindowPos(const WindowPos& pos);

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Show commands of the placement record.
constexpr unsigned kShowNormal = 1;
constexpr unsigned kShowMaximized = 3;

// A saved placement made fit to show: a hidden, minimised or unknown show command becomes
// normal (a maximised one stays); a normal rectangle that does not lie on any of the work
// areas with at least a corner of kMinVisible pixels square is moved into the first one (and
// cut to its size). False when there is no work area.
constexpr int kMinVisible = 50;
bool MakePlacementShowable(WindowPos* pos, const std::vector<ScreenRect>& workAreas);

// The placement of a first start, when nothing is saved: maximised over a normal rectangle of
// three quarters of the work area (never below the minimum size, never beyond the area), in
// its middle, so that Restore gives a window a page can be read in.
WindowPos DefaultPlacement(const ScreenRect& workArea, int minWidth, int minHeight);
