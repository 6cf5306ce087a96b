// The textured rasteriser (one span loop per raster mode) and the pick rasteriser, which
// also records each pixel's texel position for finding the map point under the mouse.
#include <array>
#include <utility>

#include "globe/raster_modes.h"
#include "globe/raster_walk.h"
#include "globe/triangle_raster.h"

namespace {

// Change per column. u and v are fixed point with 16 fraction bits, so 65536 is one texel.
struct SpanSteps {
  std::int32_t depth, u, v;
};

// Needs right > left, which WalkSpan settles before it calls. The differences are taken in 64 bits
// because two 32-bit ends can lie further apart than 32 bits hold. Division cuts toward zero: u
// from 0 to 196608 over 4 columns steps by 49152, three quarters of a texel.
SpanSteps StepsOf(const SpanEnds& s) {
  std::int64_t columns = s.right - s.left;
  return {static_cast<std::int32_t>((std::int64_t{s.rightZ} - s.leftZ) / columns),
          static_cast<std::int32_t>((std::int64_t{s.rightU} - s.leftU) / columns),
          static_cast<std::int32_t>((std::int64_t{s.rightV} - s.leftV) / columns)};
}

// The shift drops the fraction, so u = 98304 (1.5) reads column 1. The column is not checked here:
// the vertices' texel positions must already lie inside the texture.
std::uint8_t TexelAt(const Dib& texture, std::int32_t u, std::int32_t v) {
  return texture.GetDibScanLine(v >> 16)[u >> 16];
}

// Runs pixel(x, depth, u, v) over the span's columns inside the picture; a span of one
// column is the pixel at its left end.
template <typename Pixel>
void WalkSpan(const SpanEnds& s, std::int32_t width, Pixel&& pixel) {
  if (s.left >= width || s.right < 0) return;
  // The test above leaves right at 0 or more, so this left end is a column inside the picture.
  // Returning here also keeps StepsOf from dividing by zero.
  if (s.right <= s.left) {
    pixel(s.left, s.leftZ, s.leftU, s.leftV);
    return;
  }
  SpanSteps step = StepsOf(s);
  std::int32_t x = s.left, depth = s.leftZ, u = s.leftU, v = s.leftV;
  // The steps come from the whole span, so cutting columns off the left moves the start but not
  // the slope: left = -3 advances depth, u and v by three steps.
  if (x < 0) {
    depth += -x * step.depth;
    u += -x * step.u;
    v += -x * step.v;
    x = 0;
  }
  std::int32_t end = s.right < width ? s.right : width - 1;
  for (; x <= end; ++x, depth += step.depth, u += step.u, v += step.v) pixel(x, depth, u, v);
}

template <std::int32_t C, std::int32_t D>
void TexturedSpan(RenderContext& rc, const SpanEnds& s, const Dib& texture) {
  std::uint8_t* colors = rc.colorBuffer.GetDibScanLine(s.y);
  std::int32_t* depths = rc.depthRows[static_cast<std::size_t>(s.y)];
  WalkSpan(s, rc.GetRenderWidth(),
           [&](std::int32_t x, std::int32_t depth, std::int32_t u, std::int32_t v) {
             // Both tests must see the depth from before this pixel; after the write the pixel
             // would be compared with itself.
             std::int32_t before = depths[x];
             if (Passes<C>(depth, before)) colors[x] = TexelAt(texture, u, v);
             if (Passes<D>(depth, before)) depths[x] = depth;
           });
}

using TexturedSpanRoutine = void (*)(RenderContext&, const SpanEnds&, const Dib&);

// Instantiates one span loop per entry of kRasterModes, in the same order, so that a raster mode
// number is directly the index of its routine.
template <std::size_t... Mode>
constexpr auto MakeTexturedSpans(std::index_sequence<Mode...>) {
  return std::array<TexturedSpanRoutine, sizeof...(Mode)>{
      &TexturedSpan<kRasterModes[Mode].colorTest, kRasterModes[Mode].depthTest>...};
}
constexpr auto kTexturedSpans = MakeTexturedSpans(std::make_index_sequence<kRasterModeCount>());

// With colours false only the depths and picks are written.
void PickSpan(RenderContext& rc, const SpanEnds& s, const Dib& texture, bool colours) {
  std::uint8_t* colors = rc.colorBuffer.GetDibScanLine(s.y);
  std::int32_t* depths = rc.depthRows[static_cast<std::size_t>(s.y)];
  std::int32_t* picks = rc.pickRows[static_cast<std::size_t>(s.y)];
  const std::int32_t colorTest = rc.colorTest, depthTest = rc.depthTest;
  WalkSpan(s, rc.GetRenderWidth(),
           [&](std::int32_t x, std::int32_t depth, std::int32_t u, std::int32_t v) {
             std::int32_t before = depths[x];
             if (PickPasses(colorTest, depth, before)) {
               if (colours) colors[x] = TexelAt(texture, u, v);
               // Column in the upper half, row in the lower: column 3, row 5 is stored as 196613.
               // It follows the colour test even when colours is false.
               picks[x] = (u >> 16) * 65536 + (v >> 16);
             }
             if (PickPasses(depthTest, depth, before)) depths[x] = depth;
           });
}

void ToWalk(const ScreenVertex* vertices, const TexturePoint* texels, WalkVertex* walk) {
  for (int i = 0; i < 3; ++i) {
    walk[i] = {vertices[i].x, vertices[i].y, vertices[i].z, texels[i].column, texels[i].row};
  }
}

}  // namespace

void RasterizeTexturedTriangle(RenderContext& context, const ScreenVertex* vertices,
                               const TexturePoint* texels, const Dib& texture) {
  if (context.rasterMode == kNoRasterMode) return;
  TexturedSpanRoutine span = kTexturedSpans[static_cast<std::size_t>(context.rasterMode)];
  WalkVertex walk[3];
  ToWalk(vertices, texels, walk);
  WalkTriangle(walk, context.BandTop(), context.BandBottom(),
               [&](const SpanEnds& s) { span(context, s, texture); });
}

void RasterizePickTriangle(RenderContext& context, const ScreenVertex* vertices,
                           const TexturePoint* texels, const Dib& texture, bool colours) {
  // Without a pick buffer nothing is drawn, colours and depths included.
  if (context.pickRows.empty()) return;
  WalkVertex walk[3];
  ToWalk(vertices, texels, walk);
  WalkTriangle(walk, context.BandTop(), context.BandBottom(),
               [&](const SpanEnds& s) { PickSpan(context, s, texture, colours); });
}
