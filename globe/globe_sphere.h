// One picture of the globe: the world map shaded for day and night, wrapped on a grid of
// 30 x 30 textured quads, with the measuring arc and the city marks, drawn band by band as the
// render context holds its depths (render_context.h). The grid and the shading cache live in a
// GlobeSphere from its first drawing until it is released.
#pragma once

#include <memory>
#include <vector>

#include "globe/globe_quads.h"
#include "globe/render_context.h"
#include "shell/common/dib.h"

constexpr int kGlobeGridSize = 30;
constexpr int kGlobeBackground = 129;  // palette index around the globe and of the arc
constexpr std::int32_t kFarDepth = static_cast<std::int32_t>(0xF0000000u);
constexpr double kShadeThreshold = 3.14159265358979323846 / 720;  // a quarter of a degree
// The rows of depths and picks that the globe view holds at a time: it draws band by band.
constexpr int kGlobeBandRows = 64;

// Where the picture goes: the platform shows the render target and draws the city marks.
class SphereCanvas {
 public:
  virtual ~SphereCanvas() = default;
  virtual void PresentPicture(RenderContext& rc) = 0;
  // A circle through the box (x - 3, y - 3, x + 3, y + 3) in device coordinates.
  virtual void DrawCityMark(int x, int y) = 0;
};

struct SphereView {
  double f1 = 0, f2 = 0, f3 = 0;  // turn about the pole, tilt, turn in the picture plane
  bool cityDisplay = false;
  double hourAngle = 0, declination = 0;  // of the sun, radians
  bool pick = false;
  int measuring = 0;               // 3 when both points of a measurement are chosen
  TexturePoint first{}, second{};  // the measured points as map texels
  // The flight view's camera; all null in the normal view.
  const Vector3* eye = nullptr;
  const Vector3* target = nullptr;
  const Vector3* up = nullptr;
};

class GlobeSphere {
 public:
  // Sets bit 7 (night colours) of the map pixels the sun does not light and clears it on the
  // others; the shading is redone only when the sun moved more than a quarter of a degree.
  // True when the map was shaded.
  bool ShadeMap(Dib& map, double hourAngle, double declination);
  void DrawSphere(RenderContext& rc, SphereCanvas* canvas, Dib& map, const SphereView& view);
  // Makes the context's band hold the picks of the picture's row as the last drawing left them
  // (the band drawn again into its depths and picks where it does not hold the row; the picture
  // stays as it is). False, and nothing drawn, when the last drawing asked for no picks, the
  // context changed size since, or the row lies outside the picture.
  bool PickRow(RenderContext& rc, int row);
  void ForgetPicks() { picked_ = false; }
  void ReleaseGrid() { grid_.clear(); }
  bool HasGrid() const { return !grid_.empty(); }

 private:
  void BuildGrid(const Dib& map);
  void DrawArc(RenderContext& rc, const Dib& map, TexturePoint first, TexturePoint second);

  std::vector<TexturedGlobeQuad> grid_;
  // The last drawing's picks: whether it asked for them, its transform and picture size.
  bool picked_ = false;
  Matrix4 pickMatrix_{};
  int pickWidth_ = 0, pickHeight_ = 0;
  double shadedHour_ = -1.0, shadedDeclination_ = -1.0;
  std::vector<double> columnCos_, columnSin_;
};
