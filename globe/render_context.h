// The globe's software render target: an 8-bit palette picture, a 16.16 depth buffer and a
// pick buffer, a stack of 32 transforms, and the two depth-test codes that choose the raster
// mode. Pictures are bottom-up (y = 0 is the bottom line) and a larger depth lies nearer the
// viewer. The depth and pick buffers hold the whole picture, or one band of its rows at a time:
// a picture drawn band by band, each band from its own cleared depths, is the same picture,
// since a pixel meets the same triangles in the same order; it only holds less memory. Only
// presenting the picture is Win32 (globe/ui).
#pragma once

#include <cstdint>
#include <vector>

#include "globe/vector_math.h"
#include "shell/common/dib.h"

// When a pixel's colour or depth is written: "new" is the depth being drawn, "stored" the
// depth buffer's value before the pixel is drawn.
enum DepthTest : std::int32_t {
  kTestAlways = 0,
  kTestGreater = 1,
  kTestGreaterEqual = 2,
  kTestEqual = 3,
  kTestLessEqual = 4,
  kTestLess = 5,
  kTestNotEqual = 6,
  kTestNever = 7
};
constexpr std::int32_t kNoRasterMode = -1;
constexpr int kMatrixStackDepth = 32;

// Screen coordinates of a vertex: pixel column, pixel row from the bottom, screen depth.
struct ScreenVertex {
  std::int32_t x, y, z;
};
// A texture pixel: column, and row counted from the texture's bottom line.
struct TexturePoint {
  std::int32_t column, row;
};
struct RenderRect {
  std::int32_t left, top, right, bottom;
};
inline std::int32_t GetRectWidth(const RenderRect& r) {
  return r.right >= r.left ? r.right - r.left : r.left - r.right;
}
inline std::int32_t GetRectHeight(const RenderRect& r) {
  return r.bottom >= r.top ? r.bottom - r.top : r.top - r.bottom;
}

class RenderContext {
 public:
  RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // New buffers of width x height (not cleared) and the base matrix scale(width, height,
  // 1000), which maps model 0..1 across the picture. The depth and pick buffers hold bandRows
  // rows (0 or more than the height: all of them), the band from row 0 set. A size that cannot
  // be made leaves the context without buffers.
  void ResizeRenderContext(int width, int height, int bandRows = 0);
  // Drawing reaches rows top to top + BandRows() - 1 (cut at the picture's top) from now on,
  // with the depths and picks that the buffers hold (not cleared); the rows outside have no
  // depths or picks (null rows).
  void SetBand(int top);
  int BandRows() const { return bandRows_; }
  int BandTop() const { return bandTop_; }
  int BandBottom() const { return bandBottom_; }  // one past the band's last row
  void SetRenderPalette(const Dib& picture);
  void ClearColorBuffer(int index, int green, int blue);
  void ClearDepthBuffer(std::int32_t value);
  void ClearPickBuffer(std::int32_t value);
  int GetRenderWidth() const { return colorBuffer.GetDibWidth(); }
  int GetRenderHeight() const { return colorBuffer.GetDibHeight(); }
  // No checks: the caller keeps (x, y) inside the picture and the band.
  std::int32_t GetPickValue(int x, int y) const { return pickRows[static_cast<std::size_t>(y)][x]; }
  void PutPixel(int x, int y, int index) {
    *colorBuffer.GetDibPixelAddress(x, y) = static_cast<std::uint8_t>(index);
  }

  // Matrix stack: 0 done, 1 refused.
  void LoadMatrix(const Matrix4& m);
  // The new top is m x the old top, so the last matrix pushed acts on a vertex first.
  int PushMatrix(const Matrix4& m);
  int PopMatrix();
  Matrix4 GetCurrentMatrix() const { return matrices[top]; }

  void SetColorTest(std::int32_t code);
  void SetDepthTest(std::int32_t code);
  void SelectRasterMode();

  // Transforms the three vertices by the current matrix and fills the triangle: flat in the
  // low byte of index, without culling; textured and pick triangles are drawn only when their
  // screen vertices run counter-clockwise (or the triangle has no area).
  void DrawTriangle(const Vector3* vertices, int index);
  void DrawTexturedTriangle(const Vector3* vertices, const TexturePoint* texels,
                            const Dib& texture);
  void DrawPickTriangle(const Vector3* vertices, const TexturePoint* texels, const Dib& texture);
  // What DrawPickTriangle does to the depths and picks, leaving the colours as they are.
  void DrawPickOnlyTriangle(const Vector3* vertices, const TexturePoint* texels,
                            const Dib& texture);

  std::vector<std::int32_t> depthBuffer;  // the band's rows
  std::vector<std::int32_t*> depthRows;   // every row of the picture: null outside the band
  std::vector<std::int32_t> pickBuffer;   // the band's rows
  std::vector<std::int32_t*> pickRows;    // every row of the picture: null outside the band
  std::int32_t colorTest = kTestGreaterEqual;
  std::int32_t depthTest = kTestGreaterEqual;
  std::int32_t rasterMode = kNoRasterMode;
  Matrix4 matrices[kMatrixStackDepth];
  std::int32_t top = 0;
  void* drawHandle = nullptr;  // the platform's draw handle (none in this system)
  void* hdc = nullptr;         // the device the picture is presented on
  RenderRect targetRect = {};
  Dib colorBuffer;

 private:
  enum class Fill { kTextured, kPick, kPickOnly };
  void DrawMappedTriangle(const Vector3* vertices, const TexturePoint* texels, const Dib& texture,
                          Fill fill);

  int bandRows_ = 0;
  int bandTop_ = 0;
  int bandBottom_ = 0;
};
