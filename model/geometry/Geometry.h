#pragma once
// The geometry library shared by figures, the draw engine, the document and the exporters:
// angles, distances, point and line operations, segment hit tests, regions and bounds.
// Free functions over value types; coordinates are millimetres unless a routine says device
// pixels. Angles are radians increasing from +X towards +Y unless a routine says tenths of a
// degree. Degenerate inputs (coincident points, axis-parallel lines) take documented branches;
// nothing here throws or keeps state.

#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TRect.h"
#include "platform/canvas/TRegion.h"

#include <QPoint>
#include <QString>
#include <QTransform>

#include <span>

namespace kredix {

// Two points closer than this on both axes are the same point (millimetres).
constexpr double kSamePointTolerance = 0.02;
// Margin around a segment, in device pixels, within which it is hit (beyond the pen width).
constexpr double kSegmentHitMargin = 2.0;
// A sweep this close to a half turn puts the arc's centre on the chord's midpoint (radians).
constexpr double kHalfTurnTolerance = 0.001;
// Tolerance of the sense test of VertexControlPoints (radians).
constexpr double kVertexSenseTolerance = 0.0001;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

TDoublePoint MidPoint(TDoublePoint a, TDoublePoint b);
TDoublePoint OffsetPoint(TDoublePoint p, double dx, double dy);
TDoublePoint OffsetPointX(TDoublePoint p, double dx);
TDoublePoint OffsetPointY(TDoublePoint p, double dy);

// Rounded to whole units, halves to even.
QPoint RoundPoint(TDoublePoint p);
QPoint RoundXY(double x, double y);
TRect DoubleToRect(double left, double top, double right, double bottom);

double PointDistance(TDoublePoint a, TDoublePoint b);
bool SamePointApprox(TDoublePoint a, TDoublePoint b);
// Edges included; r must be normalised.
bool PointInDoubleRect(TDoublePoint p, const TDoubleRect& r);

// Direction from a to b in [0, 2*pi); 0 when a = b; exact on the axes.
double AngleBetween(TDoublePoint a, TDoublePoint b);
double AngleOfIntPoints(QPoint a, QPoint b);
// The same angle in rounded tenths of a degree. quadrant receives 1..4 only when the direction
// lies strictly inside a quadrant; on an axis or for a = b it is left unchanged.
int AngleTenthsOfIntPoints(QPoint a, QPoint b, int& quadrant);

// a moved the distance d towards b; a when a = b.
TDoublePoint PointAlong(TDoublePoint a, TDoublePoint b, double d);
// The point d beyond b on the ray from a through b; a when a = b.
TDoublePoint PointBeyond(TDoublePoint a, TDoublePoint b, double d);

TDoublePoint RotatePoint(TDoublePoint centre, TDoublePoint p, double angle);
// p turned about centre clockwise by tenths of a degree (its polar angle minus tenths/10 degrees).
QPoint RotateIntPoint(int tenths, QPoint centre, QPoint p);
// A factor of exactly 1 leaves that coordinate of p untouched.
TDoublePoint ScalePoint(TDoublePoint centre, TDoublePoint p, double sx, double sy);
// Reflection of p about the line through a and b (a = b counts as a vertical line).
TDoublePoint MirrorPoint(TDoublePoint p, TDoublePoint a, TDoublePoint b);

// A line y = Slope * x + Intercept, or the vertical line x = X.
struct TLineEquation {
    bool Vertical = false;
    double Slope = 0.0;
    double Intercept = 0.0;
    double X = 0.0;
};

// False when a = b.
bool LineEquation(TDoublePoint a, TDoublePoint b, TLineEquation& line);
// False when a = b; otherwise the perpendicular bisector of ab.
bool PerpendicularBisector(TDoublePoint a, TDoublePoint b, TLineEquation& line);

// Moves (x, y) onto the line ab by changing one coordinate (the nearer candidate; a tie moves y).
void SnapToLineAxis(TDoublePoint a, TDoublePoint b, double& x, double& y);
// The same onto the perpendicular bisector of ab, the moved coordinate rounded to a whole unit
// (a vertical bisector sets x to the midpoint's x unrounded).
void SnapToBisectorAxis(TDoublePoint a, TDoublePoint b, double& x, double& y);
// Slides (x, y) parallel to ab onto the perpendicular bisector of ab.
void CentreOnBisector(TDoublePoint a, TDoublePoint b, double& x, double& y);

// Centre of the circular arc from a to b with central angle sweep.
TDoublePoint ArcCentreFromChord(TDoublePoint a, TDoublePoint b, double sweep);

// The two control points at the polyline vertex v between prev and next; doubled doubles the
// turn of the control points.
void VertexControlPoints(TDoublePoint prev, TDoublePoint v, TDoublePoint next, TDoublePoint& ctrlPrev,
                         TDoublePoint& ctrlNext, bool doubled);

// Device-pixel hit test of the segment ab by q, within the pen width plus kSegmentHitMargin.
bool PointNearSegment(TDoublePoint a, TDoublePoint b, TDoublePoint q, double penWidth);
// The normalised rectangle of a and b grown by kSegmentHitMargin on every side.
TDoubleRect GrownSegmentRect(TDoublePoint a, TDoublePoint b);

// Device-pixel region (winding fill) of a band kSegmentHitMargin wide on both sides of ab.
TRegion SegmentRegion(TDoublePoint a, TDoublePoint b);
// Device-pixel region (winding fill) of the box at p of the given size, turned about p by angle.
TRegion BoxRegion(TDoublePoint p, double width, double height, double angle);

// Bounding box of the ellipse at (cx, cy) with radii rx, ry turned by angle: exact for an angle of
// exactly 0, otherwise the box of steps + 1 outline points (at least one step is taken).
TDoubleRect EllipseBounds(int steps, double cx, double cy, double rx, double ry, double angle);

// The point of the ellipse about the origin with the semi-axes a along X and b along Y (both
// positive) nearest to p, found by a few steps along the outline, each towards where the circle
// of curvature at the current point meets the line to p.
TDoublePoint NearestEllipsePoint(double a, double b, TDoublePoint p);

// World transform turning by angle about the origin: m11 = cos, m12 = sin, m21 = -sin, m22 = cos.
QTransform RotationTransform(double angle);

// One step of a pattern walk along the straight piece ab: for a sloped piece p becomes the point
// travelled + step from a and travelled grows by step; for an axis-parallel piece p becomes
// current moved by step towards b and travelled stays. a = b leaves p untouched. Returns step.
double StepAlongSegment(TDoublePoint a, TDoublePoint b, double& travelled, TDoublePoint& p, TDoublePoint current,
                        double step);

// Splits text at commas into fields (empty ones included, except a trailing empty one). Stores
// as many as fields has room for and returns the number of fields found, so that a caller
// expecting exactly n fields rejects a text that holds more.
int SplitCommaList(const QString& text, std::span<QString> fields);

} // namespace kredix
