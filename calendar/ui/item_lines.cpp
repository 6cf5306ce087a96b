/*
 * Paints the cells that a DayCellSet has already laid out, from the slots' rectangles and the
 * items in them. DrawCellItems makes one LineTools per paint, sets the shared font, text colour
 * and background mode, and goes through the cells; each slot passes through DrawItemLine, which
 * takes pens, brushes and marker pictures from those tools and leaves shortening the text to
 * ShortenedLines. Whatever is selected into the device context is put back before its owner
 * deletes it, and new drawing code has to keep to that.
 */
#include "calendar/ui/item_lines.h"

#include <cstdio>
#include <optional>

#include "calendar/ui/calendar_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "store/engine/default_colors.h"

namespace {

constexpr COLORREF kRecurringColor = RGB(0, 0, 255);
constexpr COLORREF kMarkerGrey = RGB(192, 192, 192);
constexpr int kBandWidth = 8;
constexpr int kBoxTextIndent = 10;

// The values index kMarkerIds and kMarkerGreys, so a new marker needs its entry at the same place
// in both, before kMarkerCount.
enum Marker { kMoreMarker, kLinkMarker, kSelectedLinkMarker, kMarkerCount };

RECT ToRect(const ViewRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// A kind's box: its outline pen, fill and band.
struct BoxTools {
  HPEN line = nullptr;
  HBRUSH fill = nullptr;
  HBRUSH band = nullptr;

  // Kinds up to 1 take the first colour set, all higher kinds the second. LineTools::Box splits
  // the kinds in the same way and has to change together with this.
  explicit BoxTools(int kind) {
    std::uint32_t fillColor = 0, bandColor = 0, lineColor = 0, fourth = 0;
    GetDefaultColors(kind <= 1 ? 1 : 2, &fillColor, &bandColor, &lineColor, &fourth);
    line = CreatePen(PS_SOLID, 1, lineColor);
    fill = CreateSolidBrush(fillColor);
    band = CreateSolidBrush(bandColor);
  }
  ~BoxTools() {
    DeleteObject(band);
    DeleteObject(fill);
    DeleteObject(line);
  }
  // A copy would delete the same pen and brushes a second time.
  BoxTools(const BoxTools&) = delete;
  BoxTools& operator=(const BoxTools&) = delete;

  // Mode 0 draws the filled outer box and the band on it; mode 1 leaves the outer box out and puts
  // the outline around the band alone.
  void Draw(HDC dc, const RECT& rect, int mode) const {
    HGDIOBJ oldPen = SelectObject(dc, line);
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    if (mode == 0) Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    // For a box starting at 20 the band covers 21 to 28. The text, indented by kBoxTextIndent,
    // begins at 30, one pixel clear of it.
    RECT strip = {rect.left + 1, rect.top + 1, rect.left + 1 + kBandWidth, rect.bottom - 1};
    FillRect(dc, &strip, band);
    if (mode == 1) {
      // The empty brush keeps the frame from painting over the band just filled.
      SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, strip.left, strip.top, strip.right, strip.bottom);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
  }
};

// A marker picture with its grey replaced, selected into a memory context of its own for the
// paint's copies of it (nothing is drawn when the resource is missing).
class MarkerPicture {
 public:
  MarkerPicture(HDC like, int id, COLORREF grey)
      : picture_(LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id))) {
    if (!picture_) return;
    // The colour is replaced before the bitmap is selected into the memory context below.
    if (grey != kMarkerGrey) ReplaceBitmapColor(picture_, kMarkerGrey, grey);
    BITMAP info = {};
    GetObjectA(picture_, sizeof info, &info);
    size_ = {info.bmWidth, info.bmHeight};
    dc_ = CreateCompatibleDC(like);
    if (dc_) old_ = SelectObject(dc_, picture_);
  }
  ~MarkerPicture() {
    // The bitmap has to be out of the context first, since a selected bitmap cannot be deleted.
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (picture_) DeleteObject(picture_);
  }
  MarkerPicture(const MarkerPicture&) = delete;
  MarkerPicture& operator=(const MarkerPicture&) = delete;

  // In its own size at (x, y); the cells are drawn in device units.
  void Draw(HDC dc, int x, int y) const {
    if (dc_) BitBlt(dc, x, y, size_.cx, size_.cy, dc_, 0, 0, SRCCOPY);
  }

 private:
  HBITMAP picture_;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
  SIZE size_ = {};
};

// What the lines of one paint share, each made when first needed: a month shows some 180
// lines and 30 overflow markers, and under Wine every pen, brush and loaded picture costs calls
// into the graphics driver.
class LineTools {
 public:
  LineTools() = default;
  LineTools(const LineTools&) = delete;
  LineTools& operator=(const LineTools&) = delete;

  const BoxTools& Box(int kind) {
    std::optional<BoxTools>& box = boxes_[kind <= 1 ? 0 : 1];
    if (!box) box.emplace(kind);
    return *box;
  }

  void DrawMarker(HDC dc, Marker which, int x, int y) {
    std::optional<MarkerPicture>& marker = markers_[which];
    if (!marker) marker.emplace(dc, kMarkerIds[which], kMarkerGreys[which]);
    marker->Draw(dc, x, y);
  }

 private:
  static constexpr int kMarkerIds[kMarkerCount] = {IDB_CELL_MORE_MARKER, IDB_CELL_LINK_MARKER,
                                                   IDB_CELL_LINK_MARKER};
  // The link marker's grey becomes white for ordinary lines and black for selected ones, to match
  // the black bar behind them.
  static constexpr COLORREF kMarkerGreys[kMarkerCount] = {kMarkerGrey, RGB(255, 255, 255),
                                                          RGB(0, 0, 0)};
  std::optional<BoxTools> boxes_[2];
  std::optional<MarkerPicture> markers_[kMarkerCount];
};

// Nothing when the slot's line does not fit.
void DrawItemLine(HDC dc, const DayCellSet& cells, const ItemSlot& slot, LineTools& tools,
                  ShortenedLines& lines) {
  if (slot.rect.left == -1) return;
  const AppointmentItem& item = slot.item;
  RECT r = ToRect(slot.rect);
  r.left += 1;
  // Width kept free at the right for the link marker, used only when the item has links. With a
  // link space of 10 and a right edge of 100, a timed line's text ends at 90 and an all-day line's
  // at 88; the marker is drawn from there.
  int markerSpace = cells.params().linkSpace;
  char text[kItemTextSize + 16];
  if (!IsAllDay(item.allDayKind)) {
    char time[16];
    FormatShortTime(time, sizeof time, item.start.hour, item.start.minute, item.start.flag);
    std::snprintf(text, sizeof text, "%s %s", time, item.text);
  } else {
    std::snprintf(text, sizeof text, "%s", item.text);
    markerSpace += 2;
  }
  COLORREF oldColor = GetTextColor(dc);
  // Selection is tested first, so a selected all-day item gets the black bar and no box. With a
  // slot starting at 10, the text of a timed line begins at 12 whether selected or not; an
  // unselected all-day box starts at 12 and its text at 22.
  if (slot.selected) {
    FillSolid(dc, r, RGB(0, 0, 0));
    r.left += 1;
    SetTextColor(dc, RGB(255, 255, 255));
  } else if (!IsAllDay(item.allDayKind)) {
    r.left += 1;
  } else {
    r.bottom -= 1;
    r.left += 1;
    tools.Box(item.allDayKind).Draw(dc, r, 0);
    r.left += kBoxTextIndent;
  }
  // A selected line stays white, as blue would be hard to read on black.
  if (!slot.selected && item.rule.kind != kRecurNone) SetTextColor(dc, kRecurringColor);
  bool linked = item.linkField != -1;
  // Narrowed before the text is drawn, so that it is shortened to stop where the marker begins.
  if (linked) r.right -= markerSpace;
  lines.Draw(dc, text, r);
  if (linked)
    tools.DrawMarker(dc, slot.selected ? kSelectedLinkMarker : kLinkMarker, r.right,
                     r.top + cells.LinkMarkerOffset());
  SetTextColor(dc, oldColor);
}

}  // namespace

// Creates and frees its pen and brushes on every call, unlike the lines of DrawCellItems, which
// share theirs.
void DrawItemBox(HDC dc, const RECT& rect, int kind, int mode) {
  BoxTools(kind).Draw(dc, rect, mode);
}

void DrawCellItems(HDC dc, const DayCellSet& cells, HFONT itemFont, ShortenedLines& lines) {
  LineTools tools;
  lines.UseFont(itemFont);
  HGDIOBJ oldFont = itemFont ? SelectObject(dc, itemFont) : nullptr;
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColor = SetTextColor(dc, RGB(0, 0, 0));
  for (int c = 0; c < cells.CellCount(); ++c) {
    const DayCell& cell = cells.Cell(c);
    for (int i = 0; i < cell.count; ++i) DrawItemLine(dc, cells, cell.slots[i], tools, lines);
    if (cells.ShowsOverflow(c))
      tools.DrawMarker(dc, kMoreMarker, cell.rect.left + 2, cell.rect.top + 1);
    // Drawn after the cell's own lines with an empty brush, so they stay visible inside the frame.
    if (cell.selected) {
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
      Rectangle(dc, cell.rect.left, cell.rect.top - 1, cell.rect.right + 2, cell.rect.bottom + 1);
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
    }
  }
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  if (oldFont) SelectObject(dc, oldFont);
}
