// The world map the globe is textured with: 640 x 320 pixels of 8 bits, plate carree, the
// columns running east from 180 degrees west (longitude 0 at column 320), row 0 at the south
// pole. Its pixels use only colour-table entries 0 to 63 (the globe builds its night colours
// from them). It is drawn from a coarse outline of the land masses: rings of (longitude,
// latitude) points filled even-odd, so a lake inside a land ring stays water.
#pragma once

#include <string>
#include <vector>

#include "shell/common/dib.h"

constexpr int kWorldMapWidth = 640;
constexpr int kWorldMapHeight = 320;
constexpr int kWorldMapColors = 64;

struct GeoPoint {
  double longitude, latitude;
};
using CoastRing = std::vector<GeoPoint>;

// The outline text: "ring" starts a ring, then one "longitude latitude" pair a line; '#'
// lines are comments. False with a message naming the line for anything else.
bool ParseCoastline(const std::string& text, std::vector<CoastRing>* rings, std::string* error);

// Makes the map in dib: ocean and land colours by latitude, land where the rings say.
void DrawWorldMap(const std::vector<CoastRing>& rings, Dib* dib);

// The colour-table entries of ocean and land at a latitude (both in 0..63).
int OceanColorIndex(double latitude);
int LandColorIndex(double latitude);
