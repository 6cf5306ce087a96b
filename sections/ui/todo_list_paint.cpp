// Painting the To Do list: the caption strip, the white page and one row per item in the colours
// of its state.
#include <cstdio>
#include <cstring>

#include "links/ui/link_services.h"
#include "sections/todo_result_list.h"
#include "sections/ui/todo_view_ids.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/regional_format.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/today.h"
#include "store/sections/todo_global.h"

namespace {

// Paints the list straight from the result view and the current filter. RepaintTodoList gets a
// window DC and calls PaintTodoList, which draws the caption strip if asked, clears the page to
// white and lets DrawTodoPage call back for each row and for the selection. DrawRow derives the
// row's state and colours from its dates and percentage, then draws the ball, the link icon and
// three lines of text. The rows rely on the transparent background mode that PaintTodoList sets
// beforehand.
COLORREF ToColor(TodoRgb rgb) {
  return RGB(rgb.red, rgb.green, rgb.blue);
}

// Uses the same day numbering as the start and end dates in DrawRow, so the three can be compared.
int TodayIndex() {
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  return GetDayIndex(year, month, day);
}

void DrawBall(HDC dc, int left, int top, const TodoItem& item, COLORREF ball) {
  const bool completed = item.percentComplete == kTodoComplete;
  HBITMAP picture = LoadDibResource(dc, "DIBITMAP", completed ? IDR_TODO_BALL_END : IDR_TODO_BALL);
  if (picture) {
    // Magenta marks the part of the picture that takes the colour of the row's state.
    ReplaceBitmapColor(picture, MakeColor(255, 0, 255), ball);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, picture);
    BITMAP size{};
    GetObjectA(picture, sizeof size, &size);
    BitBlt(dc, left, top, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
    // The picture has to be out of the memory DC before it is deleted, because GDI does not delete
    // a bitmap that is still selected.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(picture);
  }
  // A completed item has its own picture and gets no priority number on it.
  if (completed) return;
  char number[8];
  std::snprintf(number, sizeof number, "%d", item.priority);
  RECT box = {left + 2, top + 2, left + 27, top + 27};
  HGDIOBJ oldFont = SelectObject(dc, TodoView().ballFont);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextA(dc, number, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);
}

void DrawRow(HDC dc, const RowRect& rect, const TodoItem& item) {
  // Placeholder entries in the list hold no item to show, so their rows stay blank.
  if (item.recordPosition == kTodoPlaceholderPosition) return;
  const ShellFonts& fonts = Shell().fonts;
  const TodoRowState state = GetTodoRowState(
      item.percentComplete, GetDayIndex(item.startYear, item.startMonth, item.startDay),
      GetDayIndex(item.endYear, item.endMonth, item.endDay), TodayIndex());
  const TodoRowColors colors = GetTodoRowColors(state);
  const bool completed = state == TodoRowState::kCompleted;
  DrawBall(dc, rect.left, rect.top, item, ToColor(colors.ball));
  DrawLinkIcon(dc, rect.right - 14, rect.top + 1, item.linkField);

  // The item is const and its text may fill the whole field, so a copy is terminated and stripped
  // of line breaks to fit on one line.
  char text[kTodoItemTextSize];
  std::memcpy(text, item.text, sizeof text);
  text[sizeof text - 1] = '\0';
  StripLineBreaks(text);
  // The text starts 35 pixels in, clear of the ball's number box, which ends at 27. Its top is
  // moved down for each further line.
  RECT line = {rect.left + 35, rect.top + 2, rect.right - 10, rect.bottom};
  constexpr UINT kOneLine = DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX;
  HGDIOBJ oldFont = SelectObject(dc, fonts.sans11);
  const int normalHeight = GetLineHeight(dc, fonts.sans11);
  SetTextColor(dc, ToColor(colors.text));
  DrawTextA(dc, text, -1, &line, kOneLine);
  if (completed) {
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &extent);
    // Just below the middle of the first line: with a line height of 16 the stroke lies 9 pixels
    // under the top of the text.
    const int y = line.top + normalHeight / 2 + 1;
    const int end = TodoStrikeEnd(line.left, extent.cx, rect.right);
    HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, red);
    MoveToEx(dc, line.left, y, nullptr);
    LineTo(dc, end, y);
    SelectObject(dc, oldPen);
    DeleteObject(red);
  }

  SelectObject(dc, fonts.small9);
  const int smallHeight = GetLineHeight(dc, fonts.small9);
  char start[32], due[32], buffer[96];
  FormatDottedDate(start, sizeof start, item.startDay, item.startMonth, item.startYear);
  FormatDottedDate(due, sizeof due, item.endDay, item.endMonth, item.endYear);
  std::snprintf(buffer, sizeof buffer, "Date: %s - %s", start, due);
  line.top += normalHeight;
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextA(dc, buffer, -1, &line, kOneLine);

  line.top += smallHeight;
  char category[kTodoCategoryTextSize + 1] = {};
  std::memcpy(category, item.category, kTodoCategoryTextSize);
  // Items with an empty category are shown as "[ Uncategorized ]".
  std::snprintf(buffer, sizeof buffer, "[ %s ]", category[0] ? category : "Uncategorized");
  DrawTextA(dc, buffer, -1, &line, kOneLine);
  RECT right = line;
  right.right -= 5;
  if (completed) {
    FormatDottedDate(buffer, sizeof buffer, item.completionDay, item.completionMonth,
                     item.completionYear);
    // The width of the right-aligned date is measured so that the tick can stand before it. The
    // tick starts 12 pixels left of the date and is 9 wide, which leaves a gap of 3.
    SIZE extent{};
    GetTextExtentPoint32A(dc, buffer, static_cast<int>(std::strlen(buffer)), &extent);
    HBITMAP tick =
        LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TODO_COMPLETED_TICK));
    if (tick) {
      HDC memory = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(memory, tick);
      BitBlt(dc, right.right - extent.cx - 12, line.top + 1, 9, 8, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
      DeleteObject(tick);
    }
    SetTextColor(dc, RGB(0, 120, 0));
  } else {
    // The percent sign is passed as a character, so 50 gives "complete: 50%".
    std::snprintf(buffer, sizeof buffer, "complete: %d%c", item.percentComplete, '%');
  }
  // Shares the third line with the category, which was drawn from the left.
  DrawTextA(dc, buffer, -1, &right, kOneLine | DT_RIGHT);
  SelectObject(dc, oldFont);
}

}  // namespace

// Fetches its own DC because the callback is not given one. Deselecting draws the same frame in
// white, which wipes the old one off the white page.
void DrawTodoSelection(const RowRect& rect, const TodoItem&, int state) {
  const TodoViewState& v = TodoView();
  if (!v.window) return;
  HDC dc = GetDC(v.window);
  // The frame starts 2 pixels outside the row at the top and left, so it does not touch the ball.
  RECT frame = {rect.left - 2, rect.top - 2, rect.right, rect.bottom};
  if (state == kTodoDrawSelected) {
    DrawPatternFrame(dc, frame, static_cast<ColorValue>(-1));
  } else {
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ReleaseDC(v.window, dc);
}

void PaintTodoList(HDC dc, bool withCaption) {
  const TodoViewState& v = TodoView();
  const TodoLayout& l = v.layout;
  if (withCaption) {
    RECT caption = ToRect(l.caption);
    HBITMAP shade = LoadDibResource(dc, "DIBITMAP", IDR_TODO_CAPTION);
    if (shade) {
      StretchBitmap(dc, shade, caption);
      DeleteObject(shade);
    } else {
      // The picture's own shading, drawn when the picture cannot be had.
      FillGradient(dc, caption, MakeColor(240, 120, 40), MakeColor(170, 50, 0), 1);
    }
    FrameRect(dc, &caption, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const std::string text = CurrentTodoCaption();
    RECT inner = caption;
    inner.left += 10;
    HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11Bold);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, text.c_str(), -1, &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
  }
  // Leaves the rightmost 21 pixels of the list box unpainted: a right edge of 300 gives a page
  // that ends at 279.
  RECT page = {l.list.left + 1, l.list.top, l.list.right - 21, l.list.bottom};
  // With pen and brush both white, Rectangle clears the page without a visible border.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, page.left, page.top, page.right, page.bottom);
  HPEN yellow = CreatePen(PS_SOLID, 1, RGB(255, 255, 155));
  // The white pen is a stock object and needs no deleting; the yellow one stays selected while
  // DrawTodoPage runs.
  SelectObject(dc, yellow);
  SetBkMode(dc, TRANSPARENT);
  TheTodoResultView().DrawTodoPage(
      ToRowRect(l.rowArea),
      [dc](const RowRect& rect, const TodoItem& item) { DrawRow(dc, rect, item); },
      DrawTodoSelection);
  SelectObject(dc, oldBrush);
  // The former pen goes back first, since the yellow pen cannot be deleted while it is selected.
  SelectObject(dc, oldPen);
  DeleteObject(yellow);
}

// Paints at once instead of waiting for WM_PAINT, so callers must have brought the list and
// selection up to date before the call.
void RepaintTodoList(bool withCaption) {
  const TodoViewState& v = TodoView();
  if (!v.window) return;
  HDC dc = GetDC(v.window);
  PaintTodoList(dc, withCaption);
  ReleaseDC(v.window, dc);
}
