// Drawing of the Home page's four day boxes: each box clipped to its rectangle, in the order
// Calendar, To Do, Anniversary, Planner, with transparent text.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/home/ui/home_day_lists.h"
#include "app/home/ui/home_ids.h"
#include "app/home/ui/home_page.h"
#include "calendar/planner_options.h"
#include "calendar/ui/item_lines.h"
#include "shell/common/regional_format.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/today.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_LEFT | DT_TOP;

// L and S are the line heights of list and small, measured on the DC being painted. The fonts are
// borrowed from the page, the shell or stock and are not deleted here.
struct Fonts {
  HFONT list, small, smallBold;
  int L, S;
};

HFONT OrStock(HFONT font) {
  return font ? font : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

// The rectangle is taken by value since DrawTextA wants a writable one. The previous font goes
// back into the DC, so no caller's font stays selected.
void Text(HDC dc, HFONT font, COLORREF colour, const std::string& text, RECT rect,
          UINT format = kOneLine) {
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, colour);
  DrawTextA(dc, text.c_str(), -1, &rect, format);
  SelectObject(dc, old);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The text must not be null. StripLineBreaks edits the copy in place, and returning through
// c_str() rebuilds the string up to its first terminator, so its length fits what is drawn and
// measured.
std::string OneLine(const char* text) {
  std::string copy(text);
  StripLineBreaks(copy.data());
  return copy.c_str();
}

// Takes day, month, year, the reverse of GetDayIndex; swapping them would still compile.
std::string DottedDate(int day, int month, int year) {
  char text[32];
  FormatDottedDate(text, sizeof text, day, month, year);
  return text;
}

COLORREF Ref(ColorValue colour) {
  return RGB(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// Two lines of height L: with the row's top at 100 and L at 16, the heading takes 100 to 116 and
// the item's text 116 to 132. An all-day item has a box behind both lines, ending 4 pixels above
// the row's bottom.
void DrawAppointmentRow(HDC dc, const Fonts& f, const HomeRect& r, const AppointmentItem& item) {
  RECT row = {r.left, r.top, r.right, r.bottom};
  std::string line1;
  int textLeft = r.left;
  if (IsAllDay(item.allDayKind)) {
    RECT box = {row.left, row.top, row.right, row.bottom - 4};
    DrawItemBox(dc, box, item.allDayKind, 1);
    line1 = LoadTextString(
        item.allDayKind == kAllDayEvent ? IDS_HOME_ALL_DAY_EVENT : IDS_HOME_HOLIDAY, 64);
    textLeft = r.left + 12;
    Text(dc, f.list, kBlack, line1, {textLeft, r.top, r.right, r.top + f.L});
  } else {
    char start[32], end[32];
    FormatTime(start, sizeof start, item.start.hour, item.start.minute, item.start.flag);
    FormatTime(end, sizeof end, item.end.hour, item.end.minute, item.end.flag);
    line1 = std::string(start) + "-" + end;
    Text(dc, f.list, kBlack, line1, {r.left, r.top, r.right, r.top + f.L});
    // The indent is the width of a sample for the clock format, not of this row's own times, so
    // the texts of all timed rows start at the same place.
    textLeft = r.left + HomeTextWidth(dc, f.list, HomeTimeIndentSample(IsTwelveHourClock() == 1));
  }
  Text(dc, f.list, kBlue, OneLine(item.text), {textLeft, r.top + f.L, r.right, r.top + 2 * f.L});
}

void DrawTodoRow(HDC dc, const Fonts& f, const HomeRect& r, const TodoItem& item) {
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  int today = GetDayIndex(year, month, day);
  // Status depends on today's date and not on the day the page shows.
  HomeTodoStatus status = GetHomeTodoStatus(
      item.percentComplete, GetDayIndex(item.startYear, item.startMonth, item.startDay),
      GetDayIndex(item.endYear, item.endMonth, item.endDay), today);
  HomeTodoColors colours = GetHomeTodoColors(status);
  RECT square = {r.left, r.top, r.left + f.L + 2, r.top + f.L + 2};
  Fill(dc, square, Ref(colours.box));
  // A completed item keeps its coloured square but shows a blank in place of the priority.
  std::string number = status == HomeTodoStatus::kCompleted ? " " : std::to_string(+item.priority);
  Text(dc, f.smallBold, RGB(255, 255, 255), number, square,
       DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);

  // The square is L + 2 wide, which leaves a gap of 6: with L at 16 it ends at 18 and the text
  // starts at 24.
  int left = r.left + f.L + 8;
  std::string text = OneLine(item.text);
  Text(dc, f.list, Ref(colours.text), text, {left, r.top, r.right, r.top + f.L});
  if (status == HomeTodoStatus::kCompleted) {
    // The strike-through stops at the row's right edge when the text is wider than its space and
    // gets cut with an ellipsis.
    int length = std::min(HomeTextWidth(dc, f.list, text), static_cast<int>(r.right - left));
    int y = r.top + f.L / 2 + 1;
    DrawColorLine(dc, left, y, left + length, y, colours.text);
  }
  std::string dates = DottedDate(item.startDay, item.startMonth, item.startYear) + " - " +
                      DottedDate(item.endDay, item.endMonth, item.endYear);
  Text(dc, f.small, kBlack, dates, {left, r.top + f.L, r.right, r.top + 2 * f.L});
}

void DrawPlannerRow(HDC dc, const Fonts& f, const HomeRect& r, const PlannerProjectOfDay& project,
                    int longestDays) {
  const PlannerProjectRecord& p = project.record;
  // Both end days count, so a project that starts and ends on one day lasts 1, and day indexes 10
  // to 14 give 5. LongestProjectDays must count the same way, or the bars would be out of scale.
  int days = GetDayIndex(p.endYear, p.endMonth, p.endDay) -
             GetDayIndex(p.startYear, p.startMonth, p.startDay) + 1;
  HomePlannerBar bar = LayOutHomePlannerBar(r, f.L, days, longestDays, p.percentComplete);
  RECT outer = {bar.bar.left, bar.bar.top, bar.bar.right, bar.bar.bottom};
  Fill(dc, outer, GetPlannerKeyColor(p.key));
  if (bar.inner.Width() > 0) {
    Fill(dc, {bar.inner.left, bar.inner.top, bar.inner.right, bar.inner.bottom},
         GetPlannerKeyLineColor(p.key));
  }
  // The outline comes after both fills, which would otherwise paint over it.
  HBRUSH black = CreateSolidBrush(kBlack);
  FrameRect(dc, &outer, black);
  DeleteObject(black);

  char keyName[kPlannerKeyNameSize] = {};
  GetPlannerKeyName(p.key, keyName);
  char line2[256];
  // The percent sign is passed as a character, so 40 percent complete prints as [40%]. Text beyond
  // the buffer is cut, not overrun.
  std::snprintf(line2, sizeof line2, "%s - %s, [%d%c], %s",
                DottedDate(p.startDay, p.startMonth, p.startYear).c_str(),
                DottedDate(p.endDay, p.endMonth, p.endYear).c_str(), +p.percentComplete, '%',
                keyName);
  // The bar line is followed by a gap of 2, a small line and a list line: with the top at 100, L
  // at 16 and S at 12, the dates start at 118 and the text runs from 130 to 146. An empty text
  // leaves the last line out.
  int top2 = r.top + f.L + 2;
  Text(dc, f.small, kBlue, line2, {r.left, top2, r.right, top2 + f.S});
  std::string text = OneLine(project.text);
  if (!text.empty()) {
    Text(dc, f.list, kBlack, text, {r.left, top2 + f.S, r.right, top2 + f.S + f.L});
  }
}

void DrawAnniversaryRow(HDC dc, const Fonts& f, const HomeRect& r, const AnniversaryOfDay& entry) {
  int picture = HomeAnniversaryIconResource(entry.record.icon);
  // A resource number of 0 means no picture; the text keeps its indent either way, so rows stay
  // aligned.
  if (picture) DrawDibResource(dc, r.left, r.top, "DIBITMAP", MAKEINTRESOURCEA(picture));
  int left = r.left + kHomeAnniversaryTextIndent;
  Text(dc, f.list, kBlack, OneLine(entry.text), {left, r.top, r.right, r.top + f.L});
  // The year is that of the day shown, not the record's own, so the line gives the date of this
  // year's occurrence.
  Text(dc, f.small, kBlue, DottedDate(entry.record.day, entry.record.month, HomeDate.year),
       {left, r.top + f.L, r.right, r.top + 2 * f.L});
}

// Starts at 1, so the scale handed to the bar layout is never zero or negative, even with no
// projects or with an end before its start.
int LongestProjectDays(const std::vector<PlannerProjectOfDay>& projects) {
  int longest = 1;
  for (const PlannerProjectOfDay& project : projects) {
    const PlannerProjectRecord& p = project.record;
    longest = std::max(longest, GetDayIndex(p.endYear, p.endMonth, p.endDay) -
                                    GetDayIndex(p.startYear, p.startMonth, p.startDay) + 1);
  }
  return longest;
}

// The arrow of a box that overflows, with a line along the box's bottom; its target was set by
// the row layout.
void DrawMoreArrow(HDC dc, int list, const HomeRect& box) {
  HomePage& home = Home();
  const HomeRect& target = home.targets.Rect(kHomeMoreTargets[list]);
  // The layout's decision is followed as it stands, so the arrow is drawn just where RowAt gives
  // it the click.
  if (target == kNoHomeRect) return;
  if (HBITMAP arrow = LoadDibResource(dc, "DIBITMAP", kHomeMoreArrowPicture)) {
    DrawBitmap(dc, arrow, target.left, target.top);
    DeleteObject(arrow);
  }
  // The line is optional in the page's style; without one the box gets no bottom line.
  if (home.style.line)
    DrawColorLine(dc, box.left, box.bottom - 1, box.right - 1, box.bottom - 1, *home.style.line);
  if (home.targets.IsHot(kHomeMoreTargets[list])) {
    // FrameRect leaves out the right and bottom edges: for a target of 0, 0, 20, 20 the frame
    // covers pixels 1 to 18 across and 1 to 17 down, inside the picture.
    RECT frame = {target.left + 1, target.top + 1, target.right - 1, target.bottom - 2};
    HBRUSH black = CreateSolidBrush(kBlack);
    FrameRect(dc, &frame, black);
    DeleteObject(black);
  }
}

}  // namespace

// Paints from the last load and layout and changes neither. Each box is drawn between SaveDC and
// RestoreDC, so its clip region does not carry over and shrink the next box's.
void DrawHomeLists(HDC dc) {
  HomePage& home = Home();
  HomeDayLists& lists = HomeLists();
  const ShellFonts& shellFonts = Shell().fonts;
  Fonts f = {HomeListFont(), OrStock(shellFonts.small9), OrStock(shellFonts.small9Bold), 0, 0};
  f.L = GetLineHeight(dc, f.list);
  f.S = GetLineHeight(dc, f.small);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  // Taken over all loaded projects, including those without a row, so a bar's length does not
  // depend on how many rows fit.
  int longest = LongestProjectDays(lists.projects);
  for (int list = 0; list < kHomeListCount; ++list) {
    const HomeRect& box = home.elements[kHomeBoxElements[list]];
    int saved = SaveDC(dc);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    const std::vector<HomeRect>& rows = lists.rows[list].rows;
    // Rows and items are separate vectors, so each case checks the item index too, in case the
    // rows were laid out for a longer list.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      switch (list) {
        case kHomeCalendarList:
          if (i < static_cast<int>(lists.appointments.size()))
            DrawAppointmentRow(dc, f, rows[i], lists.appointments[i]);
          break;
        case kHomeTodoList:
          if (i < static_cast<int>(lists.todos.size())) DrawTodoRow(dc, f, rows[i], lists.todos[i]);
          break;
        case kHomeAnniversaryList:
          if (i < static_cast<int>(lists.anniversaries.size()))
            DrawAnniversaryRow(dc, f, rows[i], lists.anniversaries[i]);
          break;
        default:
          if (i < static_cast<int>(lists.projects.size()))
            DrawPlannerRow(dc, f, rows[i], lists.projects[i], longest);
          break;
      }
      if (list == lists.hotList && i == lists.hotRow) {
        // The pressed look needs the row to be hot as well: dragging off a pressed row removes its
        // frame, and coming back shows it pressed again.
        DrawHomeHoverFrame(dc, rows[i], lists.pressedList == list && lists.pressedRow == i, true);
      }
    }
    // Drawn after the rows because it lies over the last one, and before RestoreDC so that it is
    // still clipped to the box.
    DrawMoreArrow(dc, list, box);
    RestoreDC(dc, saved);
  }
  SetBkMode(dc, oldMode);
}
