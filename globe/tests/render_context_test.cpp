/*
 * Draws small triangles into a RenderContext and checks the colour, depth and pick buffers pixel
 * by pixel, along with the test codes, the matrix stack and the base matrix. Apart from the base
 * matrix test, the drawing goes through Screen, whose identity matrix lets a vertex be written
 * straight as column, row and depth, with row 0 at the bottom. Larger depths are nearer, and the
 * buffers keep what earlier triangles left, so the order of the draws within a test matters.
 * Textures are filled by a formula, so the colour expected at a pixel can be computed from its
 * texel.
 */
#include "globe/render_context.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// In 16.16 fixed point this is -4096, and larger depths are nearer, so a triangle shows on a
// cleared picture as long as its depths stay above -4096.
constexpr std::int32_t kFar = static_cast<std::int32_t>(0xF0000000u);

// A context of width x height cleared to colour 0, depth kFar and pick -1, whose base matrix
// is the identity, so that model coordinates are screen coordinates.
class Screen {
 public:
  Screen(int width, int height) {
    rc.ResizeRenderContext(width, height);
    rc.ClearColorBuffer(0, 0, 0);
    rc.ClearDepthBuffer(kFar);
    rc.ClearPickBuffer(-1);
    rc.LoadMatrix(MakeIdentity());
  }
  int At(int x, int y) { return *rc.colorBuffer.GetDibPixelAddress(x, y); }
  std::int32_t Depth(int x, int y) { return rc.depthRows[static_cast<std::size_t>(y)][x]; }
  // The picture as text, top line first: '.' for colour 0, else the colour's digit.
  std::string Picture() {
    std::string text;
    for (int y = rc.GetRenderHeight() - 1; y >= 0; --y) {
      for (int x = 0; x < rc.GetRenderWidth(); ++x)
        text += At(x, y) == 0 ? '.' : static_cast<char>('0' + At(x, y) % 10);
      text += '\n';
    }
    return text;
  }
  int Count(int color) {
    int n = 0;
    for (int y = 0; y < rc.GetRenderHeight(); ++y)
      for (int x = 0; x < rc.GetRenderWidth(); ++x) n += At(x, y) == color;
    return n;
  }
  RenderContext rc;
};

// A texture of width x height whose texel (column, row) is 10 + column + 4 x row.
void MakeTexture(Dib* texture, int width, int height) {
  // The values run from 10 to 85 for a 16 x 16 texture, so they fit a byte and differ from the
  // cleared colour 0. They are not unique: (4, 0) and (0, 1) both give 14.
  texture->CreateDib(width, height, 8);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      *texture->GetDibPixelAddress(column, row) = static_cast<std::uint8_t>(10 + column + 4 * row);
}

TEST(RenderContext, TestCodesSelectTheRasterModes) {
  RenderContext rc;
  EXPECT_EQ(rc.rasterMode, 1) << "(2, 2) at construction";
  EXPECT_EQ(rc.GetRenderWidth(), 0);
  rc.ClearDepthBuffer(5);  // nothing to clear yet
  rc.ClearPickBuffer(5);
  struct Case {
    int color, depth, mode;
  };
  // Each row is colour test, depth test and expected mode. The mode is read after both calls,
  // since it belongs to the pair: going from (0, 7) to (4, 4) passes through (4, 7) on the way.
  const Case cases[] = {{0, 7, 0}, {4, 4, 10}, {2, 0, kNoRasterMode}, {7, 7, 5}, {3, 3, 7}};
  for (const Case& c : cases) {
    rc.SetColorTest(c.color);
    rc.SetDepthTest(c.depth);
    EXPECT_EQ(rc.rasterMode, c.mode) << c.color << "," << c.depth;
  }
  Screen s(8, 8);
  s.rc.SetDepthTest(kTestAlways);
  const Vector3 triangle[3] = {{0, 0, 0}, {7, 0, 0}, {0, 7, 0}};
  s.rc.DrawTriangle(triangle, 3);
  EXPECT_EQ(s.Count(0), 64) << "no raster mode: a flat triangle changes no pixel";
}

TEST(RenderContext, TheMatrixStackHolds32Entries) {
  RenderContext rc;
  rc.LoadMatrix(MakeTranslation(1, 0, 0));
  // The base matrix takes entry 0, so 31 pushes fill entries 1 to 31 and the next one must be
  // refused with 1.
  for (int i = 1; i <= 31; ++i) ASSERT_EQ(rc.PushMatrix(MakeScale(2, 2, 2)), 0) << i;
  EXPECT_EQ(rc.top, 31);
  Matrix4 full = rc.matrices[31];
  EXPECT_EQ(rc.PushMatrix(MakeTranslation(5, 5, 5)), 1);
  EXPECT_EQ(std::memcmp(&rc.matrices[31], &full, sizeof full), 0);
  for (int i = 1; i <= 31; ++i) ASSERT_EQ(rc.PopMatrix(), 0) << i;
  EXPECT_EQ(rc.PopMatrix(), 1);
  EXPECT_EQ(rc.top, 0);
  // The last matrix pushed acts first: scale, then the base translation.
  rc.PushMatrix(MakeScale(3, 3, 3));
  // Scaling gives (3, 3, 3) and the translation then adds 1 to x, hence (4, 3). The other order
  // would give x = (1 + 1) * 3 = 6.
  Vector3 p = TransformPoint(rc.GetCurrentMatrix(), {1, 1, 1});
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(p.y, 3);
}

TEST(RenderContext, TheBaseMatrixMapsTheModelAcrossThePicture) {
  RenderContext rc;
  rc.ResizeRenderContext(200, 100);
  EXPECT_EQ(rc.GetRenderWidth(), 200);
  EXPECT_EQ(rc.GetRenderHeight(), 100);
  Vector3 p = TransformPoint(rc.GetCurrentMatrix(), {0.5, 0.5, 0.25});
  EXPECT_EQ(static_cast<int>(p.x), 100);
  EXPECT_EQ(static_cast<int>(p.y), 50);
  EXPECT_EQ(static_cast<int>(p.z), 250);
  rc.ClearColorBuffer(0, 0, 0);
  rc.ClearDepthBuffer(kFar);
  // A triangle reaching the corner (1, 1) -> (200, 100) is clipped to the picture.
  const Vector3 corner[3] = {{0.9, 0.9, 0}, {1, 0.9, 0}, {1, 1, 0}};
  // The vertices land at (180, 90), (200, 90) and (200, 100), so column 200 and row 100 lie just
  // outside and (199, 99) is the last pixel that can be coloured.
  rc.DrawTriangle(corner, 7);
  EXPECT_EQ(*rc.colorBuffer.GetDibPixelAddress(199, 99), 7);
  EXPECT_EQ(*rc.colorBuffer.GetDibPixelAddress(0, 0), 0);
}

TEST(FlatRaster, RowsSpansAndDepths) {
  Screen s(8, 6);
  const Vector3 flat[3] = {{1, 2, 0}, {6, 2, 0}, {3, 2, 0}};
  s.rc.DrawTriangle(flat, 5);
  EXPECT_EQ(s.Count(5), 0) << "three vertices on one row draw nothing";

  const Vector3 oneRow[3] = {{1, 1, 0}, {5, 1, 0}, {3, 2, 0}};
  s.rc.DrawTriangle(oneRow, 5);
  EXPECT_EQ(s.Picture(),
            "........\n"
            "........\n"
            "........\n"
            "...5....\n"
            ".55555..\n"
            "........\n")
      << "both the first and the last row are drawn";

  Screen sliver(6, 5);
  const Vector3 line[3] = {{2, 0, 0}, {2, 4, 0}, {2, 2, 0}};
  sliver.rc.DrawTriangle(line, 4);
  EXPECT_EQ(sliver.Count(4), 5) << "one pixel a row where the edges meet";
  EXPECT_EQ(sliver.At(2, 3), 4);

  Screen point(4, 4);
  const Vector3 tiny[3] = {{1, 1, 3}, {1, 1, 3}, {1, 2, 3}};
  point.rc.DrawTriangle(tiny, 2);
  EXPECT_EQ(point.Depth(1, 1), 3 * 65536 + 32768) << "16.16 depth of P with its half";
}

TEST(FlatRaster, ClippingKeepsTheInsidePixelsAndTheirDepths) {
  // The same triangle inside the picture and moved so that its left part lies beyond column
  // 0 and its lower part below row 0: the pixels still inside are the same.
  Screen whole(40, 30), cut(40, 30);
  const Vector3 inside[3] = {{10, 5, 0}, {35, 12, 200}, {18, 28, 100}};
  // Each vertex is moved by (-15, -8) with its depth kept, for example (10, 5) to (-5, -3), so
  // pixel (x, y) here matches (x + 15, y + 8) in the whole picture.
  const Vector3 moved[3] = {{-5, -3, 0}, {20, 4, 200}, {3, 20, 100}};
  whole.rc.DrawTriangle(inside, 6);
  cut.rc.DrawTriangle(moved, 6);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      int sx = x + 15, sy = y + 8;
      if (sx >= 40 || sy >= 30) continue;
      ASSERT_EQ(cut.At(x, y), whole.At(sx, sy)) << x << "," << y;
      if (cut.At(x, y) == 6) {
        // The tolerance is 104857, about 1.6 depth units, because clipping may shift the
        // interpolated depth slightly while the covered pixels must match exactly.
        EXPECT_NEAR(cut.Depth(x, y), whole.Depth(sx, sy), 40 * 65536 / 25);
      }
    }
  }
  // Coordinates and depths far beyond the 16.16 range are clipped first, not wrapped.
  Screen huge(20, 20);
  // The depth falls by 50 a row, from 0 at row 0 to -950 at row 19, which stays above kFar, so the
  // depth test passes on all 400 pixels.
  const Vector3 giant[3] = {{-1e6, -1e6, 5e7}, {1e6, -1e6, 5e7}, {0, 1e6, -5e7}};
  huge.rc.DrawTriangle(giant, 8);
  EXPECT_EQ(huge.Count(8), 400) << "the whole picture lies inside the giant triangle";
  const Vector3 away[3] = {{1e9, 0, 0}, {2e9, 0, 0}, {1e9, 5, 0}};
  huge.rc.ClearColorBuffer(0, 0, 0);
  huge.rc.DrawTriangle(away, 8);
  EXPECT_EQ(huge.Count(8), 0);
}

TEST(FlatRaster, DepthTestKeepsTheNearerTriangle) {
  Screen s(10, 10);
  const Vector3 nearer[3] = {{0, 0, 50}, {9, 0, 50}, {0, 9, 50}};
  const Vector3 behind[3] = {{0, 0, 10}, {9, 0, 10}, {9, 9, 10}};
  s.rc.DrawTriangle(nearer, 1);
  std::string once = s.Picture();
  s.rc.DrawTriangle(nearer, 1);
  EXPECT_EQ(s.Picture(), once) << "drawing twice changes nothing";
  s.rc.DrawTriangle(behind, 2);
  EXPECT_EQ(s.At(1, 1), 1) << "behind the earlier one";
  EXPECT_EQ(s.At(8, 7), 2);
  const Vector3 equal[3] = {{0, 0, 50}, {9, 0, 50}, {0, 9, 50}};
  s.rc.DrawTriangle(equal, 3);
  EXPECT_EQ(s.At(1, 1), 3) << "equal depth overwrites";
}

TEST(TexturedRaster, CullingTexelsAndPicks) {
  Dib texture;
  MakeTexture(&texture, 16, 16);
  const TexturePoint same[3] = {{5, 7}, {5, 7}, {5, 7}};
  Screen s(12, 12);
  const Vector3 ccw[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  const Vector3 cw[3] = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}};
  s.rc.DrawTexturedTriangle(cw, same, texture);
  EXPECT_EQ(s.Count(0), 144) << "clockwise on the screen: the back side";
  s.rc.DrawTexturedTriangle(ccw, same, texture);
  EXPECT_EQ(s.At(2, 2), 10 + 5 + 28) << "one texel fills the triangle";
  EXPECT_EQ(s.rc.GetPickValue(2, 2), -1) << "a textured triangle leaves the pick buffer";
  Screen flat(12, 12);
  flat.rc.DrawTriangle(cw, 9);
  EXPECT_EQ(flat.At(2, 2), 9) << "flat triangles are not culled";

  Screen p(12, 12);
  p.rc.DrawPickTriangle(ccw, same, texture);
  // A pick packs the texel into one integer, column in the upper 16 bits and row in the lower, so
  // (5, 7) is 327687; the cleared -1 marks a pixel without one.
  EXPECT_EQ(p.rc.GetPickValue(2, 2), 5 * 65536 + 7);
  EXPECT_EQ(p.rc.GetPickValue(11, 11), -1);

  // Texels follow the screen linearly: the texture laid 1:1 over the picture.
  Screen map(12, 12);
  const Vector3 square[3] = {{0, 0, 0}, {12, 0, 0}, {0, 12, 0}};
  const TexturePoint corners[3] = {{0, 0}, {12, 0}, {0, 12}};
  map.rc.DrawTexturedTriangle(square, corners, texture);
  EXPECT_EQ(map.At(3, 2), 10 + 3 + 8);
  EXPECT_EQ(map.At(0, 5), 10 + 0 + 20);
}

TEST(TexturedRaster, ClippedSpansSampleTheUnclippedTexels) {
  Dib texture;
  MakeTexture(&texture, 40, 4);
  Screen whole(40, 4), cut(40, 4);
  const Vector3 inside[3] = {{2, 0, 0}, {38, 0, 0}, {2, 3, 0}};
  const Vector3 moved[3] = {{-10, 0, 0}, {26, 0, 0}, {-10, 3, 0}};
  const TexturePoint texels[3] = {{0, 0}, {36, 0}, {0, 3}};
  whole.rc.DrawTexturedTriangle(inside, texels, texture);
  cut.rc.DrawTexturedTriangle(moved, texels, texture);
  // The cut triangle is the whole one moved 12 columns left. Its column 0 must start at texel 10,
  // as column 12 of the whole does, and not at texel 0, so both show 20; a difference of 1 allows
  // for rounding.
  for (int x = 0; x < 20; ++x) EXPECT_NEAR(cut.At(x, 0), whole.At(x + 12, 0), 1) << x;
}

TEST(PickRaster, TheNearerPickWinsAndModeTwoZeroStillPicks) {
  Dib texture;
  MakeTexture(&texture, 16, 16);
  const Vector3 nearer[3] = {{0, 0, 90}, {9, 0, 90}, {0, 9, 90}};
  const Vector3 behind[3] = {{0, 0, 20}, {9, 0, 20}, {0, 9, 20}};
  const TexturePoint a[3] = {{1, 1}, {1, 1}, {1, 1}};
  const TexturePoint b[3] = {{2, 3}, {2, 3}, {2, 3}};
  // Both orders must give the nearer triangle, pick 65537 and colour 15, since the depth test
  // decides and not the drawing order.
  for (bool nearFirst : {true, false}) {
    Screen s(10, 10);
    if (nearFirst) {
      s.rc.DrawPickTriangle(nearer, a, texture);
      s.rc.DrawPickTriangle(behind, b, texture);
    } else {
      s.rc.DrawPickTriangle(behind, b, texture);
      s.rc.DrawPickTriangle(nearer, a, texture);
    }
    EXPECT_EQ(s.rc.GetPickValue(2, 2), 65536 + 1) << nearFirst;
    EXPECT_EQ(s.At(2, 2), 10 + 1 + 4) << nearFirst;
  }
  Screen s(10, 10);
  s.rc.SetDepthTest(kTestAlways);  // (2, 0): no raster mode
  s.rc.DrawTexturedTriangle(nearer, a, texture);
  EXPECT_EQ(s.Count(0), 100) << "the textured rasteriser draws nothing";
  s.rc.DrawPickTriangle(nearer, a, texture);
  // In this mode the pick rasteriser still compares depths before writing colour and pick, but
  // stores the depth in either case, so the farther triangle leaves 20.5 in the depth buffer under
  // a pick from depth 90.
  s.rc.DrawPickTriangle(behind, b, texture);
  EXPECT_EQ(s.rc.GetPickValue(2, 2), 65536 + 1) << "behind: no colour or pick";
  EXPECT_EQ(s.Depth(2, 2), 20 * 65536 + 32768) << "but every depth is written";
}

}  // namespace
