// "Report": the Reports view's table pane, with its caption band, column titles and rows over a
// chequered background, and its two scroll bars.
#include <algorithm>
#include <string>

#include "exchange/ui/report_view.h"
#include "exchange/ui/reports_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"

namespace {

constexpr COLORREF kPaneColour = RGB(255, 255, 128);
constexpr COLORREF kTextColour = RGB(0, 0, 255);
constexpr COLORREF kSquareColours[2] = {RGB(254, 255, 187), RGB(247, 248, 166)};
constexpr COLORREF kCaptionColour = RGB(240, 230, 78);
constexpr COLORREF kTitleLineColour = RGB(255, 0, 0);
constexpr int kSquare = 200;
constexpr int kWheelRows = 3;

// Fills by drawing an empty opaque text, so no brush has to be made or deleted. The background
// colour stays set in the device context, which is why callers switch to TRANSPARENT before they
// write text.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  SetBkColor(dc, colour);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// The squares are counted from the given top, and the parity of row plus column picks the colour:
// (0,0) and (1,1) take the first, (0,1) and (1,0) the second. The last square in each direction
// may reach past the client area, where it is clipped. With a width of 450, columns start at 0,
// 200 and 400.
void DrawReportBackground(HDC dc, const RECT& client, int top) {
  for (int y = top, row = 0; y < client.bottom; y += kSquare, ++row) {
    for (int x = 0, column = 0; x < client.right; x += kSquare, ++column) {
      RECT square = {x, y, x + kSquare, y + kSquare};
      FillSolid(dc, square, kSquareColours[(row + column) % 2]);
    }
  }
}

// The x at which column positions count from zero; it turns negative once the table is scrolled
// right. With a margin of 10, a unit of 50 and firstUnit 3 it is 10 - 150 = -140.
int OriginX() {
  const ReportView& v = View();
  return v.margin - v.scroll.firstUnit * v.columns.unit;
}

void PaintPane(HWND pane) {
  PAINTSTRUCT paint;
  // BeginPaint and EndPaint frame every branch, even the one that draws nothing. Without them the
  // region would stay invalid and WM_PAINT would come again without end.
  HDC dc = BeginPaint(pane, &paint);
  ReportView& v = View();
  RECT client;
  GetClientRect(pane, &client);
  // A running print job is tested first because PrintReport has put the printer's font, margin and
  // title height into the view. The message therefore uses a shell font and fixed positions.
  if (v.printBox) {
    FillSolid(dc, client, kPaneColour);
    HGDIOBJ old = SelectObject(dc, Shell().fonts.sans11);
    std::string text = LoadTextString(IDS_REPORT_PRINTING, 128);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, old);
  } else if (v.loaded) {
    HGDIOBJ old = SelectObject(dc, v.font);
    SetTextColor(dc, kTextColour);
    DrawReportBackground(dc, client, v.captionHeight);
    RECT band = {0, 0, client.right, v.captionHeight};
    FillSolid(dc, band, kCaptionColour);
    SetBkMode(dc, TRANSPARENT);
    std::string caption = ReportCaption();
    // The caption starts at the plain margin, not at OriginX, so it stays in place while titles
    // and rows scroll sideways.
    TextOutA(dc, v.margin, 0, caption.c_str(), static_cast<int>(caption.size()));
    int x = OriginX();
    DrawReportTitles(dc, x, v.captionHeight, kTitleLineColour);
    int top = v.captionHeight + v.titleHeight;
    // The added row covers a partly visible one at the bottom. With a client height of 300, top 52
    // and row height 16, 248 / 16 gives 15 full rows and the 16th fills the last 8 pixels. The
    // lower bound of 1 avoids a division by zero before a font has set the row height.
    int shown = (client.bottom - top) / std::max(v.rowHeight, 1) + 1;
    int rows = static_cast<int>(v.report.rows.size());
    for (int k = v.scroll.firstRow; k < rows && k < v.scroll.firstRow + shown; ++k) {
      DrawReportRow(dc, k, x, top + (k - v.scroll.firstRow) * v.rowHeight);
    }
    // The view's font must leave the device context again, since a font that is still selected
    // cannot be deleted when SetReportFont or FreeReportData replaces it.
    SelectObject(dc, old);
  }
  EndPaint(pane, &paint);
}

// Turns a scroll code into a signed change of the first row and lets MoveReportScroll apply it
// against the last row. The thumb value matters for the two thumb codes alone; other callers pass
// 0.
void ScrollRows(HWND pane, int code, int thumb) {
  ReportView& v = View();
  if (!v.loaded || !v.rowsBarUsed) return;
  RECT client;
  GetClientRect(pane, &client);
  int page = ReportPageRows(client.bottom, v.captionHeight, v.titleHeight, v.rowHeight);
  int delta = 0;
  switch (code) {
    case SB_LINEUP:
      delta = -1;
      break;
    case SB_LINEDOWN:
      delta = 1;
      break;
    case SB_PAGEUP:
      delta = -page;
      break;
    case SB_PAGEDOWN:
      delta = page;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The thumb gives an absolute row, so it is made relative: thumb 40 with first row 25 gives
      // 15.
      delta = thumb - v.scroll.firstRow;
      break;
    default:
      return;
  }
  v.scroll.firstRow = MoveReportScroll(v.scroll.firstRow, delta, LastReportRow(v.report.header));
  SetScrollPos(pane, SB_VERT, v.scroll.firstRow, TRUE);
  // No erase is needed, because a loaded report's paint fills the whole client area itself.
  InvalidateRect(pane, nullptr, FALSE);
}

void ScrollColumns(HWND pane, int code, int thumb) {
  ReportView& v = View();
  if (!v.loaded || !v.columnsBarUsed) return;
  RECT client;
  GetClientRect(pane, &client);
  // A page is the number of whole column units that fit, and at least 1 so that a narrow pane
  // still moves. A width of 640 with a unit of 50 gives 12.
  int page = std::max(1, static_cast<int>(client.right) / v.columns.unit);
  int delta = 0;
  switch (code) {
    case SB_LINELEFT:
      delta = -1;
      break;
    case SB_LINERIGHT:
      delta = 1;
      break;
    case SB_PAGELEFT:
      delta = -page;
      break;
    case SB_PAGERIGHT:
      delta = page;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      delta = thumb - v.scroll.firstUnit;
      break;
    default:
      return;
  }
  v.scroll.firstUnit =
      MoveReportScroll(v.scroll.firstUnit, delta, LastReportUnit(v.report.header, v.columns));
  // The caption band does not scroll sideways, so it is left out of the repaint.
  RECT below = {0, v.captionHeight, client.right, client.bottom};
  InvalidateRect(pane, &below, TRUE);
  SetScrollPos(pane, SB_HORZ, v.scroll.firstUnit, TRUE);
}

// The scroll message carries just 16 bits of position. nTrackPos holds 32, so dragging also works
// in reports of more than 65535 rows.
int ScrollThumb(HWND pane, int bar) {
  SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  GetScrollInfo(pane, bar, &info);
  return info.nTrackPos;
}

LRESULT CALLBACK ReportPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      SetFocus(pane);
      return 0;
    case WM_PAINT:
      PaintPane(pane);
      return 0;
    case WM_ERASEBKGND: {
      if (View().loaded && !View().printBox) return 1;  // the paint covers every pixel
      RECT client;
      GetClientRect(pane, &client);
      FillSolid(reinterpret_cast<HDC>(wParam), client, kPaneColour);
      return 1;
    }
    case WM_VSCROLL:
      ScrollRows(pane, LOWORD(wParam), ScrollThumb(pane, SB_VERT));
      return 0;
    case WM_HSCROLL:
      ScrollColumns(pane, LOWORD(wParam), ScrollThumb(pane, SB_HORZ));
      return 0;
    case WM_MOUSEWHEEL: {
      // The high word is unsigned; the cast brings back the direction, for example 65416 becomes
      // -120.
      auto delta = static_cast<short>(HIWORD(wParam));
      // A turn of at least one full notch in either direction moves kWheelRows rows, however large
      // it is; a smaller one moves none.
      for (int i = 0; i < kWheelRows && (delta >= WHEEL_DELTA || delta <= -WHEEL_DELTA); ++i)
        ScrollRows(pane, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
      return 0;
    }
    case WM_MOUSEMOVE:
      // Wheel messages go to the window with the focus, so the pane takes it as soon as the mouse
      // moves over it.
      if (GetFocus() != pane) SetFocus(pane);
      return 0;
    case WM_RBUTTONUP:
      ShowReportMenu(View().window);
      return 0;
    case WM_SIZE:
      // The first WM_SIZE arrives while CreateWindowExA is still running and View().pane is null;
      // SetReportScrollRanges then returns at once.
      SetReportScrollRanges();
      return 0;
    case WM_DESTROY:
      // The report lives no longer than its pane. The null handle makes ScrollReportPane and
      // RepaintReportPane do nothing from here on.
      FreeReportData();
      View().pane = nullptr;
      return 0;
  }
  return DefWindowProcA(pane, message, wParam, lParam);
}

}  // namespace

// Commands run through the same functions as the scroll bars, so they too have no effect while no
// report is loaded or the bar is unused.
void ScrollReportPane(int command) {
  HWND pane = View().pane;
  if (!pane) return;
  switch (command) {
    case kPaneLineUp:
      ScrollRows(pane, SB_LINEUP, 0);
      break;
    case kPaneLineDown:
      ScrollRows(pane, SB_LINEDOWN, 0);
      break;
    case kPaneUnitLeft:
      ScrollColumns(pane, SB_LINELEFT, 0);
      break;
    case kPaneUnitRight:
      ScrollColumns(pane, SB_LINERIGHT, 0);
      break;
    case kPanePageDown:
      ScrollRows(pane, SB_PAGEDOWN, 0);
      break;
    case kPanePageUp:
      ScrollRows(pane, SB_PAGEUP, 0);
      break;
  }
}

// Serves both screen and printer: positions come from v.columns, which must have been measured in
// the font now selected in the device context. A row outside the report draws nothing.
void DrawReportRow(HDC dc, int row, int x, int y) {
  const ReportView& v = View();
  if (row < 0 || row >= static_cast<int>(v.report.rows.size())) return;
  int count = std::min<int>(v.report.header.columnCount, kReportMaxColumns);
  auto fields = SplitReportRow(v.report.Row(static_cast<std::size_t>(row)), count);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    TextOutA(dc, x + v.columns.Left(static_cast<int>(i)), y, fields[i].data(),
             static_cast<int>(fields[i].size()));
  }
}

void DrawReportTitles(HDC dc, int x, int y, COLORREF lineColour) {
  const ReportView& v = View();
  HPEN pen = CreatePen(PS_SOLID, 1, lineColour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  int count = std::min<int>(v.report.header.columnCount, kReportMaxColumns);
  for (int i = 0; i < count; ++i) {
    int left = x + v.columns.Left(i);
    std::string_view title = FixedTextView(v.report.header.columnTitles[i]);
    TextOutA(dc, left, y, title.data(), static_cast<int>(title.size()));
    int lineY = y + v.titleHeight - 1;
    MoveToEx(dc, left, lineY, nullptr);
    // The line ends 10 short of the column's width, which leaves a gap before the next column. A
    // width of 80 at left 10 runs from 10 up to, but not including, 80.
    LineTo(dc, left + v.columns.widths[i] - 10, lineY);
  }
  // The pen has to be deselected before it can be deleted.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// Pass true when the pane may have neither report nor print job: PaintPane draws nothing then, and
// the erase alone clears the old picture.
void RepaintReportPane(bool erase) {
  if (View().pane) InvalidateRect(View().pane, nullptr, erase ? TRUE : FALSE);
}

HWND CreateReportPane(HWND view) {
  ReportView& v = View();
  static bool registered = false;
  // The class is registered on the first call; if that fails the flag stays false and the next
  // call tries again.
  if (!registered) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ReportPaneProc;
    wc.hInstance = Shell().instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = "Report";
    registered = RegisterClassA(&wc) != 0;
  }
  v.pane = CreateWindowExA(0, "Report", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 5, 30,
                           100, 100, view, nullptr, Shell().instance, nullptr);
  return v.pane;
}
