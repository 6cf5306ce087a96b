// Measuring on the globe with the mouse: hovering names the city under the mouse, a press on
// the globe and a drag measure the great-circle distance (the arc is drawn), dragging off the
// globe turns it toward the mouse, and the release flies the camera along the arc, swings the
// globe back to its angles at the press and then opens the distance dialog, or the facts of a
// city when press and release were on the same city mark. The window (globe/ui) forwards its
// mouse messages here and serves picking, painting, waiting and its dialogs through the small
// interfaces below, so that all of it runs without a window in tests.
#pragma once

#include <cstdint>
#include <string>

#include "globe/globe_view_state.h"
#include "globe/render_context.h"
#include "globe/vector_math.h"

// Measuring states.
constexpr int kMeasuringNone = 0;
constexpr int kMeasuringFirstPoint = 1;
constexpr int kMeasuringBothPoints = 3;
// The press city of the section's "Time difference" command: the dialog chooses both cities.
constexpr int kPressCityFromDialog = -2;
constexpr int kSwingSteps = 10;
constexpr std::uint32_t kSwingStepMs = 40;
constexpr std::uint32_t kFlightFrameMs = 100;
constexpr std::uint32_t kFlightSleepMs = 40;

struct MeasuredPoint {
  int x = 0, y = 0;  // window position
  TexturePoint texel{};
};

// The process-wide measuring state of the globe view.
struct GlobeMeasuring {
  int state = kMeasuringNone;
  MeasuredPoint first, second;
  double pressF1 = 0, pressF2 = 0, pressF3 = 0;
  int dragTurn = 0;
  int lastX = 0, lastY = 0;
  int pressCity = -1, mouseCity = -1, highlighted = -1;
  int labelsSuppressed = 0;
};
GlobeMeasuring& GetGlobeMeasuring();

// A window position from a mouse message's lParam: the signed 16-bit halves, so that a
// captured position left of or above the window is negative.
struct MousePosition {
  int x, y;
};
MousePosition SplitMousePosition(std::uint32_t lParam);

// The texel under a window position: the position must lie in the target rectangle, inside
// the render target and in the rows of its band; the pick value's high half is the column, the
// low half the row.
bool PickGlobeTexel(const RenderContext& rc, int x, int y, TexturePoint* texel);
bool IsInGlobePicture(const RenderContext& rc, int x, int y);
// The picture row (counted from the bottom) at a window position's y.
int GlobePictureRow(const RenderContext& rc, int y);

// The camera of one frame of the flight.
struct FlightCamera {
  Vector3 eye, target, up;
};

class GlobePicker {
 public:
  virtual ~GlobePicker() = default;
  virtual bool InPicture(int x, int y) = 0;  // inside the target rectangle
  virtual bool PickTexel(int x, int y, TexturePoint* texel) = 0;
};

class GlobePainter {
 public:
  virtual ~GlobePainter() = default;
  // Paints the globe (the flight's camera, or null for the normal view); with labels the view
  // then calls DrawLabels.
  virtual void Paint(bool pick, bool labels, const FlightCamera* camera) = 0;
  virtual void FadePalette(bool paintFirst, bool fadeOut) = 0;
  // A city mark drawn again, in red when highlighted.
  virtual void DrawCityMark(int x, int y, bool highlighted) = 0;
  virtual void ShowStatus(const char* text) = 0;  // null clears the status line
};

class GlobeWaiter {
 public:
  virtual ~GlobeWaiter() = default;
  virtual std::uint64_t Now() = 0;  // milliseconds
  virtual void Sleep(std::uint32_t milliseconds) = 0;
};

class GlobeMouseWindow {
 public:
  virtual ~GlobeMouseWindow() = default;
  virtual void Capture(bool on) = 0;
  virtual bool HasCapture() = 0;
  virtual void OpenCityFacts(int city) = 0;
  virtual void OpenDistanceDialog() = 0;
};

struct GlobeMouseHosts {
  GlobePicker* picker;
  GlobePainter* painter;
  GlobeWaiter* waiter;
  GlobeMouseWindow* window;
};

class GlobeMouse {
 public:
  GlobeMouse(GlobeViewState* view, GlobeMeasuring* measuring, GlobeMouseHosts hosts, int mapWidth,
             int mapHeight)
      : view_(*view), m_(*measuring), h_(hosts), mapWidth_(mapWidth), mapHeight_(mapHeight) {}

  void OnMouseMove(int x, int y);
  void OnButtonDown(int x, int y);
  void OnButtonUp(int x, int y);

  // The status text for a position: the name of the city whose mark lies there (which becomes
  // the highlighted city and the press or mouse city), else the texel's position, else "".
  std::string HoverCity(bool draw, const TexturePoint* texel, int x, int y);
  // The status line for the measuring state (nothing while labels are suppressed).
  void DrawLabels();
  // The camera flight along the measured arc.
  void FlyAlongArc();
  // The distance text of the two measured ends (status line form).
  std::string MeasuredDistanceText();

 private:
  void SwingBack(const double delta[3]);
  GlobeViewState& view_;
  GlobeMeasuring& m_;
  GlobeMouseHosts h_;
  int mapWidth_, mapHeight_;
};

// The probe of a timer step while dragging off the globe: a tenth of the picture's width from
// its centre toward the mouse. When a texel lies under it, the globe is turned so that this
// texel comes to the centre (true).
bool TurnTowardMouse(GlobeViewState* view, RenderContext& rc, const GlobeMeasuring& measuring,
                     GlobePicker* picker, int mapWidth, int mapHeight);
