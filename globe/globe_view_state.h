// The globe view's state and the decisions of its window that need no window: the sun's
// angles at a moment, the speed's limits, the turn commands, one timer step and bringing a
// city to the front. The window (globe/ui) holds one GlobeViewState for the process.
#pragma once

#include <cstdint>

#include "globe/city_records.h"
#include "globe/render_context.h"

constexpr double kDefaultF1 = 0.0, kDefaultF2 = -1.1, kDefaultF3 = -0.2;
constexpr int kRepaintIntervalMs = 60000;

// Commands of the view (the low word of the command message).
enum GlobeViewCommand : int {
  kGlobeAnimationCommand = 134,  // lParam 1 starts the animation timer, else stops it
  kGlobeAutoTurnCommand = 1039,
  kGlobeSpeedCommand = 1040,
  kGlobeTiltUpCommand = 1041,
  kGlobeTiltDownCommand = 1042,
  kGlobeTurnEastCommand = 1043,
  kGlobeTurnWestCommand = 1044,
  kGlobeAnimateCommand = 1045,
  kGlobeCityDisplayCommand = 1046,
  kGlobeNoCommand = 1047,
  kGlobeBringCityCommand = 1048
};

struct GlobeViewState {
  double f1 = kDefaultF1, f2 = kDefaultF2, f3 = kDefaultF3;
  double f4Ofs = 15789168.0, f5Ofs = 15778368.0;  // sun offsets, seconds
  int mapXOfs = 320;
  int speed = 1;   // 1..100
  int dScale = 0;  // distances in 0 miles, 1 nautical miles, 2 kilometres
  int animate = 1;
  int cityDisplay = 1;
  int autoTurn = 1;
  std::int64_t lastPaintMs = 0;
};

struct SunAngles {
  double hourAngle, declination;  // radians
};
// The sun over the globe t seconds after the globe's epoch.
SunAngles GetSunAngles(const GlobeViewState& state, double t);

// The speed of command 1040 and of the stored "Speed": anything outside 1..100 is brought
// inside (0 and below read as 1, so a stored 0 cannot freeze the globe).
int ClampGlobeSpeed(int speed);

// Commands 1041 to 1044: turns by speed x 0.02 and stops the automatic turning. False for
// any other command.
bool TurnGlobe(GlobeViewState* state, int command);

// One timer step without a drag: turns the globe when it turns by itself (not while the view
// holds the mouse), and says whether to paint (a turn, a forced step, or a minute since the
// last painting).
bool StepGlobe(GlobeViewState* state, std::int64_t nowMs, bool force, bool captured);

// The side of the square the globe is drawn in, at the top left of the view.
int GetGlobeSquare(int width, int height);

// Turns the globe so that the city comes to the centre of the picture, upright again, and
// lets it turn by itself at speed 1.
void BringCityToFront(GlobeViewState* state, RenderContext& rc, const CityRecord& city,
                      int mapWidth, int mapHeight);
