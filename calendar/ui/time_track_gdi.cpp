/*
 * Paints the time-track column with GDI and creates its window. A frame starts in
 * RenderTimeTrackGdi, which picks an off-screen bitmap or the window itself, then paints the
 * background, the labels, the boxes with their overlap marks and the selection, in that order,
 * each over the ones before. Painter turns slot numbers into the theme's colours and owns the
 * brushes of that one frame. Rows, boxes and the selected span are read from the panel's table,
 * and drawing writes the "Add" button's rectangle back to the panel. SetTimeTrackWindow has to
 * come first, since without a window nothing is drawn.
 */
#include "calendar/ui/time_track_gdi.h"

#include <string>

#include "calendar/time_slot_table.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "shell/common/ui/drawing.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr char kColumnClass[] = "TimeTrackLstbox";

// The slots the GDI frame uses.
enum Slot {
  kBackground = 0,
  kLabelColumn = 4,
  kHourCell = 5,
  kLabelLine = 6,
  kRowLine = 7,
  kHourText = 8,
  kMinuteText = 9,
  kBoxFill = 10,
  kBoxFrame = 11,
  kSelectedFill = 13,
  kSelectedFrame = 14,
  kSelectionFrame = 16,
  kAddFrame = 18,
  kAddFill = 19,
  kAddText = 20,
  kOverlapMark = 21
};

struct SlotColor {
  int slot;
  ColorValue themes[kTimeTrackThemes];
};

// Each entry names its slot, so the order here is free; the three colours stand in the order of
// themes 0, 1 and 2.
constexpr SlotColor kColors[] = {
    {kBackground, {MakeColor(254, 255, 197), MakeColor(255, 235, 235), MakeColor(231, 255, 236)}},
    {kLabelColumn, {MakeColor(255, 216, 81), MakeColor(255, 192, 192), MakeColor(140, 247, 137)}},
    {kHourCell, {MakeColor(245, 176, 41), MakeColor(255, 149, 149), MakeColor(79, 215, 79)}},
    {kLabelLine, {MakeColor(255, 198, 1), MakeColor(252, 176, 176), MakeColor(127, 232, 124)}},
    {kRowLine, {MakeColor(255, 224, 168), MakeColor(255, 211, 211), MakeColor(206, 242, 213)}},
    {kHourText, {MakeColor(0, 0, 0), MakeColor(0, 0, 0), MakeColor(0, 0, 0)}},
    {kMinuteText, {MakeColor(0, 0, 0), MakeColor(0, 0, 0), MakeColor(0, 0, 0)}},
    {kBoxFill, {MakeColor(115, 173, 24), MakeColor(255, 87, 87), MakeColor(163, 209, 255)}},
    {kBoxFrame, {MakeColor(45, 103, 0), MakeColor(230, 0, 0), MakeColor(101, 181, 255)}},
    {kSelectedFill, {MakeColor(95, 153, 4), MakeColor(212, 0, 0), MakeColor(133, 179, 225)}},
    {kSelectedFrame, {MakeColor(0, 0, 0), MakeColor(0, 0, 0), MakeColor(0, 0, 0)}},
    {kSelectionFrame, {MakeColor(255, 0, 0), MakeColor(95, 101, 217), MakeColor(255, 0, 0)}},
    {kAddFrame, {MakeColor(255, 0, 0), MakeColor(95, 101, 217), MakeColor(255, 0, 0)}},
    {kAddFill, {MakeColor(255, 0, 0), MakeColor(95, 101, 217), MakeColor(255, 0, 0)}},
    {kAddText, {MakeColor(255, 255, 255), MakeColor(255, 255, 255), MakeColor(255, 255, 255)}},
    {kOverlapMark, {MakeColor(255, 0, 0), MakeColor(95, 101, 217), MakeColor(255, 0, 0)}},
};

HWND g_window = nullptr;

// Pixels across the column. In one 200 wide the boxes run from 47 to 191, or from 77 to 161 when
// the fold setting is 1, which takes the inset off both sides.
constexpr int kLabelRight = 38;
constexpr int kBoxLeft = 47;
constexpr int kBoxRightMargin = 9;
constexpr int kFoldedInset = 30;
constexpr int kMarkRight = 10;
constexpr int kAddWidth = 48;
constexpr int kAddHeight = 15;
constexpr int kAddHitHeight = 18;

// Under Wine every brush made and deleted is a round of calls into the graphics driver: a
// frame makes each slot's brush once, when first used.
class Painter {
 public:
  Painter(HDC dc, int theme) : dc_(dc), theme_(theme) {}
  ~Painter() {
    for (HBRUSH brush : brushes_)
      if (brush) DeleteObject(brush);
  }
  // A copy would hold the same brush handles and delete them a second time.
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Fill(int left, int top, int right, int bottom, int slot) const {
    RECT rect = {left, top, right, bottom};
    FillRect(dc_, &rect, Brush(slot));
  }
  void Frame(const RECT& rect, int slot) const { FrameRect(dc_, &rect, Brush(slot)); }
  void Line(int x1, int y, int x2, int slot) const {
    DrawColorLine(dc_, x1, y, x2, y, TimeTrackGdiColor(theme_, slot));
  }
  // The caller has already selected the font and made the background transparent. DT_VCENTER works
  // only together with DT_SINGLELINE.
  void Text(const std::string& text, RECT rect, UINT format, int slot) const {
    SetTextColor(dc_, TimeTrackGdiColor(theme_, slot));
    DrawTextA(dc_, text.c_str(), -1, &rect, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  // The selection's three frames: the rectangle, one a pixel wider and taller at the top and
  // bottom, one narrower inside.
  void TripleFrame(const RECT& rect, int slot) const {
    Frame(rect, slot);
    Frame({rect.left + 1, rect.top - 1, rect.right - 1, rect.bottom + 1}, slot);
    Frame({rect.left + 2, rect.top + 1, rect.right - 2, rect.bottom - 1}, slot);
  }

 private:
  // One more than the highest slot, 21, because Brush indexes the array without a check.
  static constexpr int kSlotCount = 22;
  HBRUSH Brush(int slot) const {
    HBRUSH& brush = brushes_[slot];
    if (!brush) brush = CreateSolidBrush(TimeTrackGdiColor(theme_, slot));
    return brush;
  }

  HDC dc_;
  int theme_;
  // Mutable because the const drawing methods fill it on first use; null means the brush is not
  // made yet.
  mutable HBRUSH brushes_[kSlotCount] = {};
};

void DrawLabels(const Painter& paint, const TimeSlotTable& table, int height) {
  paint.Fill(0, 0, kLabelRight, height, kLabelColumn);
  const std::vector<SlotRow>& rows = table.rows();
  const int unit = table.rowHeightUnit();
  const int last = static_cast<int>(rows.size()) - 1;
  for (int row = table.firstRow(), k = 0; row <= last; ++row, ++k) {
    // The unit is the height of four rows. Multiplying before dividing keeps the rows from
    // drifting: a unit of 50 puts the tops at 0, 12, 25, 37 and 50, where adding 50 / 4 each time
    // would reach only 48.
    const int top = k * unit / 4, bottom = (k + 1) * unit / 4;
    if (top > height) break;
    const SlotRow& time = rows[static_cast<std::size_t>(row)];
    if (time.minute == 0) paint.Fill(0, top, kLabelRight, bottom, kHourCell);
    paint.Text(SlotRowLabel(time), {0, top, kLabelRight, bottom}, DT_RIGHT,
               time.minute == 0 ? kHourText : kMinuteText);
    if (row == last) break;  // the working day's end has no line below it
    paint.Line(kLabelRight, bottom, 10000, kRowLine);
    // The next row starts on this same y, so an hour cell there is painted over this line.
    paint.Line(0, bottom, kLabelRight, kLabelLine);
  }
}

void DrawBoxes(const Painter& paint, const TimeSlotTable& table, int left, int right, int height) {
  // Boxes and marks are stored unscrolled: with an offset of 250, a box from 300 to 360 appears at
  // 50 to 110.
  const int offset = table.scrollOffset();
  const SlotItem* selected = nullptr;
  for (const SlotItem& box : table.items()) {
    if (box.visible != 1) continue;
    const int top = box.top - offset, bottom = box.bottom - offset;
    if (bottom < 0 || top > height) continue;
    // Reached only by boxes on screen, so a selected one scrolled out of view is not painted below
    // either.
    if (box.selected == 1) selected = &box;
    paint.Fill(left, top, right, bottom, kBoxFill);
    paint.Frame({left, top, right, bottom}, kBoxFrame);
  }
  // The selected box last, over the boxes it overlaps.
  if (selected) {
    const int top = selected->top - offset, bottom = selected->bottom - offset;
    paint.Fill(left, top, right, bottom, kSelectedFill);
    paint.Frame({left, top, right, bottom}, kSelectedFrame);
    paint.Frame({left + 1, top + 1, right - 1, bottom - 1}, kSelectedFrame);
  }
  // Only the marks on the rows shown: a crowded day has over a thousand overlapping pairs.
  for (const SlotOverlap& overlap : table.Overlaps()) {
    const int top = overlap.top - offset, bottom = overlap.bottom - offset - 1;
    if (bottom <= 0 || top >= height) continue;
    paint.Fill(0, top, kMarkRight, bottom, kOverlapMark);
  }
}

void DrawSelection(const Painter& paint, TimeSlotPanelState& panel) {
  SlotRect span{};
  // Cleared before the early returns, so a frame without a button leaves no old rectangle marked
  // as present.
  panel.hasAddButton = false;
  if (!panel.table.selection(&span)) return;
  paint.TripleFrame({span.left, span.top, span.right, span.bottom}, kSelectionFrame);
  if (panel.buttonHeld) return;
  const RECT add = {span.left, span.bottom, span.left + kAddWidth, span.bottom + kAddHeight};
  paint.Fill(add.left, add.top, add.right, add.bottom, kAddFill);
  paint.TripleFrame(add, kAddFrame);
  paint.Text("Add", add, DT_CENTER, kAddText);
  // The hit area is 3 pixels taller than the filled button: under a span ending at 200 the fill
  // stops at 215 and the hit area at 218.
  panel.addButton = {add.left, add.top, add.right, add.top + kAddHitHeight};
  panel.hasAddButton = true;
}

}  // namespace

ColorValue TimeTrackGdiColor(int theme, int slot) {
  if (theme < 0 || theme >= kTimeTrackThemes) theme = 0;
  for (const SlotColor& color : kColors) {
    if (color.slot == slot) return color.themes[theme];
  }
  return MakeColor(0, 0, 0);
}

HWND CreateTimeTrackListGdi(HWND parent, int id, WNDPROC proc) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  // The first registration wins: while the class exists, a later call with another proc still
  // creates windows that run the first one.
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kColumnClass;
  RegisterClassA(&windowClass);  // already registered by an earlier calendar window: fine
  // The window starts with no size, so it shows nothing until it is resized. For a child window
  // the menu argument carries its id.
  return CreateWindowExA(WS_EX_LEFTSCROLLBAR, kColumnClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                         0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleA(nullptr), nullptr);
}

// The OpenGL back end also calls this when it falls back, which is what lets RenderTimeTrackGdi
// draw its column.
void SetTimeTrackWindow(HWND window) {
  g_window = window;
}

int RenderTimeTrackGdi(HDC given) {
  TimeSlotPanelState& panel = SlotPanel();
  if (!g_window || !IsWindow(g_window) || panel.renderHold) return 0;
  const DWORD start = GetTickCount();
  HDC window = given ? given : GetDC(g_window);
  if (!window) return 0;
  RECT client;
  GetClientRect(g_window, &client);
  const int width = client.right, height = client.bottom;
  // Off screen when a bitmap can be had, else straight onto the window.
  HDC memory = CreateCompatibleDC(window);
  // Made to match the window, not the memory context: a new memory context holds a monochrome
  // bitmap, and a bitmap compatible with it would lose the colours.
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(window, width, height) : nullptr;
  HGDIOBJ oldBitmap = bitmap ? SelectObject(memory, bitmap) : nullptr;
  HDC dc = bitmap ? memory : window;

  const Painter paint(dc, panel.theme);
  paint.Fill(0, 0, width, height, kBackground);
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.small9Bold);
  SetBkMode(dc, TRANSPARENT);
  DrawLabels(paint, panel.table, height);
  const bool folded = ReadFoldSetting() == 1;
  const int left = kBoxLeft + (folded ? kFoldedInset : 0);
  const int right = width - kBoxRightMargin - (folded ? kFoldedInset : 0);
  DrawBoxes(paint, panel.table, left, right, height);
  DrawSelection(paint, panel);
  // The shell's font is shared, so it must not stay selected in a context about to be deleted or
  // handed back.
  SelectObject(dc, oldFont);

  if (bitmap) {
    BitBlt(window, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
  }
  if (memory) DeleteDC(memory);
  if (!given) ReleaseDC(g_window, window);
  // The unsigned difference stays right when the tick count wraps. A quick frame can also give 0,
  // so 0 alone does not mean that nothing was drawn.
  return static_cast<int>(GetTickCount() - start);
}
