#include "calendar/ui/time_track_opengl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calendar/time_slot_table.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_track_gdi.h"
#include "shell/common/string_ids.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/opengl_binding.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr char kLibrary[] = "opengl32.dll";
constexpr GLuint kFontBase = 3000;
constexpr int kFontLists = 255;
constexpr int kCirclePoints = 40;
constexpr double kPi = 3.14159265358979323846;

struct GlColor {
  int red, green, blue, alpha;  // alpha -1: opaque
};

// The OpenGL back end's colour slots per theme (slots 7, 11 and 21 unused).
constexpr GlColor kColors[3][22] = {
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

// 9 rows of 11, top row first.
constexpr const char* kIconMasks[4] = {
    // links
    "00000###000"
    "0000#000#00"
    "000#0000#00"
    "00#0#000#00"
    "0#0#000#000"
    "0#0#00#0#00"
    "0#00##0#000"
    "00#000#0000"
    "000###00000",
    // phone call
    "00######000"
    "0########00"
    "0##0000##00"
    "000####0000"
    "0########00"
    "0########00"
    "0########00"
    "00######000"
    "00000000000",
    // alarm
    "0000###0000"
    "000#####000"
    "00#######00"
    "00#######00"
    "00#######00"
    "0#########0"
    "###########"
    "0000###0000"
    "00000000000",
    // recurrence
    "000###00000"
    "0##000##0#0"
    "0#00000###0"
    "0000000###0"
    "####00####0"
    "###00000000"
    "###00000#00"
    "#0##000##00"
    "0000###0000"};

struct GlState {
  HWND window = nullptr;
  HDC dc = nullptr;  // a memory device context holding the frame bitmap
  HBITMAP frame = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  int frameWidth = 0, frameHeight = 0;
  HGLRC context = nullptr;
  bool active = false;
  int charWidth[256] = {};
  int charHeight[256] = {};
  double cosines[kCirclePoints] = {};
  double sines[kCirclePoints] = {};
  double depth = 0.5;
  bool framed = false;            // the frame bitmap holds a whole frame
  std::uint64_t frameInputs = 0;  // FrameInputs of that frame
};
GlState g_gl;

const OpenGlFunctions& Gl() {
  return *OpenGl();
}

int Theme() {
  const int theme = SlotPanel().theme;
  return theme >= 0 && theme < 3 ? theme : 0;
}

// Sets a slot's colour: blended with its alpha, or opaque with blending off.
void UseColor(int slot) {
  const GlColor& color = kColors[Theme()][slot];
  if (color.alpha < 0) {
    Gl().Disable(GL_BLEND);
    Gl().Color3ub(static_cast<GLubyte>(color.red), static_cast<GLubyte>(color.green),
                  static_cast<GLubyte>(color.blue));
  } else {
    Gl().Enable(GL_BLEND);
    Gl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Gl().Color4ub(static_cast<GLubyte>(color.red), static_cast<GLubyte>(color.green),
                  static_cast<GLubyte>(color.blue), static_cast<GLubyte>(color.alpha));
  }
}

void BlackAlpha(int alpha) {
  Gl().Enable(GL_BLEND);
  Gl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Gl().Color4ub(0, 0, 0, static_cast<GLubyte>(alpha));
}

void Layer(int width, int height) {
  g_gl.depth += 0.001;
  Gl().Viewport(0, 0, width, height);
  Gl().MatrixMode(GL_PROJECTION);
  Gl().LoadIdentity();
  Gl().Ortho(0, width, height, 0, -1, 1);
  Gl().MatrixMode(GL_MODELVIEW);
  Gl().LoadIdentity();
  Gl().Translatef(0.375f, 0.375f, static_cast<GLfloat>(g_gl.depth));
}

void Fill(double left, double top, double right, double bottom) {
  Gl().Begin(GL_QUADS);
  Gl().Vertex2d(left, top);
  Gl().Vertex2d(right, top);
  Gl().Vertex2d(right, bottom);
  Gl().Vertex2d(left, bottom);
  Gl().End();
}

void Outline(double left, double top, double right, double bottom) {
  Gl().Begin(GL_LINE_LOOP);
  Gl().Vertex2d(left, top);
  Gl().Vertex2d(right, top);
  Gl().Vertex2d(right, bottom);
  Gl().Vertex2d(left, bottom);
  Gl().End();
}

void Line(double x1, double y1, double x2, double y2) {
  Gl().Begin(GL_LINES);
  Gl().Vertex2d(x1, y1);
  Gl().Vertex2d(x2, y2);
  Gl().End();
}

void Disc(double x, double y, double radius) {
  Gl().Begin(GL_POLYGON);
  for (int i = 0; i < kCirclePoints; ++i)
    Gl().Vertex2d(x + g_gl.cosines[i] * radius, y + g_gl.sines[i] * radius);
  Gl().End();
}

int TextWidth(const std::string& text) {
  int width = 0;
  for (unsigned char c : text) width += g_gl.charWidth[c];
  return width;
}

void WriteText(const std::string& text, int x, int baseline) {
  for (unsigned char c : text) {
    Gl().RasterPos2i(x, baseline);
    Gl().CallList(kFontBase + (c == '\r' || c == '\n' ? ' ' : c));
    x += g_gl.charWidth[c == '\r' || c == '\n' ? ' ' : c];
  }
}

// Word by word inside the area; a word that would reach the right edge starts a new line.
void WriteWrapped(const std::string& text, int left, int top, int right, int bottom) {
  const int lineHeight = g_gl.charHeight[static_cast<unsigned char>('X')];
  int x = left, baseline = top;
  std::size_t start = 0;
  while (start < text.size() && baseline <= bottom) {
    std::size_t end = text.find_first_of(" \r\n", start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string word = text.substr(start, end - start);
    const int width = TextWidth(word);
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
  Gl().Begin(GL_TRIANGLES);
  Gl().Vertex2d(0, 0);
  Gl().Vertex2d(width / 2.2, 0);
  Gl().Vertex2d(width / 2.2 / 2, height / 1.2);
  Gl().End();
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
  for (int i = 0; i < 8; ++i) {
    BlackAlpha(50 - 6 * i);
    Line(38 + i, -i / 2.0, 38 + i, height + i);
  }
  Layer(width, height);
  const std::vector<SlotRow>& rows = table.rows();
  const int unit = table.rowHeightUnit();
  const int last = static_cast<int>(rows.size()) - 1;
  for (int row = table.firstRow(), k = 0; row <= last; ++row, ++k) {
    const int top = k * unit / 4, bottom = (k + 1) * unit / 4;
    if (top > height) break;
    const SlotRow& time = rows[static_cast<std::size_t>(row)];
    if (time.minute == 0) {
      UseColor(5);
      Fill(0, top, 38, bottom);
    }
    UseColor(time.minute == 0 ? 8 : 9);
    const std::string label = SlotRowLabel(time);
    WriteText(label, 38 - 3 - TextWidth(label), top + 8);
    if (row == last) break;
    UseColor(6);
    Line(0, bottom, width, bottom);
  }
}

void DrawShadow(int left, int top, int right, int bottom) {
  const int l = left - 1, r = right - 1, b = bottom - 1;
  for (int i = 0, alpha = 25; alpha >= 0; ++i, alpha -= 6) {
    BlackAlpha(alpha);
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
  const GlColor& color = kColors[Theme()][slot];
  const std::vector<std::uint8_t> pixels = TimeTrackIconPixels(
      icon, static_cast<std::uint8_t>(color.red), static_cast<std::uint8_t>(color.green),
      static_cast<std::uint8_t>(color.blue),
      static_cast<std::uint8_t>(color.alpha < 0 ? 255 : color.alpha));
  Gl().Enable(GL_BLEND);
  Gl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Gl().PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Gl().RasterPos2i(x, y);
  Gl().DrawPixels(kIconWidth, kIconHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void DrawBox(const SlotItem& box, int left, int top, int right, int bottom, bool shadow,
             bool withText, bool selected) {
  UseColor(selected ? 13 : 10);
  Fill(left, top, right, bottom);
  const int inkSlot = selected ? 15 : 12;
  if (withText) {
    UseColor(inkSlot);
    WriteWrapped(TimeTrackBoxText(box.item.text), left + 5, top + 10, right - 54, bottom - 5);
  }
  if (withText && bottom - top > 11) {
    char prefix[64] = {};
    LoadStringA(GetModuleHandleA(nullptr), IDS_CALL_PREFIX, prefix, sizeof prefix);
    const bool call = prefix[0] && std::strncmp(box.item.text, prefix, std::strlen(prefix)) == 0;
    const bool shown[4] = {box.item.linkField != -1, call, box.item.alarmKind != 255,
                           box.item.rule.kind != 255};
    int x = right - 12;
    for (int icon = 0; icon < 4; ++icon) {
      if (!shown[icon]) continue;
      DrawIcon(static_cast<TimeTrackIcon>(icon), x, top + 11, inkSlot);
      x -= 13;
    }
  }
  if (shadow) DrawShadow(left, top, right, bottom);
}

void DrawBoxes(int width, int height) {
  const TimeSlotTable& table = SlotPanel().table;
  Layer(width, height);
  const bool folded = ReadFoldSetting() == 1;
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
  DrawBox(*selected, left, top, right, bottom, false, folded, true);
  UseColor(14);
  Outline(left, top, right, bottom);
  Outline(left - 1, top - 1, right + 1, bottom + 1);
}

void DrawSelection(int width, int height) {
  TimeSlotPanelState& panel = SlotPanel();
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
  panel.addButton = {left, top, left + 48, top + 18};
  panel.hasAddButton = true;
}

bool Step(const char* what, bool ok, const char* failure) {
  AppendOpenGlLog("%s", what);
  AppendOpenGlLog(ok ? "true\r\n" : "false\r\n");
  if (!ok) MessageBoxA(g_gl.window, failure, "Error", MB_OK);
  return ok;
}

void LogString(GLenum name) {
  char text[1024] = {};
  const GLubyte* value = Gl().GetString(name);
  if (value) {
    std::strncpy(text, reinterpret_cast<const char*>(value), sizeof text - 1);
  }
  AppendOpenGlLog("%s\r\n", text);
}

// Frames are drawn into a bitmap and copied onto the column with GDI: a context on the column
// itself is not presented everywhere (Wine shows nothing of a child window of an MDI child), a
// bitmap's is, and the column's own device context stays GDI's. The bitmap is as large as the
// column (FitFrame): the software renderer clears, rasterises and hands back every pixel of its
// frame each time, a screen-sized one costing several milliseconds a frame.
HBITMAP CreateFrameSection(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as OpenGL counts rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(g_gl.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

bool CreateFrameBitmap() {
  RECT client = {};
  GetClientRect(g_gl.window, &client);
  g_gl.frameWidth = std::max(static_cast<int>(client.right), 1);
  g_gl.frameHeight = std::max(static_cast<int>(client.bottom), 1);
  HDC screen = GetDC(nullptr);
  g_gl.dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (!g_gl.dc) return false;
  g_gl.frame = CreateFrameSection(g_gl.frameWidth, g_gl.frameHeight);
  if (!g_gl.frame) return false;
  g_gl.oldBitmap = SelectObject(g_gl.dc, g_gl.frame);
  return true;
}

// A column of another size gets a bitmap of its size; the context is made current on it again
// (it draws into the bitmap its device context holds when made current). Keeps the old bitmap,
// which still draws the part of the column it covers, when the new one cannot be had.
void FitFrame(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == g_gl.frameWidth && height == g_gl.frameHeight) return;
  HBITMAP frame = CreateFrameSection(width, height);
  if (!frame) return;
  SelectObject(g_gl.dc, frame);
  if (!GlMakeCurrent(g_gl.dc, g_gl.context)) {
    SelectObject(g_gl.dc, g_gl.frame);
    GlMakeCurrent(g_gl.dc, g_gl.context);
    DeleteObject(frame);
    return;
  }
  DeleteObject(g_gl.frame);
  g_gl.frame = frame;
  g_gl.frameWidth = width;
  g_gl.frameHeight = height;
}

void FreeFrameBitmap() {
  if (g_gl.oldBitmap) SelectObject(g_gl.dc, g_gl.oldBitmap);
  if (g_gl.frame) DeleteObject(g_gl.frame);
  if (g_gl.dc) DeleteDC(g_gl.dc);
  g_gl.oldBitmap = g_gl.frame = nullptr;
  g_gl.dc = nullptr;
}

// The frame's part of the column's size onto the column (its top-left corner is the bitmap's
// bottom rows' left end shifted up by the column's height).
void PresentFrame(int width, int height) {
  GdiFlush();
  HDC column = GetDC(g_gl.window);
  const int shownWidth = std::min(width, g_gl.frameWidth);
  const int shownHeight = std::min(height, g_gl.frameHeight);
  BitBlt(column, 0, 0, shownWidth, shownHeight, g_gl.dc, 0, g_gl.frameHeight - shownHeight,
         SRCCOPY);
  ReleaseDC(g_gl.window, column);
}

bool CreateTimeTrackContext() {
  if (!Step("CreateDIBSection...", CreateFrameBitmap(), "OpenGL Error: CreateDIBSection"))
    return false;
  PIXELFORMATDESCRIPTOR format = {};
  format.nSize = sizeof format;
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = 32;
  format.cDepthBits = 32;
  format.iLayerType = PFD_MAIN_PLANE;
  const int index = GlChoosePixelFormat(g_gl.dc, &format);
  if (!Step("ChoosePixelFormat...", index != 0, "OpenGL error: ChoosePixelFormat")) return false;
  if (!Step("SetPixelFormat...", GlSetPixelFormat(g_gl.dc, index, &format) != 0,
            "OpenGL Error: SetPixelFormat"))
    return false;
  g_gl.context = GlCreateContext(g_gl.dc);
  if (!Step("wglCreateContext...", g_gl.context != nullptr, "OpenGL Error: wglCreateContext"))
    return false;
  if (!Step("wglMakeCurrent...", GlMakeCurrent(g_gl.dc, g_gl.context) != 0,
            "OpenGL Error: wglMakeCurrent"))
    return false;
  const char* dashes = "---------------------------------------------\r\n";
  AppendOpenGlLog("\r\n");
  AppendOpenGlLog("%s", dashes);
  LogString(GL_VENDOR);
  LogString(GL_RENDERER);
  char version[1040] = {};
  const GLubyte* value = Gl().GetString(GL_VERSION);
  std::snprintf(version, sizeof version, "OpenGL: %s",
                value ? reinterpret_cast<const char*>(value) : "");
  AppendOpenGlLog("%s\r\n", version);
  value = Gl().GetString(GL_EXTENSIONS);
  std::string extensions = "EXTENSIONS: ";
  if (value) extensions += std::string(reinterpret_cast<const char*>(value)).substr(0, 1023);
  AppendOpenGlLog("%s\r\n", extensions.c_str());
  AppendOpenGlLog("%s", dashes);

  HGDIOBJ oldFont = SelectObject(g_gl.dc, Shell().fonts.small9Bold);
  AppendOpenGlLog("wglUseFontBitmaps...");
  const bool fonts = GlUseFontBitmaps(g_gl.dc, 0, kFontLists, kFontBase) != 0;
  AppendOpenGlLog(fonts ? "true\r\n" : "false\r\n");
  for (int c = 32; c <= 127; ++c) {
    const char text[2] = {static_cast<char>(c), 0};
    SIZE size = {};
    GetTextExtentPoint32A(g_gl.dc, text, 1, &size);
    g_gl.charWidth[c] = size.cx;
    g_gl.charHeight[c] = size.cy;
  }
  SelectObject(g_gl.dc, oldFont);
  for (int i = 0; i < kCirclePoints; ++i) {
    g_gl.cosines[i] = std::cos(2 * kPi * i / kCirclePoints);
    g_gl.sines[i] = std::sin(2 * kPi * i / kCirclePoints);
  }
  Gl().Enable(GL_DEPTH_TEST);
  Gl().Disable(GL_TEXTURE_2D);
  Gl().Disable(GL_LIGHTING);
  Gl().ClearDepth(1.0);
  return true;
}

// Turns OpenGL off for the run: the GDI back end draws the column.
void FallBackToGdi(const char* message) {
  char text[128];
  std::snprintf(text, sizeof text, message, kLibrary);
  MessageBoxA(g_gl.window, text, "GL_CreateFromWindow", MB_OK | MB_ICONERROR);
  if (g_gl.context && GlMakeCurrent(nullptr, nullptr)) GlDeleteContext(g_gl.context);
  g_gl.context = nullptr;
  FreeFrameBitmap();
  SetOpenGlUsing(0);
  g_gl.active = false;
  SetTimeTrackWindow(g_gl.window);
}

}  // namespace

namespace {

void Mix(std::uint64_t* hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, std::min<std::size_t>(8, size - i));
    *hash = (*hash ^ word) * 0x100000001B3ull;
    *hash ^= *hash >> 29;
  }
}

// Everything a frame is drawn from: the column's size, the theme, the fold, the rows, the
// boxes, the scroll position and the selected span (a held button hides its "Add").
std::uint64_t FrameInputs(int width, int height) {
  const TimeSlotPanelState& panel = SlotPanel();
  const TimeSlotTable& table = panel.table;
  std::uint64_t hash = 0xCBF29CE484222325ull;
  SlotRect span{};
  const bool selected = table.selection(&span);
  const int values[] = {width,
                        height,
                        Theme(),
                        ReadFoldSetting(),
                        panel.buttonHeld ? 1 : 0,
                        table.rowHeightUnit(),
                        table.firstRow(),
                        selected ? 1 : 0,
                        span.left,
                        span.top,
                        span.right,
                        span.bottom};
  Mix(&hash, values, sizeof values);
  Mix(&hash, table.rows().data(), table.rows().size() * sizeof(SlotRow));
  Mix(&hash, table.items().data(), table.items().size() * sizeof(SlotItem));
  return hash;
}

std::uint64_t CurrentFrameInputs() {
  RECT client;
  GetClientRect(g_gl.window, &client);
  return FrameInputs(client.right, client.bottom);
}

}  // namespace

std::vector<std::uint8_t> TimeTrackIconPixels(TimeTrackIcon icon, std::uint8_t red,
                                              std::uint8_t green, std::uint8_t blue,
                                              std::uint8_t alpha) {
  std::vector<std::uint8_t> pixels(kIconWidth * kIconHeight * 4, 0);
  const char* mask = kIconMasks[icon];
  for (int row = 0; row < kIconHeight; ++row) {
    const int flipped = kIconHeight - 1 - row;  // the image starts with the bottom row
    for (int x = 0; x < kIconWidth; ++x) {
      if (mask[row * kIconWidth + x] != '#') continue;
      std::uint8_t* pixel = &pixels[static_cast<std::size_t>((flipped * kIconWidth + x) * 4)];
      pixel[0] = red;
      pixel[1] = green;
      pixel[2] = blue;
      pixel[3] = alpha;
    }
  }
  return pixels;
}

std::string TimeTrackBoxText(const char* text) {
  const std::string whole(text);
  return whole.size() > 100 ? whole.substr(0, 100) + "..." : whole;
}

bool InitTimeTrackOpenGl(HWND column) {
  g_gl = GlState{};
  g_gl.window = column;
  const char* line41 = "-----------------------------------------\r\n";
  AppendOpenGlLog("%s", line41);
  AppendOpenGlLog("OpenGL console\r\n");
  AppendOpenGlLog("%s", line41);
  AppendOpenGlLog("Loading %s...", kLibrary);
  if (LoadOpenGl(kLibrary) != 0) {
    AppendOpenGlLog("false\r\n");
    AppendOpenGlLog("Unable to load %s", kLibrary);
    FallBackToGdi("Unable to load %s");
    return false;
  }
  AppendOpenGlLog("true\r\n");
  AppendOpenGlLog("Using: %s", kLibrary);
  AppendOpenGlLog("\r\n");
  HDC screen = GetDC(nullptr);
  AppendOpenGlLog("Display: %dx%dx%d\r\n", GetDeviceCaps(screen, HORZRES),
                  GetDeviceCaps(screen, VERTRES), GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
  AppendOpenGlLog("glCreate start:\r\n");
  const bool ok = CreateTimeTrackContext();
  if (ok) {
    AppendOpenGlLog("glCreate end: true\r\n");
    g_gl.active = true;
  } else {
    AppendOpenGlLog("glCreate end: false\r\n");
    AppendOpenGlLog("Unable to init OprnGL\r\n");
    FallBackToGdi("Unable to init OprnGL");
  }
  AppendOpenGlLog("\r\n");
  return ok;
}

bool IsTimeTrackOpenGlActive() {
  return g_gl.active && OpenGl() != nullptr;
}

int RenderTimeTrackOpenGl() {
  if (!IsTimeTrackOpenGlActive() || !g_gl.dc || SlotPanel().renderHold) return 0;
  const DWORD start = GetTickCount();
  RECT client;
  GetClientRect(g_gl.window, &client);
  const int width = client.right, height = client.bottom;
  FitFrame(width, height);
  const GlColor& clear = kColors[Theme()][0];
  Gl().ClearColor(clear.red / 255.0f, clear.green / 255.0f, clear.blue / 255.0f, 1.0f);
  Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Gl().Disable(GL_DEPTH_TEST);
  g_gl.depth = 0.5;
  DrawBackdrop(width, height);
  DrawLabels(width, height);
  DrawBoxes(width, height);
  DrawSelection(width, height);
  Gl().Finish();
  g_gl.framed = width <= g_gl.frameWidth && height <= g_gl.frameHeight;
  g_gl.frameInputs = FrameInputs(width, height);
  PresentFrame(width, height);
  return static_cast<int>(GetTickCount() - start);
}


bool IsTimeTrackFrameCurrent() {
  return IsTimeTrackOpenGlActive() && g_gl.framed && g_gl.frameInputs == CurrentFrameInputs();
}

int PaintTimeTrackOpenGl() {
  if (!IsTimeTrackFrameCurrent()) return RenderTimeTrackOpenGl();
  RECT client;
  GetClientRect(g_gl.window, &client);
  PresentFrame(client.right, client.bottom);
  return 0;
}

void CloseTimeTrackOpenGl() {
  if (!IsTimeTrackOpenGlActive()) return;
  Gl().DeleteLists(kFontBase, kFontLists);
  if (GlMakeCurrent(nullptr, nullptr)) GlDeleteContext(g_gl.context);
  FreeFrameBitmap();
  g_gl = GlState{};
}
