#pragma once
// TOutlineStroker: adds the strokes of glyph outlines to a stroke collection. An outline comes as
// FreeType holds it: contours of points in 26.6 fixed-point pixels, each point on the curve, a
// quadratic control point or a cubic control point. Each contour starts at its first point on
// the curve (at the implied midpoint of its last and first points when neither is on it), runs
// its straight and curved pieces and closes back to its start; two quadratic control points in
// a row meet at their implied midpoint. A curved piece becomes Precision strokes at equal steps
// of its parameter, the last ending exactly on the piece's end; strokes of no length are left
// out. Stroke ends are rounded to whole pixels (halves to even) and shifted right by the advance.
//
// The stroker refers to the collection (not owned) and numbers contours on from one outline to
// the next.

#include "platform/glyph/TStrokeCollection.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace kredix::glyph {

class TOutlineStroker {
public:
    TOutlineStroker(TStrokeCollection& strokes, int precision) : FStrokes(strokes), FPrecision(precision) {}

    // Whole pixels added to every X from now on.
    void SetAdvance(int advance) { FAdvance = advance; }
    // Adds every contour of the outline; contour indices that the outline gets wrong (out of
    // order or beyond its points) end the outline there.
    void AddOutline(const FT_Outline& outline);

private:
    struct TPoint {
        double X = 0.0;
        double Y = 0.0;
        friend bool operator==(const TPoint&, const TPoint&) = default;
    };
    enum class TKind { Line, Conic, Cubic };

    static TPoint PointOf(const FT_Vector& v);
    static TKind KindOf(char tag);
    static TPoint MidPoint(TPoint a, TPoint b);

    void AddContour(const FT_Outline& outline, int first, int last);
    void AddStroke(TPoint p, TPoint q);
    // The pieces return the point they end on, which the walk goes on from.
    TPoint AddLine(TPoint from, TPoint to);
    TPoint AddQuadratic(TPoint a, TPoint b, TPoint e);
    TPoint AddCubic(TPoint a, TPoint b, TPoint c, TPoint e);

    TStrokeCollection& FStrokes;
    int FPrecision;
    int FAdvance = 0;
    int FContour = 0;
};

} // namespace kredix::glyph
