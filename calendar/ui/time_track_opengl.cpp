// The time-track column drawn with OpenGL: the library, the context on a frame bitmap, the
// console log of its setting up, and the frames copied onto the column. The scene itself is
// time_track_gl_scene.cpp.
#include "calendar/ui/time_track_opengl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "calendar/time_slot_table.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_track_gdi.h"
#include "calendar/ui/time_track_gl_scene.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/opengl_binding.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr char kLibrary[] = "opengl32.dll";
constexpr GLuint kFontBase = 3000;
constexpr int kFontLists = 255;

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
  TimeTrackGlFont font{kFontBase};
  bool framed = false;            // the frame bitmap holds a whole frame
  std::uint64_t frameInputs = 0;  // FrameInputs of that frame
};
GlState g_gl;

bool Step(const char* what, bool ok, const char* failure) {
  AppendOpenGlLog("%s", what);
  AppendOpenGlLog(ok ? "true\r\n" : "false\r\n");
  if (!ok) MessageBoxA(g_gl.window, failure, "Error", MB_OK);
  return ok;
}

void LogString(GLenum name) {
  char text[1024] = {};
  const GLubyte* value = TimeTrackGl().GetString(name);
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
  const GLubyte* value = TimeTrackGl().GetString(GL_VERSION);
  std::snprintf(version, sizeof version, "OpenGL: %s",
                value ? reinterpret_cast<const char*>(value) : "");
  AppendOpenGlLog("%s\r\n", version);
  value = TimeTrackGl().GetString(GL_EXTENSIONS);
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
    g_gl.font.charWidth[c] = size.cx;
    g_gl.font.charHeight[c] = size.cy;
  }
  SelectObject(g_gl.dc, oldFont);
  TimeTrackGl().Enable(GL_DEPTH_TEST);
  TimeTrackGl().Disable(GL_TEXTURE_2D);
  TimeTrackGl().Disable(GL_LIGHTING);
  TimeTrackGl().ClearDepth(1.0);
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
                        TimeTrackTheme(),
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
  std::string box(text);
  if (box.size() > 100) {
    box.resize(100);
    box += "...";
  }
  return box;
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
  DrawTimeTrackScene(width, height, g_gl.font);
  TimeTrackGl().Finish();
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
  TimeTrackGl().DeleteLists(kFontBase, kFontLists);
  if (GlMakeCurrent(nullptr, nullptr)) GlDeleteContext(g_gl.context);
  FreeFrameBitmap();
  g_gl = GlState{};
}
