#include "document/dxf/DXF_PointEntities.h"

#include "document/dxf/DxfShapes.h"

#include <cmath>
#include <numbers>

namespace kredix {

namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

Point_::Point_(const Point3D& extrusion, const Point3D& position, int colourNumber) : FPosition(position)
{
    SetColour(colourNumber);
    InitOCS(extrusion);
}

void Point_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    sink.AddPoint(*this, TransformPoint3D(OwnPlacement(placement), FPosition));
}

Text_::Text_(const Point3D& extrusion, const Point3D& insertion, const Point3D& alignment, const QString& text,
             double height, int colourNumber, int justification, double rotationDegrees)
    : Point_(extrusion, insertion, colourNumber)
    , FHeight(height)
    , FText(text)
    , FAlignment(alignment == Origin3D ? insertion : alignment)
    , FJustification(justification)
    , FRotation(Radians(rotationDegrees))
{}

void Text_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    AddTextShape(FText, placement, sink);
}

void Text_::AddTextShape(const QString& text, const Matrix4& placement, TDxfShapeSink& sink) const
{
    const Matrix4 m = OwnPlacement(placement);
    const Point3D baseline = TransformVector3D(m, {std::cos(FRotation), std::sin(FRotation), 0.0});
    const Point3D upward = TransformVector3D(m, {-std::sin(FRotation), std::cos(FRotation), 0.0});
    TDxfTextShape shape;
    shape.Text = text;
    shape.Insertion = TransformPoint3D(m, Position());
    shape.Alignment = TransformPoint3D(m, FAlignment);
    // An unequal scale slants the text; its height is then measured square to its baseline.
    shape.Height = FHeight * Length3D(CrossProduct3D(baseline, upward)) / Length3D(baseline);
    shape.Angle = std::atan2(baseline.y, baseline.x);
    shape.Justification = FJustification;
    sink.AddText(*this, shape);
}

Attrib_::Attrib_(const Point3D& extrusion, const Point3D& insertion, const Point3D& alignment, const QString& tag,
                 const QString& value, int flags, int justification, double height, int colourNumber,
                 double rotationDegrees)
    : Text_(extrusion, insertion, alignment, tag, height, colourNumber, justification, rotationDegrees)
    , FValue(value)
    , FVisible((flags & 1) == 0)
{}

void Attrib_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    if (FVisible)
        AddTextShape(FValue, placement, sink);
}

Attdef_::Attdef_(const Point3D& extrusion, const Point3D& insertion, const Point3D& alignment, const QString& tag,
                 const QString& defaultValue, const QString& prompt, int flags, int justification, double height,
                 int colourNumber, double rotationDegrees)
    : Attrib_(extrusion, insertion, alignment, tag, defaultValue, flags, justification, height, colourNumber,
              rotationDegrees)
    , FPrompt(prompt)
{}

Line_::Line_(const Point3D& start, const Point3D& end, int colourNumber)
    : Point_(AxisZ3D, start, colourNumber), FEnd(end)
{}

void Line_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    sink.AddLine(*this, TransformPoint3D(placement, Position()), TransformPoint3D(placement, FEnd));
}

Circle_::Circle_(const Point3D& extrusion, const Point3D& centre, double radius, int colourNumber)
    : Point_(extrusion, centre, colourNumber), FRadius(radius)
{}

void Circle_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    sink.AddArc(*this, TDxfArcShape::Circle(Position(), FRadius).Transformed(OwnPlacement(placement)));
}

Arc_::Arc_(const Point3D& extrusion, const Point3D& centre, double radius, double startDegrees, double endDegrees,
           int colourNumber)
    : Circle_(extrusion, centre, radius, colourNumber)
    , FStartAngle(Radians(startDegrees))
    , FEndAngle(Radians(endDegrees))
{}

void Arc_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    const TDxfArcShape arc = TDxfArcShape::FromAngles(Position(), Radius(), FStartAngle, FEndAngle);
    sink.AddArc(*this, arc.Transformed(OwnPlacement(placement)));
}

} // namespace kredix
