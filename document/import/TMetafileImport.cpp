#include "document/import/TMetafileImport.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/export/TPictureGeometry.h"
#include "document/import/ImportFile.h"
#include "document/import/PolylineSegments.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/Geometry.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/system/Exception.h"
#include "platform/system/TRounding.h"

#include <uemf.h>

#include <algorithm>
#include <cmath>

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
    , FMillimetresPerUnitX(1.0 / devicePerMm.width())
    , FMillimetresPerUnitY(1.0 / devicePerMm.height())
    , FPen{1, TPenStyle::psClear, clBlack}
    , FBrush{TBrushStyle::bsClear, clWhite}
{
    const TPageFrame page = drawing.GetPageFrame();
    FPageRunsDown = page.VerticalZero == 1;
    FPageFromRight = page.HorizontalZero == 1;
    FWorkWidth = page.WorkWidth;
    FWorkHeight = page.WorkHeight;
}

void TMetafileImport::Convert(const TMetafile& metafile)
{
    for (const TMetafileRecord& record : metafile.Records())
        if (!Handle(record.Type, TMetafileRecordView(metafile.RecordBytes(record))))
            return;
}

// --- Coordinates -------------------------------------------------------------------------------------

double TMetafileImport::LengthAcross(double units) const
{
    return units * FMillimetresPerUnitX;
}

double TMetafileImport::LengthDown(double units) const
{
    return units * FMillimetresPerUnitY;
}

// A width of 0 stays the thinnest line; any other is at least one pixel.
int TMetafileImport::PenPixels(double units) const
{
    if (!(units > 0.0))
        return 0;
    return RoundHalfEven(std::clamp(LengthAcross(units) * kBaseZoom, 1.0, kMaxPenPixels));
}

bool TMetafileImport::MetafileRunsDown() const
{
    if (FMapMode == U_MM_TEXT)
        return true;
    if (FMapMode == U_MM_ISOTROPIC || FMapMode == U_MM_ANISOTROPIC)
        return static_cast<double>(FWindowExtentY) * FViewportExtentY >= 0.0;
    return false;
}

TDoublePoint TMetafileImport::ToPage(QPointF p) const
{
    double x = LengthAcross(p.x());
    double y = LengthDown(p.y());
    if (FPageFromRight)
        x = FWorkWidth - x;
    if (MetafileRunsDown() != FPageRunsDown)
        y = FWorkHeight - y;
    return {x, y};
}

// --- Records -----------------------------------------------------------------------------------------

// False at the end record.
bool TMetafileImport::Handle(std::uint32_t type, const TMetafileRecordView& r)
{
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
    switch (type) {
    case U_EMR_SETWINDOWEXTEX: FWindowExtentY = r.I32(12); break;
    case U_EMR_SETVIEWPORTEXTEX: FViewportExtentY = r.I32(12); break;
    case U_EMR_SETMAPMODE: FMapMode = r.U32(8); break;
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
    const std::int32_t handle = FDrawing.PolyLine(FLayer, outline.Points, pen, TRowStyle::rsNone, brush, closed, true);
    auto* polyline = dynamic_cast<TPolyline*>(TFigure::FromHandle(static_cast<THandle>(handle)));
    if (polyline)
        for (const TBezierPiece& piece : outline.Curves)
            SetBezierSegment(*polyline, piece.Segment, piece.Control1, piece.Control2);
    return polyline;
}

// Inside a path the outline waits for the path to be drawn; elsewhere it is a figure at once.
void TMetafileImport::AddOutline(TOutline outline)
{
    if (FInPath) {
        FPath.push_back(std::move(outline));
        FPathOutlineOpen = false;
        return;
    }
    FLastBezier = MakeOutline(outline, FPen, FBrush, outline.Closed);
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
    const TFigurePen pen = stroke ? FPen : TFigurePen{FPen.Width, TPenStyle::psClear, FPen.Color};
    const TFigureBrush brush = fill ? FBrush : TFigureBrush{TBrushStyle::bsClear, FBrush.Color};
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
    FDrawing.PolyLine(FLayer, outline.Points, FPen, TRowStyle::rsNone, FBrush, closed, true);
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
        FDrawing.PolyLine(FLayer, outline.Points, FPen, TRowStyle::rsNone, FBrush, false, true);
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
        FLastBezier = MakeOutline(separate, FPen, FBrush, false);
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
        FDrawing.Line(FLayer, FCurrent, to, FPen, TRowStyle::rsNone, true);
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

void TMetafileImport::AddEllipse(const TMetafileRecordView& r)
{
    const double rx = std::fabs(LengthAcross(static_cast<double>(r.I32(16)) - r.I32(8))) / 2.0;
    const double ry = std::fabs(LengthDown(static_cast<double>(r.I32(20)) - r.I32(12))) / 2.0;
    FDrawing.Ellipse(FLayer, ToPage(BoxCentre(r)), rx, ry, 0.0, FPen, FBrush, true);
}

void TMetafileImport::AddRectangle(const TMetafileRecordView& r)
{
    FDrawing.Rectangle(FLayer, ToPage(r.PointL(8)), ToPage(r.PointL(16)), FPen, FBrush, true);
}

// The box at 8, the radial start point at 24 and end point at 32.
void TMetafileImport::AddArc(const TMetafileRecordView& r, TArcKind kind)
{
    const TDoublePoint centre = ToPage(BoxCentre(r));
    const double radius = std::fabs(LengthAcross(static_cast<double>(r.I32(16)) - r.I32(8))) / 2.0;
    const double start = AngleBetween(centre, ToPage(r.PointL(24)));
    const double end = AngleBetween(centre, ToPage(r.PointL(32)));
    FDrawing.Arc(FLayer, centre, radius, start, end, FPen, FBrush, kind, true);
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
    const double height = LengthDown(std::fabs(static_cast<double>(FFontHeight)));
    FDrawing.TextOut(FLayer, ToPage(r.PointL(kTextReference)), 0.0, height, 1.0, text, FFaceName, kTextCharset, clBlack,
                     true);
}

// --- Objects -----------------------------------------------------------------------------------------

// A pen: its style, the x of its width and its colour; an extended pen's width (a cosmetic pen's
// is one pixel), and its colour from its brush.
void TMetafileImport::StorePen(const TMetafileRecordView& r, bool extended)
{
    TFigurePen pen;
    if (extended) {
        const std::uint32_t style = r.U32(28);
        pen = {(style & U_PS_GEOMETRIC) ? PenPixels(r.I32(32)) : 1, FromGdiPenStyle(style), FromColorRef(r.U32(40))};
        if (r.U32(36) == U_BS_NULL)
            pen.Style = TPenStyle::psClear;
    } else {
        pen = {PenPixels(r.I32(16)), FromGdiPenStyle(r.U32(12)), FromColorRef(r.U32(24))};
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
    FFontHeight = r.I32(12);
    QString face = r.Utf16(40, kFaceNameLength);
    if (const qsizetype end = face.indexOf(QChar(0)); end >= 0)
        face.truncate(end);
    FFaceName = face;
}

// Stock objects are not in the table and change nothing.
void TMetafileImport::SelectObject(std::uint32_t index)
{
    if (index & kStockObjectFlag)
        return;
    const auto found = FObjects.find(index);
    if (found == FObjects.end())
        return;
    if (const auto* pen = std::get_if<TFigurePen>(&found->second))
        FPen = *pen;
    else
        FBrush = std::get<TFigureBrush>(found->second);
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
