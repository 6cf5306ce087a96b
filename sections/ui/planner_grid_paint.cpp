// The year grid's painting: a background layer (plate, weekday header, month labels, months,
// weekends, title) kept in an off-screen bitmap until the next size message, and an overlay
// (legends, bars, hatching, day marks, the range with its "Add" button) drawn over a copy of
// it in a second memory bitmap, so that the window never flickers.
#include <cstdio>
#include <string>

#include "calendar/planner_options.h"
#include "sections/ui/planner_ids.h"
#include "sections/ui/planner_view.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/today.h"

namespace {

// PaintPlannerGrid runs one of two passes, told apart by whether PlannerView holds a cached
// background. The first paints the background into the cache, shows it and asks for another paint;
// the second copies the cache and draws the overlay on the copy. The layer functions take their
// target, measures and colours from one Painter, whose device context is switched between the
// bitmaps and the window. Painting also changes the model: it counts overlaps and stores the "Add"
// button's rectangle for the mouse handlers.
constexpr char kHeaderLetters[] = "MTWTFSSMTWTFSSMTWTFSSMTWTFSSMTWTFSSMT";
constexpr int kMarkLegendItem = 65;

RECT Win(const PlannerRect& r) {
  return RECT{r.left, r.top, r.right, r.bottom};
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  FillPlannerRect(dc, rect, colour);
}
void Fill(HDC dc, const PlannerRect& rect, COLORREF colour) {
  FillPlannerRect(dc, Win(rect), colour);
}

// FrameRect draws inside the rectangle, whose right and bottom lie outside it, so callers add a
// pixel to get a line on the edge itself.
void Frame(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

// LineTo leaves out the end point, which is why some callers pass one pixel more. The pen must
// leave the context before it is deleted.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// DT_SINGLELINE is needed for the vertical formats to work, and DT_NOPREFIX prints an "&" as it
// is. The rectangle is taken by value because DrawTextA wants one it may write to.
void Text(HDC dc, const std::string& text, RECT rect, COLORREF colour, HFONT font, UINT format) {
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextA(dc, text.c_str(), -1, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

struct Painter {
  HDC dc;
  PlannerGrid grid;
  PlannerColorScheme c;
  PlannerView& view;
  int year;
};

// The background layer.

void PaintPlateAndHeader(const Painter& p) {
  const PlannerRect& g = p.grid.grid;
  RECT plate = {g.left, g.top, g.right + 2, g.bottom + 2};
  Fill(p.dc, plate, p.c[kSlotPlate]);
  Frame(p.dc, plate, p.c[kSlotPlateFrame]);
  Fill(p.dc, RECT{g.left + 1, g.top + 1, g.right, g.top + kPlannerHeaderHeight}, p.c[kSlotHeader]);
  const int cw = p.grid.columnWidth;
  // kHeaderLetters has 37 letters, enough for a 31-day month with six empty columns before day 1,
  // and kPlannerColumns must not exceed that.
  for (int i = 0; i < kPlannerColumns; ++i) {
    RECT cell = {g.left + kPlannerLabelWidth + i * cw - 1, g.top + 1,
                 g.left + kPlannerLabelWidth + i * cw - 1 + cw + 2, g.top + kPlannerHeaderHeight};
    Fill(p.dc, cell, p.c[kSlotHeader]);
    Text(p.dc, std::string(1, kHeaderLetters[i]), cell, p.c[kSlotHeaderLetters],
         Shell().fonts.small9, DT_CENTER | DT_VCENTER);
  }
  Line(p.dc, g.left + 1, g.top + 15, g.right + 1, g.top + 15, p.c[kSlotHeaderLines]);
  Line(p.dc, g.left + 59, g.top, g.left + 59, g.top + 15, p.c[kSlotHeaderLines]);
}

void PaintMonthLabels(const Painter& p) {
  int todayYear = 0, todayMonth = 0, todayDay = 0;
  GetToday(&todayYear, &todayMonth, &todayDay);
  const PlannerRect& g = p.grid.grid;
  for (int month = 1; month <= 12; ++month) {
    const int top = g.top + kPlannerHeaderHeight + (month - 1) * p.grid.rowHeight;
    // A label reaches one pixel into the next, so neighbours share a frame line; January starts a
    // pixel higher and December's frame ends a pixel lower.
    RECT label = {g.left, top - (month == 1 ? 1 : 0), g.left + kPlannerLabelWidth,
                  top + p.grid.rowHeight + 1};
    const bool current = p.year == todayYear && month == todayMonth;
    Fill(p.dc, label, p.c[current ? kSlotCurrentMonthLabel : kSlotMonthLabel]);
    RECT frame = label;
    if (month == 12) frame.bottom += 1;
    Frame(p.dc, frame, p.c[kSlotMonthLabelFrame]);
    char name[kDateNameSize] = "";
    GetMonthName(month, name);
    Text(p.dc, std::string(name, 3), label,
         p.c[current ? kSlotCurrentMonthText : kSlotMonthLabelText], Shell().fonts.small9,
         DT_CENTER | DT_VCENTER);
  }
}

void PaintMonthsAndDays(const Painter& p) {
  for (int month = 1; month <= 12; ++month) {
    PlannerRect span = PlannerMonthSpan(p.grid, p.year, month);
    Fill(p.dc, span, p.c[month % 2 == 1 ? kSlotOddMonth : kSlotEvenMonth]);
    Frame(p.dc, RECT{span.left, span.top, span.right + 1, span.bottom + 1}, p.c[kSlotMonthFrame]);
    const int days = GetDaysInMonth(p.year, month);
    for (int day = 1; day <= days; ++day) {
      PlannerRect cell = PlannerDayCell(p.grid, p.year, month, day);
      const int weekday = GetWeekday(p.year, month, day, nullptr);
      if (weekday == 0 || weekday == 6) {
        Fill(p.dc, RECT{cell.left + 1, cell.top + 1, cell.right, cell.bottom}, p.c[kSlotWeekend]);
      }
      // Day 1 has a small triangle in its upper left corner instead of a dividing line, a quarter
      // of the cell's height long: 5 pixels in a cell 20 high.
      if (day == 1) {
        const int q = cell.Height() / 4;
        POINT corner[3] = {
            {cell.left, cell.top}, {cell.left + q, cell.top}, {cell.left, cell.top + q}};
        HBRUSH brush = CreateSolidBrush(p.c[kSlotMonthFrame]);
        HPEN pen = CreatePen(PS_SOLID, 1, p.c[kSlotMonthFrame]);
        HGDIOBJ oldBrush = SelectObject(p.dc, brush), oldPen = SelectObject(p.dc, pen);
        Polygon(p.dc, corner, 3);
        SelectObject(p.dc, oldBrush);
        SelectObject(p.dc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
      } else {
        Line(p.dc, cell.left, cell.top + 1, cell.left, cell.bottom, p.c[kSlotDayLine]);
      }
    }
  }
}

void PaintBackground(const Painter& p) {
  const PlannerRect& client = p.grid.client;
  Fill(p.dc, client, p.c[kSlotBackground]);
  for (int y = 0; y < client.bottom; y += 3)
    Line(p.dc, client.left, y, client.right, y, p.c[kSlotBackgroundLines]);
  PaintPlateAndHeader(p);
  PaintMonthLabels(p);
  PaintMonthsAndDays(p);
  char title[64];
  // The loaded text is the format and must hold exactly one int conversion, for the year. The
  // result is cut at 63 characters.
  std::snprintf(title, sizeof title, LoadTextString(IDS_PLANNER_TITLE).c_str(), p.year);
  Text(p.dc, title, Win(PlannerTitleArea(p.grid)), p.c[kSlotTitle], Shell().fonts.sans11Bold,
       DT_RIGHT | DT_BOTTOM);
}

// The overlay.

void PaintLegends(const Painter& p) {
  const PlannerMarkSwitches s = ReadPlannerMarkSwitches();
  const bool on[5] = {s.calendar, s.todo, s.notes, s.expenses, s.anniversaries};
  const int colours[5] = {kSlotCalendarMarks, kSlotTodoMarks, kSlotNoteMarks, kSlotExpenseMarks,
                          kSlotAnniversaryMarks};
  const PlannerRect area = PlannerMarkLegendArea(p.grid);
  int shown = 0;
  for (int i = 0; i < 5; ++i) {
    if (!on[i]) continue;
    // shown counts just the switched-on kinds, so the legend has no gaps: with calendar and notes
    // on, notes stands at 65, not 130.
    const int left = area.left + kMarkLegendItem * shown++;
    const int middle = (area.top + area.bottom) / 2;
    Fill(p.dc, RECT{left, middle - 5, left + 10, middle + 5}, p.c[colours[i]]);
    Text(p.dc, LoadTextString(IDS_PLANNER_MARK_NAME_FIRST + i),
         RECT{left + 12, area.top, left + kMarkLegendItem, area.bottom}, p.c[kSlotTitle],
         Shell().fonts.small9, DT_VCENTER | DT_END_ELLIPSIS);
  }
  if (!p.grid.keyShown) return;
  for (int key = 1; key <= 18; ++key) {
    PlannerRect cell = PlannerKeyLegendCell(p.grid, key);
    const int middle = (cell.top + cell.bottom) / 2;
    Fill(p.dc, RECT{cell.left, middle - 4, cell.left + 8, middle + 4}, GetPlannerKeyColor(key));
    Text(p.dc, PlannerKeyName(key), RECT{cell.left + 10, cell.top, cell.right, cell.bottom},
         p.c[kSlotTitle], Shell().fonts.small9, DT_VCENTER | DT_END_ELLIPSIS);
  }
}

// The bitmap is loaded anew for each icon because its colours are replaced in place: light grey by
// the key's colour, white by its line colour. Bands 12 pixels high or more get the big picture.
void DrawLinkIcon(HDC dc, const PlannerRect& band, bool oneDay, int key) {
  const bool big = band.Height() >= 12;
  HBITMAP icon = LoadBitmapPicture(
      Shell().instance, MAKEINTRESOURCEA(big ? IDB_PLANNER_LINK_BIG : IDB_PLANNER_LINK_SMALL));
  if (!icon) return;
  ReplaceBitmapColor(icon, RGB(192, 192, 192), GetPlannerKeyColor(key));
  ReplaceBitmapColor(icon, RGB(255, 255, 255), GetPlannerKeyLineColor(key));
  PlannerRect at = PlannerLinkIconRect(band, oneDay, false);
  DrawBitmap(dc, icon, at.left, at.top);
  DeleteObject(icon);
}

// Draws the bar day by day rather than as one rectangle, because months are rows: a bar from
// January 30 to February 2 is two pieces in two rows. The start and end edges are drawn just once,
// at the first and last visible day.
void DrawPlannerBar(const Painter& p, const PlannerProjectBar& bar, bool selected) {
  const PlannerProjectRecord& r = bar.record;
  DateRecord day, last;
  if (!GetPlannerVisibleSpan(r, p.year, &day, &last)) return;
  const COLORREF outline = p.c[kSlotBarOutline];
  const COLORREF keyColour = GetPlannerKeyColor(r.key), lineColour = GetPlannerKeyLineColor(r.key);
  const bool lines = PlannerCompleteLinesShown() && r.percentComplete > 0;
  const int lastIndex = GetDayIndex(last.year, last.month, last.day);
  bool first = true;
  PlannerRect band;
  for (;;) {
    band = PlannerBand(PlannerDayCell(p.grid, day.year, day.month, day.day), r.row);
    Fill(p.dc, band, keyColour);
    Line(p.dc, band.left, band.top, band.right, band.top, outline);
    Line(p.dc, band.left, band.bottom, band.right, band.bottom, outline);
    const int index = GetDayIndex(day.year, day.month, day.day);
    if (lines) {
      const int length = PlannerCompletionLength(r, index, band.Width());
      if (length > 0) {
        // The stripe is about a fifth of the band's height, centred: in a band 15 high f is 3, and
        // the fill covers rows 6 to 9.
        const int f = band.Height() / 5;
        const int top = band.top + band.Height() / 2 - f / 2;
        Fill(p.dc, RECT{band.left, top, band.left + length, top + f + 1}, lineColour);
      }
    }
    if (selected) {
      Line(p.dc, band.left, band.top + 1, band.right, band.top + 1, outline);
      Line(p.dc, band.left, band.bottom - 1, band.right, band.bottom - 1, outline);
    }
    if (first) {
      Line(p.dc, band.left, band.top, band.left, band.bottom, outline);
      if (selected) Line(p.dc, band.left + 1, band.top, band.left + 1, band.bottom, outline);
      first = false;
    }
    // band lives outside the loop, so the closing edge and the link icon land on the last day
    // drawn. A failed step to the next day ends the bar too.
    if (index >= lastIndex || NextPlannerDay(&day) < 0) break;
  }
  Line(p.dc, band.right, band.top, band.right, band.bottom + 1, outline);
  if (selected) Line(p.dc, band.right - 1, band.top, band.right - 1, band.bottom + 1, outline);
  // Uses the record's own dates, not the visible ones: December 31 to January 5 shows one day in
  // the first year but is not a one-day bar.
  const bool oneDay = GetDayIndex(r.startYear, r.startMonth, r.startDay) ==
                      GetDayIndex(r.endYear, r.endMonth, r.endDay);
  if (r.linkField != -1) DrawLinkIcon(p.dc, band, oneDay, r.key);
}

// CountOverlaps runs first so that IsOverlapped answers for the bars as they stand now, even in
// mid-drag. The selected bar is left out, since PaintOverlay draws it on top.
void PaintHatching(const Painter& p) {
  PlannerYearModel& model = p.view.model;
  model.CountOverlaps();
  const int firstIndex = GetDayIndex(p.year, 1, 1);
  for (int i = 0; i < model.Count(); ++i) {
    if (i == model.selected) continue;
    const PlannerProjectRecord& r = model.Bar(i).record;
    DateRecord day, last;
    if (!GetPlannerVisibleSpan(r, p.year, &day, &last)) continue;
    for (;;) {
      const int index = GetDayIndex(day.year, day.month, day.day);
      // Day numbers count from 0 within the year: January 1 is 0 and February 1 is 31.
      if (model.IsOverlapped(i, index - firstIndex)) {
        PlannerRect band = PlannerBand(PlannerDayCell(p.grid, day.year, day.month, day.day), r.row);
        for (int y = band.top + 3; y < band.bottom - 2; y += 2)
          Line(p.dc, band.left + 3, y, band.right - 3, y, RGB(0, 0, 0));
      }
      if (index >= GetDayIndex(last.year, last.month, last.day) || NextPlannerDay(&day) < 0) break;
    }
  }
}

void PaintMarks(const Painter& p) {
  // Strips 0..4 of a cell: calendar, to-do, notes, expenses, anniversaries.
  const int colours[5] = {kSlotCalendarMarks, kSlotTodoMarks, kSlotNoteMarks, kSlotExpenseMarks,
                          kSlotAnniversaryMarks};
  int year = p.year, month = 1, day = 1;
  // k and the date advance together from January 1, so row k belongs to that day; the year test
  // stops the walk after December 31 if rows are left over.
  for (int k = 0; k < kPlannerYearRows && year == p.year; ++k) {
    const PlannerDayMark& mark = p.view.model.Mark(k);
    const bool set[5] = {mark.calendar != 0, mark.todo != 0, mark.notes != 0, mark.expenses != 0,
                         mark.anniversaries != 0};
    PlannerRect cell = PlannerDayCell(p.grid, year, month, day);
    for (int strip = 0; strip < 5; ++strip) {
      if (set[strip]) Fill(p.dc, PlannerMarkStrip(cell, strip), p.c[colours[strip]]);
    }
    if (NextDay(&year, &month, &day) < 0) break;
  }
}

void PaintRange(const Painter& p) {
  PlannerYearModel& model = p.view.model;
  // Cleared first, because Hover and Press test this rectangle and must not hit a button that is
  // no longer drawn.
  model.addButton = PlannerRect{};
  if (!model.range.IsSet()) return;
  DateRecord day = model.range.First(), last = model.range.Last();
  const COLORREF colour = p.c[kSlotRangeOutline];
  const int lastIndex = GetDayIndex(last.year, last.month, last.day);
  bool first = true;
  for (;;) {
    const int index = GetDayIndex(day.year, day.month, day.day);
    if (day.year == p.year) {
      PlannerRect band =
          PlannerBand(PlannerDayCell(p.grid, day.year, day.month, day.day), model.range.band);
      for (int d : {0, 1}) {
        Line(p.dc, band.left, band.top + d, band.right, band.top + d, colour);
        Line(p.dc, band.left, band.bottom - d, band.right, band.bottom - d, colour);
        if (first) Line(p.dc, band.left + d, band.top, band.left + d, band.bottom, colour);
        if (index >= lastIndex)
          Line(p.dc, band.right - d, band.top, band.right - d, band.bottom + 1, colour);
      }
    }
    // Cleared even for a day outside the shown year, so a range begun in the year before stays
    // open at its left.
    first = false;
    if (index >= lastIndex || NextPlannerDay(&day) < 0) break;
  }
  // While dragging, the end still moves; Release redraws after the drag to bring the button up.
  if (p.view.dragging || !model.RangeInShownYear()) return;
  const DateRecord& end = model.range.end;
  PlannerRect band =
      PlannerBand(PlannerDayCell(p.grid, end.year, end.month, end.day), model.range.band);
  const bool endAfterStart =
      GetDayIndex(end.year, end.month, end.day) >
      GetDayIndex(model.range.start.year, model.range.start.month, model.range.start.day);
  PlannerRect button;
  button.top = band.bottom - 1;
  button.bottom = button.top + 18;
  // The button is 30 pixels wider than the band and grows toward the range, back over it if the
  // end is later than the start. For a band from 200 to 220 it spans 171 to 221, or else 200 to
  // 250.
  button.left = endAfterStart ? band.left - 29 : band.left;
  button.right = endAfterStart ? band.right + 1 : band.right + 30;
  HBRUSH brush = CreateSolidBrush(p.c[kSlotAddButton]);
  HPEN pen = CreatePen(PS_SOLID, 1, p.c[kSlotAddButton]);
  HGDIOBJ oldBrush = SelectObject(p.dc, brush), oldPen = SelectObject(p.dc, pen);
  RoundRect(p.dc, button.left, button.top, button.right, button.bottom, 3, 6);
  SelectObject(p.dc, oldBrush);
  SelectObject(p.dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
  Text(p.dc, LoadTextString(IDS_PLANNER_ADD), Win(button), p.c[kSlotAddText],
       Shell().fonts.small9Bold, DT_CENTER | DT_VCENTER);
  model.addButton = button;
}

// Later steps cover earlier ones. The selected bar is drawn a second time after the others so none
// of them hides it, and the range comes last.
void PaintOverlay(const Painter& p) {
  PaintLegends(p);
  PlannerYearModel& model = p.view.model;
  for (int i = 0; i < model.Count(); ++i) DrawPlannerBar(p, model.Bar(i), i == model.selected);
  if (const PlannerProjectBar* selected = model.SelectedBar()) DrawPlannerBar(p, *selected, true);
  PaintHatching(p);
  PaintMarks(p);
  PaintRange(p);
}

// Leaves either a complete cache or none: a failure part way is undone, so PaintPlannerGrid can
// take a set cacheDc as a finished one.
bool MakeCache(HDC windowDc, int width, int height) {
  PlannerView& view = Planner();
  view.cacheDc = CreateCompatibleDC(windowDc);
  view.cacheBitmap = view.cacheDc ? CreateCompatibleBitmap(windowDc, width, height) : nullptr;
  if (!view.cacheBitmap) {
    FreePlannerCache();
    return false;
  }
  view.cacheOld = static_cast<HBITMAP>(SelectObject(view.cacheDc, view.cacheBitmap));
  return true;
}

}  // namespace

void FillPlannerRect(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// A bitmap cannot be deleted while selected, so the old one goes back in first. The checks and the
// cleared fields let this run on a partial or empty cache, and a null cacheDc makes the next paint
// rebuild it.
void FreePlannerCache() {
  PlannerView& view = Planner();
  if (view.cacheDc && view.cacheOld) SelectObject(view.cacheDc, view.cacheOld);
  if (view.cacheBitmap) DeleteObject(view.cacheBitmap);
  if (view.cacheDc) DeleteDC(view.cacheDc);
  view.cacheDc = nullptr;
  view.cacheBitmap = view.cacheOld = nullptr;
}

void PaintPlannerGrid(HWND window) {
  PlannerView& view = Planner();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const int width = client.right, height = client.bottom;
  Painter p{dc, CurrentPlannerGrid(), CurrentPlannerColors(), view, view.model.shownYear};
  if (view.cacheDc) {
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, width, height) : nullptr;
    if (!bitmap) {
      if (memory) DeleteDC(memory);
      BitBlt(dc, 0, 0, width, height, view.cacheDc, 0, 0, SRCCOPY);
      PaintOverlay(p);
    } else {
      HGDIOBJ old = SelectObject(memory, bitmap);
      BitBlt(memory, 0, 0, width, height, view.cacheDc, 0, 0, SRCCOPY);
      p.dc = memory;
      PaintOverlay(p);
      BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
    }
    EndPaint(window, &paint);
    return;
  }
  // With no cache both layers go to the window in this one pass. Asking for a second paint here
  // would repeat without end while the cache cannot be made.
  if (!MakeCache(dc, width, height)) {
    PaintBackground(p);
    PaintOverlay(p);
    EndPaint(window, &paint);
    return;
  }
  p.dc = view.cacheDc;
  PaintBackground(p);
  BitBlt(dc, 0, 0, width, height, view.cacheDc, 0, 0, SRCCOPY);
  EndPaint(window, &paint);
  // A second paint adds the overlay.
  InvalidateRect(window, nullptr, FALSE);
  // Sends WM_PAINT at once, so this function is entered again; cacheDc is set by now, and that
  // call takes the overlay branch and ends.
  UpdateWindow(window);
}
