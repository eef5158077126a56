#include "document/dxf/DxfGeometry.h"

#include <cmath>

namespace kredix {

namespace {

constexpr double kArbitraryAxisLimit = 1.0 / 64.0;

} // namespace

double Length3D(const Point3D& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

Point3D NormalizePoint3D(const Point3D& a)
{
    const double length = Length3D(a);
    return {a.x / length, a.y / length, a.z / length};
}

Point3D NormalizeExtrusion(const Point3D& a)
{
    const double length = Length3D(a);
    if (!(length > 0.0) || !std::isfinite(length))
        return AxisZ3D;
    return {a.x / length, a.y / length, a.z / length};
}

void GrowMax3D(Point3D& max, const Point3D& p)
{
    if (p.x > max.x)
        max.x = p.x;
    if (p.y > max.y)
        max.y = p.y;
    if (p.z > max.z)
        max.z = p.z;
}

void GrowMin3D(Point3D& min, const Point3D& p)
{
    if (p.x < min.x)
        min.x = p.x;
    if (p.y < min.y)
        min.y = p.y;
    if (p.z < min.z)
        min.z = p.z;
}

Matrix4 RotationMatrixZ(double sinValue, double cosValue)
{
    Matrix4 m = IdentityMatrix4;
    m.m[0][0] = cosValue;
    m.m[0][1] = -sinValue;
    m.m[1][0] = sinValue;
    m.m[1][1] = cosValue;
    return m;
}

Matrix4 ScaleMatrix(const Point3D& v)
{
    Matrix4 m = IdentityMatrix4;
    m.m[0][0] = v.x;
    m.m[1][1] = v.y;
    m.m[2][2] = v.z;
    return m;
}

Matrix4 TranslationMatrix(const Point3D& v)
{
    Matrix4 m = IdentityMatrix4;
    m.m[3][0] = v.x;
    m.m[3][1] = v.y;
    m.m[3][2] = v.z;
    return m;
}

Matrix4 AxesMatrix(const Point3D& ax, const Point3D& ay, const Point3D& az)
{
    Matrix4 m = IdentityMatrix4;
    const Point3D* rows[3] = {&ax, &ay, &az};
    for (int i = 0; i < 3; ++i) {
        m.m[i][0] = rows[i]->x;
        m.m[i][1] = rows[i]->y;
        m.m[i][2] = rows[i]->z;
    }
    return m;
}

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b)
{
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    return r;
}

Matrix4 CombineMatrices(const std::optional<Matrix4>& a, const Matrix4& b)
{
    return a ? MultiplyMatrix(*a, b) : b;
}

Point3D TransformPoint3D(const Matrix4& m, const Point3D& p)
{
    const Point3D v = TransformVector3D(m, p);
    return {v.x + m.m[3][0], v.y + m.m[3][1], v.z + m.m[3][2]};
}

Point3D TransformVector3D(const Matrix4& m, const Point3D& v)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0], v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

void ArbitraryAxes(const Point3D& n, Point3D& ax, Point3D& ay)
{
    if (std::fabs(n.x) < kArbitraryAxisLimit && std::fabs(n.y) < kArbitraryAxisLimit)
        ax = NormalizePoint3D(CrossProduct3D(AxisY3D, n));
    else
        ax = NormalizePoint3D(CrossProduct3D(AxisZ3D, n));
    ay = NormalizePoint3D(CrossProduct3D(n, ax));
}

std::optional<Matrix4> OcsMatrix(const Point3D& n)
{
    if (n == AxisZ3D)
        return std::nullopt;
    Point3D ax;
    Point3D ay;
    ArbitraryAxes(n, ax, ay);
    return AxesMatrix(ax, ay, n);
}

} // namespace kredix
