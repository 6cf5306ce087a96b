// Three-dimensional double vectors and 4 x 4 matrices of the globe. Points are row vectors:
// a point p becomes p x M, so a translation lives in row 3, and in A x B the transform A acts
// on a point first.
#pragma once

struct Vector3 {
  double x, y, z;
};

// Row-major: element (r, c) at index 4r + c.
struct Matrix4 {
  double m[16];
  double& at(int row, int column) { return m[4 * row + column]; }
  double at(int row, int column) const { return m[4 * row + column]; }
};

extern const double kPi;  // 4 x arctangent(1)

Vector3 SetVector3(double x, double y, double z);
double Vector3Length(const Vector3& v);
// 0 done, 1 refused (a zero or not-a-number length: the vector and the out value untouched).
int NormalizeVector3(Vector3* v, double* length = nullptr);
Vector3 CrossProduct(const Vector3& a, const Vector3& b);
double DotProduct(const Vector3& a, const Vector3& b);
Vector3 AddVector3(const Vector3& a, const Vector3& b);
Vector3 SubtractVector3(const Vector3& a, const Vector3& b);
Vector3& ScaleVector3(Vector3* v, double s);
Vector3 ScaledVector3(double s, const Vector3& v);
Vector3 ScaledVector3(const Vector3& v, double s);

Matrix4 MakeIdentity();
Matrix4 MakeTranslation(double tx, double ty, double tz);
Matrix4 MakeScale(double sx, double sy, double sz);
// Counter-clockwise about the positive axis, seen from that axis.
Matrix4 MakeRotationX(double angle);
Matrix4 MakeRotationY(double angle);
Matrix4 MakeRotationZ(double angle);
// Moves the eye to the origin, the target onto the positive z axis and the up point into the
// half-plane x = 0, y > 0.
Matrix4 MakeLookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
// A x B; the result may be stored over either operand.
Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b);
// p x M as an affine transform: the fourth column is ignored and nothing is divided.
Vector3 TransformPoint(const Matrix4& m, const Vector3& p);
Vector3& TransformVector3(Vector3* v, const Matrix4& m);
// The angle of the point (x, y) in [0, 2 pi).
double AngleOfPoint(double y, double x);
