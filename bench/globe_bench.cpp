// One frame of the globe's surface: a sphere of 30 x 30 textured quads (1,800 triangles, the
// back half culled) on a 600 x 600 picture, textured with a 640 x 320 map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "globe/globe_sphere.h"
#include "globe/render_context.h"
#include "globe/vector_math.h"

namespace {

constexpr int kBands = 30;

struct SphereTriangle {
  Vector3 corners[3];
  TexturePoint texels[3];
};

std::vector<SphereTriangle> MakeSphere(int mapWidth, int mapHeight) {
  auto point = [&](int band, int slice) {
    double latitude = -kPi / 2 + kPi * band / kBands;
    double longitude = -kPi + 2 * kPi * slice / kBands;
    return Vector3{0.5 + 0.45 * std::cos(latitude) * std::sin(longitude),
                   0.5 + 0.45 * std::sin(latitude),
                   0.45 * std::cos(latitude) * std::cos(longitude)};
  };
  auto texel = [&](int band, int slice) {
    return TexturePoint{std::min(slice * mapWidth / kBands, mapWidth - 1),
                        std::min(band * mapHeight / kBands, mapHeight - 1)};
  };
  std::vector<SphereTriangle> triangles;
  for (int band = 0; band < kBands; ++band) {
    for (int slice = 0; slice < kBands; ++slice) {
      Vector3 a = point(band, slice), b = point(band, slice + 1), c = point(band + 1, slice + 1),
              d = point(band + 1, slice);
      TexturePoint ta = texel(band, slice), tb = texel(band, slice + 1),
                   tc = texel(band + 1, slice + 1), td = texel(band + 1, slice);
      triangles.push_back({{a, b, c}, {ta, tb, tc}});
      triangles.push_back({{a, c, d}, {ta, tc, td}});
    }
  }
  return triangles;
}

void BM_GlobeFrame(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Dib map;
  map.CreateDib(640, 320, 8);
  for (int row = 0; row < 320; ++row)
    for (int column = 0; column < 640; ++column)
      *map.GetDibPixelAddress(column, row) = static_cast<std::uint8_t>((column / 8 + row / 8) % 64);
  std::vector<SphereTriangle> sphere = MakeSphere(640, 320);
  RenderContext context;
  context.ResizeRenderContext(size, size);
  context.SetRenderPalette(map);
  for (auto _ : state) {
    context.ClearColorBuffer(129, 0, 0);
    context.ClearDepthBuffer(static_cast<std::int32_t>(0xF0000000u));
    context.ClearPickBuffer(-1);
    for (const SphereTriangle& t : sphere) context.DrawTexturedTriangle(t.corners, t.texels, map);
    benchmark::DoNotOptimize(context.colorBuffer.Pixels());
  }
  state.counters["triangles"] = static_cast<double>(sphere.size());
}
BENCHMARK(BM_GlobeFrame)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

// One painting of the globe view: the map shaded anew for a moved sun, then the whole sphere,
// band by band as the view draws it (second argument: the band's rows; 0 draws it whole).
void BM_PaintGlobe(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int bandRows = static_cast<int>(state.range(1));
  Dib map;
  map.CreateDib(640, 320, 8);
  for (int row = 0; row < 320; ++row)
    for (int column = 0; column < 640; ++column)
      *map.GetDibPixelAddress(column, row) = static_cast<std::uint8_t>((column / 8 + row / 8) % 64);
  RenderContext context;
  context.ResizeRenderContext(size, size, bandRows);
  context.SetRenderPalette(map);
  GlobeSphere sphere;
  SphereView view;
  view.f2 = -1.1;
  view.f3 = -0.2;
  for (auto _ : state) {
    view.hourAngle += 0.01;  // past the quarter degree: every frame shades the map
    sphere.DrawSphere(context, nullptr, map, view);
    benchmark::DoNotOptimize(context.colorBuffer.Pixels());
  }
}
BENCHMARK(BM_PaintGlobe)
    ->Args({600, kGlobeBandRows})
    ->Args({600, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
