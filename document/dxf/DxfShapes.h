#pragma once
// What the entities of a DXF file look like in world coordinates, after their own object
// coordinate system and every enclosing block insertion: points, lines, arcs, paths of line and
// arc segments, and texts. The entities hand them to a shape sink in drawing order, so that an
// import is a walk that turns each shape into figures; the extents of a file are one such sink.

#include "document/dxf/DxfGeometry.h"
#include "platform/canvas/TColor.h"

#include <QString>

#include <optional>
#include <vector>

namespace kredix {

class DXF_Entity;

// A circular arc of an entity carried into the world by an affine map: the points
// Centre + U cos t + V sin t for t from Start to End (Start < End <= Start + 2 pi). In its own
// plane U and V are the radius along the X and Y axes; after an unequal scale the arc is an
// elliptic one, after a mirror it runs clockwise. A full circle runs from 0 to 2 pi.
struct TDxfArcShape {
    Point3D Centre;
    Point3D U;
    Point3D V;
    double Start = 0.0;
    double End = 0.0;

    // The counter-clockwise arc of the given radius from start to end (radians); an end not
    // above the start goes once more round.
    static TDxfArcShape FromAngles(const Point3D& centre, double radius, double start, double end);
    static TDxfArcShape Circle(const Point3D& centre, double radius);
    // The arc of a polyline segment from p0 to p1 with the given bulge (the tangent of a quarter
    // of its angle, positive counter-clockwise); none for a straight segment.
    static std::optional<TDxfArcShape> FromBulge(const Point3D& p0, const Point3D& p1, double bulge);

    bool IsFull() const;
    // Whether the arc, seen in the XY plane, is made of finite numbers. One that is not (a bulge so
    // small that its centre lies beyond every number, a block scaled beyond them) is no curve to draw.
    bool IsFinite() const;
    Point3D PointAt(double t) const;
    TDxfArcShape Transformed(const Matrix4& m) const;

    // Seen in the XY plane: whether the arc is circular, its radius, whether it runs clockwise,
    // and, for a circular one, its angles counter-clockwise from +X: the start in [0, 2 pi), the
    // end above it by the sweep.
    bool IsCircular() const;
    double Radius() const;
    bool IsMirrored() const;
    double StartAngle() const;
    double EndAngle() const;

    // Widens min and max by the arc's extreme points along each axis.
    void GrowExtents(Point3D& min, Point3D& max) const;
};

// An open or closed chain of vertices. Segment i runs from vertex i to the next one (the last back
// to the first when closed); Arcs, when not empty, holds one entry per vertex, and a set entry
// makes that segment an arc instead of a straight line.
struct TDxfPathShape {
    std::vector<Point3D> Points;
    std::vector<std::optional<TDxfArcShape>> Arcs;
    bool Closed = false;
};

// A line of text: its insertion point and its alignment point (the insertion point when the file
// gives none), its height and the direction of its baseline (radians counter-clockwise from +X),
// all in world coordinates.
struct TDxfTextShape {
    QString Text;
    Point3D Insertion;
    Point3D Alignment;
    double Height = 0.0;
    double Angle = 0.0;
    int Justification = 0;
};

// Receives the shapes of entities; Source is the entity that made the shape (its class, and its
// colour through ColourOf). References are valid during the call only.
//
// While the shapes of a block are handed over, the sink holds the colours that the INSERT placing
// the block hands down to the block's entities whose colour is open (see DXF_Entity); an INSERT
// hands them down for the time of its walk through a TInsertColours.
class TDxfShapeSink {
public:
    // The colours an INSERT hands down: its own colour, and the colour of its layer.
    struct TInherited {
        TColor ByBlock = clBlack;
        TColor ByLayer = clBlack;
    };

    // Hands down the colours of insert while it lives.
    class TInsertColours {
    public:
        TInsertColours(TDxfShapeSink& sink, const DXF_Entity& insert);
        ~TInsertColours() { FSink.FInherited = FOuter; }
        TInsertColours(const TInsertColours&) = delete;
        TInsertColours& operator=(const TInsertColours&) = delete;

    private:
        TDxfShapeSink& FSink;
        TInherited FOuter;
    };

    virtual ~TDxfShapeSink() = default;
    // The colour the shapes of source take where they are being handed over.
    TColor ColourOf(const DXF_Entity& source) const;
    virtual void AddPoint(const DXF_Entity& source, const Point3D& position) = 0;
    virtual void AddLine(const DXF_Entity& source, const Point3D& start, const Point3D& end) = 0;
    virtual void AddArc(const DXF_Entity& source, const TDxfArcShape& arc) = 0;
    virtual void AddPath(const DXF_Entity& source, const TDxfPathShape& path) = 0;
    virtual void AddText(const DXF_Entity& source, const TDxfTextShape& text) = 0;

private:
    TColor LayerColourOf(const DXF_Entity& source) const;

    TInherited FInherited;
};

// The box around every shape it receives; empty until the first one.
class TDxfExtents : public TDxfShapeSink {
public:
    bool IsEmpty() const { return FEmpty; }
    const Point3D& Min() const { return FMin; }
    const Point3D& Max() const { return FMax; }

    void AddPoint(const DXF_Entity& source, const Point3D& position) override;
    void AddLine(const DXF_Entity& source, const Point3D& start, const Point3D& end) override;
    void AddArc(const DXF_Entity& source, const TDxfArcShape& arc) override;
    void AddPath(const DXF_Entity& source, const TDxfPathShape& path) override;
    void AddText(const DXF_Entity& source, const TDxfTextShape& text) override;

private:
    void Grow(const Point3D& p);

    bool FEmpty = true;
    Point3D FMin;
    Point3D FMax;
};

} // namespace kredix
