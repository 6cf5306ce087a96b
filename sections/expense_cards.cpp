/*
 * Computes where the expense cards stand and which colours they take, as plain numbers without
 * drawing anything. A pane size becomes a layout, and the areas, the card placement and the hit
 * test are all derived from it. A click therefore finds the card that was drawn only when both use
 * the same layout, scroll row and count. Scrolling is counted in rows of three records, not in
 * pixels, and the caller keeps the current row, since nothing is remembered between calls.
 */
#include "sections/expense_cards.h"

#include <algorithm>

namespace {

// Red goes into the lowest byte: Rgb(246, 176, 120) is 0x0078B0F6. The channels are not masked, so
// each must be 0..255 or it would spill into the next one.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
         (static_cast<std::uint32_t>(b) << 16);
}

// Every channel moved by steps, clamped to 0..255.
std::uint32_t Shift(std::uint32_t colour, int steps) {
  std::uint32_t result = 0;
  // Each channel is clamped alone, so no borrow reaches its neighbour; bits 24 to 31 are dropped.
  for (int shift = 0; shift < 24; shift += 8) {
    int channel = std::clamp(static_cast<int>((colour >> shift) & 0xFF) + steps, 0, 255);
    result |= static_cast<std::uint32_t>(channel) << shift;
  }
  return result;
}

constexpr int kCardGrowth = 5;

}  // namespace

// A pane of 1000 x 600 gives a floor from (200, 352) to (800, 600), columns of 200, rows of 82 and
// cards of about 113 x 92.25. Card sizes stay fractional and are cut to whole pixels only when a
// card is placed.
ExpenseCardLayout LayoutExpenseCards(int width, int height) {
  ExpenseCardLayout layout{};
  layout.floor = {width / 5, static_cast<int>(height / 1.7), width - width / 5, height};
  layout.columnWidth = (layout.floor.right - layout.floor.left) / 3;
  layout.rowHeight = (layout.floor.bottom - layout.floor.top) / 3;
  layout.cardWidth = layout.columnWidth - layout.columnWidth / 2.3;
  layout.cardHeight = layout.rowHeight + layout.rowHeight / 8.0;
  return layout;
}

CardRect ExpenseCardArea(const ExpenseCardLayout& layout) {
  const CardRect& f = layout.floor;
  return {f.left - 20, static_cast<int>(f.top - layout.cardHeight - 10), f.right + 20, f.bottom};
}

// The bottom is the same expression as the top of ExpenseCardArea, so form and card area meet
// without overlapping; change both together.
CardRect ExpenseDetailPanelRect(const ExpenseCardLayout& layout) {
  const CardRect& f = layout.floor;
  return {f.left - 50, 6, f.right + 50, static_cast<int>(f.top - layout.cardHeight - 10)};
}

int PlaceExpenseCards(const ExpenseCardLayout& layout, int scrollRow, int count,
                      PlacedExpenseCard (&cards)[kExpenseCardsShown]) {
  const CardRect& f = layout.floor;
  // With a floor from 352 to 600 the pitch is 77.5, so the rows stand at 352, 429.5, 507 and 584.5
  // and the fourth is still on the floor.
  const double pitch = (f.bottom - f.top) / 3.2;
  int placed = 0;
  int index = kExpenseCardColumns * scrollRow;
  double y = f.top;
  for (int row = 0; row < kExpenseCardRows && y <= f.bottom && index < count; ++row, y += pitch) {
    // Parity is taken from the absolute row, so a row keeps its side while it scrolls up or down.
    bool evenRow = (scrollRow + row) % 2 == 0;
    for (int x = f.left, column = 0; column < kExpenseCardColumns && x < f.right && index < count;
         ++column, x += layout.columnWidth) {
      int left = evenRow ? x + 2 : static_cast<int>(x + layout.columnWidth - layout.cardWidth - 2);
      int bottom = static_cast<int>(y);
      cards[placed++] = {index++,
                         {left, static_cast<int>(bottom - layout.cardHeight),
                          static_cast<int>(left + layout.cardWidth), bottom},
                         row > 0};
    }
  }
  return placed;
}

int HitTestExpenseCards(const ExpenseCardLayout& layout, int scrollRow, int count, int x, int y) {
  PlacedExpenseCard cards[kExpenseCardsShown];
  // Later rows overlap earlier ones, so the search runs backwards to find the card on top.
  for (int i = PlaceExpenseCards(layout, scrollRow, count, cards) - 1; i >= 0; --i) {
    const CardRect& r = cards[i].rect;
    if (x >= r.left - kCardGrowth && x < r.right + kCardGrowth && y >= r.top - kCardGrowth &&
        y < r.bottom + kCardGrowth) {
      return cards[i].index;
    }
  }
  return -1;
}

// Rounds up to whole rows: 7 records give 9 / 3 - 1 = 2, and none give -1, raised to 0.
int LastExpenseRow(int count) {
  return std::max(0, (count + kExpenseCardColumns - 1) / kExpenseCardColumns - 1);
}

int ScrollExpenseRow(int row, int request, int count) {
  const int last = LastExpenseRow(count);
  int wanted = row;
  switch (request) {
    case kScrollLineUp:
      wanted = row - 1;
      break;
    case kScrollLineDown:
      wanted = row + 1;
      break;
    case kScrollPageUp:
      // A page step is cut to the valid rows, whereas a line step past either end leaves the row
      // alone: from row 1 with last row 2, page down gives 2.
      return std::max(0, std::min(row - kExpenseCardRows, last));
    case kScrollPageDown:
      return std::max(0, std::min(row + kExpenseCardRows, last));
    default:
      return row;
  }
  return wanted < 0 || wanted > last ? row : wanted;
}

// Record 14 is on the second page, so the result is 4, the row that starts with record 12.
int ExpensePageRow(int index) {
  return kExpenseCardRows * (index / kExpenseCardsShown);
}

ExpenseCardColours GetExpenseCardColours(int colour) {
  struct Entry {
    std::uint32_t light, strong;
    int darken;
  };
  static constexpr Entry kColours[kExpenseColourCount] = {
      {Rgb(246, 176, 120), Rgb(247, 165, 0), 40},   {Rgb(238, 149, 151), Rgb(242, 104, 107), 20},
      {Rgb(173, 191, 141), Rgb(156, 184, 72), 40},  {Rgb(138, 168, 228), Rgb(97, 131, 201), 20},
      {Rgb(180, 158, 222), Rgb(180, 158, 222), 40},
  };
  const Entry& e = kColours[colour >= 0 && colour < kExpenseColourCount ? colour : 0];
  // The text is the strong colour darkened: for colour 0, (247, 165, 0) less 40 becomes (207, 125,
  // 0).
  return {e.light, e.strong, Shift(e.strong, -e.darken)};
}

const ExpenseScheme& GetExpenseScheme(int scheme) {
  static constexpr ExpenseScheme kSchemes[kExpenseSchemeNone] = {
      {{Rgb(137, 166, 224), Rgb(215, 227, 249), Rgb(142, 171, 229), Rgb(122, 151, 179), 0,
        Rgb(122, 151, 209)}},
      {{Rgb(238, 149, 151), Rgb(248, 216, 217), Rgb(238, 149, 151), Rgb(168, 136, 137), 0,
        Rgb(218, 129, 131)}},
      {{Rgb(173, 191, 141), Rgb(218, 225, 207), Rgb(183, 201, 151), Rgb(143, 151, 111), 0,
        Rgb(163, 181, 131)}},
      {{Rgb(246, 176, 120), Rgb(245, 221, 201), Rgb(246, 176, 120), Rgb(202, 153, 106), 0,
        Rgb(226, 156, 100)}},
      {{Rgb(180, 158, 222), Rgb(227, 220, 242), Rgb(180, 158, 222), Rgb(156, 145, 177), 0,
        Rgb(160, 138, 202)}},
      {{Rgb(255, 216, 105), Rgb(255, 240, 201), Rgb(255, 216, 105), Rgb(195, 170, 117), 0,
        Rgb(235, 196, 85)}},
  };
  // The None scheme has no table entry and gives scheme 0 here; its colours come from
  // MakeNoneExpenseScheme.
  return kSchemes[scheme >= 0 && scheme < kExpenseSchemeNone ? scheme : 0];
}

ExpenseScheme MakeNoneExpenseScheme(std::uint32_t buttonFace, std::uint32_t buttonHighlight) {
  return {{Shift(buttonFace, -20), buttonHighlight, Shift(buttonFace, -20), Shift(buttonFace, -50),
           0, Shift(buttonFace, -40)}};
}
