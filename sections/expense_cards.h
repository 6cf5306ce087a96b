// The geometry of the expense card view: a floor drawn in perspective in the lower part of the
// pane, up to twelve cards standing on it in three columns and four rows, a detail form above.
// Rows of three cards scroll; rows alternate between the left and the right of their columns.
#pragma once

#include <cstdint>

struct CardRect {
  int left, top, right, bottom;
};

struct ExpenseCardLayout {
  CardRect floor;
  int columnWidth, rowHeight;
  double cardWidth, cardHeight;
};

constexpr int kExpenseCardColumns = 3;
constexpr int kExpenseCardRows = 4;
constexpr int kExpenseCardsShown = kExpenseCardColumns * kExpenseCardRows;

// The layout of a pane of that client size.
ExpenseCardLayout LayoutExpenseCards(int width, int height);
// The area the cards may cover, and the detail form above it.
CardRect ExpenseCardArea(const ExpenseCardLayout& layout);
CardRect ExpenseDetailPanelRect(const ExpenseCardLayout& layout);

struct PlacedExpenseCard {
  int index;  // into the store's records
  CardRect rect;
  bool shadow;  // every row but the first shown
};
// The cards shown from the first visible row, in drawing order; their number.
int PlaceExpenseCards(const ExpenseCardLayout& layout, int scrollRow, int count,
                      PlacedExpenseCard (&cards)[kExpenseCardsShown]);
// The index of the card under the point (cards grown by 5, the last drawn first), or -1.
int HitTestExpenseCards(const ExpenseCardLayout& layout, int scrollRow, int count, int x, int y);

// The last row that can be the first shown: ceil(count / 3) - 1, 0 at least.
int LastExpenseRow(int count);
enum ExpenseScroll : int { kScrollLineUp, kScrollLineDown, kScrollPageUp, kScrollPageDown };
// The first visible row after a scroll request.
int ScrollExpenseRow(int row, int request, int count);
// The first row of the page of twelve that holds the record of that index.
int ExpensePageRow(int index);

// The colours of a card by the record's colour 0..4 (others count as 0), as 0x00BBGGRR.
struct ExpenseCardColours {
  std::uint32_t light, strong, text;
};
ExpenseCardColours GetExpenseCardColours(int colour);
constexpr int kExpenseColourCount = 5;

// The background schemes: c0/c1 top and bottom of the shading, c2 floor, c3 labels and rules,
// c4 values, c5 shadows. Scheme 6 (None) is made from the system colours by the caller.
constexpr int kExpenseSchemeCount = 7;
constexpr int kExpenseSchemeNone = 6;
struct ExpenseScheme {
  std::uint32_t colour[6];
};
// Schemes 0..5; an index outside 0..6 counts as 0.
const ExpenseScheme& GetExpenseScheme(int scheme);
// The None scheme from the button face and button highlight colours.
ExpenseScheme MakeNoneExpenseScheme(std::uint32_t buttonFace, std::uint32_t buttonHighlight);
