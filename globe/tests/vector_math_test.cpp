/*
 * Checks the vector and matrix functions against results worked out by hand. Points are treated as
 * rows, so in a product the left matrix acts first, and the other matrix checks build on that
 * order. ExpectNear compares computed points within a small margin, because sines, cosines and
 * square roots are not exact.
 */
#include "globe/vector_math.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(const Vector3& got, const Vector3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.z, want.z, 1e-9);
}

// A zero vector gives 1 and leaves the length untouched, which is why -7 survives; otherwise the
// result is 0 and the length before scaling is stored.
TEST(VectorMath, NormaliseRefusesZeroAndReportsTheLength) {
  Vector3 zero = {0, 0, 0};
  double length = -7;
  EXPECT_EQ(NormalizeVector3(&zero, &length), 1);
  EXPECT_EQ(length, -7);
  Vector3 v = {3, 0, 4};
  EXPECT_EQ(NormalizeVector3(&v, &length), 0);
  EXPECT_EQ(length, 5);
  ExpectNear(v, {0.6, 0, 0.8});
  Vector3 w = {0, 2, 0};
  EXPECT_EQ(NormalizeVector3(&w), 0);
  ExpectNear(w, {0, 1, 0});
  ExpectNear(CrossProduct({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
  EXPECT_EQ(DotProduct({1, 2, 3}, {4, 5, 6}), 32);
}

TEST(VectorMath, ProductsApplyTheLeftMatrixFirst) {
  Matrix4 scale = MakeScale(2, 2, 2), shift = MakeTranslation(1, 0, 0);
  // Scaling first takes (1, 1, 1) to (2, 2, 2) and then (3, 2, 2); shifting first gives (2, 1, 1)
  // and then (4, 2, 2).
  ExpectNear(TransformPoint(MultiplyMatrix(scale, shift), {1, 1, 1}), {3, 2, 2});
  ExpectNear(TransformPoint(MultiplyMatrix(shift, scale), {1, 1, 1}), {4, 2, 2});
  Matrix4 a = scale;
  a = MultiplyMatrix(a, shift);  // the result stored over an operand
  ExpectNear(TransformPoint(a, {1, 1, 1}), {3, 2, 2});
  Matrix4 odd = shift;
  odd.at(0, 3) = 5;
  odd.at(3, 3) = 9;
  SCOPED_TRACE("the fourth column is ignored");
  ExpectNear(TransformPoint(odd, {1, 1, 1}), {2, 1, 1});
  // Counter-clockwise rotations about each axis.
  ExpectNear(TransformPoint(MakeRotationZ(kPi / 2), {1, 0, 0}), {0, 1, 0});
  ExpectNear(TransformPoint(MakeRotationX(kPi / 2), {0, 1, 0}), {0, 0, 1});
  ExpectNear(TransformPoint(MakeRotationY(kPi / 2), {0, 0, 1}), {1, 0, 0});
}

TEST(VectorMath, AnglesAndTheLookAt) {
  struct Case {
    double y, x, angle;
  };
  // Angles run from 0 up to 2 pi, so straight down is 3 pi / 2 and not -pi / 2; the origin gives
  // 0.
  const Case cases[] = {{0, 0, 0}, {1, 0, kPi / 2},       {-1, 0, 3 * kPi / 2}, {0, -1, kPi},
                        {0, 2, 0}, {-1, -1, 5 * kPi / 4}, {1, 1, kPi / 4}};
  for (const Case& c : cases) EXPECT_NEAR(AngleOfPoint(c.y, c.x), c.angle, 1e-12) << c.y << c.x;

  Matrix4 identity = MakeLookAt({0, 0, 0}, {0, 0, 5}, {0, 1, 0});
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(identity.m[i], MakeIdentity().m[i], 1e-12) << i;
  // The third argument is a point above the eye, not a direction: (1, 9, 3) lies 7 above (1, 2,
  // 3).
  Matrix4 view = MakeLookAt({1, 2, 3}, {4, -2, 7}, {1, 9, 3});
  ExpectNear(TransformPoint(view, {1, 2, 3}), {0, 0, 0});
  Vector3 target = TransformPoint(view, {4, -2, 7});
  EXPECT_NEAR(target.x, 0, 1e-9);
  EXPECT_NEAR(target.y, 0, 1e-9);
  EXPECT_GT(target.z, 0);
  Vector3 up = TransformPoint(view, {1, 9, 3});
  EXPECT_NEAR(up.x, 0, 1e-9);
  EXPECT_GT(up.y, 0);
}

}  // namespace
