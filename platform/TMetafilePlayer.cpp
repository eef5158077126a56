#include "platform/TMetafilePlayer.h"

#include "platform/MetafileRecordParts.h"
#include "platform/TRounding.h"

#include <QtMath>
#include <climits>
#include <cmath>
#include <uemf.h>

namespace kredix {

namespace {

// Largest object table kept; creations in higher slots are ignored.
constexpr std::uint64_t kMaxObjects = std::uint64_t(1) << 16;
// Deepest SaveDC nesting kept; deeper saves are ignored.
constexpr std::size_t kMaxSavedContexts = 1024;
// A mapping with larger scale factors or shifts is not drawn with.
constexpr double kMaxMappingScale = 1e6;
constexpr double kMaxMappingShift = 1e9;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kDefaultDevicePerMm = 96 / kMillimetresPerInch;

bool IsUsable(const QTransform& t)
{
    if (t.type() == QTransform::TxProject)
        return false;
    for (const double v : {t.m11(), t.m12(), t.m21(), t.m22()})
        if (!std::isfinite(v) || std::abs(v) > kMaxMappingScale)
            return false;
    for (const double v : {t.dx(), t.dy()})
        if (!std::isfinite(v) || std::abs(v) > kMaxMappingShift)
            return false;
    return true;
}

TRegion WholePlane()
{
    constexpr int limit = TRegion::kRegionLimit;
    return TRegion::Rectangle({-limit, -limit, limit, limit});
}

QTransform Translate(QPointF offset)
{
    return QTransform::fromTranslate(offset.x(), offset.y());
}

// The transform that maps source onto the box (mirrored where the box is).
QTransform RectToBox(const QRectF& source, const TRect& box)
{
    return Translate(-source.topLeft()) *
           QTransform::fromScale(box.Width() / source.width(), box.Height() / source.height()) *
           QTransform::fromTranslate(box.Left, box.Top);
}

// A vector in the text's own frame (x along the baseline, y down) turned by the font's angle.
QPointF TurnByFont(QPointF v, int angleTenths)
{
    const double a = qDegreesToRadians(angleTenths / 10.0);
    const double c = std::cos(a);
    const double s = std::sin(a);
    return QPointF(v.x() * c + v.y() * s, -v.x() * s + v.y() * c);
}

QPoint RoundPoint(QPointF p)
{
    return QPoint(RoundHalfEven(p.x()), RoundHalfEven(p.y()));
}

} // namespace

void TMetafilePlayer::Play(const TMetafile& metafile, TCanvas& canvas, const TRect& box)
{
    if (metafile.IsEmpty() || box.Width() == 0 || box.Height() == 0)
        return;
    TMetafilePlayer player(metafile, canvas, box);
    player.Run();
}

TMetafilePlayer::TMetafilePlayer(const TMetafile& metafile, TCanvas& canvas, const TRect& box)
    : FMetafile(metafile), FCanvas(canvas), FBox(box), FEnhanced(metafile.Format() == TMetafileFormat::mfEnhanced)
{
    FSnapshot.State = canvas.State();
    FSnapshot.World = canvas.WorldTransform();
    FSnapshot.Clip = canvas.ClipRegion();
    FSnapshot.InPath = canvas.InPath();
    FAppliedWorld = FSnapshot.World;
    FAppliedClip = FSnapshot.Clip;
}

void TMetafilePlayer::Run()
{
    if (!(FEnhanced ? SetUpEnhanced() : SetUpWindows()))
        return;
    for (const TMetafileRecord& record : FMetafile.Records()) {
        const TMetafileRecordView view(FMetafile.RecordBytes(record));
        if (!(FEnhanced ? PlayEnhanced(record.Type, view) : PlayWindows(record.Type, view)))
            break;
    }
    Finish();
}

void TMetafilePlayer::Finish()
{
    if (FCanvas.InPath() && !FSnapshot.InPath)
        FCanvas.AbortPath();
    const TCanvasState& s = FSnapshot.State;
    FCanvas.SetPen(s.Pen);
    FCanvas.SetBrush(s.Brush);
    FCanvas.SetBkMode(s.BkMode);
    FCanvas.SetBkColor(s.BkColor);
    FCanvas.SetFont(s.Font);
    FCanvas.SetPolyFillMode(s.PolyFillMode);
    FCanvas.SetTextCharacterExtra(s.CharacterExtra);
    if (FCanvas.WorldTransform() != FSnapshot.World)
        FCanvas.SetWorldTransform(FSnapshot.World);
    if (!(FCanvas.ClipRegion() == FSnapshot.Clip))
        FCanvas.SelectClipRegion(FSnapshot.Clip);
    if (FCanvas.PenPos() != s.PenPos)
        FCanvas.MoveTo(s.PenPos.x(), s.PenPos.y());
}

// An EMF maps its frame (in hundredths of a millimetre, through the reference device's pixels
// per millimetre) into the box; without a frame, its bounds in device units.
bool TMetafilePlayer::SetUpEnhanced()
{
    const TMetafileRecordView header(FMetafile.RecordBytes(FMetafile.Records().front()));
    const double deviceX = header.I32(72), deviceY = header.I32(76);
    const double millimetresX = header.I32(80), millimetresY = header.I32(84);
    const bool known = deviceX > 0 && deviceY > 0 && millimetresX > 0 && millimetresY > 0;
    FDevicePerMmX = known ? deviceX / millimetresX : kDefaultDevicePerMm;
    FDevicePerMmY = known ? deviceY / millimetresY : kDefaultDevicePerMm;
    const QRect frame = FMetafile.FrameHundredthsMm();
    const QRect bounds = FMetafile.Bounds();
    QRectF source;
    if (frame.right() > frame.left() && frame.bottom() > frame.top()) {
        const double kx = FDevicePerMmX / 100, ky = FDevicePerMmY / 100;
        source = QRectF(frame.left() * kx, frame.top() * ky, (double(frame.right()) - frame.left()) * kx + 1,
                        (double(frame.bottom()) - frame.top()) * ky + 1);
    } else if (bounds.right() >= bounds.left() && bounds.bottom() >= bounds.top()) {
        source = QRectF(bounds.left(), bounds.top(), double(bounds.right()) - bounds.left() + 1,
                        double(bounds.bottom()) - bounds.top() + 1);
    } else {
        return false;
    }
    FFrame = RectToBox(source, FBox);
    return IsUsable(FFrame);
}

// A WMF maps its window into the box; the window starts as the picture's bounds.
bool TMetafilePlayer::SetUpWindows()
{
    const QRect bounds = FMetafile.Bounds();
    FDc.WindowOrg = bounds.topLeft();
    FDc.WindowExt = bounds.isValid() ? QSizeF(bounds.size()) : QSizeF(0, 0);
    return true;
}

// Objects

void TMetafilePlayer::StoreObject(std::uint64_t index, TObject object)
{
    if (index >= kMaxObjects)
        return;
    if (index >= FObjects.size())
        FObjects.resize(static_cast<std::size_t>(index) + 1);
    FObjects[static_cast<std::size_t>(index)] = std::move(object);
}

void TMetafilePlayer::StorePen(std::uint64_t index, const TPen& pen)
{
    StoreObject(index, {TObject::TKind::Pen, pen, {}, {}});
}

void TMetafilePlayer::StoreBrush(std::uint64_t index, const TBrush& brush)
{
    StoreObject(index, {TObject::TKind::Brush, {}, brush, {}});
}

void TMetafilePlayer::StoreFont(std::uint64_t index, const TFont& font)
{
    StoreObject(index, {TObject::TKind::Font, {}, {}, font});
}

void TMetafilePlayer::StoreOther(std::uint64_t index)
{
    StoreObject(index, {TObject::TKind::Other, {}, {}, {}});
}

std::uint64_t TMetafilePlayer::NextWindowsSlot()
{
    return static_cast<std::uint64_t>(FWindowsSlots.Insert());
}

// Pattern brushes are not drawn with their pattern: they fill in grey, which keeps the shape
// visible.
TBrush TMetafilePlayer::PatternBrush()
{
    return {clGray, TBrushStyle::bsSolid};
}

void TMetafilePlayer::SelectObject(std::uint64_t index)
{
    if (index >= FObjects.size())
        return;
    const TObject& object = FObjects[static_cast<std::size_t>(index)];
    switch (object.Kind) {
    case TObject::TKind::Pen:
        FDc.Pen = object.Pen;
        break;
    case TObject::TKind::Brush:
        FDc.Brush = object.Brush;
        break;
    case TObject::TKind::Font:
        FDc.Font = object.Font;
        break;
    case TObject::TKind::Empty:
    case TObject::TKind::Other:
        break;
    }
}

void TMetafilePlayer::SelectStockObject(std::uint32_t index)
{
    switch (index) {
    case U_WHITE_BRUSH: FDc.Brush = {clWhite, TBrushStyle::bsSolid}; break;
    case U_LTGRAY_BRUSH: FDc.Brush = {clSilver, TBrushStyle::bsSolid}; break;
    case U_GRAY_BRUSH: FDc.Brush = {clGray, TBrushStyle::bsSolid}; break;
    case U_DKGRAY_BRUSH: FDc.Brush = {RGB(0x40, 0x40, 0x40), TBrushStyle::bsSolid}; break;
    case U_BLACK_BRUSH: FDc.Brush = {clBlack, TBrushStyle::bsSolid}; break;
    case U_NULL_BRUSH: FDc.Brush = {clWhite, TBrushStyle::bsClear}; break;
    case U_WHITE_PEN: FDc.Pen = {clWhite, 1, TPenStyle::psSolid, TPenMode::pmCopy}; break;
    case U_BLACK_PEN: FDc.Pen = {clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy}; break;
    case U_NULL_PEN: FDc.Pen = {clBlack, 1, TPenStyle::psClear, TPenMode::pmCopy}; break;
    case U_OEM_FIXED_FONT: case U_ANSI_FIXED_FONT: case U_ANSI_VAR_FONT: case U_SYSTEM_FONT:
    case U_DEVICE_DEFAULT_FONT: case U_SYSTEM_FIXED_FONT: case U_DEFAULT_GUI_FONT:
        FDc.Font = TFont();
        break;
    default:
        break;
    }
}

void TMetafilePlayer::DeleteObject(std::uint64_t index)
{
    if (!FEnhanced && index <= kMaxObjects)
        FWindowsSlots.Remove(static_cast<int>(index));
    if (index < FObjects.size())
        FObjects[static_cast<std::size_t>(index)] = TObject();
}

// Device context

void TMetafilePlayer::SaveContext()
{
    if (FSaved.size() >= kMaxSavedContexts)
        return;
    FSaved.push_back(FDc);
}

// A negative level goes back that many saves; a positive one to the state of that save.
void TMetafilePlayer::RestoreContext(std::int64_t relative)
{
    const auto depth = static_cast<std::int64_t>(FSaved.size());
    const std::int64_t level = relative < 0 ? depth + relative : relative - 1;
    if (relative == 0 || level < 0 || level >= depth)
        return;
    FDc = FSaved[static_cast<std::size_t>(level)];
    FSaved.resize(static_cast<std::size_t>(level));
    FClipChanged = true;
}

void TMetafilePlayer::SetBkMode(std::uint32_t mode)
{
    if (mode == U_TRANSPARENT)
        FDc.BkMode = TBkMode::bmTransparent;
    else if (mode == U_OPAQUE)
        FDc.BkMode = TBkMode::bmOpaque;
}

void TMetafilePlayer::SetPolyFillMode(std::uint32_t mode)
{
    if (mode == U_ALTERNATE)
        FDc.FillMode = TFillMode::fmAlternate;
    else if (mode == U_WINDING)
        FDc.FillMode = TFillMode::fmWinding;
}

void TMetafilePlayer::SetRop2(std::uint32_t rop2)
{
    if (rop2 >= U_R2_BLACK && rop2 <= U_R2_WHITE)
        FDc.Rop = FromRop2(rop2);
}

void TMetafilePlayer::SetMapMode(std::uint32_t mode)
{
    if (mode >= U_MM_TEXT && mode <= U_MM_ANISOTROPIC)
        FDc.MapMode = mode;
}

void TMetafilePlayer::SetWindowExt(QSizeF extent)
{
    if (extent.width() != 0 && extent.height() != 0)
        FDc.WindowExt = extent;
}

void TMetafilePlayer::SetViewportExt(QSizeF extent)
{
    if (extent.width() != 0 && extent.height() != 0)
        FDc.ViewportExt = extent;
}

void TMetafilePlayer::ScaleExtent(QSizeF& extent, double xNum, double xDenom, double yNum, double yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return;
    const QSizeF scaled(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom);
    if (scaled.width() != 0 && scaled.height() != 0)
        extent = scaled;
}

// Combines the context's clip with region (canvas device pixels) in the window system's modes;
// a context without a clip counts as the whole plane.
void TMetafilePlayer::CombineClip(const TRegion& region, std::uint32_t mode)
{
    const TRegion base = FDc.Clip.IsNone() ? WholePlane() : FDc.Clip;
    switch (mode) {
    case U_RGN_AND: FDc.Clip = base.Combined(region, TCombineMode::cmAnd); break;
    case U_RGN_OR: FDc.Clip = base.Combined(region, TCombineMode::cmOr); break;
    case U_RGN_XOR: FDc.Clip = base.Combined(region, TCombineMode::cmXor); break;
    case U_RGN_DIFF: FDc.Clip = base.Combined(region, TCombineMode::cmDiff); break;
    case U_RGN_COPY: FDc.Clip = region; break;
    default: return;
    }
    FClipChanged = true;
}

void TMetafilePlayer::ClipToRect(const TRect& rect, bool exclude)
{
    const QTransform mapping = Mapping();
    if (!IsUsable(mapping))
        return;
    const TRect n = rect.Normalized();
    const QPoint corners[] = {RoundPoint(mapping.map(QPointF(n.Left, n.Top))),
                              RoundPoint(mapping.map(QPointF(n.Right, n.Top))),
                              RoundPoint(mapping.map(QPointF(n.Right, n.Bottom))),
                              RoundPoint(mapping.map(QPointF(n.Left, n.Bottom)))};
    CombineClip(TRegion::Polygon(corners, TFillMode::fmAlternate), exclude ? U_RGN_DIFF : U_RGN_AND);
}

// Mapping

QTransform TMetafilePlayer::PageToDevice() const
{
    double sx = 1, sy = 1;
    switch (FDc.MapMode) {
    case U_MM_LOMETRIC: sx = FDevicePerMmX / 10; sy = -FDevicePerMmY / 10; break;
    case U_MM_HIMETRIC: sx = FDevicePerMmX / 100; sy = -FDevicePerMmY / 100; break;
    case U_MM_LOENGLISH: sx = FDevicePerMmX * kMillimetresPerInch / 100; sy = -FDevicePerMmY * kMillimetresPerInch / 100; break;
    case U_MM_HIENGLISH: sx = FDevicePerMmX * kMillimetresPerInch / 1000; sy = -FDevicePerMmY * kMillimetresPerInch / 1000; break;
    case U_MM_TWIPS: sx = FDevicePerMmX * kMillimetresPerInch / 1440; sy = -FDevicePerMmY * kMillimetresPerInch / 1440; break;
    case U_MM_ISOTROPIC:
    case U_MM_ANISOTROPIC:
        sx = FDc.ViewportExt.width() / FDc.WindowExt.width();
        sy = FDc.ViewportExt.height() / FDc.WindowExt.height();
        if (FDc.MapMode == U_MM_ISOTROPIC) {
            const double common = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(common, sx);
            sy = std::copysign(common, sy);
        }
        break;
    default:
        break;
    }
    return Translate(-FDc.WindowOrg) * QTransform::fromScale(sx, sy) * Translate(FDc.ViewportOrg);
}

// Logical units of the records to the canvas's device pixels.
QTransform TMetafilePlayer::Mapping() const
{
    if (FEnhanced)
        return FDc.World * PageToDevice() * FFrame * FSnapshot.World;
    const QRectF window(FDc.WindowOrg, FDc.WindowExt);
    return RectToBox(window, FBox) * FSnapshot.World;
}

bool TMetafilePlayer::FlipsX() const
{
    return FEnhanced ? PageToDevice().m11() < 0 : FDc.WindowExt.width() < 0;
}

bool TMetafilePlayer::FlipsY() const
{
    return FEnhanced ? PageToDevice().m22() < 0 : FDc.WindowExt.height() < 0;
}

// Drawing

bool TMetafilePlayer::Prepare()
{
    const QTransform mapping = Mapping();
    if (!IsUsable(mapping))
        return false;
    if (mapping != FAppliedWorld) {
        FCanvas.SetWorldTransform(mapping);
        FAppliedWorld = mapping;
    }
    if (FClipChanged) {
        FClipChanged = false;
        TRegion clip = FDc.Clip.IsNone() ? FSnapshot.Clip
                       : FSnapshot.Clip.IsNone() ? FDc.Clip
                                                 : FSnapshot.Clip.Combined(FDc.Clip, TCombineMode::cmAnd);
        if (!(clip == FAppliedClip)) {
            FCanvas.SelectClipRegion(clip);
            FAppliedClip = std::move(clip);
        }
    }
    TPen pen = FDc.Pen;
    pen.Mode = FDc.Rop;
    FCanvas.SetPen(pen);
    FCanvas.SetBrush(FDc.Brush);
    FCanvas.SetBkMode(FDc.BkMode);
    FCanvas.SetBkColor(FDc.BkColor);
    TFont font = FDc.Font;
    font.Color = FDc.TextColor;
    FCanvas.SetFont(font);
    FCanvas.SetPolyFillMode(FDc.FillMode);
    FCanvas.SetTextCharacterExtra(FDc.CharacterExtra);
    return true;
}

void TMetafilePlayer::SyncPosition()
{
    if (FCanvas.PenPos() != FDc.Position)
        FCanvas.MoveTo(FDc.Position.x(), FDc.Position.y());
}

void TMetafilePlayer::MoveTo(QPoint point)
{
    FDc.Position = point;
    if (Prepare())
        FCanvas.MoveTo(point.x(), point.y());
}

void TMetafilePlayer::LineTo(QPoint point)
{
    if (Prepare()) {
        SyncPosition();
        FCanvas.LineTo(point.x(), point.y());
    }
    FDc.Position = point;
}

void TMetafilePlayer::DrawPolyline(std::span<const QPoint> points)
{
    if (Prepare())
        FCanvas.Polyline(points);
}

void TMetafilePlayer::DrawPolygon(std::span<const QPoint> points)
{
    if (Prepare())
        FCanvas.Polygon(points);
}

// Points beyond the last whole curve piece are dropped.
void TMetafilePlayer::DrawPolyBezier(std::span<const QPoint> points)
{
    if (points.size() >= 4 && Prepare())
        FCanvas.PolyBezier(points.first(points.size() - (points.size() - 1) % 3));
}

void TMetafilePlayer::DrawPolyBezierTo(std::span<const QPoint> points)
{
    const std::size_t whole = points.size() - points.size() % 3;
    if (whole == 0)
        return;
    if (Prepare()) {
        SyncPosition();
        FCanvas.PolyBezierTo(points.first(whole));
    }
    FDc.Position = points[whole - 1];
}

void TMetafilePlayer::DrawPolylineTo(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    if (Prepare()) {
        SyncPosition();
        for (const QPoint& p : points)
            FCanvas.LineTo(p.x(), p.y());
    }
    FDc.Position = points.back();
}

// The figures of a poly-poly record: counts[i] points each, taken in turn from points; a count
// running past the points ends the list. Figures of fewer than two points draw nothing.
std::vector<std::span<const QPoint>> TMetafilePlayer::SplitFigures(const std::vector<QPoint>& points,
                                                                  const std::vector<std::uint32_t>& counts)
{
    std::vector<std::span<const QPoint>> figures;
    std::size_t used = 0;
    for (const std::uint32_t count : counts) {
        if (count > points.size() - used)
            break;
        if (count >= 2)
            figures.emplace_back(points.data() + used, count);
        used += count;
    }
    return figures;
}

// Closed figures are filled together (holes by the fill mode): as one path unless a path is
// being built already or there is only one.
void TMetafilePlayer::DrawPolyPolygon(const std::vector<std::span<const QPoint>>& figures, bool closed)
{
    if (figures.empty() || !Prepare())
        return;
    if (!closed) {
        for (const std::span<const QPoint>& figure : figures)
            FCanvas.Polyline(figure);
        return;
    }
    if (figures.size() == 1 || FCanvas.InPath()) {
        for (const std::span<const QPoint>& figure : figures)
            FCanvas.Polygon(figure);
        return;
    }
    FCanvas.BeginPath();
    for (const std::span<const QPoint>& figure : figures)
        FCanvas.Polygon(figure);
    FCanvas.EndPath();
    FCanvas.StrokeAndFillPath();
}

void TMetafilePlayer::DrawBox(bool ellipse, const TRect& box)
{
    if (!Prepare())
        return;
    if (ellipse)
        FCanvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    else
        FCanvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
}

// Arcs run counter-clockwise on the device: where the metafile's mapping mirrors, the same arc
// runs from the other radial in logical units.
void TMetafilePlayer::DrawArc(TArcKind kind, const TRect& box, QPoint start, QPoint end)
{
    if (!Prepare())
        return;
    if (FlipsX() != FlipsY())
        std::swap(start, end);
    switch (kind) {
    case TArcKind::akArc:
        FCanvas.Arc(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcKind::akPie:
        FCanvas.Pie(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcKind::akChord:
        FCanvas.Chord(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    }
}

// Fills box (right and bottom edge excluded) with the brush and no outline.
void TMetafilePlayer::FillBox(const TRect& box, const TBrush& brush)
{
    if (!Prepare())
        return;
    const TRect n = box.Normalized();
    FCanvas.SetPenStyle(TPenStyle::psClear);
    FCanvas.SetBrush(brush);
    // Without an outline a rectangle covers one pixel less on the right and at the bottom.
    const auto past = [](int edge) { return edge < INT_MAX ? edge + 1 : edge; };
    FCanvas.Rectangle(n.Left, n.Top, past(n.Right), past(n.Bottom));
}

// Text at the reference point placed by the text alignment (left, centre or right of the
// reference; top, baseline or bottom of the cell), turned with the font. A mapping that turns an
// axis round would mirror the glyphs: the text is then drawn mirrored about the reference point
// in logical units, so that it comes out upright.
void TMetafilePlayer::DrawText(QPoint reference, const QString& text, std::uint32_t options, const TRect* opaqueBox)
{
    if (opaqueBox && (options & U_ETO_OPAQUE))
        FillBox(*opaqueBox, {FDc.BkColor, TBrushStyle::bsSolid});
    if (text.isEmpty() || !Prepare())
        return;
    const bool updatePosition = (FDc.TextAlign & U_TA_UPDATECP) != 0;
    const QPoint ref = updatePosition ? FDc.Position : reference;
    const QSize extent = FCanvas.TextExtent(text);
    const std::uint32_t horizontal = FDc.TextAlign & U_TA_CENTER;
    const std::uint32_t vertical = FDc.TextAlign & U_TA_BASELINE;
    const double ox = horizontal == U_TA_CENTER ? -extent.width() / 2.0 : horizontal == U_TA_RIGHT ? -extent.width() : 0;
    const double oy = vertical == U_TA_BASELINE ? -FCanvas.GetTextMetrics().Ascent
                      : vertical == U_TA_BOTTOM ? -extent.height()
                                                : 0;
    const int angle = FDc.Font.Angle;
    const QPoint topLeft = ref + RoundPoint(TurnByFont(QPointF(ox, oy), angle));
    const double fx = FlipsX() ? -1 : 1;
    const double fy = FlipsY() ? -1 : 1;
    if (fx < 0 || fy < 0) {
        const QTransform upright = Translate(-QPointF(ref)) * QTransform::fromScale(fx, fy) * Translate(QPointF(ref));
        FAppliedWorld = upright * FAppliedWorld;
        FCanvas.SetWorldTransform(FAppliedWorld);
    }
    FCanvas.TextOut(topLeft.x(), topLeft.y(), text);
    if (updatePosition) {
        const QPointF advance = TurnByFont(QPointF(extent.width(), 0), angle);
        FDc.Position = ref + RoundPoint(QPointF(fx * advance.x(), fy * advance.y()));
    }
}

void TMetafilePlayer::DrawImage(const TRect& box, const QImage& image)
{
    if (!image.isNull() && Prepare())
        FCanvas.StretchDraw(box, image);
}

TRect TMetafilePlayer::DestinationBox(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    const auto clamp = [](std::int64_t v) { return ClampToInt(static_cast<double>(v)); };
    return {clamp(x), clamp(y), clamp(x + width), clamp(y + height)};
}

// The part (x, y, width, height) of the image drawn into box; y counts from the bottom row in a
// bottom-up bitmap. A part reaching outside the image is cut to it; an empty part draws nothing.
void TMetafilePlayer::DrawBitmap(const TRect& box, const QImage& image, std::int64_t x, std::int64_t y,
                                 std::int64_t width, std::int64_t height, bool bottomUp)
{
    if (image.isNull() || width <= 0 || height <= 0)
        return;
    const std::int64_t top = bottomUp ? image.height() - y - height : y;
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t right = std::min<std::int64_t>(x + width, image.width());
    const std::int64_t first = std::max<std::int64_t>(top, 0);
    const std::int64_t last = std::min<std::int64_t>(top + height, image.height());
    if (right <= left || last <= first)
        return;
    const QRect part(int(left), int(first), int(right - left), int(last - first));
    DrawImage(box, part == image.rect() ? image : image.copy(part));
}

// A block transfer without a source bitmap: fills with the brush, black or white.
void TMetafilePlayer::FillByRop(const TRect& box, std::uint32_t rop)
{
    if (rop == U_PATCOPY)
        FillBox(box, FDc.Brush);
    else if (rop == U_BLACKNESS)
        FillBox(box, {clBlack, TBrushStyle::bsSolid});
    else if (rop == U_WHITENESS)
        FillBox(box, {clWhite, TBrushStyle::bsSolid});
}

} // namespace kredix
