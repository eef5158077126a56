#include "document/import/TMetafileImport.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/export/TPictureGeometry.h"
#include "document/import/ImportFile.h"
#include "document/import/PolylineSegments.h"
#include "document/import/RectangleClip.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/BezierGeometry.h"
#include "model/geometry/Geometry.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/system/Exception.h"
#include "platform/system/TRounding.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kredix {

namespace {

constexpr std::uint32_t kStockObjectFlag = 0x80000000;
constexpr std::uint64_t kFaceNameLength = 32;
// The character set every imported text takes.
constexpr int kTextCharset = 162;

// Offsets of the fields read below, from the start of the record.
constexpr std::uint64_t kPolyCount = 24;
constexpr std::uint64_t kPolyPolyFigures = 24;
constexpr std::uint64_t kPolyPolyCounts = 32;
constexpr std::uint64_t kTextReference = 36;
// The widest pen an import gives a figure, in pixels at the base zoom.
constexpr double kMaxPenPixels = 1000.0;
constexpr double kMillimetresPerInch = 25.4;
// Deepest SaveDC nesting kept; deeper saves are ignored, as the player ignores them.
// Pieces a Bezier segment or an ellipse is cut into where the clip cuts it.
constexpr int kCurvePieces = 32;
constexpr int kEllipsePoints = 72;
// A turned rectangle's corners may leave the axes by this many millimetres and still make a
// rectangle.
constexpr double kAxisTolerance = 1e-9;

// Factors and shifts of a mapping from logical units to millimetres up to these keep every
// point of 32-bit logical coordinates inside the range of numbers an import takes.
constexpr double kMaxMappingFactor = kMaxImportNumber / 4294967296.0;
constexpr double kMaxMappingShift = kMaxImportNumber / 2;

bool IsDrawable(const QTransform& t)
{
    for (const double v : {t.m11(), t.m12(), t.m21(), t.m22()})
        if (!std::isfinite(v) || std::abs(v) > kMaxMappingFactor)
            return false;
    for (const double v : {t.dx(), t.dy()})
        if (!std::isfinite(v) || std::abs(v) > kMaxMappingShift)
            return false;
    return true;
}

// The records that give points in logical units.
bool HasPoints(std::uint32_t type)
{
    switch (type) {
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO:
    case U_EMR_ELLIPSE:
    case U_EMR_RECTANGLE:
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE:
    case U_EMR_EXTTEXTOUTW:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16: return true;
    default: return false;
    }
}

bool IsWide(std::uint32_t type)
{
    return type < U_EMR_POLYBEZIER16 || type > U_EMR_POLYPOLYGON16;
}

// The centre of the box (left, top, right, bottom) at offset 8.
QPointF BoxCentre(const TMetafileRecordView& r)
{
    return {(static_cast<double>(r.I32(8)) + r.I32(16)) / 2.0, (static_cast<double>(r.I32(12)) + r.I32(20)) / 2.0};
}

// The device units per millimetre the records are read at: the program's own placeable Windows
// metafiles at the zoom they were written at, any other at the resolution the enhanced form's
// header gives (for a Windows metafile, its units per inch).
QSizeF ImportResolution(const TMetafile& original, const TMetafile& enhanced)
{
    const int ownUnitsPerInch = RoundHalfEven(kExportZoom * kMillimetresPerInch);
    if (original.Format() == TMetafileFormat::mfPlaceable && original.UnitsPerInch() == ownUnitsPerInch)
        return {kExportZoom, kExportZoom};
    return DevicePixelsPerMm(enhanced);
}

} // namespace

TMetafileImport::TMetafileImport(TDrawingDocument& drawing, int layerIndex, QSizeF devicePerMm)
    : FDrawing(drawing)
    , FLayer(layerIndex >= 0 && layerIndex < drawing.GetLayerCount() ? layerIndex : 0)
    , FDevicePerMm(devicePerMm)
    , FDeviceToMillimetres(QTransform::fromScale(1.0 / devicePerMm.width(), 1.0 / devicePerMm.height()))
{
    FDc.Pen = {{1, TPenStyle::psClear, clBlack}, 0.0, true};
    FDc.Brush = {TBrushStyle::bsClear, clWhite};
    FDc.Mapping = TMetafileMapping(devicePerMm);
    const TPageFrame page = drawing.GetPageFrame();
    FPageRunsDown = page.VerticalZero == 1;
    FPageFromRight = page.HorizontalZero == 1;
    FWorkWidth = page.WorkWidth;
    FWorkHeight = page.WorkHeight;
}

// The frame's corner (hundredths of a millimetre at the reference device's resolution) is the
// origin, without a frame the bounds' corner (device units). The picture's extent, the first
// clip, reaches as far as the frame and the bounds do: the picture figure shows its frame, and a
// writer may round either.
void TMetafileImport::Convert(const TMetafile& metafile)
{
    const QRect frame = metafile.FrameHundredthsMm();
    const QRect bounds = metafile.Bounds();
    const bool hasFrame = frame.right() > frame.left() && frame.bottom() > frame.top();
    const bool hasBounds = bounds.right() >= bounds.left() && bounds.bottom() >= bounds.top();
    const double kx = FDevicePerMm.width() / 100.0, ky = FDevicePerMm.height() / 100.0;
    const QRectF frameOnDevice(frame.left() * kx, frame.top() * ky, (double(frame.right()) - frame.left()) * kx + 1,
                               (double(frame.bottom()) - frame.top()) * ky + 1);
    const QRectF boundsOnDevice(QPointF(bounds.topLeft()), QPointF(bounds.bottomRight()) + QPointF(1, 1));
    const QPointF corner = hasFrame ? frameOnDevice.topLeft() : QPointF(bounds.topLeft());
    FDeviceToMillimetres = QTransform::fromTranslate(-corner.x(), -corner.y()) * FDeviceToMillimetres;
    MappingChanged();
    if (hasFrame || hasBounds) {
        const QRectF extent =
            hasFrame && hasBounds ? frameOnDevice.united(boundsOnDevice) : (hasFrame ? frameOnDevice : boundsOnDevice);
        FDc.Clip = DeviceRectOnPage(extent);
    }
    for (const TMetafileRecord& record : metafile.Records())
        if (!Handle(record.Type, TMetafileRecordView(metafile.RecordBytes(record))))
            return;
}

// --- Coordinates -------------------------------------------------------------------------------------

void TMetafileImport::MappingChanged()
{
    FLogicalToMillimetres = FDc.Mapping.LogicalToDevice() * FDeviceToMillimetres;
    FMappingDrawable = IsDrawable(FLogicalToMillimetres);
}

TDoublePoint TMetafileImport::MillimetresToPage(QPointF mm) const
{
    return {FPageFromRight ? FWorkWidth - mm.x() : mm.x(), FPageRunsDown ? mm.y() : FWorkHeight - mm.y()};
}

TDoublePoint TMetafileImport::ToPage(QPointF p) const
{
    return MillimetresToPage(FLogicalToMillimetres.map(p));
}

TDoubleRect TMetafileImport::DeviceRectOnPage(const QRectF& rect) const
{
    const QRectF mm = FDeviceToMillimetres.mapRect(rect);
    return NormalizedRect({MillimetresToPage(mm.topLeft()).X, MillimetresToPage(mm.topLeft()).Y,
                           MillimetresToPage(mm.bottomRight()).X, MillimetresToPage(mm.bottomRight()).Y});
}

double TMetafileImport::MappedLength(QPointF v) const
{
    const QPointF m(FLogicalToMillimetres.m11() * v.x() + FLogicalToMillimetres.m21() * v.y(),
                    FLogicalToMillimetres.m12() * v.x() + FLogicalToMillimetres.m22() * v.y());
    return std::hypot(m.x(), m.y());
}

// A width of 0 stays the thinnest line; any other is at least one pixel. A geometric pen's width
// scales as the mapping scales areas, so a turn or a mirror leaves it as it is.
TFigurePen TMetafileImport::CurrentPen() const
{
    TFigurePen pen = FDc.Pen.Pen;
    if (FDc.Pen.Cosmetic)
        return pen;
    const QTransform& m = FLogicalToMillimetres;
    const double millimetres = FDc.Pen.Width * std::sqrt(std::fabs(m.m11() * m.m22() - m.m12() * m.m21()));
    pen.Width = millimetres > 0.0 ? RoundHalfEven(std::clamp(millimetres * kBaseZoom, 1.0, kMaxPenPixels)) : 0;
    return pen;
}

void TMetafileImport::SaveContext()
{
    FSaved.Save(FDc);
}

void TMetafileImport::RestoreContext(std::int64_t relative)
{
    if (FSaved.Restore(relative, FDc))
        MappingChanged();
}

// --- Records -----------------------------------------------------------------------------------------

// False at the end record. Under a mapping that would take points out of the drawing's range
// nothing is drawn, as the picture figure draws nothing under a mapping it cannot draw with.
bool TMetafileImport::Handle(std::uint32_t type, const TMetafileRecordView& r)
{
    if (!FMappingDrawable && HasPoints(type))
        return true;
    switch (type) {
    case U_EMR_EOF: return false;
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYBEZIER16: AddBezier(r.CountedPoints(kPolyCount, IsWide(type)), !IsWide(type)); break;
    case U_EMR_POLYGON:
    case U_EMR_POLYGON16: AddPolyline(r.CountedPoints(kPolyCount, IsWide(type)), true); break;
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINE16: AddPolyline(r.CountedPoints(kPolyCount, IsWide(type)), false); break;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYLINE16: AddPolyPolyline(r, IsWide(type), false); break;
    case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYGON16: AddPolyPolyline(r, IsWide(type), true); break;
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINETO16: AddPolylineTo(r.CountedPoints(kPolyCount, IsWide(type))); break;
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYBEZIERTO16: AddBezierTo(r.CountedPoints(kPolyCount, IsWide(type)), !IsWide(type)); break;
    case U_EMR_MOVETOEX: MoveTo(r.PointL(8)); break;
    case U_EMR_LINETO: LineTo(r.PointL(8)); break;
    case U_EMR_ELLIPSE: AddEllipse(r); break;
    case U_EMR_RECTANGLE: AddRectangle(r); break;
    case U_EMR_ARC: AddArc(r, TArcKind::akArc); break;
    case U_EMR_CHORD: AddArc(r, TArcKind::akChord); break;
    case U_EMR_PIE: AddArc(r, TArcKind::akPie); break;
    case U_EMR_CLOSEFIGURE: CloseFigure(); break;
    case U_EMR_EXTTEXTOUTW: AddText(r); break;
    default:
        if (!HandlePath(type))
            HandleState(type, r);
        break;
    }
    return true;
}

// The path records; false for any other.
bool TMetafileImport::HandlePath(std::uint32_t type)
{
    switch (type) {
    case U_EMR_BEGINPATH:
        FPath.clear();
        FInPath = true;
        FPathOutlineOpen = false;
        return true;
    case U_EMR_ENDPATH: FInPath = false; return true;
    case U_EMR_ABORTPATH:
        FPath.clear();
        FInPath = false;
        return true;
    case U_EMR_STROKEPATH: DrawPath(true, false); return true;
    case U_EMR_FILLPATH: DrawPath(false, true); return true;
    case U_EMR_STROKEANDFILLPATH: DrawPath(true, true); return true;
    default: return false;
    }
}

void TMetafileImport::HandleState(std::uint32_t type, const TMetafileRecordView& r)
{
    if (FDc.Mapping.ApplyEnhanced(type, r)) {
        MappingChanged();
        return;
    }
    switch (type) {
    case U_EMR_SAVEDC: SaveContext(); break;
    case U_EMR_RESTOREDC: RestoreContext(r.I32(8)); break;
    case U_EMR_INTERSECTCLIPRECT: IntersectClip(r); break;
    case U_EMR_EXTSELECTCLIPRGN: SelectClipRegion(r); break;
    case U_EMR_CREATEPEN: StorePen(r, false); break;
    case U_EMR_EXTCREATEPEN: StorePen(r, true); break;
    case U_EMR_CREATEBRUSHINDIRECT: StoreBrush(r); break;
    case U_EMR_EXTCREATEFONTINDIRECTW: StoreFont(r); break;
    case U_EMR_SELECTOBJECT: SelectObject(r.U32(8)); break;
    case U_EMR_DELETEOBJECT: FObjects.erase(r.U32(8)); break;
    default: break;
    }
}

// --- Outlines and paths ------------------------------------------------------------------------------

TPolyline* TMetafileImport::MakeOutline(const TOutline& outline, const TFigurePen& pen, const TFigureBrush& brush,
                                        bool closed)
{
    if (FDc.Clip && !RectInside(OutlineBounds(outline), *FDc.Clip))
        return MakeClippedOutline(Flattened(outline, closed), pen, brush, closed);
    const std::int32_t handle = FDrawing.PolyLine(FLayer, outline.Points, pen, TRowStyle::rsNone, brush, closed, true);
    auto* polyline = dynamic_cast<TPolyline*>(TFigure::FromHandle(static_cast<THandle>(handle)));
    if (polyline)
        for (const TBezierPiece& piece : outline.Curves)
            SetBezierSegment(*polyline, piece.Segment, piece.Control1, piece.Control2);
    return polyline;
}

// The part inside the clip: of a filled outline its area, of one only stroked its pieces; the
// last polyline made, or nullptr.
TPolyline* TMetafileImport::MakeClippedOutline(const TDoublePointArr& points, const TFigurePen& pen,
                                               const TFigureBrush& brush, bool closed)
{
    std::vector<TDoublePointArr> pieces;
    const bool filled = closed && brush.Style != TBrushStyle::bsClear;
    if (filled)
        pieces.push_back(ClipPolygon(points, *FDc.Clip));
    else
        pieces = ClipLine(points, closed, *FDc.Clip);
    TPolyline* made = nullptr;
    for (const TDoublePointArr& piece : pieces) {
        if (piece.size() < 2)
            continue;
        const std::int32_t handle = FDrawing.PolyLine(FLayer, piece, pen, TRowStyle::rsNone, brush, filled, true);
        made = dynamic_cast<TPolyline*>(TFigure::FromHandle(static_cast<THandle>(handle)));
    }
    return made;
}

// The vertices and every control point.
TDoubleRect TMetafileImport::OutlineBounds(const TOutline& outline)
{
    TDoublePointArr points = outline.Points;
    for (const TBezierPiece& piece : outline.Curves) {
        points.push_back(piece.Control1);
        points.push_back(piece.Control2);
    }
    return PointsBounds(points);
}

// The outline's vertices with each Bezier segment replaced by points along it.
TDoublePointArr TMetafileImport::Flattened(const TOutline& outline, bool closed)
{
    const std::size_t count = outline.Points.size();
    std::vector<const TBezierPiece*> curveOf(count + 1, nullptr);
    for (const TBezierPiece& piece : outline.Curves)
        if (piece.Segment >= 1 && static_cast<std::size_t>(piece.Segment) <= count)
            curveOf[static_cast<std::size_t>(piece.Segment)] = &piece;
    TDoublePointArr flat;
    for (std::size_t i = 0; i < count; ++i) {
        flat.push_back(outline.Points[i]);
        const TBezierPiece* curve = curveOf[i + 1];
        const bool hasNext = i + 1 < count || closed;
        if (!curve || !hasNext)
            continue;
        const TDoublePoint end = outline.Points[(i + 1) % count];
        for (int k = 1; k < kCurvePieces; ++k)
            flat.push_back(BezierPoint(outline.Points[i], curve->Control1, curve->Control2, end, kCurvePieces, k));
    }
    return flat;
}

// Inside a path the outline waits for the path to be drawn; elsewhere it is a figure at once.
void TMetafileImport::AddOutline(TOutline outline)
{
    if (FInPath) {
        FPath.push_back(std::move(outline));
        FPathOutlineOpen = false;
        return;
    }
    FLastBezier = MakeOutline(outline, CurrentPen(), FDc.Brush, outline.Closed);
}

TMetafileImport::TOutline& TMetafileImport::OpenOutline()
{
    if (!FPathOutlineOpen || FPath.empty()) {
        FPath.push_back({{FCurrent}, {}, false});
        FPathOutlineOpen = true;
    }
    return FPath.back();
}

// A filled outline is closed; one only stroked stays as it was drawn. An outline of a single
// point draws nothing.
void TMetafileImport::DrawPath(bool stroke, bool fill)
{
    FInPath = false;
    const TFigurePen current = CurrentPen();
    const TFigurePen pen = stroke ? current : TFigurePen{current.Width, TPenStyle::psClear, current.Color};
    const TFigureBrush brush = fill ? FDc.Brush : TFigureBrush{TBrushStyle::bsClear, FDc.Brush.Color};
    for (const TOutline& outline : FPath)
        if (outline.Points.size() >= 2)
            MakeOutline(outline, pen, brush, fill || outline.Closed);
    FPath.clear();
    FPathOutlineOpen = false;
}

void TMetafileImport::AddPolyline(const std::vector<QPoint>& points, bool closed)
{
    TOutline outline;
    outline.Points.reserve(points.size());
    for (const QPoint& p : points)
        outline.Points.push_back(ToPage(p));
    outline.Closed = closed;
    if (FInPath) {
        AddOutline(std::move(outline));
        return;
    }
    MakeOutline(outline, CurrentPen(), FDc.Brush, closed);
}

// Figure count, total point count, the counts, then the points; a count running past the total
// ends the record.
void TMetafileImport::AddPolyPolyline(const TMetafileRecordView& r, bool wide, bool closed)
{
    const std::uint64_t figureCount = r.U32(kPolyPolyFigures);
    const std::uint64_t pointCount = r.U32(kPolyPolyFigures + 4);
    if (!r.Fits(kPolyPolyCounts, figureCount, 4))
        return;
    const std::vector<QPoint> points = r.Points(kPolyPolyCounts + 4 * figureCount, pointCount, wide);
    if (points.size() != pointCount)
        return;
    std::uint64_t used = 0;
    for (std::uint64_t i = 0; i < figureCount; ++i) {
        const std::uint64_t count = r.U32(kPolyPolyCounts + 4 * i);
        if (count > pointCount - used)
            return;
        const auto from = points.begin() + static_cast<std::ptrdiff_t>(used);
        AddPolyline(std::vector<QPoint>(from, from + static_cast<std::ptrdiff_t>(count)), closed);
        used += count;
    }
}

// Points 0, 3, 6 ... are the anchors, the two between each pair the control points; points after
// the last whole piece are left out. For the 16-bit record a last anchor equal to the first
// closes the polyline instead, and a piece whose control points are its ends stays straight.
void TMetafileImport::AddBezier(const std::vector<QPoint>& points, bool sixteenBit)
{
    if (points.size() < 4)
        return;
    const std::size_t pieces = (points.size() - 1) / 3;
    TOutline outline;
    outline.Closed = sixteenBit && points.front() == points[3 * pieces];
    const std::size_t anchors = outline.Closed ? pieces : pieces + 1;
    for (std::size_t i = 0; i < anchors; ++i)
        outline.Points.push_back(ToPage(points[3 * i]));
    for (std::size_t k = 0; k < pieces; ++k) {
        const QPoint& c1 = points[3 * k + 1];
        const QPoint& c2 = points[3 * k + 2];
        if (sixteenBit && c1 == points[3 * k] && c2 == points[3 * k + 3])
            continue;
        outline.Curves.push_back({static_cast<int>(k) + 1, ToPage(c1), ToPage(c2)});
    }
    AddOutline(std::move(outline));
}

// From the current point through the points; inside a path the outline goes on.
void TMetafileImport::AddPolylineTo(const std::vector<QPoint>& points)
{
    if (points.empty())
        return;
    if (!FInPath) {
        TOutline outline{{FCurrent}, {}, false};
        for (const QPoint& p : points)
            outline.Points.push_back(ToPage(p));
        FCurrent = outline.Points.back();
        MakeOutline(outline, CurrentPen(), FDc.Brush, false);
        return;
    }
    TOutline& outline = OpenOutline();
    for (const QPoint& p : points)
        outline.Points.push_back(ToPage(p));
    FCurrent = outline.Points.back();
}

// Bezier pieces from the current point: each two control points and an end point; points after
// the last whole piece are left out.
void TMetafileImport::AddBezierTo(const std::vector<QPoint>& points, bool sixteenBit)
{
    const std::size_t pieces = points.size() / 3;
    if (pieces == 0)
        return;
    TOutline separate{{FCurrent}, {}, false};
    TOutline& outline = FInPath ? OpenOutline() : separate;
    for (std::size_t k = 0; k < pieces; ++k) {
        const TDoublePoint start = outline.Points.back();
        const TDoublePoint c1 = ToPage(points[3 * k]);
        const TDoublePoint c2 = ToPage(points[3 * k + 1]);
        const TDoublePoint end = ToPage(points[3 * k + 2]);
        outline.Points.push_back(end);
        if (sixteenBit && c1 == start && c2 == end)
            continue;
        outline.Curves.push_back({static_cast<int>(outline.Points.size()) - 1, c1, c2});
    }
    FCurrent = outline.Points.back();
    if (!FInPath)
        FLastBezier = MakeOutline(separate, CurrentPen(), FDc.Brush, false);
}

// A line, or its part inside the clip.
void TMetafileImport::AddLine(TDoublePoint from, TDoublePoint to)
{
    if (!FDc.Clip) {
        FDrawing.Line(FLayer, from, to, CurrentPen(), TRowStyle::rsNone, true);
        return;
    }
    for (const TDoublePointArr& piece : ClipLine({from, to}, false, *FDc.Clip))
        FDrawing.Line(FLayer, piece.front(), piece.back(), CurrentPen(), TRowStyle::rsNone, true);
}

void TMetafileImport::MoveTo(QPoint p)
{
    FCurrent = ToPage(p);
    FPathOutlineOpen = false;
}

void TMetafileImport::LineTo(QPoint p)
{
    const TDoublePoint to = ToPage(p);
    if (FInPath)
        OpenOutline().Points.push_back(to);
    else
        AddLine(FCurrent, to);
    FCurrent = to;
}

// In a path the outline closes and the current point goes back to its start; elsewhere the last
// Bezier figure closes.
void TMetafileImport::CloseFigure()
{
    if (FInPath) {
        if (FPathOutlineOpen && !FPath.empty()) {
            FPath.back().Closed = true;
            FCurrent = FPath.back().Points.front();
        }
        FPathOutlineOpen = false;
        return;
    }
    if (auto* polyline = dynamic_cast<TPolyline*>(FLastBezier.Get()))
        polyline->SetClosed(true);
}

// --- Other figures -----------------------------------------------------------------------------------

// The radii are the mapped half axes of the box, the angle the direction of its mapped x axis;
// an ellipse is the same turned half a turn, so the angle is kept within a quarter turn of 0.
void TMetafileImport::AddEllipse(const TMetafileRecordView& r)
{
    const QPointF centre = BoxCentre(r);
    const double halfWidth = (static_cast<double>(r.I32(16)) - r.I32(8)) / 2.0;
    const double halfHeight = (static_cast<double>(r.I32(20)) - r.I32(12)) / 2.0;
    const TDoublePoint at = ToPage(centre);
    const double angle = std::remainder(AngleBetween(at, ToPage(centre + QPointF(halfWidth, 0.0))), std::numbers::pi);
    const double rx = MappedLength({halfWidth, 0.0}), ry = MappedLength({0.0, halfHeight});
    if (FDc.Clip && !RectInside(NormalizedRect(EllipseBounds(kEllipsePoints, at.X, at.Y, rx, ry, angle)), *FDc.Clip)) {
        TDoublePointArr points;
        for (int i = 0; i < kEllipsePoints; ++i) {
            const double t = 2.0 * std::numbers::pi * i / kEllipsePoints;
            points.push_back(ToPage(centre + QPointF(halfWidth * std::cos(t), halfHeight * std::sin(t))));
        }
        MakeClippedOutline(points, CurrentPen(), FDc.Brush, true);
        return;
    }
    FDrawing.Ellipse(FLayer, at, rx, ry, angle, CurrentPen(), FDc.Brush, true);
}

// A rectangle whose mapped corners stay on the page's axes; a closed polyline through them when
// the mapping turns it.
void TMetafileImport::AddRectangle(const TMetafileRecordView& r)
{
    const QPoint topLeft = r.PointL(8), bottomRight = r.PointL(16);
    const TDoublePoint a = ToPage(topLeft);
    const TDoublePoint b = ToPage(QPointF(bottomRight.x(), topLeft.y()));
    const TDoublePoint c = ToPage(bottomRight);
    const TDoublePoint d = ToPage(QPointF(topLeft.x(), bottomRight.y()));
    const bool onAxes = std::fabs(a.Y - b.Y) <= kAxisTolerance && std::fabs(b.X - c.X) <= kAxisTolerance;
    if (onAxes && (!FDc.Clip || RectInside(NormalizedRect({a.X, a.Y, c.X, c.Y}), *FDc.Clip))) {
        FDrawing.Rectangle(FLayer, a, c, CurrentPen(), FDc.Brush, true);
        return;
    }
    MakeOutline({{a, b, c, d}, {}, true}, CurrentPen(), FDc.Brush, true);
}

// The box at 8, the radial start point at 24 and end point at 32.
void TMetafileImport::AddArc(const TMetafileRecordView& r, TArcKind kind)
{
    const TDoublePoint centre = ToPage(BoxCentre(r));
    const double radius = MappedLength({(static_cast<double>(r.I32(16)) - r.I32(8)) / 2.0, 0.0});
    const double start = AngleBetween(centre, ToPage(r.PointL(24)));
    const double end = AngleBetween(centre, ToPage(r.PointL(32)));
    if (FDc.Clip && !RectsMeet(NormalizedRect(ArcBounds(centre, kind, radius, start, end)), *FDc.Clip))
        return;
    FDrawing.Arc(FLayer, centre, radius, start, end, CurrentPen(), FDc.Brush, kind, true);
}

// The reference point, the character count and the offset of the characters; the height is the
// font's height as a length (a character height is stored negative).
void TMetafileImport::AddText(const TMetafileRecordView& r)
{
    const std::uint64_t count = r.U32(kTextReference + 8);
    const std::uint64_t offset = r.U32(kTextReference + 12);
    const QString text = r.Utf16(offset, count);
    if (count > 0 && text.isEmpty())
        return;
    const double height = MappedLength({0.0, static_cast<double>(FDc.FontHeight)});
    const TDoublePoint at = ToPage(r.PointL(kTextReference));
    if (FDc.Clip && !RectInside({at.X, at.Y, at.X, at.Y}, *FDc.Clip))
        return;
    FDrawing.TextOut(FLayer, at, 0.0, height, 1.0, text, FDc.FaceName, kTextCharset, clBlack, true);
}

// --- Clip ----------------------------------------------------------------------------------------

void TMetafileImport::CombineClip(const TDoubleRect& rect)
{
    FDc.Clip = FDc.Clip ? IntersectRects(*FDc.Clip, rect) : rect;
}

// The box in logical units, as the mapping puts it on the page.
void TMetafileImport::IntersectClip(const TMetafileRecordView& r)
{
    const QPoint topLeft = r.PointL(8), bottomRight = r.PointL(16);
    CombineClip(PointsBounds({ToPage(topLeft), ToPage(QPointF(bottomRight.x(), topLeft.y())), ToPage(bottomRight),
                              ToPage(QPointF(topLeft.x(), bottomRight.y()))}));
}

// Region data size and mode, then the region: a 32-byte header whose bounds (device units,
// right and bottom outside) stand for the region. No data with RGN_COPY removes the clip; the
// modes that add to the region or take from it leave the clip as it is.
void TMetafileImport::SelectClipRegion(const TMetafileRecordView& r)
{
    const std::uint64_t dataSize = r.U32(8);
    const std::uint32_t mode = r.U32(12);
    if (dataSize == 0) {
        if (mode == U_RGN_COPY)
            FDc.Clip.reset();
        return;
    }
    constexpr std::uint64_t kData = 16;
    if (dataSize < 32 || !r.Fits(kData, dataSize, 1))
        return;
    const QRectF bounds(QPointF(r.PointL(kData + 16)), QPointF(r.PointL(kData + 24)));
    if (mode == U_RGN_COPY)
        FDc.Clip = DeviceRectOnPage(bounds);
    else if (mode == U_RGN_AND)
        CombineClip(DeviceRectOnPage(bounds));
}

// --- Objects -----------------------------------------------------------------------------------------

// A pen: its style, the x of its width and its colour; an extended pen's width (a cosmetic pen is
// one pixel wide), and its colour from its brush.
void TMetafileImport::StorePen(const TMetafileRecordView& r, bool extended)
{
    TPenObject pen;
    if (extended) {
        const std::uint32_t style = r.U32(28);
        pen.Cosmetic = (style & U_PS_GEOMETRIC) == 0;
        pen.Width = r.U32(32);
        pen.Pen = {1, FromGdiPenStyle(style), FromColorRef(r.U32(40))};
        if (r.U32(36) == U_BS_NULL)
            pen.Pen.Style = TPenStyle::psClear;
    } else {
        pen.Width = r.I32(16);
        pen.Pen = {1, FromGdiPenStyle(r.U32(12)), FromColorRef(r.U32(24))};
    }
    FObjects[r.U32(8)] = pen;
}

void TMetafileImport::StoreBrush(const TMetafileRecordView& r)
{
    FObjects[r.U32(8)] = TFigureBrush{FromGdiBrushStyle(r.U32(12), r.U32(20)), FromColorRef(r.U32(16))};
}

// The face name may lack its terminating zero.
void TMetafileImport::StoreFont(const TMetafileRecordView& r)
{
    FDc.FontHeight = r.I32(12);
    QString face = r.Utf16(40, kFaceNameLength);
    if (const qsizetype end = face.indexOf(QChar(0)); end >= 0)
        face.truncate(end);
    FDc.FaceName = face;
}

// Stock objects are not in the table and change nothing.
void TMetafileImport::SelectObject(std::uint32_t index)
{
    if (index & kStockObjectFlag)
        return;
    const auto found = FObjects.find(index);
    if (found == FObjects.end())
        return;
    if (const auto* pen = std::get_if<TPenObject>(&found->second))
        FDc.Pen = *pen;
    else
        FDc.Brush = std::get<TFigureBrush>(found->second);
}

// --- Entries -----------------------------------------------------------------------------------------

// The factories insert each figure, selected; the command makes their insert steps and the
// grouping one step.
std::int32_t ImportMetafile(TDrawingDocument& drawing, int layerIndex, const TMetafile& metafile)
{
    const TMetafile enhanced = EnhancedMetafileOf(metafile);
    if (enhanced.IsEmpty())
        return TDrawingDocument::kNoFigure;
    const TUndoCommand command(drawing);
    drawing.DeSelectAll(0);
    const std::size_t before = drawing.Figures().size();
    TMetafileImport(drawing, layerIndex, ImportResolution(metafile, enhanced)).Convert(enhanced);
    if (drawing.Figures().size() == before)
        return TDrawingDocument::kNoFigure;
    return static_cast<std::int32_t>(drawing.GroupSelection());
}

std::int32_t ImportWMF(TDrawingDocument& drawing, int layerIndex, const QString& fileName)
{
    TMetafile metafile;
    QString reason;
    const TMetafileError error = metafile.LoadFromFile(fileName, &reason);
    if (error == TMetafileError::meCannotRead)
        throw Exception(MetafileLoadErrorText(fileName, error, reason));
    if (error != TMetafileError::meNone)
        throw Exception(FileFaultMessage(fileName, MetafileErrorText(error)));
    const std::int32_t group = ImportMetafile(drawing, layerIndex, metafile);
    drawing.MarkChangedWithUndo();
    return group;
}

} // namespace kredix
