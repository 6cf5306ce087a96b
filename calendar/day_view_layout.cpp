/*
 * Computes the day view's rectangles by plain arithmetic, with nothing kept between calls.
 * LayOutDayView fixes the list from the client edges first, then hangs the side pane on the list's
 * right edge and the clock's bottom, so those two must be set before the parts that read them.
 */
#include "calendar/day_view_layout.h"

namespace {

ViewRect At(int x, int y, int width, int height) {
  return {x, y, x + width, y + height};
}

constexpr int kIndicatorWidth = 72;
constexpr int kIndicatorHeight = 20;
constexpr int kCornerSize = 20;

}  // namespace

DayViewLayout LayOutDayView(const ViewRect& client, bool hasSlotPanel, int previewPaneState,
                            bool folded) {
  DayViewLayout layout{};
  const ViewRect& c = client;
  layout.client = c;
  bool expanded = previewPaneState == kPreviewExpanded;
  ViewRect& l = layout.list;
  l.left = hasSlotPanel ? c.left + 10 + 90 : c.left + 10 - 3;
  l.top = c.top + 60;
  l.right = c.right - 223;
  l.bottom = expanded ? c.bottom - 128 : c.bottom - 30;
  layout.rows = {l.left + 15, l.top + 10, l.right - 30, l.bottom - 10};
  layout.dateBand = {c.left + 4, 33, c.right - c.left - 223, l.top - 4};
  ViewRect& k = layout.clock;
  k = {l.right + 10, 4, l.right + 80, 74};
  layout.hourList = At(k.right + 5, k.top, c.right - k.right - 70, k.bottom + 1);
  // The client's right edge cancels out here: for a client starting at 0, the second indicator
  // column begins 85 pixels right of the list both with the slot panel (21 + 66 - 2) and without
  // it (21 + 20 + 44).
  int middle =
      l.right + 21 + (c.right - 50 - (l.right - l.left + 140)) / 2 + (hasSlotPanel ? -2 : 44);
  layout.indicators[kRepeatIndicator] =
      At(l.right + 10, k.bottom + 14, kIndicatorWidth, kIndicatorHeight);
  layout.indicators[kAlarmIndicator] = At(middle, k.bottom + 14, kIndicatorWidth, kIndicatorHeight);
  layout.indicators[kAllDayIndicator] =
      At(middle, k.bottom + 34, kIndicatorWidth, kIndicatorHeight);
  layout.indicators[kCallIndicator] =
      At(l.right + 10, k.bottom + 34, kIndicatorWidth, kIndicatorHeight);
  // The width is cut to a multiple of 3 before 10 is taken off; the 153 pixels left here give 143.
  layout.textBox = At(l.right + 10, k.bottom + 64, ((c.right - 60 - (l.right + 10)) / 3) * 3 - 10,
                      c.bottom - (k.bottom + 64) - 40);
  layout.saveButton = At(l.right + 6, c.bottom - 30, 214, 24);
  layout.buttonBar = At(c.left + 3, c.top + 2, 294, 28);
  layout.previewPane = At(c.left + 3, l.bottom + 5, c.right - c.left - 223,
                          expanded ? kPreviewExpandedHeight : kPreviewCollapsedHeight);
  // Unfolded, the panel ends 5 pixels before the list begins; folded, it reaches the list's right
  // edge when the client starts at 0.
  layout.slotPanel = At(c.left + 5, l.top, folded ? l.right - 5 : 90, l.bottom - l.top);
  layout.scrollBar = At(l.right - 21, l.top, 21, l.bottom - l.top - 2);
  return layout;
}

ViewRect TimeSliderRect(int parentRight, int parentBottom) {
  return At(parentRight - 58, 3, 58, parentBottom - 38);
}

bool InListCorner(const ViewRect& list, int x, int y) {
  bool topLeft = x < list.left + kCornerSize && y < list.top + kCornerSize;
  bool bottomRight = x >= list.right - kCornerSize && y >= list.bottom - kCornerSize;
  return topLeft || bottomRight;
}
