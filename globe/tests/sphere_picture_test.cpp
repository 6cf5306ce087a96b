// One small picture of the sphere against a stored copy: the map's squares, its night half and
// the globe's turn and tilt must all land where they did. Sines and cosines differ a little by
// C library, so a few pixels along the edges may differ.
//
// A missing stored picture is written (commit it after looking at it); ORVANE_UPDATE_PICTURES=1
// writes it again after an intended change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "globe/globe_sphere.h"
#include "globe/render_context.h"
#include "globe/world_map.h"

namespace {

constexpr int kSide = 96;
const std::string kStored = std::string(ORVANE_GLOBE_TEST_DATA) + "/sphere_96.pgm";

// Squares of 40 pixels in two day colours, and a band of a third along longitude 0 (column 320).
void MakeMap(Dib* map) {
  map->CreateDib(kWorldMapWidth, kWorldMapHeight, 8);
  std::uint8_t* table = map->ColorTable();
  for (int i = 0; i < 256; ++i) {
    table[i * 4] = table[i * 4 + 1] = table[i * 4 + 2] = static_cast<std::uint8_t>(i);
    table[i * 4 + 3] = 0;
  }
  for (int y = 0; y < kWorldMapHeight; ++y) {
    for (int x = 0; x < kWorldMapWidth; ++x) {
      int value = (x / 40 + y / 40) % 2 ? 10 : 40;
      if (x >= 316 && x < 324) value = 60;
      *map->GetDibPixelAddress(x, y) = static_cast<std::uint8_t>(value);
    }
  }
}

// Turned, tilted and lit so that day, night and the prime meridian all show.
SphereView TurnedView() {
  SphereView view;
  view.f1 = 0.5;
  view.f2 = -1.1;
  view.f3 = -0.2;
  view.hourAngle = 1.0;
  view.declination = 0.3;
  return view;
}

std::vector<std::uint8_t> Render() {
  Dib map;
  MakeMap(&map);
  RenderContext rc;
  rc.ResizeRenderContext(kSide, kSide);
  rc.targetRect = {0, 0, kSide, kSide};
  rc.SetRenderPalette(map);
  GlobeSphere sphere;
  sphere.DrawSphere(rc, nullptr, map, TurnedView());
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

// A picture drawn a band of rows at a time is the one drawn whole, and the picks a band draws
// again on demand are the ones the whole drawing left, row by row: for the normal view, with the
// measuring arc over the globe, and from the flight camera.
TEST(SpherePicture, BandsDrawTheWholePictureAndItsPicks) {
  Dib map;
  MakeMap(&map);
  // A flight frame's camera: on the globe's surface (radius 1.9), looking along it.
  const Vector3 eye{0.0, 0.0, 1.9}, target{-1.0, 0.0, 2.9}, up{0.0, 0.0, 2.09};
  struct Case {
    const char* name;
    int measuring;
    bool flight;
  } cases[] = {{"normal", 0, false}, {"arc", 3, false}, {"flight", 0, true}};
  for (const Case& c : cases) {
    SphereView view = TurnedView();
    view.pick = true;
    view.measuring = c.measuring;
    view.first = {100, 200};
    view.second = {400, 120};
    if (c.flight) {
      view.eye = &eye;
      view.target = &target;
      view.up = &up;
    }
    RenderContext whole, banded;
    whole.ResizeRenderContext(kSide, kSide);
    banded.ResizeRenderContext(kSide, kSide, 7);  // bands that do not divide the picture
    for (RenderContext* rc : {&whole, &banded}) {
      rc->targetRect = {0, 0, kSide, kSide};
      rc->SetRenderPalette(map);
    }
    GlobeSphere wholeSphere, bandedSphere;
    wholeSphere.DrawSphere(whole, nullptr, map, view);
    bandedSphere.DrawSphere(banded, nullptr, map, view);
    for (int row = 0; row < kSide; ++row) {
      const std::uint8_t* wholeLine = whole.colorBuffer.GetDibScanLine(row);
      ASSERT_TRUE(std::equal(wholeLine, wholeLine + kSide, banded.colorBuffer.GetDibScanLine(row)))
          << c.name << ": picture row " << row;
    }
    int picked = 0;
    for (int row : {kSide - 1, 0, kSide / 2, kSide / 2 + 1, 3}) {  // near and far from the last
      ASSERT_TRUE(bandedSphere.PickRow(banded, row)) << c.name << " row " << row;
      for (int x = 0; x < kSide; ++x) {
        ASSERT_EQ(banded.GetPickValue(x, row), whole.GetPickValue(x, row))
            << c.name << ": pick (" << x << ", " << row << ")";
        picked += whole.GetPickValue(x, row) != -1;
      }
    }
    EXPECT_GT(picked, 0) << c.name << ": the rows cross the globe";
    const std::uint8_t* middle = banded.colorBuffer.GetDibScanLine(kSide / 2);
    EXPECT_TRUE(std::equal(middle, middle + kSide, whole.colorBuffer.GetDibScanLine(kSide / 2)))
        << c.name << ": drawing picks leaves the picture";
  }
}

// Picks exist only as the last drawing left them: none after a drawing without them, nor once
// the picture changed size.
TEST(SpherePicture, NoPicksWithoutADrawingThatAskedForThem) {
  Dib map;
  MakeMap(&map);
  RenderContext rc;
  rc.ResizeRenderContext(kSide, kSide, 16);
  rc.targetRect = {0, 0, kSide, kSide};
  rc.SetRenderPalette(map);
  GlobeSphere sphere;
  EXPECT_FALSE(sphere.PickRow(rc, kSide / 2)) << "never drawn";
  SphereView view;
  view.pick = true;
  sphere.DrawSphere(rc, nullptr, map, view);
  EXPECT_TRUE(sphere.PickRow(rc, kSide / 2));
  EXPECT_FALSE(sphere.PickRow(rc, kSide)) << "beyond the picture";
  view.pick = false;
  sphere.DrawSphere(rc, nullptr, map, view);
  EXPECT_FALSE(sphere.PickRow(rc, kSide / 2)) << "drawn without picks";
  view.pick = true;
  sphere.DrawSphere(rc, nullptr, map, view);
  rc.ResizeRenderContext(kSide * 2, kSide * 2, 16);
  EXPECT_FALSE(sphere.PickRow(rc, kSide / 2)) << "another size since";
}

}  // namespace
