#pragma once
// Cubic Bezier pieces, PolyBezier paths, circles and arcs: sampling, hit tests, bounds and
// flattening at a step length. Hit tests and flattening sample every cubic at a fixed
// kBezierSamples + 1 points (t = 0, 1/kBezierSamples, ..., 1); nothing adapts to curvature.
// Bounds come from the curve's turning points, so they cost no sampling. Arcs go through their Bezier
// outline. A PolyBezier array holds 3n + 1 points; piece k uses points 3k..3k+3. Pieces are only
// taken where all four points exist, so a malformed count never reads past the array.

#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TArcKind.h"

namespace kredix {

// Sample intervals per cubic piece for hit tests and flattening.
constexpr int kBezierSamples = 500;
// A sample this close to a point on both axes hits the curve (millimetres).
constexpr double kCurveHitTolerance = 0.3;
// Squared-radius ratio band, both bounds exclusive, within which a circle outline is hit.
constexpr double kCircleHitInner = 0.9;
constexpr double kCircleHitOuter = 1.1;

// Point of the cubic at t = i / n (p0 when n is 0).
TDoublePoint BezierPoint(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, int n, int i);

bool BezierPieceHit(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, TDoublePoint q);
// False for fewer than 4 points; stops at the first piece hit.
bool BezierPathHit(const TDoublePointArr& points, TDoublePoint q);

// Exact boxes, from the curve's turning points: the piece's, and the path's from its first point
// on (an empty path gives an empty box at the origin).
TDoubleRect BezierPieceBounds(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3);
TDoubleRect BezierPathBounds(const TDoublePointArr& points);

// Walks the samples of one cubic from index towards n. startPoint receives the sample at the
// starting index. Unless toEnd is set, the walk stops at the first sample whose chord from
// startPoint reaches step: index and out become that sample and the chord rounded to a whole
// number is returned. Otherwise index becomes n, out the end point, and the last chord is
// returned unrounded (0 when no sample followed).
double WalkBezier(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, int n, bool toEnd,
                  TDoublePoint& out, TDoublePoint& startPoint, int& index, double step);

// The counting pass of a walk along one cubic at a step length: walks its kBezierSamples samples
// in steps of step, then shares a short last walk out. When more than one walk was taken and the
// last covers less than 0.9 of step, it joins the full walks: below half a step, step grows by
// its share per walk rounded to a whole number; otherwise all walks become equal and it stays
// one of them. Returns the number of walks of the drawing pass (whose last one runs to the end)
// and sets step to their length.
int CountCubicWalks(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, double& step);

// Appends one cubic flattened into chords of about step (the start point too when isFirstPiece);
// a short remainder is merged into the last chord or shared out over all of them.
void FlattenCubic(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, bool isFirstPiece, double step,
                  TDoublePointArr& out, TDoublePoint p3);

// Appends the PolyBezier path flattened at step; straight pieces give just their ends. Nothing is
// appended for fewer than 4 points; out is never cleared.
void FlattenBezier(const TDoublePointArr& points, TDoublePointArr& out, double step);

// Ring test of the circle outline at c with radius r (false for r = 0).
bool CircleOutlineHit(TDoublePoint p, TDoublePoint c, double r);

// Hit test and bounds of an open arc, pie or chord from start to end (radians) on the circle at
// c; angles that give no arc stand for the full circle.
bool ArcHit(TDoublePoint q, TDoublePoint c, TArcKind kind, double r, double start, double end);
TDoubleRect ArcBounds(TDoublePoint c, TArcKind kind, double r, double start, double end);

} // namespace kredix
