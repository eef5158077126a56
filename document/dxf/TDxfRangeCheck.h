#pragma once
// TDxfRangeCheck: the one range check of what the numbers of a DXF file become, shared by both DXF
// imports: the document's checks each entity of the ENTITIES section (an INSERT with its block),
// the main window's each entity it draws. Every number is checked as it is read (InImportRange);
// this checks the shapes the numbers make once the file's units, the scales of block insertions,
// the dialog's scale and the bulges of polylines have made them, against the same bound: in
// millimetres, every point a shape reaches in X and Y, the centre and radius of an arc or circle,
// and the height of a text stay below kMaxImportNumber in magnitude, and are numbers.
//
// The arc of a polyline segment (its bulge) counts by the points it reaches; one that is no finite
// curve (a bulge so small that its centre lies beyond every number) is drawn straight by both
// imports and counts by its ends alone.
//
// A plain value: made per entity, fed its shapes (as a shape sink, or directly by an import that
// makes no entities), then asked for its fault.

#include "document/dxf/DxfShapes.h"

#include <QString>

namespace kredix {

class TDxfRangeCheck : public TDxfShapeSink {
public:
    // The length of the shapes' unit in millimetres.
    explicit TDxfRangeCheck(double millimetresPerUnit) : FMillimetresPerUnit(millimetresPerUnit) {}

    void Point(const Point3D& p);
    // An arc or circle drawn as one: its centre and radius, and the points it reaches.
    void Arc(const TDxfArcShape& arc);
    // The arc of a polyline segment between its vertices, which count on their own.
    void SegmentArc(const TDxfArcShape& arc);
    void Size(double length);

    void AddPoint(const DXF_Entity& source, const Point3D& position) override;
    void AddLine(const DXF_Entity& source, const Point3D& start, const Point3D& end) override;
    void AddArc(const DXF_Entity& source, const TDxfArcShape& arc) override;
    void AddPath(const DXF_Entity& source, const TDxfPathShape& path) override;
    void AddText(const DXF_Entity& source, const TDxfTextShape& text) override;

    // Empty while everything lies within the range; else the message that says how far the
    // shapes reach (ReachOutOfRange).
    QString Fault() const;

private:
    void Reach(double value);

    double FMillimetresPerUnit;
    // The farthest reach in millimetres; infinite once a value was no number.
    double FReach = 0.0;
};

} // namespace kredix
