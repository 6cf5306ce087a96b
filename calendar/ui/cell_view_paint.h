// What the week and month views keep, and their layout and painting (cell_view_paint.cpp);
// internal to the calendar's views.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "address/ui/drawn_button_press.h"
#include "calendar/day_cells.h"
#include "calendar/ui/shortened_lines.h"
#include "calendar/ui/view_look.h"

// The view's buttons: the previous and the next month or week.
enum CellViewButton { kPrevButton, kNextButton, kCellViewButtonCount };

struct CellView {
  // repaintButton draws a button again in its new look (none: a view that is never shown).
  explicit CellView(
      CellViewKind viewKind, DrawnButtonPress::Repaint repaintButton = [](HWND, int) {})
      : kind(viewKind), press(repaintButton) {}

  // The cells take some 585 KB: they are made when the view is first shown (or asked about), so
  // that a run that never shows the view does not carry them.
  DayCellSet& Cells() { return MadeCells(); }
  const DayCellSet& Cells() const { return MadeCells(); }

  CellViewKind kind;
  HWND window = nullptr;
  DateRecord shown = {1, 1, 2003};      // the month view: the month shown and its selected day
  DateRecord weekStart = {6, 1, 2003};  // the week view: the Monday of the week shown
  int dragging = 0;
  HCURSOR currentCursor = nullptr;
  HCURSOR cursors[5] = {};  // arrow, move, drag, copying drag, pointing hand
  CalendarViewLook look = {1, 2};
  HFONT itemFont = nullptr;
  ShortenedLines lines;  // the item lines' texts as shown, kept from paint to paint
  // The "<" and ">" buttons, drawn with the view and hit-tested by it (CellViewButton order).
  RECT buttons[2] = {};
  DrawnButtonPress press;

 private:
  DayCellSet& MadeCells() const {
    if (!cellSet) {
      cellSet = std::make_unique<DayCellSet>(kind == CellViewKind::kMonth ? kMonthCellParams
                                                                          : kWeekCellParams);
    }
    return *cellSet;
  }
  mutable std::unique_ptr<DayCellSet> cellSet;
};

// The cells' rectangles and item lines for the window's client area.
void LayOutCells(CellView& v);
// The title strip's text: "April 2003", or the week's range (none for the last week of 2035).
std::string ViewTitle(const CellView& v);
// Paints through an off-screen canvas that is kept for the next paint, until
// ReleaseCellViewCanvas.
void PaintCellView(CellView& v);
void ReleaseCellViewCanvas();
