#include "document/import/TMetafileImport.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/import/ImportFile.h"
#include "document/import/PolylineSegments.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/Geometry.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/system/Exception.h"

#include <uemf.h>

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

bool IsWide(std::uint32_t type)
{
    return type < U_EMR_POLYBEZIER16 || type > U_EMR_POLYPOLYGON16;
}

// The centre of the box (left, top, right, bottom) at offset 8.
QPointF BoxCentre(const TMetafileRecordView& r)
{
    return {(static_cast<double>(r.I32(8)) + r.I32(16)) / 2.0, (static_cast<double>(r.I32(12)) + r.I32(20)) / 2.0};
}

} // namespace

TMetafileImport::TMetafileImport(TDrawingDocument& drawing, int layerIndex)
    : FDrawing(drawing)
    , FLayer(layerIndex >= 0 && layerIndex < drawing.GetLayerCount() ? layerIndex : 0)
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

double TMetafileImport::ToMillimetres(double units) const
{
    return units / kBaseZoom;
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
    double x = ToMillimetres(p.x());
    double y = ToMillimetres(p.y());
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
    case U_EMR_MOVETOEX: FCurrent = ToPage(r.PointL(8)); break;
    case U_EMR_LINETO: LineTo(r.PointL(8)); break;
    case U_EMR_ELLIPSE: AddEllipse(r); break;
    case U_EMR_RECTANGLE: AddRectangle(r); break;
    case U_EMR_ARC: AddArc(r, TArcKind::akArc); break;
    case U_EMR_CHORD: AddArc(r, TArcKind::akChord); break;
    case U_EMR_PIE: AddArc(r, TArcKind::akPie); break;
    case U_EMR_CLOSEFIGURE: CloseLastBezier(); break;
    case U_EMR_EXTTEXTOUTW: AddText(r); break;
    default: HandleState(type, r); break;
    }
    return true;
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

// --- Figures -----------------------------------------------------------------------------------------

void TMetafileImport::AddPolyline(const std::vector<QPoint>& points, bool closed)
{
    TDoublePointArr placed;
    placed.reserve(points.size());
    for (const QPoint& p : points)
        placed.push_back(ToPage(p));
    FDrawing.PolyLine(FLayer, placed, FPen, TRowStyle::rsNone, FBrush, closed, true);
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
    std::vector<QPoint> anchors;
    for (std::size_t i = 0; i <= pieces; ++i)
        anchors.push_back(points[3 * i]);
    const bool closed = sixteenBit && anchors.front() == anchors.back();
    if (closed)
        anchors.pop_back();
    TDoublePointArr placed;
    for (const QPoint& p : anchors)
        placed.push_back(ToPage(p));
    const std::int32_t handle = FDrawing.PolyLine(FLayer, placed, FPen, TRowStyle::rsNone, FBrush, closed, true);
    auto* polyline = dynamic_cast<TPolyline*>(TFigure::FromHandle(static_cast<THandle>(handle)));
    FLastBezier = polyline;
    if (!polyline)
        return;
    for (std::size_t k = 0; k < pieces; ++k) {
        const QPoint& c1 = points[3 * k + 1];
        const QPoint& c2 = points[3 * k + 2];
        if (sixteenBit && c1 == points[3 * k] && c2 == points[3 * k + 3])
            continue;
        SetBezierSegment(*polyline, static_cast<int>(k) + 1, ToPage(c1), ToPage(c2));
    }
}

void TMetafileImport::CloseLastBezier()
{
    if (auto* polyline = dynamic_cast<TPolyline*>(FLastBezier.Get()))
        polyline->SetClosed(true);
}

void TMetafileImport::LineTo(QPoint p)
{
    const TDoublePoint to = ToPage(p);
    FDrawing.Line(FLayer, FCurrent, to, FPen, TRowStyle::rsNone, true);
    FCurrent = to;
}

void TMetafileImport::AddEllipse(const TMetafileRecordView& r)
{
    const double rx = std::fabs(ToMillimetres(static_cast<double>(r.I32(16)) - r.I32(8))) / 2.0;
    const double ry = std::fabs(ToMillimetres(static_cast<double>(r.I32(20)) - r.I32(12))) / 2.0;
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
    const double radius = std::fabs(ToMillimetres(static_cast<double>(r.I32(16)) - r.I32(8))) / 2.0;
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
    const double height = ToMillimetres(std::fabs(static_cast<double>(FFontHeight)));
    FDrawing.TextOut(FLayer, ToPage(r.PointL(kTextReference)), 0.0, height, 1.0, text, FFaceName, kTextCharset, clBlack,
                     true);
}

// --- Objects -----------------------------------------------------------------------------------------

// A pen: its style, the x of its width and its colour; an extended pen's width, and its colour
// from its brush.
void TMetafileImport::StorePen(const TMetafileRecordView& r, bool extended)
{
    TFigurePen pen;
    if (extended) {
        const std::uint32_t style = r.U32(28);
        pen = {(style & U_PS_GEOMETRIC) ? r.I32(32) : 1, FromGdiPenStyle(style), FromColorRef(r.U32(40))};
        if (r.U32(36) == U_BS_NULL)
            pen.Style = TPenStyle::psClear;
    } else {
        pen = {r.I32(16), FromGdiPenStyle(r.U32(12)), FromColorRef(r.U32(24))};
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
    const TUndoCommand command(drawing);
    drawing.DeSelectAll(0);
    const std::size_t before = drawing.Figures().size();
    TMetafileImport(drawing, layerIndex).Convert(metafile);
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
    const TMetafile enhanced = EnhancedMetafileOf(metafile);
    const std::int32_t group = ImportMetafile(drawing, layerIndex, enhanced);
    drawing.MarkChangedWithUndo();
    return group;
}

} // namespace kredix
