/*
 * Runs the child window that shows the globe, from loading its map to saving its settings. One
 * GlobeView, made at WM_CREATE and dropped at WM_DESTROY, holds the map, the render target, the
 * sphere and the view's state, and messages, commands and the public functions work on it.
 * Paintings asked for by WM_PAINT, the timer, the fades or the mouse go through PaintGlobeView,
 * which copies the state and the shared measuring into a SphereView and lets the sphere draw
 * through a DeviceCanvas. Mouse messages go to a GlobeMouse, which calls back into this window
 * through ViewMouseHosts.
 */
#include "globe/ui/globe_view.h"

#include <array>
#include <cstring>
#include <memory>

#include "globe/city_tables.h"
#include "globe/globe_geometry.h"
#include "globe/globe_measuring.h"
#include "globe/globe_settings.h"
#include "globe/globe_sphere.h"
#include "globe/globe_view_state.h"
#include "globe/ui/city_data.h"
#include "globe/ui/city_dialogs.h"
#include "globe/ui/globe_work_area.h"
#include "globe/ui/render_present.h"
#include "globe/world_time.h"
#include "platform/system.h"
#include "shell/common/dib.h"
#include "shell/common/ui/dib_drawing.h"

namespace {

constexpr int kFadePassesPerShow = 10;
constexpr std::uint64_t kFadeShowMs = 20;

struct GlobeView {
  HWND window = nullptr;
  GlobeViewState state;
  RenderContext rc;
  Dib map;
  GlobeSphere sphere;
  bool timer = false;
  // Counts paintings that reach the drawing; calls turned away for want of a map are not counted.
  int paintings = 0;
};
// Null before WM_CREATE and after WM_DESTROY. Functions that can be called from outside test it
// first, while the helpers that dereference it directly rely on their callers having done so.
std::unique_ptr<GlobeView> g_view;

// Shows the picture on the device context and draws the city marks with its pen and brush.
class DeviceCanvas : public SphereCanvas {
 public:
  // The device context is borrowed: whoever made the canvas releases it, after the drawing is
  // done.
  explicit DeviceCanvas(HDC dc) : dc_(dc) {}
  void PresentPicture(RenderContext& rc) override { PresentRenderContext(rc); }
  void DrawCityMark(int x, int y) override { Ellipse(dc_, x - 3, y - 3, x + 3, y + 3); }

 private:
  HDC dc_;
};

// Leaves a usable view even when the map cannot be loaded: the state, settings and cities are
// still set up, and the painting and mouse code test for an empty map instead.
void InitGlobeView(HWND window) {
  g_view = std::make_unique<GlobeView>();
  GlobeView& v = *g_view;
  v.window = window;
  try {
    LoadProgramDib(&v.map);
  } catch (const DibError&) {
    v.map.FreeDib();  // no map: the view paints nothing
  }
  v.state.dScale = 0;
  // A small placeholder target; the real size comes with the first WM_SIZE that yields a square of
  // at least one pixel.
  v.rc.ResizeRenderContext(10, 10);
  if (!v.map.IsDibEmpty()) v.rc.SetRenderPalette(v.map);
  ReadGlobeSettings(&v.state);
  // The offset comes from the settings, so this must follow ReadGlobeSettings.
  SetMapOffset(v.state.mapXOfs);
  v.state.lastPaintMs = static_cast<std::int64_t>(GetMilliseconds());
  GetGlobeMeasuring() = {};
  LoadCities();
}

// The order matters: settings and cities are written while the state and the city tables still
// hold them, and only then are the tables cleared and the view dropped.
void DestroyGlobeView(HWND window) {
  if (!g_view) return;
  if (g_view->timer) KillTimer(window, kGlobeAnimationTimer);
  WriteGlobeSettings(g_view->state);
  SaveCities();
  g_view->sphere.ReleaseGrid();
  ClearCityTables();
  g_view.reset();
}

void ResizeGlobeView(int width, int height) {
  int side = GetGlobeSquare(width, height);
  // A window too small for any globe, such as the 0 x 0 it is created with, keeps the previous
  // target rather than making an empty one.
  if (side < 1) return;
  g_view->rc.targetRect = {0, 0, side, side};
  g_view->rc.ResizeRenderContext(side, side, kGlobeBandRows);
  g_view->sphere.ForgetPicks();  // none until the globe is drawn at its new size
  // The palette is set again after the resize, just as InitGlobeView sets it after sizing the
  // target for the first time.
  if (!g_view->map.IsDibEmpty()) g_view->rc.SetRenderPalette(g_view->map);
}

// Changes the render target's colour table a step at a time towards white (fading out) or back
// to the saved table (fading in), showing it on every tenth pass at least 20 ms apart.
void FadeGlobePalette(bool paintFirst, bool fadeOut) {
  GlobeView& v = *g_view;
  // Static because a fade in, which is a separate call, returns to the colours that the fade out
  // before it saved. The 1024 bytes are 256 entries of 4 bytes, so a fade in must be preceded by a
  // fade out.
  static std::array<std::uint8_t, 1024> saved;
  // City marks are switched off for this painting only, so that the fading picture does not carry
  // them; the user's choice is put back straight after.
  if (paintFirst) {
    int cities = v.state.cityDisplay;
    v.state.cityDisplay = 0;
    PaintGlobe(v.window, nullptr, false, false);
    v.state.cityDisplay = cities;
  }
  std::uint8_t* table = v.rc.colorBuffer.ColorTable();
  if (!table) return;
  if (fadeOut) std::memcpy(saved.data(), table, saved.size());
  HDC dc = GetDC(v.window);
  v.rc.hdc = dc;
  std::uint64_t shown = GetMilliseconds();
  // Each pass moves a byte by one, so a byte at 55 takes 200 passes to reach 255. The longest
  // fade, 255 passes, is shown at passes 10 to 250, which is 25 times and so takes at least 500
  // ms.
  for (int pass = 1;; ++pass) {
    bool changed = false;
    for (std::size_t i = 0; i < saved.size(); ++i) {
      if (i % 4 == 3) continue;  // the reserved byte of each entry
      if (fadeOut && table[i] < 255) {
        ++table[i];
        changed = true;
      } else if (!fadeOut && table[i] > saved[i]) {
        --table[i];
        changed = true;
      }
    }
    // A pass that changes nothing ends the loop, so it may stop between two showings; the
    // presentation after the loop shows the final colours.
    if (!changed) break;
    if (pass % kFadePassesPerShow == 0) {
      while (GetMilliseconds() - shown < kFadeShowMs) Sleep(1);
      PresentRenderContext(v.rc);
      shown = GetMilliseconds();
    }
  }
  // The loop only lowers bytes that are above their saved value and skips the reserved ones, so
  // the copy makes the table exactly the saved one.
  if (!fadeOut) std::memcpy(table, saved.data(), saved.size());
  PresentRenderContext(v.rc);
  ReleaseDC(v.window, dc);
}

// The globe is turned while the picture is faded to white, so the jump is not seen. Both fades
// paint without marks, so a last full painting brings back the marks and labels. An unknown city
// or a missing map changes nothing.
void BringCityForward(int index) {
  GlobeView& v = *g_view;
  const CityRecord* city = GetCity(index);
  if (!city || v.map.IsDibEmpty()) return;
  FadeGlobePalette(true, true);
  BringCityToFront(&v.state, v.rc, *city, v.map.GetDibWidth(), v.map.GetDibHeight());
  FadeGlobePalette(true, false);
  PaintGlobe(v.window, nullptr, true, true);
}

void PaintGlobeView(HWND window, HDC dc, bool pick, bool labels, const FlightCamera* camera);

// What the mouse handling of the globe needs of this window.
class ViewMouseHosts : public GlobePicker,
                       public GlobePainter,
                       public GlobeWaiter,
                       public GlobeMouseWindow {
 public:
  explicit ViewMouseHosts(HWND window) : window_(window) {}
  // The returned object holds this host's address four times, once per interface, so the host must
  // outlive it.
  GlobeMouse Mouse() {
    GlobeView& v = *g_view;
    return GlobeMouse(&v.state, &GetGlobeMeasuring(), {this, this, this, this}, v.map.GetDibWidth(),
                      v.map.GetDibHeight());
  }
  bool InPicture(int x, int y) override { return IsInGlobePicture(g_view->rc, x, y); }
  bool PickTexel(int x, int y, TexturePoint* texel) override {
    RenderContext& rc = g_view->rc;
    // The tests run in this order on purpose: the row is worked out only for a point inside the
    // picture, and the texel is read only after PickRow has succeeded for that row.
    return IsInGlobePicture(rc, x, y) && g_view->sphere.PickRow(rc, GlobePictureRow(rc, y)) &&
           PickGlobeTexel(rc, x, y, texel);
  }
  void Paint(bool pick, bool labels, const FlightCamera* camera) override {
    PaintGlobeView(window_, nullptr, pick, labels, camera);
  }
  void FadePalette(bool paintFirst, bool fadeOut) override {
    FadeGlobePalette(paintFirst, fadeOut);
  }
  void DrawCityMark(int x, int y, bool highlighted) override {
    HDC dc = GetDC(window_);
    // Only a highlighted mark gets a brush of its own; otherwise the context's current brush fills
    // the ellipse. The old brush is selected back first, as GDI objects must not be deleted while
    // selected.
    HBRUSH red = highlighted ? CreateSolidBrush(RGB(255, 0, 0)) : nullptr;
    HGDIOBJ old = red ? SelectObject(dc, red) : nullptr;
    Ellipse(dc, x - 3, y - 3, x + 3, y + 3);
    if (red) {
      SelectObject(dc, old);
      DeleteObject(red);
    }
    ReleaseDC(window_, dc);
  }
  void ShowStatus(const char* text) override { ShowGlobeStatus(text); }
  std::uint64_t Now() override { return GetMilliseconds(); }
  // The leading colons pick the system's Sleep; without them the member would call itself.
  void Sleep(std::uint32_t milliseconds) override { ::Sleep(milliseconds); }
  void Capture(bool on) override {
    if (on) {
      SetCapture(window_);
    } else {
      ReleaseCapture();
    }
  }
  bool HasCapture() override { return GetCapture() == window_; }
  void OpenCityFacts(int city) override { ShowCityInfoDialog(city, window_); }
  void OpenDistanceDialog() override {
    ShowDistanceDialog(window_, g_view->map.GetDibWidth(), g_view->map.GetDibHeight());
  }

 private:
  HWND window_;
};

// The mouse messages go to the measuring with the signed halves of the position.
void OnMouse(HWND window, UINT message, LPARAM lParam) {
  if (!g_view || g_view->map.IsDibEmpty()) return;
  MousePosition at = SplitMousePosition(static_cast<std::uint32_t>(lParam));
  // The host and the mouse object live for one message only. Whatever must last from button down
  // to button up is kept in the view's state and the shared measuring.
  ViewMouseHosts hosts(window);
  GlobeMouse mouse = hosts.Mouse();
  if (message == WM_MOUSEMOVE) mouse.OnMouseMove(at.x, at.y);
  if (message == WM_LBUTTONDOWN) mouse.OnButtonDown(at.x, at.y);
  if (message == WM_LBUTTONUP) mouse.OnButtonUp(at.x, at.y);
}

// The globe fills the square at the top left; the rest of the view is white, as round the
// globe.
void PaintBeside(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  int side = g_view ? GetRectWidth(g_view->rc.targetRect) : 0;
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // With a side of 300 in a client area of 500 x 400, the strips are (300, 0, 500, 400) and (0,
  // 300, 300, 400), which do not overlap. With no view the side is 0 and the first strip covers
  // everything.
  RECT right = {side, 0, client.right, client.bottom};
  RECT below = {0, side, side, client.bottom};
  if (!IsRectEmpty(&right)) FillRect(dc, &right, white);
  if (!IsRectEmpty(&below)) FillRect(dc, &below, white);
}

void OnCommand(HWND window, int id, LPARAM lParam) {
  GlobeViewState& s = g_view->state;
  switch (id) {
    case kGlobeAnimationCommand:
      // A value of 1 starts the timer and any other value stops it. The flag is set only if
      // SetTimer succeeds, so a failed start can be tried again and KillTimer is called only for a
      // running timer.
      if (lParam == 1) {
        if (!g_view->timer)
          g_view->timer = SetTimer(window, kGlobeAnimationTimer, kGlobeAnimationMs, nullptr) != 0;
      } else if (g_view->timer) {
        KillTimer(window, kGlobeAnimationTimer);
        g_view->timer = false;
      }
      break;
    case kGlobeAutoTurnCommand:
      s.autoTurn = 1;
      break;
    case kGlobeSpeedCommand:
      s.speed = ClampGlobeSpeed(static_cast<int>(lParam));
      break;
    case kGlobeTiltUpCommand:
    case kGlobeTiltDownCommand:
    case kGlobeTurnEastCommand:
    case kGlobeTurnWestCommand:
      TurnGlobe(&s, id);
      // Forced, so that the turn shows at once instead of waiting for the timer.
      StepGlobeAnimation(window, true);
      break;
    case kGlobeAnimateCommand:
      s.animate = static_cast<int>(lParam);
      break;
    case kGlobeCityDisplayCommand: {
      s.cityDisplay = static_cast<int>(lParam);
      // Without marks no city can stay pressed or under the mouse.
      GlobeMeasuring& m = GetGlobeMeasuring();
      m.pressCity = -1;
      m.mouseCity = -1;
      StepGlobeAnimation(window, true);
      break;
    }
    case kGlobeBringCityCommand:
      BringCityForward(static_cast<int>(lParam));
      break;
  }
}

LRESULT CALLBACK GlobeViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      InitGlobeView(window);
      return 0;
    case WM_DESTROY:
      DestroyGlobeView(window);
      return 0;
    case WM_SIZE:
      if (g_view) ResizeGlobeView(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintBeside(window, dc);
      PaintGlobe(window, dc, true, true);
      EndPaint(window, &paint);
      return 0;
    }
    // Nothing is erased beforehand, because WM_PAINT itself covers the area beside the globe;
    // erasing first would add flicker.
    case WM_ERASEBKGND:
    case WM_GETMINMAXINFO:
      return 0;
    case WM_DISPLAYCHANGE:
      MessageBeep(0);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnMouse(window, message, lParam);
      return 0;
    case WM_TIMER:
      if (wParam == kGlobeAnimationTimer) StepGlobeAnimation(window);
      return 0;
    case WM_COMMAND:
      if (g_view) {
        OnCommand(window, LOWORD(wParam), lParam);
        return 0;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Draws on the caller's context if there is one, else on the window's own, which is fetched and
// released here. A camera is passed when the mouse handling supplies its own eye, target and up;
// the other paintings pass null.
void PaintGlobeView(HWND window, HDC dc, bool pick, bool labels, const FlightCamera* camera) {
  if (!g_view || g_view->map.IsDibEmpty()) return;
  GlobeView& v = *g_view;
  const GlobeMeasuring& m = GetGlobeMeasuring();
  HDC own = dc ? nullptr : GetDC(window);
  HDC target = dc ? dc : own;
  // The sun's angles are taken anew for each painting, so day and night follow the clock even if
  // the globe itself has not turned.
  SunAngles sun = GetSunAngles(v.state, GetGlobeSeconds(-1));
  SphereView view;
  view.f1 = v.state.f1;
  view.f2 = v.state.f2;
  view.f3 = v.state.f3;
  view.cityDisplay = v.state.cityDisplay != 0;
  view.hourAngle = sun.hourAngle;
  view.declination = sun.declination;
  view.pick = pick;
  view.measuring = m.state;
  view.first = m.first.texel;
  view.second = m.second.texel;
  if (camera) {
    // These point into the caller's camera, which must therefore stay alive until DrawSphere
    // returns.
    view.eye = &camera->eye;
    view.target = &camera->target;
    view.up = &camera->up;
  }
  ++v.paintings;
  // The canvas presents through the render context, not through its own handle, so the context
  // must be given the current target before each drawing.
  v.rc.hdc = target;
  DeviceCanvas canvas(target);
  v.sphere.DrawSphere(v.rc, &canvas, v.map, view);
  if (own) ReleaseDC(window, own);
  // Labels come last and are drawn for the window, not on the dc passed in.
  if (labels) DrawGlobeLabels(window);
}

}  // namespace

HWND CreateGlobeView(HWND parent) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = GlobeViewProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kGlobeViewClass;
  // The result is not checked: registering the class again fails, but the first registration still
  // serves the window creation below.
  RegisterClassA(&windowClass);
  return CreateWindowA(kGlobeViewClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                       windowClass.hInstance, nullptr);
}

HWND GetGlobeView() {
  return g_view ? g_view->window : nullptr;
}

void PaintGlobe(HWND window, HDC dc, bool pick, bool labels) {
  PaintGlobeView(window, dc, pick, labels, nullptr);
}

void DrawGlobeLabels(HWND window) {
  if (!g_view) return;
  ViewMouseHosts hosts(window);
  hosts.Mouse().DrawLabels();
}

void StepGlobeAnimation(HWND window, bool force) {
  if (!g_view) return;
  // While this window holds the mouse capture, the painting at the end also gathers picking data.
  bool captured = GetCapture() == window;
  const GlobeMeasuring& m = GetGlobeMeasuring();
  // Drag turning needs the map's size, so it is left out when there is no map.
  bool dragTurn = m.dragTurn != 0 && !g_view->map.IsDibEmpty();
  bool painted = false;
  if (dragTurn) {
    // Dragging off the globe turns it toward the mouse, a step a tick.
    ViewMouseHosts hosts(window);
    if (TurnTowardMouse(&g_view->state, g_view->rc, m, &hosts, g_view->map.GetDibWidth(),
                        g_view->map.GetDibHeight())) {
      PaintGlobe(window, nullptr, true, true);
      painted = true;
    }
  }
  // The turned globe is already shown: one painting a tick is enough.
  if (StepGlobe(&g_view->state, static_cast<std::int64_t>(GetMilliseconds()), force || dragTurn,
                captured) &&
      !painted) {
    // StepGlobe stands first in the condition, so the animation state advances on each tick, even
    // when the drag above has already painted.
    PaintGlobe(window, nullptr, captured, true);
  }
}

// The getters from here on answer 0 or false when there is no view, and the setters then do
// nothing, so callers need not check whether the view exists.
int GetGlobeAnimate() {
  return g_view ? g_view->state.animate : 0;
}
int GetGlobeSpeed() {
  return g_view ? g_view->state.speed : 0;
}
double GetGlobeTurn() {
  return g_view ? g_view->state.f1 : 0.0;
}
bool IsGlobeTimerRunning() {
  return g_view && g_view->timer;
}
int GetGlobePaintCount() {
  return g_view ? g_view->paintings : 0;
}

int GetGlobeDistanceUnit() {
  return g_view ? g_view->state.dScale : 0;
}
void SetGlobeDistanceUnit(int unit) {
  if (g_view) g_view->state.dScale = unit;
}
void GetGlobeMapSize(int* width, int* height) {
  *width = g_view ? g_view->map.GetDibWidth() : 0;
  *height = g_view ? g_view->map.GetDibHeight() : 0;
}
void SetGlobeAnimate(int animate) {
  if (g_view) g_view->state.animate = animate;
}
