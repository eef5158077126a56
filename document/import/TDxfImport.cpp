#include "document/import/TDxfImport.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/dxf/DXF_Reader.h"
#include "document/dxf/DxfTexts.h"
#include "document/import/ImportFile.h"
#include "document/import/PolylineSegments.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/Exception.h"
#include "platform/system/TPromptService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace kredix {

namespace {

// Elliptic arcs are cut into Bezier pieces of at most this angle of their parameter; a piece of
// an eighth of a turn strays from the ellipse by under 5e-6 of its larger axis.
constexpr double kMaxPieceAngle = std::numbers::pi / 4.0;
constexpr double kFullTurn = 2.0 * std::numbers::pi;

const TFigureBrush kClearBrush{TBrushStyle::bsClear, clBlack};

TDoublePoint Flat(const Point3D& p)
{
    return {p.x, p.y};
}

Point3D Derivative(const TDxfArcShape& arc, double t)
{
    const double c = std::cos(t);
    const double s = std::sin(t);
    return {-arc.U.x * s + arc.V.x * c, -arc.U.y * s + arc.V.y * c, 0.0};
}

bool HasExtent(const TDxfArcShape& arc)
{
    return std::hypot(arc.U.x, arc.U.y) > 0.0 || std::hypot(arc.V.x, arc.V.y) > 0.0;
}

} // namespace

Matrix4 DxfPageMatrix(const Point3D& extMin, const Point3D& extMax, const TPageFrame& page)
{
    const Point3D offset{(extMin.x + extMax.x) / 2.0 - page.WorkWidth / 2.0,
                         (extMin.y + extMax.y) / 2.0 - page.WorkHeight / 2.0, 0.0};
    Matrix4 m = TranslationMatrix({-offset.x, -offset.y, 0.0});
    if (page.VerticalZero == 1)
        m = MultiplyMatrix(m,
                           MultiplyMatrix(ScaleMatrix({1.0, -1.0, 1.0}), TranslationMatrix({0, page.WorkHeight, 0})));
    if (page.HorizontalZero == 1)
        m = MultiplyMatrix(m, MultiplyMatrix(ScaleMatrix({-1.0, 1.0, 1.0}), TranslationMatrix({page.WorkWidth, 0, 0})));
    return m;
}

// --- The sink ----------------------------------------------------------------------------------------

TDxfFigureSink::TDxfFigureSink(TDrawingDocument& drawing, const Matrix4& page, bool importPoints)
    : FDrawing(drawing), FPage(page), FImportPoints(importPoints)
{}

TDoublePoint TDxfFigureSink::Place(const Point3D& p) const
{
    return Flat(TransformPoint3D(FPage, p));
}

TFigurePen TDxfFigureSink::PenOf(const DXF_Entity& source) const
{
    return {1, TPenStyle::psSolid, ColourOf(source)};
}

void TDxfFigureSink::AddPoint(const DXF_Entity& source, const Point3D& position)
{
    if (!FImportPoints)
        return;
    const std::int32_t handle = FDrawing.Vertex(FLayer, Place(position), false);
    if (TFigure* vertex = TFigure::FromHandle(static_cast<THandle>(handle)))
        vertex->SetPenColor(ColourOf(source));
}

void TDxfFigureSink::AddLine(const DXF_Entity& source, const Point3D& start, const Point3D& end)
{
    FDrawing.Line(FLayer, Place(start), Place(end), PenOf(source), TRowStyle::rsNone, false);
}

void TDxfFigureSink::AddArc(const DXF_Entity& source, const TDxfArcShape& arc)
{
    const TDxfArcShape placed = arc.Transformed(FPage);
    if (!placed.IsFinite() || !HasExtent(placed))
        return;
    if (placed.IsCircular()) {
        const TDoublePoint centre = Flat(placed.Centre);
        if (placed.IsFull())
            FDrawing.Circle(FLayer, centre, placed.Radius(), PenOf(source), kClearBrush, false);
        else
            FDrawing.Arc(FLayer, centre, placed.Radius(), placed.StartAngle(), placed.EndAngle(), PenOf(source),
                         kClearBrush, TArcKind::akArc, false);
        return;
    }
    TPath path;
    path.Points.push_back(Flat(placed.PointAt(placed.Start)));
    AppendEllipticArc(placed, path);
    const bool full = placed.IsFull();
    if (!full)
        path.Points.push_back(Flat(placed.PointAt(placed.End)));
    MakePolyline(source, path, full);
}

void TDxfFigureSink::AddPath(const DXF_Entity& source, const TDxfPathShape& shape)
{
    const std::size_t n = shape.Points.size();
    const std::size_t segments = shape.Closed ? n : (n > 0 ? n - 1 : 0);
    TPath path;
    for (std::size_t i = 0; i < n; ++i) {
        path.Points.push_back(Place(shape.Points[i]));
        if (i >= segments)
            continue;
        if (i < shape.Arcs.size() && shape.Arcs[i])
            AppendArc(shape.Arcs[i]->Transformed(FPage), path);
        else
            path.Segments.push_back({});
    }
    MakePolyline(source, path, shape.Closed);
}

// A segment whose arc is not finite stays a straight segment between its vertices.
void TDxfFigureSink::AppendArc(const TDxfArcShape& placed, TPath& path) const
{
    if (!placed.IsFinite())
        path.Segments.push_back({});
    else if (placed.IsCircular())
        path.Segments.push_back(
            {TSegment::TKind::skArc, Flat(placed.Centre), Flat(placed.Centre), placed.IsMirrored()});
    else
        AppendEllipticArc(placed, path);
}

// Piece k runs from t(k) to t(k + 1); its control points lie along the tangents at its ends. The
// sweep of a finite arc is at most one turn, so the count of pieces is bounded before it is made
// a whole number.
void TDxfFigureSink::AppendEllipticArc(const TDxfArcShape& placed, TPath& path) const
{
    const double sweep = placed.End - placed.Start;
    const double wanted = std::ceil(std::min(sweep, kFullTurn) / kMaxPieceAngle - 1e-9);
    const int pieces = wanted > 1.0 ? static_cast<int>(wanted) : 1;
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    for (int i = 0; i < pieces; ++i) {
        const double t0 = placed.Start + i * step;
        const double t1 = t0 + step;
        if (i > 0)
            path.Points.push_back(Flat(placed.PointAt(t0)));
        const Point3D p0 = placed.PointAt(t0);
        const Point3D p1 = placed.PointAt(t1);
        const Point3D d0 = Derivative(placed, t0);
        const Point3D d1 = Derivative(placed, t1);
        path.Segments.push_back(
            {TSegment::TKind::skBezier, {p0.x + k * d0.x, p0.y + k * d0.y}, {p1.x - k * d1.x, p1.y - k * d1.y}, false});
    }
}

void TDxfFigureSink::MakePolyline(const DXF_Entity& source, const TPath& path, bool closed)
{
    const std::int32_t handle =
        FDrawing.PolyLine(FLayer, path.Points, PenOf(source), TRowStyle::rsNone, kClearBrush, closed, false);
    auto* polyline = dynamic_cast<TPolyline*>(TFigure::FromHandle(static_cast<THandle>(handle)));
    if (!polyline)
        return;
    for (std::size_t i = 0; i < path.Segments.size(); ++i) {
        const TSegment& segment = path.Segments[i];
        const int v = static_cast<int>(i) + 1;
        if (segment.Kind == TSegment::TKind::skBezier)
            SetBezierSegment(*polyline, v, segment.Ctrl1, segment.Ctrl2);
        else if (segment.Kind == TSegment::TKind::skArc)
            SetArcSegment(*polyline, v, segment.Ctrl1, segment.Inverted);
    }
}

// At the alignment point, turned as the baseline runs on the page, as high as the page matrix
// makes the height (the drawing's units in millimetres), in the entity's colour.
void TDxfFigureSink::AddText(const DXF_Entity& source, const TDxfTextShape& text)
{
    const Point3D baseline = TransformVector3D(FPage, {std::cos(text.Angle), std::sin(text.Angle), 0.0});
    const Point3D up = TransformVector3D(FPage, {0.0, text.Height, 0.0});
    FDrawing.TextOut(FLayer, Place(text.Alignment), std::atan2(baseline.y, baseline.x), std::hypot(up.x, up.y), 0.0,
                     text.Text, kDxfFontName, 0, ColourOf(source), false);
}

// --- The import --------------------------------------------------------------------------------------

namespace {

// Whether the box, placed by the matrix, lies on the page's work area.
bool LiesOnPage(const Matrix4& placement, const TDxfExtents& box, const TPageFrame& page)
{
    constexpr double kSlack = 1e-6;
    for (const Point3D& corner : {box.Min(), box.Max()}) {
        const Point3D p = TransformPoint3D(placement, corner);
        if (p.x < -kSlack || p.x > page.WorkWidth + kSlack || p.y < -kSlack || p.y > page.WorkHeight + kSlack)
            return false;
    }
    return true;
}

Point3D Scaled(const Point3D& p, double factor)
{
    return {p.x * factor, p.y * factor, p.z * factor};
}

// The drawing's units turned into millimetres, then the page matrix of the extents so measured.
Matrix4 UnitPageMatrix(const Point3D& extMin, const Point3D& extMax, double unit, const TPageFrame& page)
{
    return MultiplyMatrix(ScaleMatrix({unit, unit, unit}),
                          DxfPageMatrix(Scaled(extMin, unit), Scaled(extMax, unit), page));
}

// The reader's extents place the drawing, unless what was read would then leave the page (a writer's
// extents far larger than the drawing, with the drawing in a corner of them): then the extents of
// what was read place it, centred on the page. A file in inches or feet is scaled to millimetres.
Matrix4 DxfPlacement(const DXF_Reader& reader, const TPageFrame& page)
{
    const double unit = reader.MillimetresPerUnit();
    const Matrix4 byReader = UnitPageMatrix(reader.GetExtMin(), reader.GetExtMax(), unit, page);
    const TDxfExtents& shapes = reader.ShapeExtents();
    if (shapes.IsEmpty() || LiesOnPage(byReader, shapes, page))
        return byReader;
    return UnitPageMatrix(shapes.Min(), shapes.Max(), unit, page);
}

void ConvertLayers(TDrawingDocument& drawing, const DXF_Reader& reader, bool separateLayers, bool importPoints)
{
    TDxfFigureSink sink(drawing, DxfPlacement(reader, drawing.GetPageFrame()), importPoints);
    const int common = separateLayers ? 0 : drawing.NewLayer(kDxfLayerName);
    sink.SetLayer(common);
    for (const auto& layer : reader.Layers()) {
        if (separateLayers)
            sink.SetLayer(drawing.NewLayer(layer->Name()));
        layer->AddShapes(sink);
    }
    if (!separateLayers) {
        drawing.DeSelectAll(0);
        const TLayer* layer = drawing.GetLayer(common);
        drawing.GroupFigures([layer](const TFigure& figure) { return figure.GetLayer() == layer; });
    }
}

void ShowImportFault(const QString& text)
{
    Prompts().MessageBox(text, dxftext::ReadErrorCaption, TMsgDlgType::mtWarning, mbOKOnly);
}

void ShowImportFault(const QString& fileName, const QString& text)
{
    ShowImportFault(FileFaultMessage(fileName, text));
}

} // namespace

void ImportDXFData(TDrawingDocument& drawing, QByteArray bytes, bool separateLayers, bool importPoints,
                   const QString& fileName)
{
    DXF_Reader reader(std::move(bytes), fileName);
    reader.ReadFile();
    const std::size_t figuresBefore = drawing.Figures().size();
    bool faulted = false;
    {
        const TRefreshHold hold(drawing);
        const TUndoCommand command(drawing);
        try {
            ConvertLayers(drawing, reader, separateLayers, importPoints);
        } catch (const Exception& fault) {
            faulted = true;
            ShowImportFault(fileName, fault.Message());
        } catch (const std::exception& fault) {
            faulted = true;
            ShowImportFault(fileName, QString::fromLocal8Bit(fault.what()));
        }
        drawing.Refresh();
    }
    if (drawing.Figures().size() == figuresBefore && !faulted && !reader.ShowedMessage())
        ShowImportFault(fileName, dxftext::NothingDrawn);
}

void ImportDXF(TDrawingDocument& drawing, const QString& fileName, bool separateLayers, bool importPoints)
{
    TImportFile file = ReadFileToImport(fileName);
    if (!file.IsRead()) {
        ShowImportFault(file.Fault);
        return;
    }
    ImportDXFData(drawing, std::move(file.Bytes), separateLayers, importPoints, fileName);
}

} // namespace kredix
