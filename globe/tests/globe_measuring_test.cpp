/*
 * Drives the mouse handling of the globe without a window: hovering, pressing, dragging and
 * releasing, with the flight along the arc and the swing back that follow a release. One fake
 * plays picker, painter, waiter and window for GlobeMouse and records what it is asked to do. Its
 * clock moves only when the code sleeps, so timing is exact and no test really waits. A press is
 * preceded by a move where a city matters, and the state built up by press and move decides what
 * the release opens.
 */
#include "globe/globe_measuring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "globe/city_tables.h"
#include "globe/globe_geometry.h"
#include "globe/world_map.h"

namespace {

// A 200 x 200 picture whose globe covers the square (20, 20) to (180, 180); each position
// there picks the texel (x, y), or what the test places.
struct FakeGlobe : GlobePicker, GlobePainter, GlobeWaiter, GlobeMouseWindow {
  GlobeMouse* mouse = nullptr;
  GlobeViewState* view = nullptr;
  // Replaceable by a test. By default a picture position is its own texel and the edge outside the
  // square misses the globe.
  std::function<bool(int, int, TexturePoint*)> pick = [](int x, int y, TexturePoint* t) {
    if (x < 20 || x >= 180 || y < 20 || y >= 180) return false;
    *t = {x, y};
    return true;
  };
  bool captured = false;
  std::uint64_t clock = 0;
  int flightFrames = 0, plainPaints = 0, fades = 0;
  std::vector<std::uint64_t> frameTimes;
  std::vector<double> swingF1;
  std::vector<int> red;  // x of the marks drawn highlighted
  std::string status;
  std::vector<std::string> opened;

  bool InPicture(int x, int y) override { return x >= 0 && x < 200 && y >= 0 && y < 200; }
  bool PickTexel(int x, int y, TexturePoint* t) override { return pick(x, y, t); }
  // The parameter hides the member function of the same name. A camera means a flight frame; a
  // paint without camera, pick or labels is a step of the swing back or the normal view after it.
  void Paint(bool pick, bool labels, const FlightCamera* camera) override {
    if (camera) {
      frameTimes.push_back(clock);
      // Ends a flight that would otherwise loop forever and hang the test.
      if (++flightFrames > 1000) throw std::runtime_error("the flight does not end");
    } else if (!pick && !labels) {
      swingF1.push_back(view->f1);
      ++plainPaints;
    }
    // Labels are drawn by calling back into the mouse object, which is how highlighted marks reach
    // the red list.
    if (labels) mouse->DrawLabels();
  }
  void FadePalette(bool, bool) override { ++fades; }
  void DrawCityMark(int x, int, bool highlighted) override {
    if (highlighted) red.push_back(x);
  }
  void ShowStatus(const char* text) override { status = text ? text : ""; }
  std::uint64_t Now() override { return clock; }
  // The only place where time passes, so a wait loop that did not sleep would never finish.
  void Sleep(std::uint32_t ms) override { clock += ms; }
  void Capture(bool on) override { captured = on; }
  bool HasCapture() override { return captured; }
  void OpenCityFacts(int city) override { opened.push_back("facts " + std::to_string(city)); }
  void OpenDistanceDialog() override { opened.push_back("distance"); }
};

class GlobeMeasuringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCityTables();
    AddCountryName("Land");
    AddCity(MarkedCity("Alpha, Land", 50, 60));
    AddCity(MarkedCity("Beta, Land", 120, 90));
    view_.f1 = 1.0;
    view_.f2 = -1.1;
    view_.f3 = -0.2;
    // The fake and the mouse refer to each other, so these pointers are set once both exist.
    fake_.view = &view_;
    fake_.mouse = &mouse_;
  }
  void TearDown() override { ClearCityTables(); }
  static CityRecord MarkedCity(const char* name, int x, int y) {
    CityRecord city = {};
    std::strncpy(city.name, name, sizeof city.name - 1);
    city.shown = 1;
    city.markX = x;
    city.markY = y;
    return city;
  }

  GlobeViewState view_;
  GlobeMeasuring measuring_;
  FakeGlobe fake_;
  // Declared last because it takes the addresses of the members above, which must be constructed
  // before it and outlive it.
  GlobeMouse mouse_{
      &view_, &measuring_, {&fake_, &fake_, &fake_, &fake_}, kWorldMapWidth, kWorldMapHeight};
};

// One mouse object serves all cases in turn, so each release must also put the state back for the
// next press.
TEST_F(GlobeMeasuringTest, TheReleaseDecidesWhichDialogOpens) {
  struct Case {
    const char* what;
    int fromX, fromY, toX, toY;
    std::vector<std::string> opened;
  } cases[] = {
      {"one spot of the globe", 100, 100, 100, 100, {}},
      {"one city mark", 50, 60, 50, 60, {"facts 0"}},
      {"from a city to another", 50, 60, 120, 90, {"distance"}},
      {"from a city to a spot", 50, 60, 150, 150, {"distance"}},
      {"inside the picture off the globe", 50, 60, 190, 190, {}},
      {"outside the picture before any second point", 50, 60, 250, 250, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake_.opened.clear();
    // The move comes first so that the press finds the city under the mouse already known.
    mouse_.OnMouseMove(c.fromX, c.fromY);
    mouse_.OnButtonDown(c.fromX, c.fromY);
    EXPECT_TRUE(fake_.captured);
    EXPECT_EQ(measuring_.state, kMeasuringFirstPoint);
    mouse_.OnMouseMove(c.toX, c.toY);
    mouse_.OnButtonUp(c.toX, c.toY);
    EXPECT_FALSE(fake_.captured);
    EXPECT_EQ(measuring_.state, kMeasuringNone);
    EXPECT_EQ(fake_.opened, c.opened);
  }
}

TEST_F(GlobeMeasuringTest, TheDragMeasuresAndTheReleaseFliesAndSwingsBack) {
  mouse_.OnMouseMove(50, 60);
  EXPECT_EQ(fake_.status, "Alpha, Land") << "hovering names the city";
  mouse_.OnButtonDown(50, 60);
  EXPECT_EQ(measuring_.pressCity, 0);
  mouse_.OnMouseMove(120, 90);
  EXPECT_EQ(measuring_.state, kMeasuringBothPoints);
  EXPECT_EQ(measuring_.mouseCity, 1);
  EXPECT_NE(fake_.status.find("Distance between city Alpha, Land and city Beta, Land is"),
            std::string::npos)
      << fake_.status;

  // While the mouse is off the globe the timer turns the globe toward it; the release then
  // swings it back in ten steps to its angles at the press, inside [0, 2 pi).
  view_.f1 = -0.5;
  // Overwrites the angle stored by the press; the swing must end here and not at the current f1.
  measuring_.pressF1 = -0.5 - 0.7;
  mouse_.OnMouseMove(-1, 100);
  EXPECT_EQ(measuring_.dragTurn, 1);
  // Stands for the turning done by the timer, and lies beyond 2 pi so the wrapping is exercised
  // too.
  view_.f1 = 7.5;
  std::uint64_t released = fake_.clock;
  mouse_.OnMouseMove(120, 90);
  mouse_.OnButtonUp(120, 90);
  EXPECT_EQ(fake_.flightFrames, 11) << "eleven frames whatever the distance";
  for (std::size_t i = 0; i < fake_.frameTimes.size(); ++i) {
    std::uint64_t before = i == 0 ? released : fake_.frameTimes[i - 1];
    // The first frame is measured from the release, the later ones from the frame before.
    EXPECT_GE(fake_.frameTimes[i] - before, kFlightFrameMs + kFlightSleepMs) << i;
  }
  ASSERT_EQ(fake_.swingF1.size(), 11u) << "ten steps back and the normal view";
  // Compared exactly: the last step must land on the wrapped start angle without the rounding left
  // by ten added steps.
  EXPECT_EQ(view_.f1, WrapAngle(-1.2));
  EXPECT_EQ(view_.f2, WrapAngle(-1.1));
  EXPECT_EQ(view_.f3, WrapAngle(-0.2));
  for (double f : {view_.f1, view_.f2, view_.f3}) {
    EXPECT_GE(f, 0);
    EXPECT_LT(f, 2 * kPi);
  }
  EXPECT_EQ(view_.cityDisplay, 1) << "city marks back after the swing";
  EXPECT_EQ(measuring_.dragTurn, 0);
  EXPECT_EQ(fake_.opened, std::vector<std::string>{"distance"});
}

TEST_F(GlobeMeasuringTest, ATinyArcNearThePoleIsNotFlown) {
  // Neighbouring texels of the top row are less than 0.0001 rad apart.
  measuring_.first.texel = {0, kWorldMapHeight - 1};
  measuring_.second.texel = {1, kWorldMapHeight - 1};
  double q =
      GetGreatCircleDistance(0, (kWorldMapHeight - 1.0) / kWorldMapHeight, 1.0 / kWorldMapWidth,
                             (kWorldMapHeight - 1.0) / kWorldMapHeight) /
      kEarthRadiusKm;
  // Secures the premise of the test: the distance divided by the earth's radius is the arc in
  // radians.
  ASSERT_LE(q, 0.0001);
  mouse_.FlyAlongArc();
  EXPECT_EQ(fake_.flightFrames, 0);

  measuring_.second.texel = {40, 100};
  mouse_.FlyAlongArc();
  EXPECT_EQ(fake_.flightFrames, 11);
  // The count covers both calls, so the arc that was not flown caused no fade either.
  EXPECT_EQ(fake_.fades, 4) << "out, in after the first frame, out and in at the end";
}

TEST_F(GlobeMeasuringTest, CapturedPositionsLeftOrAboveTheWindowAreNegative) {
  // The low word is x and the high word y, each read as signed 16 bits: 0xFFF6 is 65526 - 65536 =
  // -10.
  MousePosition p = SplitMousePosition(0xFFFFFFFFu);
  EXPECT_EQ(p.x, -1);
  EXPECT_EQ(p.y, -1);
  p = SplitMousePosition(0x0005FFF6u);
  EXPECT_EQ(p.x, -10);
  EXPECT_EQ(p.y, 5);

  mouse_.OnButtonDown(100, 100);
  mouse_.OnMouseMove(-1, -1);
  EXPECT_EQ(measuring_.lastX, -1);
  EXPECT_EQ(measuring_.lastY, -1);
  EXPECT_EQ(measuring_.dragTurn, 1);
  EXPECT_EQ(measuring_.state, kMeasuringFirstPoint);
}

TEST_F(GlobeMeasuringTest, HoveringHighlightsOnlyWithCityMarksShown) {
  TexturePoint texel{320, 160};
  // No texel is needed when a city is hit. One pixel off on both axes still hits the mark at (120,
  // 90); two off on both misses it and gives the position instead.
  EXPECT_EQ(mouse_.HoverCity(true, nullptr, 121, 91), "Beta, Land") << "within two pixels";
  EXPECT_EQ(fake_.red, std::vector<int>{120});
  EXPECT_EQ(measuring_.highlighted, 1);
  EXPECT_EQ(mouse_.HoverCity(true, &texel, 122, 92),
            FormatPosition(320, 160, kWorldMapWidth, kWorldMapHeight, false));
  EXPECT_EQ(measuring_.highlighted, -1);

  view_.cityDisplay = 0;
  fake_.red.clear();
  // A left-over city, to show that hovering clears it when marks are hidden.
  measuring_.mouseCity = 1;
  EXPECT_EQ(mouse_.HoverCity(true, &texel, 120, 90), "");
  EXPECT_TRUE(fake_.red.empty());
  EXPECT_EQ(measuring_.mouseCity, -1);
  EXPECT_EQ(measuring_.pressCity, -1);
}

TEST(GlobeMeasuringPickTest, TheProbeLiesATenthOfTheWidthTowardTheMouse) {
  RenderContext rc;
  rc.ResizeRenderContext(200, 200);
  rc.targetRect = {0, 0, 200, 200};
  rc.ClearPickBuffer(-1);
  rc.pickRows[200 - 50][30] = (7 << 16) + 9;  // window (30, 50): bottom line is row 0
  TexturePoint texel;
  ASSERT_TRUE(PickGlobeTexel(rc, 30, 50, &texel));
  EXPECT_EQ(texel.column, 7);
  EXPECT_EQ(texel.row, 9);
  EXPECT_FALSE(PickGlobeTexel(rc, 31, 50, &texel));
  EXPECT_FALSE(PickGlobeTexel(rc, -1, 50, &texel));
  EXPECT_FALSE(PickGlobeTexel(rc, 30, 200, &texel));

  struct Probe : GlobePicker {
    int x = 0, y = 0;
    bool InPicture(int, int) override { return true; }
    bool PickTexel(int px, int py, TexturePoint*) override {
      x = px;
      y = py;
      return false;
    }
  } probe;
  GlobeViewState view;
  GlobeMeasuring m;
  // The mouse is straight to the right of the centre (100, 100), so the probe goes 200 / 10 = 20
  // pixels that way, to (120, 100).
  m.lastX = 500;
  m.lastY = 100;
  TurnTowardMouse(&view, rc, m, &probe, kWorldMapWidth, kWorldMapHeight);
  EXPECT_EQ(probe.x, 120);
  EXPECT_EQ(probe.y, 100);
}

}  // namespace
