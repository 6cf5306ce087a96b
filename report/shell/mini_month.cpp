// Mini months: a small month calendar of eight bands (the heading, the weekday letters, six
// weeks) and seven columns from Sunday, as one group of the current page.
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "report/shell/report_frame.h"

namespace {

constexpr unsigned kMiniMonthText = kTextSingleLine | kTextCenter;
constexpr int kMiniMonthWeight = 400;
// Six rows fit any month: 31 days from a Saturday put 1 day in the first row, 28 in the next four
// and 2 in the last.
constexpr int kWeekRows = 6;
constexpr int kWeekdays = 7;

void AddLine(CPageGroup& group, int x1, int y1, int x2, int y2, ColorRef color) {
  group.AddField(MakeLineField(x1, y1, x2, y2, 0, 1, color));
}

void AddText(CPageGroup& group, const std::string& text, int left, int top, int right, int bottom,
             const char* face, int height, ColorRef color) {
  auto field = MakeTextField(text.c_str(), left, top, right, bottom, color, face, height,
                             kMiniMonthWeight, 0, 0);
  field->SetFormat(kMiniMonthText);
  group.AddField(std::move(field));
}

}  // namespace

// Works in two passes: it first steps through the month to fill a table of day numbers and weekday
// letters, then turns the table into lines and texts in one group. The group reaches the page only
// when complete.
void CReportFrame::DrawMiniMonth(int left, int top, int right, int bottom, const CDateTime& date,
                                 const char* face, int monthOffset, ColorRef color) {
  if (CurrentPage == nullptr) return;
  CDateTime month(date);
  // Going to day 1 first keeps the day valid in whichever month AddMonths lands on.
  month.SetMonthStart();
  month.AddMonths(monthOffset);

  // Day numbers by week row and column (Sunday first); 0 is an empty cell.
  std::array<std::array<int, kWeekdays>, kWeekRows> days{};
  std::array<std::string, kWeekdays> letters;
  int last = DaysInMonth(month.Year(), month.Month());
  CDateTime day(month);
  int row = 0;
  for (int d = 1; d <= last && row < kWeekRows; ++d) {
    int column = day.GetDayOfWeek() - 1;
    if (column < 0 || column >= kWeekdays) break;
    days[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = d;
    // The letter comes from the first date met in each column. The text is copied at once because
    // the next FormatDate call overwrites the shared buffer.
    if (letters[static_cast<std::size_t>(column)].empty())
      letters[static_cast<std::size_t>(column)] = std::string(day.FormatDate("ddd")).substr(0, 1);
    // Saturday closes a week row.
    if (column == kWeekdays - 1) ++row;
    day.AddDays(1);
  }

  // Both divisions round down, so a few units may stay free at the right and bottom, while the
  // outer box uses the full rectangle.
  int cw = (right - left) / kWeekdays;
  int ch = (bottom - top) / 8;
  // Row -1 starts below the heading and row 0 below the weekday letters. With a height of 80, ch
  // is 10, y(-1) is top + 10, y(0) is top + 20, and the last week ends at top + 80.
  auto y = [&](int r) { return top + (r + 2) * ch; };
  auto x = [&](int j) { return left + j * cw; };
  int dayHeight = TruncateToUnit(0.8 * ch);

  auto group = std::make_unique<CPageGroup>();
  if (MonthGridStyle & kGridOuterBox) {
    AddLine(*group, left, top, left, bottom, color);
    AddLine(*group, left, bottom, right, bottom, color);
    AddLine(*group, right, bottom, right, top, color);
    AddLine(*group, right, top, left, top, color);
  }
  for (int r = -1; r < kWeekRows; ++r) {
    if (MonthGridStyle & kGridAllLines) AddLine(*group, left, y(r), right, y(r), color);
    if (r == 0 && (MonthGridStyle & kGridWeekdayLine))
      AddLine(*group, left, y(0), right, y(0), color);
    // The heading spans the full width, so this pass skips the columns.
    if (r == -1) {
      AddText(*group, month.FormatDate("MMM yyyy"), left, top, right, y(-1), face,
              TruncateToUnit(0.9 * ch), color);
      continue;
    }
    for (int j = 0; j < kWeekdays; ++j) {
      if (MonthGridStyle & kGridAllLines) AddLine(*group, x(j), top, x(j), bottom, color);
      // The weekday letters sit one band above the first week, hence y(0) - ch.
      if (r == 0)
        AddText(*group, letters[static_cast<std::size_t>(j)], x(j), y(0) - ch, x(j) + cw, y(0),
                face, dayHeight, color);
      int number = days[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
      // Cells before the first and after the last day hold 0 and get no text.
      if (number != 0)
        AddText(*group, std::to_string(number), x(j), y(r), x(j) + cw, y(r) + ch, face, dayHeight,
                color);
    }
  }
  CurrentPage->AddGroup(std::move(group));
}

void CReportFrame::DrawMiniMonthRow(const CDateTime& date, int first, int last, CMRect area,
                                    double gap, const char* face, ColorRef color) {
  // DrawMiniMonth reads this member, and the style stays set on the frame after the row is drawn.
  MonthGridStyle = kGridWeekdayLine;
  // The area is a copy, so dividing it leaves the caller's rectangle as it was.
  area.SetGrid(last - first, 1);
  area.SetGaps(gap, 0);
  // The last offset is exclusive: first 1 and last 4 draw the months 1, 2 and 3 after the date's
  // own. When last is not above first, nothing is drawn.
  for (int k = 0; k < last - first; ++k) {
    CMRect cell = area.GetCell(k, 0);
    DrawMiniMonth(cell.left, cell.top, cell.right, cell.bottom, date, face, first + k, color);
  }
}

void CReportFrame::DrawMiniMonthColumn(const CDateTime& date, int first, int last, CMRect area,
                                       double gap, const char* face, ColorRef color) {
  MonthGridStyle = kGridWeekdayLine;
  // One column with a cell per month; the offsets count as in DrawMiniMonthRow, and the gap now
  // separates the cells vertically.
  area.SetGrid(1, last - first);
  area.SetGaps(0, gap);
  for (int k = 0; k < last - first; ++k) {
    CMRect cell = area.GetCell(0, k);
    DrawMiniMonth(cell.left, cell.top, cell.right, cell.bottom, date, face, first + k, color);
  }
}
