/*
 * Turns outline text into rings, and rings into an 8-bit picture. DrawWorldMap first fills the
 * colour table, then paints row by row, ocean first and land over it. The table and the pixels
 * share one numbering: a shade stands for one of several equal bands of absolute latitude and has
 * the colour of the band's middle, and the index functions give the band of a latitude. Both
 * hemispheres therefore use the same shades.
 */
#include "globe/world_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// The palette: ocean shades, then land from the equator's green over the dry belts' brown
// and the northern forests to the ice.
constexpr int kOceanFirst = 0;
// Entries 0 to 7, each for 11.25 degrees of latitude.
constexpr int kOceanShades = 8;
constexpr int kLandFirst = 16;
// Entries 16 to 55, each for 2.25 degrees; the last must stay below kWorldMapColors.
constexpr int kLandShades = 40;

struct Rgb {
  int red, green, blue;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {static_cast<int>(a.red + (b.red - a.red) * t),
          static_cast<int>(a.green + (b.green - a.green) * t),
          static_cast<int>(a.blue + (b.blue - a.blue) * t)};
}

// The land colour at an absolute latitude, from stops along the way to the pole.
Rgb LandColor(double absLatitude) {
  struct Stop {
    double latitude;
    Rgb color;
  };
  static const Stop kStops[] = {
      {0, {38, 128, 38}},    {15, {86, 140, 48}},   {25, {196, 170, 110}},
      {35, {150, 150, 80}},  {50, {60, 120, 50}},   {62, {40, 90, 50}},
      {70, {150, 150, 140}}, {78, {235, 240, 245}}, {90, {250, 250, 255}}};
  for (std::size_t i = 1; i < sizeof kStops / sizeof kStops[0]; ++i) {
    // The first stop at or beyond the latitude ends its segment: 30 lies halfway from 25 to 35 and
    // gives (173, 160, 95).
    if (absLatitude <= kStops[i].latitude) {
      double t =
          (absLatitude - kStops[i - 1].latitude) / (kStops[i].latitude - kStops[i - 1].latitude);
      return Mix(kStops[i - 1].color, kStops[i].color, t);
    }
  }
  return kStops[sizeof kStops / sizeof kStops[0] - 1].color;
}

Rgb OceanColor(double absLatitude) {
  return Mix({18, 52, 130}, {40, 80, 140}, absLatitude / 90.0);
}

void SetEntry(std::uint8_t* table, int index, const Rgb& c) {
  table[index * 4] = static_cast<std::uint8_t>(c.blue);
  table[index * 4 + 1] = static_cast<std::uint8_t>(c.green);
  table[index * 4 + 2] = static_cast<std::uint8_t>(c.red);
  table[index * 4 + 3] = 0;
}

double RowLatitude(int row) {
  // The latitude of the pixel's centre: row 0 lies at -89.71875, half a row of 0.5625 degrees from
  // the pole.
  return -90.0 + (row + 0.5) * 180.0 / kWorldMapHeight;
}
double ColumnLongitude(int column) {
  return -180.0 + (column + 0.5) * 360.0 / kWorldMapWidth;
}

}  // namespace

int OceanColorIndex(double latitude) {
  int shade = static_cast<int>(std::fabs(latitude) / 90.0 * kOceanShades);
  return kOceanFirst + std::min(shade, kOceanShades - 1);
}

int LandColorIndex(double latitude) {
  // The minimum below is for the pole: 90 degrees gives shade 40, one past the last, while 45
  // gives shade 20 and entry 36.
  int shade = static_cast<int>(std::fabs(latitude) / 90.0 * kLandShades);
  return kLandFirst + std::min(shade, kLandShades - 1);
}

bool ParseCoastline(const std::string& text, std::vector<CoastRing>* rings, std::string* error) {
  rings->clear();
  std::stringstream stream(text);
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line == "ring") {
      rings->emplace_back();
      continue;
    }
    GeoPoint point;
    char extra = 0;
    // The trailing %c catches anything after the second number, as the count is then 3. The order
    // of the tests matters: the ranges are checked only once both numbers have been read.
    if (rings->empty() ||
        std::sscanf(line.c_str(), "%lf %lf %c", &point.longitude, &point.latitude, &extra) != 2 ||
        std::fabs(point.longitude) > 180 || std::fabs(point.latitude) > 90) {
      *error =
          "line " + std::to_string(number) + ": expected \"ring\" or a longitude and a latitude";
      return false;
    }
    rings->back().push_back(point);
  }
  return true;
}

void DrawWorldMap(const std::vector<CoastRing>& rings, Dib* dib) {
  dib->CreateDib(kWorldMapWidth, kWorldMapHeight, 8);
  std::uint8_t* table = dib->ColorTable();
  std::fill(table, table + kDibColorTableEntries * 4, std::uint8_t{0});
  for (int i = 0; i < kOceanShades; ++i) {
    SetEntry(table, kOceanFirst + i, OceanColor((i + 0.5) * 90.0 / kOceanShades));
  }
  for (int i = 0; i < kLandShades; ++i) {
    SetEntry(table, kLandFirst + i, LandColor((i + 0.5) * 90.0 / kLandShades));
  }

  std::vector<double> crossings;
  for (int row = 0; row < kWorldMapHeight; ++row) {
    double latitude = RowLatitude(row);
    std::uint8_t* pixels = dib->GetDibScanLine(row);
    std::fill(pixels, pixels + kWorldMapWidth,
              static_cast<std::uint8_t>(OceanColorIndex(latitude)));
    // Where the row's line of latitude crosses the rings; between odd and even crossings is
    // land.
    crossings.clear();
    for (const CoastRing& ring : rings) {
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const GeoPoint& a = ring[i];
        const GeoPoint& b = ring[(i + 1) % ring.size()];
        // An end exactly on the row's latitude counts as below it, so an outline passing through a
        // vertex there crosses once, not twice. Level edges, which would divide by zero below, are
        // skipped.
        if ((a.latitude > latitude) == (b.latitude > latitude)) continue;
        double t = (latitude - a.latitude) / (b.latitude - a.latitude);
        // On row 160, at latitude 0.28125, an edge from (10, 0) to (20, 1) crosses at 12.8125.
        // Longitudes do not wrap, so land reaching over 180 degrees needs a ring on each side.
        crossings.push_back(a.longitude + t * (b.longitude - a.longitude));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    auto land = static_cast<std::uint8_t>(LandColorIndex(latitude));
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (int column = 0; column < kWorldMapWidth; ++column) {
        double longitude = ColumnLongitude(column);
        if (longitude >= crossings[i] && longitude < crossings[i + 1]) pixels[column] = land;
      }
    }
  }
}
