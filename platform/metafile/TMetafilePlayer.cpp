#include "platform/metafile/TMetafilePlayer.h"

#include "platform/metafile/MetafileRecordParts.h"
#include "platform/system/TRounding.h"

#include <cmath>
#include <uemf.h>

namespace kredix {

namespace {

// Largest object table kept; creations in higher slots are ignored.
constexpr std::uint64_t kMaxObjects = std::uint64_t(1) << 16;
// Deepest SaveDC nesting kept; deeper saves are ignored.
// A mapping with larger scale factors or shifts is not drawn with.
constexpr double kMaxMappingScale = 1e6;
constexpr double kMaxMappingShift = 1e9;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kDefaultDevicePerMm = 96 / kMillimetresPerInch;
// A reference device's resolution outside these bounds, or more than kMaxDeviceAspect times
// finer in one direction than in the other, is no device: the default resolution is used.
constexpr double kMinDevicePerMm = 0.1;
constexpr double kMaxDevicePerMm = 10000;
constexpr double kMaxDeviceAspect = 16;

// The device pixels the metafile's clip regions are kept within: the box on the canvas with a
// margin of the box's larger side around it, inside the regions' own limit and inside the
// canvas's own clip, if it has one (nothing is drawn outside that anyway).
QRect ClipPlane(const TRect& box, const QTransform& world, const TRegion& canvasClip)
{
    const QRectF onCanvas = world.mapRect(QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom)));
    const double margin = std::max(onCanvas.width(), onCanvas.height());
    const QRectF grown = onCanvas.adjusted(-margin, -margin, margin, margin);
    const auto bounded = [](double v) {
        return std::clamp(RoundHalfEven(v), -TRegion::kRegionLimit, TRegion::kRegionLimit);
    };
    const QRect plane(QPoint(bounded(grown.left()), bounded(grown.top())),
                      QPoint(bounded(grown.right()) - 1, bounded(grown.bottom()) - 1));
    return canvasClip.IsReal() ? plane.intersected(canvasClip.Pixels().boundingRect()) : plane;
}

bool IsDeviceResolution(double perMmX, double perMmY)
{
    const auto inRange = [](double v) { return v >= kMinDevicePerMm && v <= kMaxDevicePerMm; };
    return inRange(perMmX) && inRange(perMmY) && perMmX <= kMaxDeviceAspect * perMmY
           && perMmY <= kMaxDeviceAspect * perMmX;
}

QTransform Translate(QPointF offset)
{
    return QTransform::fromTranslate(offset.x(), offset.y());
}

// The transform that maps source onto the box (mirrored where the box is).
QTransform RectToBox(const QRectF& source, const TRect& box)
{
    return Translate(-source.topLeft())
           * QTransform::fromScale(box.Width() / source.width(), box.Height() / source.height())
           * QTransform::fromTranslate(box.Left, box.Top);
}

} // namespace

QSizeF DevicePixelsPerMm(const TMetafile& enhanced)
{
    const QSizeF fallback(kDefaultDevicePerMm, kDefaultDevicePerMm);
    if (enhanced.Format() != TMetafileFormat::mfEnhanced || enhanced.Records().empty())
        return fallback;
    const TMetafileRecordView header(enhanced.RecordBytes(enhanced.Records().front()));
    const double deviceX = header.I32(72), deviceY = header.I32(76);
    const double millimetresX = header.I32(80), millimetresY = header.I32(84);
    const bool known = deviceX > 0 && deviceY > 0 && millimetresX > 0 && millimetresY > 0
                       && IsDeviceResolution(deviceX / millimetresX, deviceY / millimetresY);
    return known ? QSizeF(deviceX / millimetresX, deviceY / millimetresY) : fallback;
}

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
    FClipPlane = ClipPlane(box, FSnapshot.World, FSnapshot.Clip);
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
    const QSizeF devicePerMm = DevicePixelsPerMm(FMetafile);
    FDc.Mapping = TMetafileMapping(devicePerMm);
    const QRect frame = FMetafile.FrameHundredthsMm();
    const QRect bounds = FMetafile.Bounds();
    QRectF source;
    if (frame.right() > frame.left() && frame.bottom() > frame.top()) {
        const double kx = devicePerMm.width() / 100, ky = devicePerMm.height() / 100;
        source = QRectF(frame.left() * kx, frame.top() * ky, (double(frame.right()) - frame.left()) * kx + 1,
                        (double(frame.bottom()) - frame.top()) * ky + 1);
    } else if (bounds.right() >= bounds.left() && bounds.bottom() >= bounds.top()) {
        source = QRectF(bounds.left(), bounds.top(), double(bounds.right()) - bounds.left() + 1,
                        double(bounds.bottom()) - bounds.top() + 1);
    } else {
        return false;
    }
    FFrame = RectToBox(source, FBox);
    return IsDrawable(FFrame);
}

// A WMF maps its window into the box; the window starts as the picture's bounds.
bool TMetafilePlayer::SetUpWindows()
{
    const QRect bounds = FMetafile.Bounds();
    FDc.Mapping.StartWindow(bounds.topLeft(), bounds.isValid() ? QSizeF(bounds.size()) : QSizeF(0, 0));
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
    case TObject::TKind::Pen: FDc.Pen = object.Pen; break;
    case TObject::TKind::Brush: FDc.Brush = object.Brush; break;
    case TObject::TKind::Font: FDc.Font = object.Font; break;
    case TObject::TKind::Empty:
    case TObject::TKind::Other: break;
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
    case U_OEM_FIXED_FONT:
    case U_ANSI_FIXED_FONT:
    case U_ANSI_VAR_FONT:
    case U_SYSTEM_FONT:
    case U_DEVICE_DEFAULT_FONT:
    case U_SYSTEM_FIXED_FONT:
    case U_DEFAULT_GUI_FONT: FDc.Font = TFont(); break;
    default: break;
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
    FSaved.Save(FDc);
}

void TMetafilePlayer::RestoreContext(std::int64_t relative)
{
    if (FSaved.Restore(relative, FDc))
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

// Combines the context's clip with region (canvas device pixels within the clip plane) in the
// window system's modes; a context without a clip counts as the whole clip plane.
void TMetafilePlayer::CombineClip(const TRegion& region, std::uint32_t mode)
{
    const TRegion base = FDc.Clip.IsNone() ? TRegion::FromPixels(QRegion(FClipPlane)) : FDc.Clip;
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
    if (!IsDrawable(mapping))
        return;
    const TRect n = rect.Normalized();
    QPainterPath corners;
    corners.addPolygon(QPolygonF({QPointF(RoundHalfEven(mapping.map(QPointF(n.Left, n.Top)))),
                                  QPointF(RoundHalfEven(mapping.map(QPointF(n.Right, n.Top)))),
                                  QPointF(RoundHalfEven(mapping.map(QPointF(n.Right, n.Bottom)))),
                                  QPointF(RoundHalfEven(mapping.map(QPointF(n.Left, n.Bottom))))}));
    CombineClip(TRegion::FromPath(corners, TFillMode::fmAlternate, FClipPlane), exclude ? U_RGN_DIFF : U_RGN_AND);
}

// Mapping

bool TMetafilePlayer::IsDrawable(const QTransform& t)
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

// Logical units of the records to the canvas's device pixels.
QTransform TMetafilePlayer::Mapping() const
{
    if (FEnhanced)
        return FDc.Mapping.LogicalToDevice() * FFrame * FSnapshot.World;
    const QRectF window(FDc.Mapping.WindowOrg(), FDc.Mapping.WindowExt());
    return RectToBox(window, FBox) * FSnapshot.World;
}

bool TMetafilePlayer::FlipsX() const
{
    return FEnhanced ? FDc.Mapping.PageToDevice().m11() < 0 : FDc.Mapping.WindowExt().width() < 0;
}

bool TMetafilePlayer::FlipsY() const
{
    return FEnhanced ? FDc.Mapping.PageToDevice().m22() < 0 : FDc.Mapping.WindowExt().height() < 0;
}

} // namespace kredix
