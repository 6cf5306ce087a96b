// The program's world map drawn beside a sphere that the renderer textured with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "globe/city_file.h"
#include "globe/city_tables.h"
#include "globe/render_context.h"
#include "globe/ui/city_data.h"
#include "globe/ui/globe_resources.h"
#include "globe/ui/render_present.h"
#include "globe/world_map.h"
#include "platform/file_io.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/dib_drawing.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Used both for latitude bands and for slices of longitude, so a quad covers 6 degrees of latitude
// (180 / 30) and 12 degrees of longitude (360 / 30).
constexpr int kBands = 30;
constexpr int kSphereSize = 300;
constexpr int kMapLeft = 10, kMapTop = 10, kSphereLeft = 670, kSphereTop = 20;
// The sphere faces 15 degrees east, 20 degrees north: Africa and Europe.
constexpr double kFacingLongitude = 15, kFacingLatitude = 20;

struct Scene {
  Dib map;
  RenderContext context;
};
// SceneProc is a plain function and finds the scene through this pointer, which owns nothing: the
// scene lives on the test's stack. It is set once the sphere is rendered and cleared after the
// window is destroyed, so a paint does not reach a scene that is gone.
Scene* g_scene = nullptr;

double Radians(double degrees) {
  return degrees * kPi / 180;
}

// The unit sphere's point at a latitude and longitude: longitude 0 faces the viewer (+z).
Vector3 SpherePoint(int band, int slice) {
  // Band 0 is the south pole, band 15 the equator (-90 + 180 * 15 / 30 = 0) and band 30 the north
  // pole; slice 15 is longitude 0 in the same way.
  double latitude = -kPi / 2 + kPi * band / kBands;
  double longitude = -kPi + 2 * kPi * slice / kBands;
  return {std::cos(latitude) * std::sin(longitude), std::sin(latitude),
          std::cos(latitude) * std::cos(longitude)};
}

// Gives the texel for the same band and slice that SpherePoint places on the sphere. Row 0 is the
// south edge, so texture rows grow northwards as the bands do.
TexturePoint MapPoint(int band, int slice) {
  // Band 30 and slice 30 would fall one past the last row and column, so the minimum holds them on
  // the map's edge.
  return {std::min(slice * kWorldMapWidth / kBands, kWorldMapWidth - 1),
          std::min(band * kWorldMapHeight / kBands, kWorldMapHeight - 1)};
}

// Draws the sphere as 30 x 30 quads of two triangles, each also as pick triangles.
void RenderSphere(Scene* scene) {
  RenderContext& rc = scene->context;
  rc.ResizeRenderContext(kSphereSize, kSphereSize);
  // Pixels of the finished picture are indices that the test looks up in the map's own colour
  // table, so the context has to use the same palette.
  rc.SetRenderPalette(scene->map);
  rc.ClearColorBuffer(129, 0, 0);
  rc.ClearDepthBuffer(static_cast<std::int32_t>(0xF0000000u));
  // Pixels that no triangle covers keep -1, which the test expects to find in the corner at (2,
  // 2).
  rc.ClearPickBuffer(-1);
  // Shrinks the unit sphere to a radius of 0.45 first and then moves it to 0.5, 0.5, so it spans
  // 0.05 to 0.95 in x and y. In the other order the shift would be scaled too.
  rc.PushMatrix(MultiplyMatrix(MakeScale(0.45, 0.45, 0.45), MakeTranslation(0.5, 0.5, 0)));
  // The matrix pushed last acts on the points first: the turn about y brings longitude 15 to the
  // front, then this tilt brings latitude 20 down to the centre. Swapping the two pushes would
  // tilt about the wrong axis and face another place.
  rc.PushMatrix(MakeRotationX(Radians(kFacingLatitude)));
  rc.PushMatrix(MakeRotationY(-Radians(kFacingLongitude)));
  for (int band = 0; band < kBands; ++band) {
    for (int slice = 0; slice < kBands; ++slice) {
      // The corners run around the quad. At the poles two of them coincide: in band 0 the first
      // triangle collapses to no area, in band 29 the second does, and the other triangle still
      // fills the gap.
      Vector3 quad[4] = {SpherePoint(band, slice), SpherePoint(band, slice + 1),
                         SpherePoint(band + 1, slice + 1), SpherePoint(band + 1, slice)};
      TexturePoint texels[4] = {MapPoint(band, slice), MapPoint(band, slice + 1),
                                MapPoint(band + 1, slice + 1), MapPoint(band + 1, slice)};
      Vector3 first[3] = {quad[0], quad[1], quad[2]}, second[3] = {quad[0], quad[2], quad[3]};
      TexturePoint firstTexels[3] = {texels[0], texels[1], texels[2]};
      TexturePoint secondTexels[3] = {texels[0], texels[2], texels[3]};
      rc.DrawPickTriangle(first, firstTexels, scene->map);
      rc.DrawPickTriangle(second, secondTexels, scene->map);
    }
  }
  // One pop for each matrix pushed above, which leaves the context's stack as it was found.
  for (int i = 0; i < 3; ++i) rc.PopMatrix();
}

LRESULT CALLBACK SceneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && g_scene) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    DrawDib(&g_scene->map, nullptr, dc, kMapLeft, kMapTop, kWorldMapWidth, kWorldMapHeight);
    // The device context is valid only until EndPaint, so each painting hands over its own.
    g_scene->context.hdc = dc;
    // The target is exactly as large as the rendered picture, so one buffer pixel lands on one
    // screen pixel. The comparisons of single pixels in the test depend on that.
    g_scene->context.targetRect = {kSphereLeft, kSphereTop, kSphereLeft + kSphereSize,
                                   kSphereTop + kSphereSize};
    PresentRenderContext(g_scene->context);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The colour the window shows at a point of its client area.
COLORREF ShownAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  // GetPixel reads what is on the window now and gives CLR_INVALID for a point outside the visible
  // area, so the scene must be painted and within the client area before this is called.
  COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return color;
}

COLORREF TableColor(const Dib& dib, int index) {
  // A colour table entry is four bytes in the order blue, green, red, reserved, while RGB takes
  // red first.
  const std::uint8_t* entry = dib.ColorTable() + index * 4;
  return RGB(entry[2], entry[1], entry[0]);
}

TEST(GlobeMap, TheMapAndTheTexturedSphereShowTheContinentsInPlace) {
  Scene scene;
  LoadProgramDib(&scene.map);
  // MapPoint and the checks below work with the constants and not with the picture's own size, so
  // a map of another size ends the test here.
  ASSERT_EQ(scene.map.GetDibWidth(), kWorldMapWidth);
  ASSERT_EQ(scene.map.GetDibHeight(), kWorldMapHeight);
  RenderSphere(&scene);
  g_scene = &scene;

  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = SceneProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "GlobeMapTestScene";
  RegisterClassA(&windowClass);
  RECT frame = {0, 0, 990, 345};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  // The wanted client area is 990 x 345; AdjustWindowRect moved the rectangle's left and top below
  // zero, so the outer size is the difference of its edges.
  HWND window = CreateWindowA("GlobeMapTestScene", "World map and globe", WS_OVERLAPPEDWINDOW, 20,
                              20, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                              nullptr, windowClass.hInstance, nullptr);
  ASSERT_TRUE(window);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  PumpMessagesUntilIdle();

  // The sphere's centre shows the map point it faces, and the picture there is that texel.
  std::int32_t pick = scene.context.GetPickValue(kSphereSize / 2, kSphereSize / 2);
  // A pick value packs the texel's column into the upper 16 bits and its row into the lower 16.
  int column = pick >> 16, row = pick & 0xFFFF;
  // Longitude 15 lies (15 + 180) / 360 of the way across the map, and latitude 20 lies (20 + 90) /
  // 180 of the way up. The flat triangles and whole texels make the hit inexact, hence the margin
  // of 12.
  EXPECT_NEAR(column, (kFacingLongitude + 180) * kWorldMapWidth / 360, 12);
  EXPECT_NEAR(row, (kFacingLatitude + 90) * kWorldMapHeight / 180, 12);
  EXPECT_EQ(scene.context.GetPickValue(2, 2), -1) << "the corner lies beside the sphere";
  // Screen points of the window: the sphere's picture is bottom-up.
  auto sphereShows = [&](int x, int y) {
    // Buffer row 0 is the lowest row on screen, so row 200 is looked for at window y 20 + 300 - 1
    // - 200 = 119.
    int index = *scene.context.colorBuffer.GetDibPixelAddress(x, y);
    return ShownAt(window, kSphereLeft + x, kSphereTop + kSphereSize - 1 - y) ==
           TableColor(scene.map, index);
  };
  EXPECT_TRUE(sphereShows(kSphereSize / 2, kSphereSize / 2));
  // A point off the centre, 110 pixels to the left and 50 up, still lies on the sphere, whose
  // radius is 0.45 * 300 = 135. A picture shown mirrored or upside down could pass at the centre
  // alone.
  EXPECT_TRUE(sphereShows(40, 200));
  // The Sahara is land on the map as shown, the Atlantic west of Africa water.
  auto mapShows = [&](double longitude, double latitude) {
    int x = static_cast<int>((longitude + 180) * kWorldMapWidth / 360);
    int y = static_cast<int>((latitude + 90) * kWorldMapHeight / 180);
    return ShownAt(window, kMapLeft + x, kMapTop + kWorldMapHeight - 1 - y);
  };
  // The expected colour depends on the latitude, so the index function gets the same latitude as
  // the point that is read.
  EXPECT_EQ(mapShows(10, 23), TableColor(scene.map, 64 + LandColorIndex(23)));
  EXPECT_EQ(mapShows(-35, 20), TableColor(scene.map, 64 + OceanColorIndex(20)));
  SaveWindowShot(window, "globe_map_and_sphere");

  DestroyWindow(window);
  g_scene = nullptr;
}

TEST(GlobeCities, AMissingCityFileIsMadeFromTheProgramsCopy) {
  TestFolder folder("globe");
  SetDatabaseFolder(folder.path());
  std::vector<std::uint8_t> builtIn;
  ASSERT_TRUE(ReadResourceBytes(kCityFileResourceType, kCityFileResourceName, &builtIn));
  // The folder is new and holds no city.dat, so this load has to create the file before reading
  // it; the next check compares it byte for byte with the resource.
  EXPECT_EQ(LoadCities(), 0);
  EXPECT_EQ(ReadWholeFile(folder.File("city.dat")), std::string(builtIn.begin(), builtIn.end()));
  EXPECT_GE(GetCityCount(), 518);
  EXPECT_STREQ(GetCity(517)->name, "London, UK");
  EXPECT_EQ(GetCurrentCity(), -1);
  // The change exists only in memory until SaveCities writes it. The load that follows replaces
  // the tables from the file, so 123 can come back only if it was saved.
  GetCity(517)->markX = 123;
  EXPECT_EQ(SaveCities(), 0);
  EXPECT_EQ(LoadCities(), 0);
  EXPECT_EQ(GetCity(517)->markX, 123);
  // The program folder's copy is the same file.
  EXPECT_EQ(ReadWholeFile(std::string(ORVANE_BIN_DIR) + "/city.dat").size(), builtIn.size());
  // The tables and the database folder are shared by the whole process, so both are reset for the
  // tests that follow.
  ClearCityTables();
  SetDatabaseFolder("");
}

// Runs action while answering the one message box it shows; returns the box's texts.
template <typename Action>
std::string MessageShownBy(Action&& action) {
  std::string shown;
  // The driver has to stand before the action runs, because a message box holds its caller until
  // it is answered. The texts are read before the button is pressed, since the press closes the
  // box.
  ModalDialogDriver driver([&](HWND dialog) {
    shown = DescribeDialog(dialog);
    PressDialogButton(dialog, IDOK);
  });
  action();
  EXPECT_TRUE(driver.handled()) << "no message";
  return shown;
}

TEST(GlobeCities, FailuresOfTheCityFileAreReported) {
  TestFolder folder("globe");
  SetDatabaseFolder(folder.path());
  // Every byte is 1, so the leading four-byte count reads 0x01010101, over 16 million countries.
  // Behind it there is room for one slot of 50 bytes, and the last 2 bytes are too few for
  // another.
  WriteWholeFile(folder.File("city.dat"), std::string(4 + 50 + 2, '\x01'));
  // LoadCities returns 0 on this failure as well, so the message is the only sign of it.
  std::string shown = MessageShownBy([] { EXPECT_EQ(LoadCities(), 0); });
  EXPECT_NE(shown.find("Unable to read city data"), std::string::npos) << shown;
  EXPECT_EQ(GetCountryCount(), 1) << "the count lies: the one slot that fits is read";

  // This folder does not exist, so the city file can be neither opened nor created in it.
  SetDatabaseFolder(folder.File("missing"));
  shown = MessageShownBy([] { EXPECT_EQ(LoadCities(), 0); });
  EXPECT_NE(shown.find("Unable to open or create the city file"), std::string::npos) << shown;
  EXPECT_EQ(GetCityCount(), 0);
  // Called without a driver, as no message is expected here: one would wait for an answer.
  EXPECT_EQ(SaveCities(), 0) << "tables that did not load are never written";

  // Whole tables whose file cannot be opened for writing are reported.
  SetDatabaseFolder(folder.path());
  // Removes the damaged file, so that the next load makes a good one and fills the tables
  // completely.
  DeleteFileByName(folder.File("city.dat"));
  EXPECT_EQ(LoadCities(), 0);
  ASSERT_GT(GetCityCount(), 0);
  // Only the folder changes now; the tables in memory stay whole, so SaveCities does try to write
  // and returns 1.
  SetDatabaseFolder(folder.File("missing"));
  shown = MessageShownBy([] { EXPECT_EQ(SaveCities(), 1); });
  EXPECT_NE(shown.find("cannot be opened for writing"), std::string::npos) << shown;
  ClearCityTables();
  SetDatabaseFolder("");
}

}  // namespace
