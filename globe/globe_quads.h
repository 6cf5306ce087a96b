// The four-cornered pieces the globe is drawn from: a flat quad in one palette colour (the
// measuring arc) and a textured quad of the sphere's grid, drawn by DrawTexturedQuad.
#pragma once

#include <cstdint>

#include "globe/render_context.h"
#include "globe/vector_math.h"

class GlobeQuad {
 public:
  GlobeQuad() = default;
  GlobeQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d)
      : A(a), B(b), C(c), D(d) {}
  virtual ~GlobeQuad() = default;
  virtual void Draw(RenderContext&) {}

  Vector3 A{}, B{}, C{}, D{};
};

class FlatGlobeQuad : public GlobeQuad {
 public:
  FlatGlobeQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                std::uint8_t index)
      : GlobeQuad(a, b, c, d), colorIndex(index) {}
  // The triangles (A, B, C) and (A, C, D) in the quad's colour.
  void Draw(RenderContext& rc) override;

  std::uint8_t colorIndex;
};

class TexturedGlobeQuad : public GlobeQuad {
 public:
  TexturedGlobeQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                    const TexturePoint (&corners)[4], const Dib& map)
      : GlobeQuad(a, b, c, d),
        texels{corners[0], corners[1], corners[2], corners[3]},
        texture(&map) {}
  // Drawn by DrawTexturedQuad, not through here.
  void Draw(RenderContext&) override {}

  TexturePoint texels[4];  // of A, B, C, D
  const Dib* texture;
};

// What a textured quad is drawn into: the picture, the picture and the pick buffer, or the
// pick buffer alone (the depths and picks the second would leave, the picture untouched).
enum class QuadFill { kPicture, kPictureAndPick, kPickOnly };

// The triangles (A, B, C) and (A, C, D) with their texels.
void DrawTexturedQuad(const TexturedGlobeQuad& quad, RenderContext& rc, QuadFill fill);
