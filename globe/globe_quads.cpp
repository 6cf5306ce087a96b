/*
 * Cuts four-cornered pieces along the diagonal A-C into two triangles and passes them to the
 * render context, which does the filling.
 */
#include "globe/globe_quads.h"

void FlatGlobeQuad::Draw(RenderContext& rc) {
  Vector3 first[3] = {A, B, C};
  Vector3 second[3] = {A, C, D};
  rc.DrawTriangle(first, colorIndex);
  rc.DrawTriangle(second, colorIndex);
}

void DrawTexturedQuad(const TexturedGlobeQuad& quad, RenderContext& rc, QuadFill fill) {
  Vector3 first[3] = {quad.A, quad.B, quad.C};
  // The texels follow their corners through the split: the second triangle takes 0, 2 and 3
  // because it is A, C, D. A changed split must change both lists, or the map is torn along the
  // diagonal.
  TexturePoint firstTexels[3] = {quad.texels[0], quad.texels[1], quad.texels[2]};
  Vector3 second[3] = {quad.A, quad.C, quad.D};
  TexturePoint secondTexels[3] = {quad.texels[0], quad.texels[2], quad.texels[3]};
  switch (fill) {
    case QuadFill::kPicture:
      rc.DrawTexturedTriangle(first, firstTexels, *quad.texture);
      rc.DrawTexturedTriangle(second, secondTexels, *quad.texture);
      break;
    case QuadFill::kPictureAndPick:
      rc.DrawPickTriangle(first, firstTexels, *quad.texture);
      rc.DrawPickTriangle(second, secondTexels, *quad.texture);
      break;
    case QuadFill::kPickOnly:
      rc.DrawPickOnlyTriangle(first, firstTexels, *quad.texture);
      rc.DrawPickOnlyTriangle(second, secondTexels, *quad.texture);
      break;
  }
}
