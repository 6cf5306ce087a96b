/*
 * Builds vectors and transform matrices by value and combines them, keeping no state between
 * calls. NormalizeVector3, ScaleVector3 and TransformVector3 change the vector they are given; the
 * other functions return new values. MakeLookAt ties the parts together: it carries two points
 * through each step's matrix to find the next angle, then multiplies the steps in the order they
 * were applied.
 */
#include "globe/vector_math.h"

#include <cmath>

const double kPi = 4.0 * std::atan(1.0);

namespace {
const Matrix4 kIdentity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

Vector3 SetVector3(double x, double y, double z) {
  return {x, y, z};
}

double Vector3Length(const Vector3& v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

int NormalizeVector3(Vector3* v, double* length) {
  double l = Vector3Length(*v);
  // The not-a-number test is separate because such a length does not compare equal to zero. For
  // (3, 4, 0) the length is 5 and the vector becomes (0.6, 0.8, 0).
  if (l == 0.0 || std::isnan(l)) return 1;
  if (length) *length = l;
  double reciprocal = 1.0 / l;
  v->x *= reciprocal;
  v->y *= reciprocal;
  v->z *= reciprocal;
  return 0;
}

Vector3 CrossProduct(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double DotProduct(const Vector3& a, const Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 AddVector3(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vector3 SubtractVector3(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3& ScaleVector3(Vector3* v, double s) {
  v->x *= s;
  v->y *= s;
  v->z *= s;
  return *v;
}

Vector3 ScaledVector3(double s, const Vector3& v) {
  return {s * v.x, s * v.y, s * v.z};
}
Vector3 ScaledVector3(const Vector3& v, double s) {
  return ScaledVector3(s, v);
}

Matrix4 MakeIdentity() {
  return kIdentity;
}

Matrix4 MakeTranslation(double tx, double ty, double tz) {
  Matrix4 m = kIdentity;
  m.at(3, 0) = tx;
  m.at(3, 1) = ty;
  m.at(3, 2) = tz;
  return m;
}

Matrix4 MakeScale(double sx, double sy, double sz) {
  Matrix4 m = kIdentity;
  m.at(0, 0) = sx;
  m.at(1, 1) = sy;
  m.at(2, 2) = sz;
  return m;
}

Matrix4 MakeRotationX(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return {{1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1}};
}

Matrix4 MakeRotationY(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return {{c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1}};
}

Matrix4 MakeRotationZ(double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return {{c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
}

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b) {
  Matrix4 product;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.at(r, k) * b.at(k, c);
      product.at(r, c) = sum;
    }
  }
  return product;
}

Vector3 TransformPoint(const Matrix4& m, const Vector3& p) {
  return {p.x * m.at(0, 0) + p.y * m.at(1, 0) + p.z * m.at(2, 0) + m.at(3, 0),
          p.x * m.at(0, 1) + p.y * m.at(1, 1) + p.z * m.at(2, 1) + m.at(3, 1),
          p.x * m.at(0, 2) + p.y * m.at(1, 2) + p.z * m.at(2, 2) + m.at(3, 2)};
}

Vector3& TransformVector3(Vector3* v, const Matrix4& m) {
  *v = TransformPoint(m, *v);
  return *v;
}

// Points on an axis get fixed answers; elsewhere a negative atan2 result gains a full turn, so y =
// -1, x = -1 gives 5 pi / 4 instead of -3 pi / 4.
double AngleOfPoint(double y, double x) {
  if (x == 0) {
    if (y == 0) return 0;
    return y > 0 ? kPi / 2 : 3 * kPi / 2;
  }
  if (y == 0) return x > 0 ? 0 : kPi;
  double angle = std::atan2(y, x);
  return angle < 0 ? angle + 2 * kPi : angle;
}

Matrix4 MakeLookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  // The up argument is a point and is translated along with the target, so a plain direction must
  // have the eye added to it first.
  Vector3 q = target, r = up;
  Matrix4 t = MakeTranslation(-eye.x, -eye.y, -eye.z);
  TransformVector3(&q, t);
  TransformVector3(&r, t);
  // Turns q into the plane y = 0, so that the next turn, about y, can bring it onto the z axis.
  Matrix4 z1 = MakeRotationZ(-AngleOfPoint(q.y, q.x));
  TransformVector3(&q, z1);
  TransformVector3(&r, z1);
  Matrix4 y = MakeRotationY(-AngleOfPoint(q.x, q.z));
  TransformVector3(&q, y);
  TransformVector3(&r, y);
  // The target now lies on the z axis, so this turn leaves it in place and only brings r to the
  // angle pi / 2.
  Matrix4 z2 = MakeRotationZ(-(AngleOfPoint(r.y, r.x) - kPi / 2));
  return MultiplyMatrix(MultiplyMatrix(MultiplyMatrix(t, z1), y), z2);
}
