// TLMDrawEngine: pictures in four-corner frames. Metafiles and pictures are drawn turned with
// their frame through the world transform; raster pictures of DrawBitmap are turned into a copy
// the figure caches, clipped to the frame or the figure's clip region, with an optional
// transparent colour and the raster path used while printing.

#include "model/engine/TLMDrawEngine.h"

#include "model/geometry/Geometry.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafilePlayer.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace kredix {

namespace {

constexpr int kBytesPerPixel = 3;
// Added to each byte of the corner colour of an opaque turned picture, so that the corners
// never match the picture's transparent colour.
constexpr int kOpaqueCornerShift = 100;

// Mirror normalisation of a picture frame's pixel corners, so that the first is the top-left
// one; flipX and flipY tell which axes were mirrored (both: a half turn).
void NormaliseCorners(std::array<TDoublePoint, 4>& c, bool& flipX, bool& flipY)
{
    flipX = c[0].X > c[1].X;
    if (flipX) {
        std::swap(c[0], c[1]);
        std::swap(c[2], c[3]);
    }
    flipY = c[0].Y > c[3].Y;
    if (flipY) {
        std::swap(c[0], c[3]);
        std::swap(c[1], c[2]);
    }
}

// The box of axis-aligned corners, its left and right (top and bottom) exchanged along a
// mirrored axis so that the picture is stretched mirrored, and its unmirrored top-left corner.
void TargetOfCorners(const std::array<TDoublePoint, 4>& c, bool flipX, bool flipY, TRect& target, QPoint& topLeft)
{
    double minX = c[0].X, maxX = c[0].X, minY = c[0].Y, maxY = c[0].Y;
    for (const TDoublePoint& p : c) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    topLeft = TLMDrawEngine::BoundedPixel(minX, minY);
    if (flipX)
        std::swap(minX, maxX);
    if (flipY)
        std::swap(minY, maxY);
    const TRect box = TLMDrawEngine::BoundedBox(minX, minY, maxX, maxY);
    target = {box.Left, box.Top, box.Right, box.Bottom};
}

TDoublePoint PointOf(QPoint p)
{
    return {double(p.x()), double(p.y())};
}

// Corners of a raster picture's frame in picture order. A frame whose corners come mirrored
// (its figure has turned the pixels upside down instead) has its top and bottom exchanged, so
// that the pixels are drawn as they are; a frame merely turned, by any angle, keeps its corners
// and is drawn turned.
void UnmirrorBitmapCorners(std::array<QPoint, 4>& c)
{
    const qint64 cross =
        qint64(c[1].x() - c[0].x()) * (c[3].y() - c[0].y()) - qint64(c[1].y() - c[0].y()) * (c[3].x() - c[0].x());
    if (cross < 0) {
        std::swap(c[0], c[3]);
        std::swap(c[1], c[2]);
    }
}

// The smallest box (right and bottom exclusive) of the four corners.
TRect BoxOf(const std::array<QPoint, 4>& c)
{
    TRect box{c[0].x(), c[0].y(), c[0].x(), c[0].y()};
    for (const QPoint& p : c) {
        box.Left = std::min(box.Left, p.x());
        box.Top = std::min(box.Top, p.y());
        box.Right = std::max(box.Right, p.x());
        box.Bottom = std::max(box.Bottom, p.y());
    }
    return box;
}

// A copy of the image in which every pixel of its transparent colour (the colour of its
// bottom-left pixel, as pictures choose it automatically) is fully transparent.
QImage TransparentCopy(const QImage& image)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = masked.pixel(0, masked.height() - 1) & RGB_MASK;
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return masked;
}

// Direction of the frame's top edge from a to b, counter-clockwise as seen on the screen (pixel
// Y growing downwards), in [0, 2*pi).
double FrameAngle(QPoint a, QPoint b)
{
    if (a.y() == b.y())
        return b.x() >= a.x() ? 0.0 : kPi;
    if (a.x() == b.x())
        return b.y() < a.y() ? kPi / 2.0 : 3.0 * kPi / 2.0;
    const double angle = std::atan(std::abs(double(b.y()) - a.y()) / std::abs(double(b.x()) - a.x()));
    if (b.x() > a.x())
        return b.y() <= a.y() ? angle : kTwoPi - angle;
    return b.y() < a.y() ? kPi - angle : angle + kPi;
}

// The factor (at most 1) that keeps a picture of width x height, turned, within the pixel
// budget: its turned bounds, rounding included, never exceed (width + height + 2) squared.
double TurnedScale(double width, double height)
{
    const double reach = (width + height + 2) * (width + height + 2);
    const double budget = static_cast<double>(TLMDrawEngine::kMaxRotatedPixels);
    return reach <= budget ? 1.0 : std::sqrt(budget / reach);
}

// The picture resampled to the proportions of the frame a (top-left), b (top-right), d
// (bottom-left) at its own height, within the pixel budget, ready to be turned; a null image when
// the frame is not turned, has an edge shorter than half a pixel, or the picture is empty.
QImage FrameScratch(QPoint a, QPoint b, QPoint d, const QImage& picture)
{
    const int top = RoundHalfEven(PointDistance(PointOf(a), PointOf(b)));
    const int side = RoundHalfEven(PointDistance(PointOf(a), PointOf(d)));
    if (top < 1 || side < 1 || picture.isNull() || picture.height() < 1 || !TLMDrawEngine::IsFrameRotated(a, b))
        return {};
    double height = picture.height();
    double width = std::max(1, RoundHalfEven(height * top / side));
    const double scale = TurnedScale(width, height);
    width = std::max(1.0, std::floor(width * scale));
    height = std::max(1.0, std::floor(height * scale));
    return picture.scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

// Width and height of a w x h picture turned by angle, rounded as RotateBitmap rounds; empty
// when either is below one pixel or the copy would exceed the pixel budget.
QSize TurnedSize(int w, int h, double angle)
{
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    const qint64 tw = qint64(std::abs(RoundHalfEven(h * s))) + std::abs(RoundHalfEven(w * c));
    const qint64 th = qint64(std::abs(RoundHalfEven(s * w))) + std::abs(RoundHalfEven(h * c));
    if (tw < 1 || th < 1 || tw * th > TLMDrawEngine::kMaxRotatedPixels)
        return {};
    return {int(tw), int(th)};
}

// The part of a box that can show: every clip a picture is drawn through (its frame's region,
// its clip figure's region) lies within +-TRegion::kRegionLimit, and nothing lands beyond the
// device's bounds when it has them.
TRect ShownPart(const TRect& box, const std::optional<QRect>& device)
{
    constexpr int limit = TRegion::kRegionLimit;
    TRect shown{std::max(box.Left, -limit), std::max(box.Top, -limit), std::min(box.Right, limit),
                std::min(box.Bottom, limit)};
    if (device) {
        shown.Left = std::max(shown.Left, device->left());
        shown.Top = std::max(shown.Top, device->top());
        shown.Right = std::min(shown.Right, device->left() + device->width());
        shown.Bottom = std::min(shown.Bottom, device->top() + device->height());
    }
    return shown;
}

// The pixels of a copy of size whole, stretched over box, that cover shown (rounded outwards).
QRect CopyPartOf(const TRect& box, const TRect& shown, QSize whole)
{
    const double sx = double(whole.width()) / box.Width();
    const double sy = double(whole.height()) / box.Height();
    const int left = int(std::floor((double(shown.Left) - box.Left) * sx));
    const int top = int(std::floor((double(shown.Top) - box.Top) * sy));
    const int right = int(std::ceil((double(shown.Right) - box.Left) * sx));
    const int bottom = int(std::ceil((double(shown.Bottom) - box.Top) * sy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(0, 0), whole));
}

// Where the window of a copy of size whole lands when the whole copy is stretched over box.
TRect TargetOfCopyPart(const TRect& box, const QRect& window, QSize whole)
{
    const double sx = double(box.Width()) / whole.width();
    const double sy = double(box.Height()) / whole.height();
    return {box.Left + RoundHalfEven(window.left() * sx), box.Top + RoundHalfEven(window.top() * sy),
            box.Left + RoundHalfEven((window.right() + 1) * sx), box.Top + RoundHalfEven((window.bottom() + 1) * sy)};
}

// Enhanced-metafile text records and the one option value whose box DrawMetafile leaves out.
constexpr std::uint32_t kEmrExtTextOutA = 83;
constexpr std::uint32_t kEmrExtTextOutW = 84;
constexpr std::uint32_t kEtoOpaque = 2;
// Offset of the options in both text records: type, size, bounds, graphics mode, two scales,
// reference point, character count, string offset.
constexpr std::uint32_t kExtTextOptionsOffset = 52;

// The metafile with the options of every enhanced text record that are exactly "opaque" set to
// none, so that its text is played without the opaque box. The changes go into a copy of the
// bytes: the metafile given (a figure's stored picture) is never changed.
TMetafile WithoutOpaqueTextBoxes(const TMetafile& metafile)
{
    if (metafile.Format() != TMetafileFormat::mfEnhanced)
        return metafile;
    QByteArray bytes;
    for (const TMetafileRecord& record : metafile.Records()) {
        if ((record.Type != kEmrExtTextOutA && record.Type != kEmrExtTextOutW)
            || record.Size < kExtTextOptionsOffset + sizeof(std::uint32_t))
            continue;
        const qsizetype at = qsizetype(record.Offset) + kExtTextOptionsOffset;
        if (qFromLittleEndian<std::uint32_t>(metafile.Bytes().constData() + at) != kEtoOpaque)
            continue;
        if (bytes.isEmpty())
            bytes = QByteArray(metafile.Bytes().constData(), metafile.Bytes().size());
        qToLittleEndian<std::uint32_t>(0, bytes.data() + at);
    }
    TMetafile copy;
    if (bytes.isEmpty() || copy.LoadFromBytes(bytes) != TMetafileError::meNone)
        return metafile;
    return copy;
}

} // namespace

// --- Frames of metafiles and pictures --------------------------------------------------------------

bool TLMDrawEngine::BeginPictureFrame(const TFrameCorners& corners, const TStroke& stroke, TRegion& region,
                                      TPictureFrame& frame)
{
    if (!HasConverters())
        return false;
    SetPen(stroke);
    FCanvas->SetPenMode(TPenMode::pmCopy);
    ClearBrush();
    std::array<TDoublePoint, 4> c = corners;
    for (TDoublePoint& p : c)
        FConverters.WorldToScreen(p.X, p.Y);
    bool flipX = false;
    bool flipY = false;
    NormaliseCorners(c, flipX, flipY);
    if (region.IsNone()) {
        const std::array<QPoint, 4> pixels = {BoundedPixel(c[0].X, c[0].Y), BoundedPixel(c[1].X, c[1].Y),
                                              BoundedPixel(c[2].X, c[2].Y), BoundedPixel(c[3].X, c[3].Y)};
        region = TRegion::Polygon(pixels, TFillMode::fmAlternate);
    }
    const double angle = AngleBetween(c[0], c[1]);
    frame.CallerTransform = FCanvas->WorldTransform();
    frame.Turned = angle != 0.0;
    if (frame.Turned) {
        FCanvas->SetWorldTransform(RotationTransform(angle) * frame.CallerTransform);
        for (TDoublePoint& p : c)
            p = RotatePoint({0.0, 0.0}, p, -angle);
    }
    TargetOfCorners(c, flipX, flipY, frame.Target, frame.NaturalOrigin);
    return true;
}

void TLMDrawEngine::EndPictureFrame(const TPictureFrame& frame)
{
    if (frame.Turned)
        FCanvas->SetWorldTransform(frame.CallerTransform);
}

void TLMDrawEngine::DrawPictureInPolygon(const TFrameCorners& corners, const TStroke& stroke, const QImage& picture,
                                         bool stretch, TRegion& region)
{
    TPictureFrame frame;
    if (!BeginPictureFrame(corners, stroke, region, frame))
        return;
    if (stretch)
        FCanvas->StretchDraw(frame.Target, picture);
    else
        FCanvas->Draw(frame.NaturalOrigin.x(), frame.NaturalOrigin.y(), picture);
    EndPictureFrame(frame);
}

void TLMDrawEngine::DrawPictureInPolygon(const TFrameCorners& corners, const TStroke& stroke, const TMetafile& picture,
                                         bool stretch, TRegion& region)
{
    TPictureFrame frame;
    if (!BeginPictureFrame(corners, stroke, region, frame))
        return;
    const QPoint at = frame.NaturalOrigin;
    const QSize natural = picture.Bounds().size();
    const TRect box =
        stretch ? frame.Target : TRect{at.x(), at.y(), at.x() + natural.width(), at.y() + natural.height()};
    TMetafilePlayer::Play(picture, *FCanvas, box);
    EndPictureFrame(frame);
}

void TLMDrawEngine::DrawMetafile(const TFrameCorners& corners, const TStroke& stroke, const TMetafile& metafile,
                                 TRegion& region)
{
    TPictureFrame frame;
    if (!BeginPictureFrame(corners, stroke, region, frame))
        return;
    TMetafilePlayer::Play(WithoutOpaqueTextBoxes(metafile), *FCanvas, frame.Target);
    EndPictureFrame(frame);
}

// --- Raster pictures -------------------------------------------------------------------------------

bool TLMDrawEngine::IsFrameRotated(QPoint a, QPoint b)
{
    return a.y() != b.y() || a.x() > b.x();
}

QImage TLMDrawEngine::RotateBitmap(const QImage& source, bool transparent, double angle)
{
    const int all = std::numeric_limits<int>::max();
    return RotateBitmap(source, transparent, angle, QRect(0, 0, all, all));
}

QImage TLMDrawEngine::RotateBitmap(const QImage& source, bool transparent, double angle, const QRect& window)
{
    if (source.isNull() || source.width() < 1 || source.height() < 1)
        return {};
    const QImage src = source.convertToFormat(QImage::Format_RGB888);
    const int w = src.width();
    const int h = src.height();
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    const QSize whole = TurnedSize(w, h, angle);
    const QRect part = window.intersected(QRect(QPoint(0, 0), whole));
    if (whole.isEmpty() || part.isEmpty())
        return {};
    QImage turned(part.size(), QImage::Format_RGB888);
    std::array<uchar, kBytesPerPixel> corner;
    for (int i = 0; i < kBytesPerPixel; ++i)
        corner[i] = transparent ? src.constScanLine(0)[i] : uchar((src.constScanLine(0)[i] + kOpaqueCornerShift) % 256);
    const int xc = w / 2;
    const int yc = h / 2;
    const int dx = (whole.width() - w) / 2;
    const int dy = (whole.height() - h) / 2;
    for (int y = part.bottom(); y >= part.top(); --y) {
        uchar* out = turned.scanLine(y - part.top());
        const int v = 2 * (y - dy - yc) + 1;
        for (int x = part.right(); x >= part.left(); --x) {
            const int u = 2 * (x - dx - xc) + 1;
            const int sx = xc + (RoundHalfEven(c * u - s * v) - 1) / 2;
            const int sy = yc + (RoundHalfEven(s * u + c * v) - 1) / 2;
            const uchar* from =
                sx >= 0 && sx < w && sy >= 0 && sy < h ? src.constScanLine(sy) + sx * kBytesPerPixel : corner.data();
            std::copy_n(from, kBytesPerPixel, out + (x - part.left()) * kBytesPerPixel);
        }
    }
    return turned;
}

QImage TLMDrawEngine::RotateBitmapToFrame(QPoint a, QPoint b, QPoint d, const QImage& picture, bool transparent)
{
    const QImage scratch = FrameScratch(a, b, d, picture);
    return scratch.isNull() ? QImage() : RotateBitmap(scratch, transparent, FrameAngle(a, b));
}

void TLMDrawEngine::StretchGraphicBits(TCanvas& canvas, const TRect& box, const QImage& image)
{
    canvas.StretchDraw(box, image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image);
}

// The source stretched into the target box, on screen or on paper: printing copies colours
// only, so a transparent picture is first laid over the part of the print bitmap beneath it.
void TLMDrawEngine::DrawPictureSource(const TRect& target, const QImage& source, bool transparent)
{
    if (!FPrinting) {
        FCanvas->StretchDraw(target, source);
        return;
    }
    if (!transparent) {
        StretchGraphicBits(*FCanvas, target, source);
        return;
    }
    if (FBitmap.size() != source.size() || FBitmap.format() != QImage::Format_RGB32)
        FBitmap = QImage(source.size(), QImage::Format_RGB32);
    FBitmap.fill(Qt::white);
    {
        QPainter painter(&FBitmap);
        if (FPrintBitmap && !FPrintBitmap->isNull())
            painter.drawImage(QPoint(0, 0), *FPrintBitmap, QRect(QPoint(0, 0), source.size()));
        painter.drawImage(QPoint(0, 0), source);
    }
    StretchGraphicBits(*FCanvas, target, FBitmap);
}

void TLMDrawEngine::DrawBitmap(const TFrameCorners& corners, const TStroke& stroke, const QImage* picture,
                               bool transparent, TRotatedPicture& rotated, const TRegion& clipRegion, TRegion& region)
{
    if (!HasConverters())
        return;
    std::array<QPoint, 4> c;
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = ToPixel(corners[i].X, corners[i].Y);
    const TRegion frameRegion = TRegion::Polygon(c, TFillMode::fmAlternate);
    if (region.IsNone())
        region = frameRegion;
    if (!picture || picture->isNull())
        return;
    SetPen(stroke);
    FCanvas->SetPenMode(TPenMode::pmCopy);
    ClearBrush();
    UnmirrorBitmapCorners(c);
    const QImage* source = picture;
    QImage masked;
    TRect target = BoxOf(c);
    if (IsFrameRotated(c[0], c[1])) {
        const TRect shown = ShownPart(target, FCanvas->DeviceBounds());
        if (shown.IsEmpty()) {
            OutlineFrame(c);
            return;
        }
        const bool whole = shown == target;
        const TRect partial = whole ? TRect{} : target;
        const TRect cut = whole ? TRect{} : shown;
        if (rotated.Rebuild || rotated.Image.isNull() || rotated.Box != partial || rotated.Shown != cut) {
            RebuildRotated(c, *picture, transparent, shown, rotated);
            if (rotated.Image.isNull()) {
                OutlineFrame(c);
                return;
            }
        }
        source = &rotated.Image;
        if (!rotated.Target.IsEmpty())
            target = rotated.Target;
    } else if (transparent) {
        masked = TransparentCopy(*picture);
        source = &masked;
    }
    const TRegion callerClip = FCanvas->ClipRegion();
    const TRegion& clip = clipRegion.IsReal() ? clipRegion : frameRegion;
    FCanvas->SelectClipRegion(callerClip.IsNone() ? clip : callerClip.Combined(clip, TCombineMode::cmAnd));
    DrawPictureSource(target, *source, transparent);
    FCanvas->SelectClipRegion(callerClip);
    OutlineFrame(c);
    rotated.Rebuild = false;
}

// The figure's turned copy made anew, with its transparent colour left out when asked; a null
// image when the frame is too flat for one. A frame whose box reaches beyond the part that can
// show (shown) gets only the part of the copy that covers it.
void TLMDrawEngine::RebuildRotated(const std::array<QPoint, 4>& c, const QImage& picture, bool transparent,
                                   const TRect& shown, TRotatedPicture& rotated)
{
    const TRect box = BoxOf(c);
    rotated.Box = shown == box ? TRect{} : box;
    rotated.Shown = shown == box ? TRect{} : shown;
    rotated.Target = {};
    rotated.Image = {};
    const QImage scratch = FrameScratch(c[0], c[1], c[3], picture);
    if (scratch.isNull())
        return;
    const double angle = FrameAngle(c[0], c[1]);
    const QSize whole = TurnedSize(scratch.width(), scratch.height(), angle);
    QRect window(QPoint(0, 0), whole);
    if (shown != box) {
        window = CopyPartOf(box, shown, whole);
        rotated.Target = TargetOfCopyPart(box, window, whole);
    }
    const QImage turned = RotateBitmap(scratch, transparent, angle, window);
    rotated.Image = transparent && !turned.isNull() ? TransparentCopy(turned) : turned;
}

void TLMDrawEngine::OutlineFrame(const std::array<QPoint, 4>& c)
{
    const std::array<QPoint, 5> outline = {c[0], c[1], c[2], c[3], c[0]};
    FCanvas->Polyline(outline);
}

} // namespace kredix
