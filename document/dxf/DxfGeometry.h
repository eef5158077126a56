#pragma once
// Three-dimensional points and 4 x 4 matrices of the DXF import. A point is a row vector: (x, y, z, 1)
// is multiplied by the matrix from the left, so row 3 holds the translation and A x B applies A first.
// Everything here is a plain value; matrices are returned by value, never through shared storage.

#include <optional>

namespace kredix {

struct Point3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const Point3D&, const Point3D&) = default;
};

struct Matrix4 {
    double m[4][4];
};

inline constexpr Point3D Origin3D{0.0, 0.0, 0.0};
inline constexpr Point3D AxisY3D{0.0, 1.0, 0.0};
inline constexpr Point3D AxisZ3D{0.0, 0.0, 1.0};
inline constexpr Matrix4 IdentityMatrix4{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

constexpr Point3D MakePoint3D(double x, double y, double z)
{
    return {x, y, z};
}

// True when all three coordinates are exactly equal.
constexpr bool SamePoint3D(const Point3D& a, const Point3D& b)
{
    return a == b;
}

constexpr Point3D SubPoint3D(const Point3D& a, const Point3D& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Point3D AddPoint3D(const Point3D& a, const Point3D& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Point3D CrossProduct3D(const Point3D& a, const Point3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length3D(const Point3D& a);
// a divided by its length; a must not be of zero length.
Point3D NormalizePoint3D(const Point3D& a);
// The normal of an object coordinate system as read: normalised, and (0, 0, 1) when it has no
// direction (zero length) or is not finite.
Point3D NormalizeExtrusion(const Point3D& a);

// Per coordinate: Max takes p's value when p's is greater; Min when p's is smaller.
void GrowMax3D(Point3D& max, const Point3D& p);
void GrowMin3D(Point3D& min, const Point3D& p);

// Identity with row 0 = (cos, -sin) and row 1 = (sin, cos).
Matrix4 RotationMatrixZ(double sinValue, double cosValue);
Matrix4 ScaleMatrix(const Point3D& v);
Matrix4 TranslationMatrix(const Point3D& v);
// Identity with rows 0, 1, 2 = ax, ay, az: maps object coordinates to world coordinates.
Matrix4 AxesMatrix(const Point3D& ax, const Point3D& ay, const Point3D& az);
// A x B: element (i, j) = sum over k of A(i, k) B(k, j).
Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b);
// A x B when A is given, else B.
Matrix4 CombineMatrices(const std::optional<Matrix4>& a, const Matrix4& b);

// (x, y, z, 1) x M.
Point3D TransformPoint3D(const Matrix4& m, const Point3D& p);
// (x, y, z, 0) x M: a direction or a length vector, without the translation.
Point3D TransformVector3D(const Matrix4& m, const Point3D& v);

// The X and Y axes of the object coordinate system with normal n (the arbitrary axis rule): X is
// the world Y axis crossed with n when n is within 1/64 of the world Z axis in x and y, else the
// world Z axis crossed with n; Y is n crossed with X.
void ArbitraryAxes(const Point3D& n, Point3D& ax, Point3D& ay);
// The matrix from object to world coordinates for normal n; none when n is exactly (0, 0, 1).
std::optional<Matrix4> OcsMatrix(const Point3D& n);

} // namespace kredix
