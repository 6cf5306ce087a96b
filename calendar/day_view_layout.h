// Where the day view puts its parts, from the calendar window's client rectangle (at least
// 300 x 205): the list area with its rows, the date band above it, the side pane on its right
// (clock dial, hour list, indicator buttons, text box, Save), the view button bar, the preview
// pane under the list, the slot panel on its left and the list's scroll bar.
#pragma once

struct ViewRect {
  int left;
  int top;
  int right;
  int bottom;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const ViewRect&) const = default;
};

// The indicator buttons of the side pane, in this order.
enum DayViewIndicator { kRepeatIndicator, kAlarmIndicator, kAllDayIndicator, kCallIndicator };
constexpr int kIndicatorCount = 4;

struct DayViewLayout {
  ViewRect client;
  ViewRect list;  // L
  ViewRect rows;  // R
  ViewRect dateBand;
  ViewRect clock;  // K
  ViewRect hourList;
  ViewRect indicators[kIndicatorCount];
  ViewRect textBox;
  ViewRect saveButton;
  ViewRect buttonBar;
  ViewRect previewPane;
  ViewRect slotPanel;
  ViewRect scrollBar;
};

constexpr int kPreviewExpanded = 1;  // PreviewPaneState: expanded; anything else collapsed
constexpr int kPreviewExpandedHeight = 120;
constexpr int kPreviewCollapsedHeight = 22;

DayViewLayout LayOutDayView(const ViewRect& client, bool hasSlotPanel, int previewPaneState,
                            bool folded);

// The place of the time-span slider in a parent client area of that size.
ViewRect TimeSliderRect(int parentRight, int parentBottom);

// The 20 x 20 corners of the list area that the mouse tests leave alone (top left and bottom
// right).
bool InListCorner(const ViewRect& list, int x, int y);
