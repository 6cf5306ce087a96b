// The time-track column's OpenGL scene (time_track_gl_scene.h): the colour slots of the three
// themes, the shapes and text it is drawn with, and its four layers.
#include "calendar/ui/time_track_gl_scene.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/time_slot_table.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_track_opengl.h"
#include "shell/common/string_ids.h"
#include "shell/frame/ui/opengl_binding.h"

namespace {

constexpr int kCirclePoints = 40;
constexpr double kPi = 3.14159265358979323846;

// An alpha of 255 covers as fully as -1 does, but still goes through blending.
struct GlColor {
  int red, green, blue, alpha;  // alpha -1: opaque
};

// The OpenGL back end's colour slots per theme (slots 7, 11 and 21 unused).
constexpr GlColor kGlColors[3][22] = {
    {{255, 255, 128, -1}, {255, 216, 81, -1},  {247, 165, 8, -1}, {255, 255, 192, -1},
     {255, 216, 81, 200}, {245, 176, 41, 200}, {217, 135, 8, 50}, {0, 0, 0, -1},
     {0, 0, 0, -1},       {0, 0, 0, -1},       {0, 160, 0, 110},  {0, 0, 0, -1},
     {0, 100, 0, 210},    {0, 160, 0, 110},    {0, 80, 0, -1},    {220, 255, 220, -1},
     {255, 0, 0, -1},     {255, 0, 0, 40},     {255, 0, 0, -1},   {255, 0, 0, 255},
     {255, 255, 255, -1}, {0, 0, 0, -1}},
    {{250, 226, 252, -1},  {248, 192, 250, -1},  {193, 255, 225, -1},  {254, 241, 255, -1},
     {238, 186, 241, 180}, {218, 166, 221, 255}, {213, 160, 218, 110}, {0, 0, 0, -1},
     {0, 0, 0, -1},        {0, 0, 0, -1},        {0, 0, 253, 70},      {0, 0, 0, -1},
     {0, 0, 150, 150},     {0, 0, 253, 70},      {0, 0, 190, -1},      {220, 220, 255, -1},
     {0, 169, 60, -1},     {0, 219, 110, 50},    {0, 169, 60, -1},     {0, 169, 60, 255},
     {255, 255, 255, -1},  {0, 0, 0, -1}},
    {{255, 217, 217, -1},  {255, 192, 192, -1},  {197, 197, 197, -1}, {255, 235, 235, -1},
     {255, 169, 169, 200}, {225, 139, 139, 200}, {245, 135, 135, 90}, {0, 0, 0, -1},
     {0, 0, 0, -1},        {0, 0, 0, -1},        {225, 0, 0, 100},    {0, 0, 0, -1},
     {100, 0, 0, 200},     {225, 0, 0, 100},     {110, 0, 0, -1},     {255, 220, 220, -1},
     {0, 0, 0, -1},        {0, 0, 0, 40},        {0, 0, 0, -1},       {0, 0, 0, 255},
     {255, 255, 255, -1},  {0, 0, 0, -1}}};

struct CirclePoints {
  double cosines[kCirclePoints] = {};
  double sines[kCirclePoints] = {};
};

const CirclePoints& Circle() {
  // Built once, on the first call. The points lie 9 degrees apart; as y grows downwards in the
  // scene, point 10 is the lowest one.
  static const CirclePoints circle = [] {
    CirclePoints made;
    for (int i = 0; i < kCirclePoints; ++i) {
      made.cosines[i] = std::cos(2 * kPi * i / kCirclePoints);
      made.sines[i] = std::sin(2 * kPi * i / kCirclePoints);
    }
    return made;
  }();
  return circle;
}

// Points at the caller's font and is set at the start of each scene; the text functions below use
// it unchecked.
const TimeTrackGlFont* g_font = nullptr;  // the font of the scene being drawn
double g_depth = 0.5;                     // each layer a little deeper than the one before

// Sets a slot's colour: blended with its alpha, or opaque with blending off.
void UseColor(int slot) {
  // Colour and blending stay set until the next UseColor or BlackAlpha, so each shape has to
  // choose its colour before it is drawn.
  const GlColor& color = kGlColors[TimeTrackTheme()][slot];
  if (color.alpha < 0) {
    TimeTrackGl().Disable(GL_BLEND);
    TimeTrackGl().Color3ub(static_cast<GLubyte>(color.red), static_cast<GLubyte>(color.green),
                           static_cast<GLubyte>(color.blue));
  } else {
    TimeTrackGl().Enable(GL_BLEND);
    TimeTrackGl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    TimeTrackGl().Color4ub(static_cast<GLubyte>(color.red), static_cast<GLubyte>(color.green),
                           static_cast<GLubyte>(color.blue), static_cast<GLubyte>(color.alpha));
  }
}

void BlackAlpha(int alpha) {
  TimeTrackGl().Enable(GL_BLEND);
  TimeTrackGl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  TimeTrackGl().Color4ub(0, 0, 0, static_cast<GLubyte>(alpha));
}

// Resets both matrices so that one unit is one pixel, with 0, 0 at the top left and y growing
// downwards, as in the GDI back end. The 0.375 shift keeps whole-number coordinates off pixel
// borders, so that lines and fills land on predictable pixels.
void Layer(int width, int height) {
  g_depth += 0.001;
  TimeTrackGl().Viewport(0, 0, width, height);
  TimeTrackGl().MatrixMode(GL_PROJECTION);
  TimeTrackGl().LoadIdentity();
  TimeTrackGl().Ortho(0, width, height, 0, -1, 1);
  TimeTrackGl().MatrixMode(GL_MODELVIEW);
  TimeTrackGl().LoadIdentity();
  TimeTrackGl().Translatef(0.375f, 0.375f, static_cast<GLfloat>(g_depth));
}

// The right and bottom edges are left out: 0 to 38 colours pixels 0 to 37. Outline with the same
// numbers also draws on 38, so it reaches one pixel further.
void Fill(double left, double top, double right, double bottom) {
  TimeTrackGl().Begin(GL_QUADS);
  TimeTrackGl().Vertex2d(left, top);
  TimeTrackGl().Vertex2d(right, top);
  TimeTrackGl().Vertex2d(right, bottom);
  TimeTrackGl().Vertex2d(left, bottom);
  TimeTrackGl().End();
}

void Outline(double left, double top, double right, double bottom) {
  TimeTrackGl().Begin(GL_LINE_LOOP);
  TimeTrackGl().Vertex2d(left, top);
  TimeTrackGl().Vertex2d(right, top);
  TimeTrackGl().Vertex2d(right, bottom);
  TimeTrackGl().Vertex2d(left, bottom);
  TimeTrackGl().End();
}

void Line(double x1, double y1, double x2, double y2) {
  TimeTrackGl().Begin(GL_LINES);
  TimeTrackGl().Vertex2d(x1, y1);
  TimeTrackGl().Vertex2d(x2, y2);
  TimeTrackGl().End();
}

void Disc(double x, double y, double radius) {
  TimeTrackGl().Begin(GL_POLYGON);
  for (int i = 0; i < kCirclePoints; ++i)
    TimeTrackGl().Vertex2d(x + Circle().cosines[i] * radius, y + Circle().sines[i] * radius);
  TimeTrackGl().End();
}

// Characters are read as unsigned, since a code above 127 would otherwise become a negative index.
int TextWidth(const std::string& text) {
  int width = 0;
  for (unsigned char c : text) width += g_font->charWidth[c];
  return width;
}

void WriteText(const std::string& text, int x, int baseline) {
  for (unsigned char c : text) {
    // The position takes on the current colour, so UseColor must come before the text. A position
    // outside the frame is invalid and its character is dropped whole, not cut off. Setting it
    // anew for each character makes the spacing follow charWidth.
    TimeTrackGl().RasterPos2i(x, baseline);
    TimeTrackGl().CallList(g_font->listBase + (c == '\r' || c == '\n' ? ' ' : c));
    x += g_font->charWidth[c == '\r' || c == '\n' ? ' ' : c];
  }
}

// Word by word inside the area; a word that would reach the right edge starts a new line.
void WriteWrapped(const std::string& text, int left, int top, int right, int bottom) {
  const int lineHeight = g_font->charHeight[static_cast<unsigned char>('X')];
  // The area's top is the first baseline, so letters rise above it; DrawBox allows for this by
  // passing top + 10.
  int x = left, baseline = top;
  std::size_t start = 0;
  while (start < text.size() && baseline <= bottom) {
    std::size_t end = text.find_first_of(" \r\n", start);
    // The separator stays with its word: "Call Bob" gives "Call " and "Bob". A line break in the
    // text starts no new line, as WriteText puts a space in its place.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string word = text.substr(start, end - start);
    const int width = TextWidth(word);
    // The first word of a line is written even when it is too wide, because moving it down would
    // not help. With edges 53 and 137, a word 40 wide at x = 100 would reach 140 and wraps.
    if (x != left && x + width >= right) {
      x = left;
      baseline += lineHeight;
      if (baseline > bottom) break;
    }
    WriteText(word, x, baseline);
    x += width;
    start = end;
  }
}

void DrawBackdrop(int width, int height) {
  Layer(width, height);
  UseColor(1);
  TimeTrackGl().Begin(GL_TRIANGLES);
  TimeTrackGl().Vertex2d(0, 0);
  // In a frame of 220 by 400 the triangle's corners are at 0, 100 and 50 across, the last one 333
  // down. Both discs are centred on the right edge with radius 200, so only their left halves
  // show.
  TimeTrackGl().Vertex2d(width / 2.2, 0);
  TimeTrackGl().Vertex2d(width / 2.2 / 2, height / 1.2);
  TimeTrackGl().End();
  UseColor(3);
  Disc(width, 20 + height / 2.0, height / 2.0);
  UseColor(2);
  Disc(width, height, height / 2.0);
}

void DrawLabels(int width, int height) {
  const TimeSlotTable& table = SlotPanel().table;
  Layer(width, height);
  UseColor(4);
  Fill(0, 0, 38, height);
  // Eight lines, from x = 38 to 45, fade from alpha 50 to 8 as the label column's shadow.
  for (int i = 0; i < 8; ++i) {
    BlackAlpha(50 - 6 * i);
    Line(38 + i, -i / 2.0, 38 + i, height + i);
  }
  Layer(width, height);
  const std::vector<SlotRow>& rows = table.rows();
  const int unit = table.rowHeightUnit();
  const int last = static_cast<int>(rows.size()) - 1;
  for (int row = table.firstRow(), k = 0; row <= last; ++row, ++k) {
    // Four rows make one unit, divided last so that rounding does not add up: a unit of 30 gives
    // tops at 0, 7, 15, 22 and 30.
    const int top = k * unit / 4, bottom = (k + 1) * unit / 4;
    if (top > height) break;
    const SlotRow& time = rows[static_cast<std::size_t>(row)];
    if (time.minute == 0) {
      UseColor(5);
      Fill(0, top, 38, bottom);
    }
    UseColor(time.minute == 0 ? 8 : 9);
    const std::string label = SlotRowLabel(time);
    // Right-aligned 3 pixels short of the column's edge: a label 20 wide starts at 15. The
    // baseline is 8 below the row's top whatever the row's height.
    WriteText(label, 38 - 3 - TextWidth(label), top + 8);
    if (row == last) break;
    UseColor(6);
    Line(0, bottom, width, bottom);
  }
}

// Four fading runs of lines: left, top, right and bottom. The loops must stop before alpha turns
// negative, because as a byte -2 would be 254, almost solid black.
void DrawShadow(int left, int top, int right, int bottom) {
  const int l = left - 1, r = right - 1, b = bottom - 1;
  for (int i = 0, alpha = 25; alpha >= 0; ++i, alpha -= 6) {
    BlackAlpha(alpha);
    // Reaches 12 below the box to meet the bottom run, which ends after 12 lines, when alpha has
    // gone from 70 to 4.
    Line(l - i, top - i, l - i, b + 12);
  }
  for (int i = 0, alpha = 25; alpha >= 0; ++i, alpha -= 6) {
    BlackAlpha(alpha);
    Line(l - i, top - i, r + i, top - i);
  }
  for (int i = 0, alpha = 50; alpha >= 0 && i < 8; ++i, alpha -= 6) {
    BlackAlpha(alpha);
    Line(r + i, top - i / 2, r + i, b + i);
  }
  for (int i = 0, alpha = 70; alpha >= 0 && i < 18; ++i, alpha -= 6) {
    BlackAlpha(alpha);
    Line(l, b + i, r + 1 + i, b + i);
  }
}

void DrawIcon(TimeTrackIcon icon, int x, int y, int slot) {
  const GlColor& color = kGlColors[TimeTrackTheme()][slot];
  const std::vector<std::uint8_t> pixels = TimeTrackIconPixels(
      icon, static_cast<std::uint8_t>(color.red), static_cast<std::uint8_t>(color.green),
      static_cast<std::uint8_t>(color.blue),
      static_cast<std::uint8_t>(color.alpha < 0 ? 255 : color.alpha));
  // The pixels outside the icon's shape have alpha 0, so blending is what lets the box show
  // through them.
  TimeTrackGl().Enable(GL_BLEND);
  TimeTrackGl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  TimeTrackGl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // This is the icon's lower left corner: the pixel rows come bottom first and are drawn upwards,
  // whichever way the projection counts y.
  TimeTrackGl().RasterPos2i(x, y);
  TimeTrackGl().DrawPixels(kIconWidth, kIconHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void DrawBox(const SlotItem& box, int left, int top, int right, int bottom, bool shadow,
             bool withText, bool selected) {
  UseColor(selected ? 13 : 10);
  Fill(left, top, right, bottom);
  const int inkSlot = selected ? 15 : 12;
  if (withText) {
    UseColor(inkSlot);
    // The 54 pixels kept free on the right hold up to four icons, the last starting at right - 51.
    // The first baseline has to fit above bottom - 5, so a box under 15 pixels high gets no text.
    WriteWrapped(TimeTrackBoxText(box.item.text), left + 5, top + 10, right - 54, bottom - 5);
  }
  if (withText && bottom - top > 11) {
    char prefix[64] = {};
    LoadStringA(GetModuleHandleA(nullptr), IDS_CALL_PREFIX, prefix, sizeof prefix);
    // The check for an empty prefix matters: comparing zero characters always matches, so every
    // box would get the call icon if the string failed to load.
    const bool call = prefix[0] && std::strncmp(box.item.text, prefix, std::strlen(prefix)) == 0;
    // The order is that of TimeTrackIcon and of the icon masks, since the index is cast to the
    // icon. A link field of -1 and a kind of 255 stand for none.
    const bool shown[4] = {box.item.linkField != -1, call, box.item.alarmKind != 255,
                           box.item.rule.kind != 255};
    int x = right - 12;
    for (int icon = 0; icon < 4; ++icon) {
      if (!shown[icon]) continue;
      DrawIcon(static_cast<TimeTrackIcon>(icon), x, top + 11, inkSlot);
      // Moves only past icons that are drawn, so a missing one leaves no gap.
      x -= 13;
    }
  }
  if (shadow) DrawShadow(left, top, right, bottom);
}

void DrawBoxes(int width, int height) {
  const TimeSlotTable& table = SlotPanel().table;
  Layer(width, height);
  const bool folded = ReadFoldSetting() == 1;
  // In a column 220 wide the boxes run from 48 to 210, or from 78 to 180 when the setting is 1,
  // the only case in which text and icons are drawn.
  const int left = folded ? 78 : 48, right = folded ? width - 40 : width - 10;
  const int offset = table.scrollOffset();
  const SlotItem* selected = nullptr;
  for (const SlotItem& box : table.items()) {
    if (box.visible != 1) continue;
    const int top = box.top - offset, bottom = box.bottom - offset;
    if (bottom < 0 || top > height) continue;
    if (box.selected == 1) selected = &box;
    DrawBox(box, left, top, right, bottom, true, folded, false);
  }
  if (!selected) return;
  const int top = selected->top - offset, bottom = selected->bottom - offset;
  // Painted a second time, over its neighbours, and without a shadow because the first pass drew
  // one. The fills are translucent and add up: two at alpha 110 cover about 68 percent, one only
  // 43.
  DrawBox(*selected, left, top, right, bottom, false, folded, true);
  UseColor(14);
  Outline(left, top, right, bottom);
  Outline(left - 1, top - 1, right + 1, bottom + 1);
}

void DrawSelection(int width, int height) {
  TimeSlotPanelState& panel = SlotPanel();
  // Comes before the returns, so that the button of an earlier frame does not stay on record.
  panel.hasAddButton = false;
  SlotRect span{};
  if (!panel.table.selection(&span)) return;
  Layer(width, height);
  UseColor(16);
  Outline(span.left, span.top, span.right, span.bottom);
  Outline(span.left + 1, span.top - 1, span.right - 1, span.bottom + 1);
  UseColor(17);
  Fill(span.left + 2, span.top + 1, span.right - 1, span.bottom);
  if (panel.buttonHeld) return;
  const int left = span.left, top = span.bottom;
  UseColor(18);
  Outline(left, top, left + 48, top + 16);
  Outline(left + 1, top, left + 47, top + 17);
  UseColor(19);
  Fill(left + 2, top + 2, left + 47, top + 16);
  UseColor(20);
  WriteText("Add", left + 14, top + 11);
  // Includes the lower outline at top + 17. For a span with left 78 and bottom 200 the area is 78
  // to 126 by 200 to 218, the same size as in the GDI back end.
  panel.addButton = {left, top, left + 48, top + 18};
  panel.hasAddButton = true;
}

}  // namespace

// Needs the library loaded, as the pointer is not checked here; RenderTimeTrackOpenGl makes sure
// of it before it draws a scene.
const OpenGlFunctions& TimeTrackGl() {
  return *OpenGl();
}

// A theme out of range becomes 0, which keeps the index into kGlColors valid.
int TimeTrackTheme() {
  const int theme = SlotPanel().theme;
  return theme >= 0 && theme < 3 ? theme : 0;
}
// The context must be current. The font is kept by address, so it has to live at least until the
// scene is drawn.
void DrawTimeTrackScene(int width, int height, const TimeTrackGlFont& font) {
  g_font = &font;
  const GlColor& clear = kGlColors[TimeTrackTheme()][0];
  TimeTrackGl().ClearColor(clear.red / 255.0f, clear.green / 255.0f, clear.blue / 255.0f, 1.0f);
  TimeTrackGl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The setup turns the depth test on. Shapes of one layer share a depth, so with the default
  // comparison a box's text would be rejected against its own fill; without the test, later shapes
  // simply cover earlier ones.
  TimeTrackGl().Disable(GL_DEPTH_TEST);
  // Layer adds 0.001 four or five times a frame. Without this reset the depth would pass 1, the
  // edge of the visible range, after 100 frames or a few more, and the whole scene would be
  // clipped away.
  g_depth = 0.5;
  DrawBackdrop(width, height);
  DrawLabels(width, height);
  DrawBoxes(width, height);
  DrawSelection(width, height);
}
