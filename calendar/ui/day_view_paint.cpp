// What the day view paints: the date band, the two-line rows of the day's appointments with
// their selection frame, and the clock dial of the side pane.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "calendar/appointment_list_view.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view.h"
#include "links/ui/link_services.h"
#include "shell/common/color_math.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/date_texts.h"
#include "store/engine/dates.h"
#include "store/engine/default_colors.h"
#include "store/engine/time_slots.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr COLORREF kRowTextColor = 0xFF0000;
constexpr int kRowInset = 5;
constexpr int kLinkMarkLeft = 29;

HFONT ListFont() {
  return Shell().fonts.list() ? Shell().fonts.list()
                              : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}
HFONT BandFont() {
  return Shell().fonts.sans13Bold ? Shell().fonts.sans13Bold : ListFont();
}

bool Folded() {
  return Calendar().slotPanel && ReadFoldSetting() == 1;
}

std::string StripLineBreaks(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p)
    if (*p != '\r' && *p != '\n' && *p != '\t') out += *p;
  return out;
}

std::string CallPrefix() {
  char text[64] = {};
  LoadStringA(GetModuleHandleA(nullptr), IDS_CALL_PREFIX, text, sizeof text);
  return text;
}

// The row markers: the all-day one, repeating, alarm and call.
constexpr const char* kIconNames[] = {"BMP_ALLDAY", "BMP_POAVLJANJE", "BMP_ALARM", "BMP_CALL"};
constexpr int kIconCount = 4;

// The row markers as the rows blit them, kept while the window lives (ReleaseDayListPaint): an
// all-day row's recoloured onto its box's fill. Each drawn through a memory context of its own
// was ten GDI calls, a millisecond a page under Wine.
struct KeptMarker {
  int which;
  std::uint32_t recolour;
  HBITMAP bitmap;
  int width, height;
};
std::vector<KeptMarker> g_markers;

// What every row of one paint shares, made once for the page rather than for each row: the
// call prefix, the list font and text colours (set for the page) and the font's measures, the
// pens and brushes, and the memory context the markers are blitted from.
class RowPainting {
 public:
  explicit RowPainting(HDC dc) : dc_(dc), callPrefix_(CallPrefix()) {
    SelectObject(dc, ListFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kRowTextColor);
    GetTextExtentPoint32A(dc, "0000", 4, &indent_);
    GetTextExtentPoint32A(dc, "X", 1, &line_);
  }
  ~RowPainting() {
    if (memory_) {
      SelectObject(memory_, memoryBitmap_);
      DeleteDC(memory_);
    }
    for (const auto& brush : brushes_) DeleteObject(brush.second);
    for (const auto& pen : pens_) DeleteObject(pen.second);
  }
  RowPainting(const RowPainting&) = delete;
  RowPainting& operator=(const RowPainting&) = delete;

  HDC dc() const { return dc_; }
  const std::string& callPrefix() const { return callPrefix_; }
  const SIZE& indent() const { return indent_; }
  const SIZE& line() const { return line_; }

  HBRUSH Brush(std::uint32_t color) {
    for (const auto& brush : brushes_)
      if (brush.first == color) return brush.second;
    brushes_.emplace_back(color, CreateSolidBrush(color));
    return brushes_.back().second;
  }
  HPEN Pen(std::uint32_t color) {
    for (const auto& pen : pens_)
      if (pen.first == color) return pen.second;
    pens_.emplace_back(color, CreatePen(PS_SOLID, 1, color));
    return pens_.back().second;
  }
  // FillGradient's bands with the page's brushes; the empty bands (most of a short strip's)
  // draw nothing and are left out.
  void FillGradient(const RECT& rect, std::uint32_t from, std::uint32_t to, int kind) {
    for (const GradientBand& band :
         PlanGradient(rect.left, rect.top, rect.right, rect.bottom, from, to, kind)) {
      if (band.left == band.right || band.top == band.bottom) continue;
      RECT area = {band.left, band.top, band.right, band.bottom};
      FillRect(dc_, &area, Brush(band.color));
    }
  }

  // Draws the marker as the row draws it (white made the fill for an all-day row) at (x, y) when
  // it ends before `limit`; its width, or -1 when it is missing or not drawn.
  int DrawMarker(int which, bool allDay, std::uint32_t fill, int x, int y, int limit) {
    const KeptMarker* marker = Marker(which, allDay ? fill : kKeepColours, allDay);
    if (!marker || x + marker->width >= limit) return -1;
    Blit(marker->bitmap, x, y, marker->width, marker->height);
    return marker->width;
  }

 private:
  static constexpr std::uint32_t kKeepColours = 0xFFFFFFFFu;  // no colour of a box's fill

  const KeptMarker* Marker(int which, std::uint32_t recolour, bool allDay) {
    for (const KeptMarker& marker : g_markers)
      if (marker.which == which && marker.recolour == recolour) return &marker;
    HBITMAP bitmap = LoadBitmapPicture(GetModuleHandleA(nullptr), kIconNames[which]);
    if (!bitmap) return nullptr;
    BITMAP info = {};
    GetObjectA(bitmap, sizeof info, &info);
    if (allDay) ReplaceBitmapColor(bitmap, RGB(255, 255, 255), recolour);
    g_markers.push_back(
        {which, recolour, bitmap, static_cast<int>(info.bmWidth), static_cast<int>(info.bmHeight)});
    return &g_markers.back();
  }

  void Blit(HBITMAP bitmap, int x, int y, int width, int height) {
    if (!memory_) {
      memory_ = CreateCompatibleDC(dc_);
      if (!memory_) return;
      memoryBitmap_ = SelectObject(memory_, bitmap);
    } else if (selected_ != bitmap) {
      SelectObject(memory_, bitmap);
    }
    selected_ = bitmap;
    BitBlt(dc_, x, y, width, height, memory_, 0, 0, SRCCOPY);
  }

  HDC dc_;
  std::string callPrefix_;
  SIZE indent_ = {};
  SIZE line_ = {};
  HDC memory_ = nullptr;
  HGDIOBJ memoryBitmap_ = nullptr;  // the memory context's own, put back before it goes
  HBITMAP selected_ = nullptr;
  std::vector<std::pair<std::uint32_t, HBRUSH>> brushes_;
  std::vector<std::pair<std::uint32_t, HPEN>> pens_;
};

// The rows' texts come from the loaded items; a stored text longer than the item's copy is cut.
void DrawRow(void* context, const RowRect& rowRect, const AppointmentItem& item, int) {
  if (Folded() || item.recordPosition == kEmptyDayRowPosition) return;
  RowPainting& painting = *static_cast<RowPainting*>(context);
  HDC dc = painting.dc();
  RECT row = {rowRect.left, rowRect.top, rowRect.right - kRowInset, rowRect.bottom};
  const ViewRect& list = Calendar().layout.list;
  bool allDay = IsAllDay(item.allDayKind);

  char start[32], end[32], time[72];
  FormatTime(start, sizeof start, item.start.hour, item.start.minute, item.start.flag);
  FormatTime(end, sizeof end, item.end.hour, item.end.minute, item.end.flag);
  if (GetTimeSlot(item.start.hour, item.start.minute, item.start.flag) ==
      GetTimeSlot(item.end.hour, item.end.minute, item.end.flag)) {
    std::snprintf(time, sizeof time, "%s", start);
  } else {
    std::snprintf(time, sizeof time, "%s-%s", start, end);
  }
  if (allDay) std::snprintf(time, sizeof time, "[ All day event ]");

  std::uint32_t fill = 0, accent = 0, pen = 0, fourth = 0;
  if (allDay) {
    GetDefaultColors(item.allDayKind, &fill, &accent, &pen, &fourth);
    HGDIOBJ oldPen = SelectObject(dc, painting.Pen(pen));
    HGDIOBJ oldBrush = SelectObject(dc, painting.Brush(fill));
    Rectangle(dc, row.left, row.top + 3, row.right - 18, row.bottom - 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    RECT strip = {row.left + 1, row.top + 4, row.left + 9, row.bottom - 4};
    painting.FillGradient(strip, DarkenColor(accent, 10), LightenColor(accent, 50),
                          kGradientBottomUp);
  }

  int x = row.left + 10;
  if (!allDay) {
    SIZE timeSize = {};
    GetTextExtentPoint32A(dc, time, static_cast<int>(std::strlen(time)), &timeSize);
    x = row.left + timeSize.cx + 5;
  }
  int y = allDay ? row.top + (row.bottom - row.top - 12) / 2 : row.top + 2;
  std::string text = StripLineBreaks(item.text);
  const std::string& prefix = painting.callPrefix();
  const bool shown[kIconCount] = {allDay, item.rule.kind != kRecurNone, item.alarmKind != 255,
                                  !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0};
  for (int i = 0; i < kIconCount; ++i) {
    if (!shown[i]) continue;
    int width = painting.DrawMarker(i, allDay, fill, x, y, list.right);
    if (width >= 0) x += width + 2;
  }

  if (allDay) {
    RECT area = {x + 2, row.top - 2, row.right - 20, row.bottom};
    DrawTextA(dc, text.c_str(), -1, &area,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS);
  } else {
    RECT area = {row.left + painting.indent().cx, row.top + painting.line().cy, row.right,
                 row.bottom};
    DrawTextA(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_NOPREFIX | DT_WORD_ELLIPSIS);
    TextOutA(dc, row.left, row.top, time, static_cast<int>(std::strlen(time)));
  }
  // The link mark sits where the list's hit test finds it (a click opens the item's links).
  DrawLinkIcon(dc, rowRect.right - kLinkMarkLeft, rowRect.top + 1, item.linkField);
}

void DrawSelection(void* context, const RowRect& rect, const AppointmentItem&, int state) {
  if (Folded()) return;
  HDC dc = static_cast<RowPainting*>(context)->dc();
  RECT frame = {Calendar().layout.list.left + 12, rect.top, rect.right - 10, rect.bottom};
  if (state == kRowSelected) {
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  } else {
    DrawPatternFrame(dc, frame, kDefaultColor);
  }
}

// The band's picture, loaded at the first paint and kept while the window lives.
HBITMAP g_bandPicture = nullptr;

void DrawDateBand(HDC dc) {
  const ViewRect& b = Calendar().layout.dateBand;
  RECT band = {b.left, b.top, b.right, b.bottom};
  if (!g_bandPicture) g_bandPicture = LoadDibResource(dc, "DIBITMAP", "cal_pal.bmp");
  if (g_bandPicture) StretchBitmap(dc, g_bandPicture, band);
  FrameRect(dc, &band, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  char month[32] = {}, weekday[32] = {}, text[128] = {};
  GetMonthName(CalendarDate.month, month);
  GetWeekday(CalendarDate.year, CalendarDate.month, CalendarDate.day, weekday);
  FormatWeekdayDate(text, sizeof text, CalendarDate.day, month, CalendarDate.year, weekday);
  HGDIOBJ oldFont = SelectObject(dc, BandFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT area = {band.left + 7, band.top, band.right, band.bottom};
  DrawTextA(dc, text, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

}  // namespace

void DrawDayList(HDC dc, const ViewRect&) {
  DrawDateBand(dc);
  if (Folded()) return;
  const ViewRect& r = Calendar().layout.rows;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, Calendar().layout.list.left, Calendar().layout.list.top,
                    Calendar().layout.list.right - 21, Calendar().layout.list.bottom - 1);
  RowPainting painting(dc);
  CalendarListView().DrawItems(&painting, r.left, r.top, r.right, DrawRow, DrawSelection);
  RestoreDC(dc, saved);
}

void ReleaseDayListPaint() {
  if (g_bandPicture) DeleteGdiObject(g_bandPicture);
  g_bandPicture = nullptr;
  for (const KeptMarker& marker : g_markers) DeleteGdiObject(marker.bitmap);
  g_markers.clear();
}

void DrawClockDial(HDC dc) {
  CalendarState& c = Calendar();
  const ViewRect& k = c.layout.clock;
  double r = k.Width() / 2.0;
  double cx = k.left + r, cy = k.top + r;
  RECT back = {k.left - 2, k.top, k.right + 3, k.bottom + 3};
  FillRect(dc, &back, GetSysColorBrush(COLOR_BTNFACE));
  bool enabled = c.hourList && IsWindowEnabled(c.hourList);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  HPEN shadowPen = CreatePen(PS_SOLID, 1, shadow);
  HBRUSH shadowBrush = CreateSolidBrush(shadow);
  for (int i = 0; i < 12; ++i) {
    int x = static_cast<int>(cx + 0.95 * r * std::cos(i * kPi / 6)) - 3;
    int y = static_cast<int>(cy + 0.95 * r * std::sin(i * kPi / 6)) - 3;
    RECT dot = {x, y, x + 6, y + 6};
    if (enabled) {
      FillRect(dc, &dot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      HGDIOBJ old = SelectObject(dc, shadowPen);
      MoveToEx(dc, x + 1, y + 6, nullptr);
      LineTo(dc, x + 6, y + 6);
      LineTo(dc, x + 6, y);
      SelectObject(dc, old);
    } else {
      FillRect(dc, &dot, shadowBrush);
    }
  }
  DeleteObject(shadowBrush);
  DeleteObject(shadowPen);
  r -= 5;
  double minuteAngle = c.clockMinute * kPi / 30 - kPi / 2;
  double hourAngle = (c.clockHour % 12) * kPi / 6 - kPi / 2 + c.clockMinute * kPi / 360;
  struct Hand {
    double length, angle;
  } hands[] = {{0.8 * r, minuteAngle}, {0.5 * r, hourAngle}};
  HPEN handShadow = CreatePen(PS_SOLID, 2, shadow);
  HPEN handPen = CreatePen(PS_SOLID, 2, enabled ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ old = SelectObject(dc, handPen);
  for (const Hand& hand : hands) {
    int tipX = static_cast<int>(cx + hand.length * std::cos(hand.angle));
    int tipY = static_cast<int>(cy + hand.length * std::sin(hand.angle));
    if (enabled) {
      SelectObject(dc, handShadow);
      MoveToEx(dc, static_cast<int>(cx) + 4, static_cast<int>(cy) + 4, nullptr);
      LineTo(dc, tipX + 4, tipY + 4);
    }
    SelectObject(dc, handPen);
    MoveToEx(dc, static_cast<int>(cx), static_cast<int>(cy), nullptr);
    LineTo(dc, tipX, tipY);
  }
  SelectObject(dc, old);
  DeleteObject(handShadow);
  DeleteObject(handPen);
}

void RedrawClock(HWND window) {
  if (!window) return;
  HDC dc = GetDC(window);
  DrawClockDial(dc);
  ReleaseDC(window, dc);
}
