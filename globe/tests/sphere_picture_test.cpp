// One small picture of the sphere against a stored copy: the map's squares, its night half and
// the globe's turn and tilt must all land where they did. Sines and cosines differ a little by
// C library, so a few pixels along the edges may differ.
//
// A missing stored picture is written (commit it after looking at it); ORVANE_UPDATE_PICTURES=1
// writes it again after an intended change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "globe/globe_sphere.h"
#include "globe/render_context.h"

namespace {

constexpr int kSide = 96;
constexpr int kMapWidth = 640, kMapHeight = 320;
const std::string kStored = std::string(ORVANE_GLOBE_TEST_DATA) + "/sphere_96.pgm";

// Squares of 40 pixels in two day colours, and a band of a third along longitude 0 (column 320).
void MakeMap(Dib* map) {
  map->CreateDib(kMapWidth, kMapHeight, 8);
  std::uint8_t* table = map->ColorTable();
  for (int i = 0; i < 256; ++i) {
    table[i * 4] = table[i * 4 + 1] = table[i * 4 + 2] = static_cast<std::uint8_t>(i);
    table[i * 4 + 3] = 0;
  }
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      int value = (x / 40 + y / 40) % 2 ? 10 : 40;
      if (x >= 316 && x < 324) value = 60;
      *map->GetDibPixelAddress(x, y) = static_cast<std::uint8_t>(value);
    }
  }
}

std::vector<std::uint8_t> Render() {
  Dib map;
  MakeMap(&map);
  RenderContext rc;
  rc.ResizeRenderContext(kSide, kSide);
  rc.targetRect = {0, 0, kSide, kSide};
  rc.SetRenderPalette(map);
  GlobeSphere sphere;
  SphereView view;
  view.f1 = 0.5;
  view.f2 = -1.1;
  view.f3 = -0.2;
  view.hourAngle = 1.0;
  view.declination = 0.3;
  sphere.DrawSphere(rc, nullptr, map, view);
  std::vector<std::uint8_t> pixels;
  for (int row = kSide - 1; row >= 0; --row) {  // top row first, as the picture shows
    const std::uint8_t* line = rc.colorBuffer.GetDibScanLine(row);
    pixels.insert(pixels.end(), line, line + kSide);
  }
  return pixels;
}

void WritePgm(const std::string& path, const std::vector<std::uint8_t>& pixels) {
  std::ofstream out(path, std::ios::binary);
  out << "P5\n" << kSide << " " << kSide << "\n255\n";
  out.write(reinterpret_cast<const char*>(pixels.data()),
            static_cast<std::streamsize>(pixels.size()));
}

bool ReadPgm(const std::string& path, std::vector<std::uint8_t>* pixels) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  if (!(in >> magic >> width >> height >> depth) || magic != "P5" || width != kSide ||
      height != kSide || depth != 255)
    return false;
  in.get();
  pixels->resize(static_cast<std::size_t>(kSide * kSide));
  in.read(reinterpret_cast<char*>(pixels->data()), static_cast<std::streamsize>(pixels->size()));
  return static_cast<std::size_t>(in.gcount()) == pixels->size();
}

TEST(SpherePicture, ASmallFrameMatchesTheStoredPicture) {
  std::vector<std::uint8_t> drawn = Render();
  const char* update = std::getenv("ORVANE_UPDATE_PICTURES");
  std::vector<std::uint8_t> stored;
  if ((update && update[0] == '1') || !ReadPgm(kStored, &stored)) {
    WritePgm(kStored, drawn);
    GTEST_SKIP() << "wrote " << kStored << ": look at it and commit it";
  }
  int differing = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != stored[i];
  // Edge pixels may flip with the last bit of a sine; a wrong turn, tilt, texel or shading moves
  // hundreds.
  EXPECT_LE(differing, kSide * kSide / 100)
      << differing << " of " << kSide * kSide << " pixels differ from " << kStored;
  // The picture holds the background round the sphere, day and night colours of the squares,
  // and the band of longitude 0.
  auto has = [&](int value) {
    for (std::uint8_t p : drawn)
      if (p == value) return true;
    return false;
  };
  EXPECT_TRUE(has(kGlobeBackground));
  EXPECT_TRUE(has(10) && has(40)) << "day";
  EXPECT_TRUE(has(10 | 0x80) && has(40 | 0x80)) << "night";
  EXPECT_TRUE(has(60) || has(60 | 0x80)) << "the prime meridian";
}

}  // namespace
