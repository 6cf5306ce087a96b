// The flat rasteriser: one span loop per raster mode, each holding only its own tests.
#include <array>
#include <cstring>
#include <utility>

#include "globe/raster_modes.h"
#include "globe/raster_walk.h"
#include "globe/triangle_raster.h"

namespace {

// The 16.16 depth step along a span of columns columns.
std::int32_t SpanStep(std::int32_t from, std::int32_t to, std::int32_t columns) {
  // The subtraction is done in 64 bits because two depths of opposite sign can differ by more than
  // 32 bits hold. The caller must not pass 0 columns.
  return static_cast<std::int32_t>((std::int64_t{to} - from) / columns);
}

// C is the test for writing the colour and D the one for storing the depth. Both compare with the
// depth read beforehand, so storing the new depth cannot affect either result.
template <std::int32_t C, std::int32_t D>
void FlatDepthPixel(RenderContext& rc, std::int32_t x, std::int32_t y, std::int32_t depth,
                    std::uint8_t index) {
  std::int32_t& stored = rc.depthRows[static_cast<std::size_t>(y)][x];
  std::int32_t before = stored;
  if (Passes<C>(depth, before)) rc.colorBuffer.GetDibScanLine(y)[x] = index;
  if (Passes<D>(depth, before)) stored = depth;
}

template <std::int32_t C, std::int32_t D>
void FlatSpan(RenderContext& rc, const SpanEnds& s, std::uint8_t index) {
  const std::int32_t width = rc.GetRenderWidth();
  if (s.left >= width || s.right < 0) return;
  // A span of one column goes here, which also keeps the zero width away from SpanStep's division.
  // The test above has already shown that the column lies inside the picture.
  if (s.right <= s.left) {
    FlatDepthPixel<C, D>(rc, s.left, s.y, s.leftZ, index);
    return;
  }
  std::int32_t step = SpanStep(s.leftZ, s.rightZ, s.right - s.left);
  std::int32_t x = s.left, depth = s.leftZ;
  // Skipped columns still count for the depth: with left at -3 the depth moves on three steps, so
  // column 0 gets the value it would have had unclipped.
  if (x < 0) {
    depth += -x * step;
    x = 0;
  }
  // The right end is inclusive, hence width - 1 here and the + 1 in the fill length.
  std::int32_t end = s.right < width ? s.right : width - 1;
  if (x > end) return;
  std::uint8_t* colors = rc.colorBuffer.GetDibScanLine(s.y);
  std::int32_t* depths = rc.depthRows[static_cast<std::size_t>(s.y)];
  // When the colour is written unconditionally no stored depth need be read, so the row is a
  // single fill. The depth loop is compiled in only if depth is unconditional too.
  if constexpr (C == kTestAlways) {
    std::memset(colors + x, index, static_cast<std::size_t>(end - x + 1));
    if constexpr (D == kTestAlways) {
      for (; x <= end; ++x, depth += step) depths[x] = depth;
    }
    return;
  }
  for (; x <= end; ++x, depth += step) {
    std::int32_t before = depths[x];
    if (Passes<C>(depth, before)) colors[x] = index;
    if (Passes<D>(depth, before)) depths[x] = depth;
  }
}

using FlatSpanRoutine = void (*)(RenderContext&, const SpanEnds&, std::uint8_t);

// Makes one FlatSpan instance for each entry of kRasterModes, in the same order, so a raster mode
// is directly the index of its routine.
template <std::size_t... Mode>
constexpr auto MakeFlatSpans(std::index_sequence<Mode...>) {
  return std::array<FlatSpanRoutine, sizeof...(Mode)>{
      &FlatSpan<kRasterModes[Mode].colorTest, kRasterModes[Mode].depthTest>...};
}
constexpr auto kFlatSpans = MakeFlatSpans(std::make_index_sequence<kRasterModeCount>());

}  // namespace

void RasterizeTriangle(RenderContext& context, const ScreenVertex* vertices, std::uint8_t index) {
  // This must come before the lookup, as kNoRasterMode has no routine in the table.
  if (context.rasterMode == kNoRasterMode) return;
  FlatSpanRoutine span = kFlatSpans[static_cast<std::size_t>(context.rasterMode)];
  WalkVertex walk[3];
  for (int i = 0; i < 3; ++i) walk[i] = {vertices[i].x, vertices[i].y, vertices[i].z, 0, 0};
  // FlatSpan clips columns but not rows, so it relies on the band limits given to the walk to keep
  // s.y on a row that exists.
  WalkTriangle(walk, context.BandTop(), context.BandBottom(),
               [&](const SpanEnds& s) { span(context, s, index); });
}
