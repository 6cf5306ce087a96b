// The triangle rasterisers behind RenderContext's drawing operations. Each takes three screen
// vertices (within the walk's guard band) and fills the rows of the context's band through the
// span routines of the context's raster mode; the pick rasteriser applies the context's two
// test codes itself and also writes each pixel's texel position into the pick buffer (with
// colours false, into the depth and pick buffers only).
#pragma once

#include <cstdint>

#include "globe/render_context.h"

void RasterizeTriangle(RenderContext& context, const ScreenVertex* vertices, std::uint8_t index);
void RasterizeTexturedTriangle(RenderContext& context, const ScreenVertex* vertices,
                               const TexturePoint* texels, const Dib& texture);
void RasterizePickTriangle(RenderContext& context, const ScreenVertex* vertices,
                           const TexturePoint* texels, const Dib& texture, bool colours);
