// Playing metafiles onto a canvas: pixels in the box, mappings, text placement, saved contexts,
// unchanged bytes and hostile records.

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TPainterCanvasBackend.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "platform/metafile/WmfFunctions.h"
#include "platform/system/TRounding.h"
#include "tests/TestSupport.h"
#include "tests/platform/metafile/MetafileTestSupport.h"

#include <QImage>
#include <bit>
#include <gtest/gtest.h>
#include <uemf.h>

using namespace kredix;
using namespace kredix::test;

namespace {

std::uint32_t U(int v)
{
    return static_cast<std::uint32_t>(v);
}

std::uint32_t FloatBits(float v)
{
    return std::bit_cast<std::uint32_t>(v);
}

QByteArray Utf16Bytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// EXTTEXTOUTW at (x, y) with the options and their rectangle, and one advance per character.
QByteArray TextRecord(int x, int y, const QString& text, std::uint32_t options = 0, QRect box = QRect())
{
    const auto n = static_cast<std::uint32_t>(text.size());
    constexpr std::uint32_t stringAt = 76;
    const std::uint32_t dxAt = stringAt + ((2 * n + 3) & ~3u);
    QByteArray extra = Utf16Bytes(text);
    while (extra.size() % 4 != 0)
        extra.append('\0');
    for (std::uint32_t i = 0; i < n; ++i)
        extra += QByteArray("\x0A\0\0\0", 4);
    return EmfRecord(U_EMR_EXTTEXTOUTW,
                     {0, 0, U(-1), U(-1), U_GM_COMPATIBLE, FloatBits(1), FloatBits(1), U(x), U(y), n, stringAt, options,
                      U(box.left()), U(box.top()), U(box.right() + 1), U(box.bottom() + 1), dxAt},
                     extra);
}

QByteArray PenRecord(std::uint32_t index, TColor color, int width = 1, std::uint32_t style = U_PS_SOLID)
{
    return EmfRecord(U_EMR_CREATEPEN, {index, style, U(width), 0, U(color)});
}

QByteArray FontRecord(std::uint32_t index, int height)
{
    QByteArray face = Utf16Bytes(QStringLiteral("DejaVu Sans"));
    face.resize(64, '\0');
    return EmfRecord(U_EMR_EXTCREATEFONTINDIRECTW, {index, U(height), 0, 0, 0, 400, 0, 0}, face);
}

QByteArray Select(std::uint32_t index)
{
    return EmfRecord(U_EMR_SELECTOBJECT, {index});
}

QByteArray RectangleRecord(int l, int t, int r, int b)
{
    return EmfRecord(U_EMR_RECTANGLE, {U(l), U(t), U(r), U(b)});
}

// A rectangle as a record stores it: x, y, width, height.
struct TXywh {
    int X, Y, Width, Height;
};

// STRETCHDIBITS of the given BITMAPINFO and bits: the source part drawn into dest.
QByteArray DibRecord(const QByteArray& info, const QByteArray& bits, TXywh dest, TXywh source)
{
    constexpr std::uint32_t infoAt = 80;
    const auto bitsAt = static_cast<std::uint32_t>(infoAt + info.size());
    return EmfRecord(U_EMR_STRETCHDIBITS,
                     {0, 0, U(-1), U(-1), U(dest.X), U(dest.Y), U(source.X), U(source.Y), U(source.Width),
                      U(source.Height), infoAt, U(info.size()), bitsAt, U(bits.size()), U_DIB_RGB_COLORS, U_SRCCOPY,
                      U(dest.Width), U(dest.Height)},
                     info + bits);
}

TMetafile Load(const QByteArray& bytes)
{
    TMetafile m;
    EXPECT_EQ(m.LoadFromBytes(bytes), TMetafileError::meNone);
    return m;
}

std::vector<TCanvasCall> PlayRecorded(const QByteArray& bytes, const TRect& box = {0, 0, 100, 100})
{
    const TMetafile m = Load(bytes);
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TMetafilePlayer::Play(m, canvas, box);
    std::vector<TCanvasCall> drawn;
    for (const TCanvasCall& call : recorder.Calls())
        if (call.Kind != TCanvasCallKind::SetWorldTransform && call.Kind != TCanvasCallKind::SelectClipRegion)
            drawn.push_back(call);
    return drawn;
}

QImage PlayOnImage(const TMetafile& m, QSize size, const TRect& box)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPainterCanvasBackend backend(&image);
    TCanvas canvas(&backend);
    TMetafilePlayer::Play(m, canvas, box);
    return image;
}

// A 100 x 100 picture: a red box without outline, a blue line and a green image.
void DrawSample(TCanvas& c)
{
    c.SetPen({clBlack, 1, TPenStyle::psClear, TPenMode::pmCopy});
    c.SetBrush({clRed, TBrushStyle::bsSolid});
    c.Rectangle(10, 10, 50, 50);
    c.SetPen({clBlue, 1, TPenStyle::psSolid, TPenMode::pmCopy});
    c.MoveTo(60, 80);
    c.LineTo(90, 80);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    c.StretchDraw({60, 10, 90, 40}, image);
}

QByteArray SampleEmf()
{
    TEmfCanvasBackend backend(QRect(0, 0, 100, 100), 4.0);
    TCanvas canvas(&backend);
    DrawSample(canvas);
    return backend.Finish();
}

QByteArray SampleWmf()
{
    TWmfCanvasBackend backend(QRect(0, 0, 100, 100), 96);
    TCanvas canvas(&backend);
    DrawSample(canvas);
    return backend.Finish();
}

bool AnyPixelIs(const QImage& image, QRect area, QColor color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

} // namespace

TEST(MetafilePlayer, PicturesLightThePixelsOfTheirBox)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool mirrored;
    };
    const Case cases[] = {
        {"emf", SampleEmf(), false},
        {"wmf", SampleWmf(), false},
        {"emf mirrored", SampleEmf(), true},
        {"wmf mirrored", SampleWmf(), true},
    };
    for (const Case& c : cases) {
        const TMetafile m = Load(c.bytes);
        // Twice the size, 20 pixels in; a mirrored box runs from right to left.
        const TRect box = c.mirrored ? TRect{220, 20, 20, 220} : TRect{20, 20, 220, 220};
        const QImage image = PlayOnImage(m, QSize(240, 240), box);
        const auto at = [&](int x, int y) { return image.pixelColor(c.mirrored ? 239 - x : x, y); };
        EXPECT_EQ(at(60, 60), QColor(Qt::red)) << c.name;
        EXPECT_EQ(at(100, 100), QColor(Qt::red)) << c.name;
        EXPECT_EQ(at(170, 70), QColor(Qt::green)) << c.name;
        EXPECT_EQ(at(60, 170), QColor(Qt::white)) << c.name;
        EXPECT_EQ(at(10, 10), QColor(Qt::white)) << c.name;
        EXPECT_EQ(at(230, 230), QColor(Qt::white)) << c.name;
        const int x = c.mirrored ? 239 - 170 : 170;
        EXPECT_TRUE(AnyPixelIs(image, QRect(x, 178, 1, 5), QColor(Qt::blue))) << c.name;
        EXPECT_FALSE(AnyPixelIs(image, QRect(0, 0, 240, 170), QColor(Qt::blue))) << c.name;
    }
}

namespace {

// Share of the pixels whose colour differs from the reference's by more than the tolerance in
// some channel; images of different sizes differ everywhere.
double DifferingShare(const QImage& played, const QImage& reference, int tolerance)
{
    if (played.size() != reference.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < played.height(); ++y) {
        for (int x = 0; x < played.width(); ++x) {
            const QColor a = played.pixelColor(x, y), b = reference.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) > tolerance || std::abs(a.green() - b.green()) > tolerance
                || std::abs(a.blue() - b.blue()) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (qint64(played.width()) * played.height());
}

// The box that shows the metafile's frame at the resolution of an image made at 96 pixels per
// inch.
TRect FrameAt96PixelsPerInch(const TMetafile& m)
{
    constexpr double pixelsPerHundredthMm = 96 / 2540.0;
    const QRect frame = m.FrameHundredthsMm();
    return {0, 0, RoundHalfEven((frame.width() + 1) * pixelsPerHundredthMm),
            RoundHalfEven((frame.height() + 1) * pixelsPerHundredthMm)};
}

} // namespace

// strokes.svg exported by another program as EMF (paths with geometric pens) and as a placeable
// WMF (shapes, and a header size that counts the placeable header), both with strokes of 0.5 and
// 1 mm: played at the scale of that program's own PNG rendering, they show the same picture.
TEST(MetafilePlayer, ThirdPartyExportsPlayLikeTheirProgramsRendering)
{
    const QImage reference =
        QImage(test::FixturePath(QStringLiteral("metafile/strokes.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    for (const char* name : {"metafile/strokes.emf", "metafile/strokes.wmf"}) {
        TMetafile m;
        ASSERT_EQ(m.LoadFromFile(test::FixturePath(QString::fromLatin1(name))), TMetafileError::meNone) << name;
        const QImage played = PlayOnImage(m, reference.size(), FrameAt96PixelsPerInch(m));
        // The other program smooths its edges and ends its strokes square, which leaves about 4 %
        // of the pixels apart; strokes twice as wide as they should be leave 12 % apart.
        EXPECT_LE(DifferingShare(played, reference, 48), 0.06) << name;
    }
}

TEST(MetafilePlayer, PlayingLeavesTheStoredBytesUnchanged)
{
    // Text with an opaque box is played as it is stored: the box is filled with the background
    // colour and the record's options stay as they were.
    const QByteArray emf = EmfWith({EmfRecord(U_EMR_SETBKCOLOR, {U(clYellow)}),
                                    TextRecord(10, 10, QStringLiteral("Ab"), U_ETO_OPAQUE, QRect(5, 5, 60, 30))});
    const QByteArray wmf = WmfWith({WmfRecord(wmf::kSetBkColor, {0xFFFF, 0x0000}),
                                    WmfRecord(wmf::kExtTextOut, {10, 10, 2, 2, 5, 5, 65, 35}, QByteArray("Ab"))},
                                   0);
    for (const QByteArray& bytes : {emf, wmf}) {
        const TMetafile m = Load(bytes);
        const QByteArray before(m.Bytes().constData(), m.Bytes().size());
        const QImage image = PlayOnImage(m, QSize(100, 100), {0, 0, 100, 100});
        EXPECT_EQ(m.Bytes(), before);
        EXPECT_EQ(m.Bytes(), bytes);
        EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::yellow));
        EXPECT_EQ(image.pixelColor(64, 34), QColor(Qt::yellow));
        EXPECT_EQ(image.pixelColor(66, 36), QColor(Qt::white));
    }
}

TEST(MetafilePlayer, MappingModesPlaceTheRecordsAndKeepTextUpright)
{
    // y runs upwards: the window (0, 100) with extent (100, -100) onto a viewport of 100 x 100.
    const QByteArray bytes =
        EmfWith({EmfRecord(U_EMR_SETMAPMODE, {U_MM_ANISOTROPIC}), EmfRecord(U_EMR_SETWINDOWORGEX, {0, 100}),
                 EmfRecord(U_EMR_SETWINDOWEXTEX, {100, U(-100)}), EmfRecord(U_EMR_SETVIEWPORTEXTEX, {100, 100}),
                 RectangleRecord(10, 20, 30, 40), EmfRecord(U_EMR_ARC, {0, 0, 40, 40, 40, 20, 0, 20}),
                 TextRecord(10, 90, QStringLiteral("x"))});
    const TMetafile m = Load(bytes);
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TMetafilePlayer::Play(m, canvas, {0, 0, 200, 200});
    QTransform world;
    std::vector<std::pair<TCanvasCall, QTransform>> drawn;
    for (const TCanvasCall& call : recorder.Calls()) {
        if (call.Kind == TCanvasCallKind::SetWorldTransform)
            world = call.Transform;
        else
            drawn.emplace_back(call, world);
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].first.Describe(), QStringLiteral("Rectangle 10,20,30,40"));
    EXPECT_EQ(drawn[0].second.map(QPointF(10, 20)), QPointF(20, 160));
    EXPECT_EQ(drawn[0].second.map(QPointF(30, 40)), QPointF(60, 120));
    // The arc still runs counter-clockwise on the screen: from the other radial in y-up units.
    EXPECT_EQ(drawn[1].first.Describe(), QStringLiteral("Arc 0,0,40,40 0,20 40,20"));
    // The text's downward direction still points down on the screen, at the reference point.
    const QTransform& text = drawn[2].second;
    const QPoint at = drawn[2].first.Points.front();
    EXPECT_GT(text.map(QPointF(at) + QPointF(0, 1)).y(), text.map(QPointF(at)).y());
    EXPECT_GT(text.map(QPointF(at) + QPointF(1, 0)).x(), text.map(QPointF(at)).x());
    EXPECT_EQ(text.map(QPointF(10, 90)), QPointF(20, 20));
}

TEST(MetafilePlayer, TextAlignmentPlacesTheTextsTopLeftCorner)
{
    TFont font;
    font.Name = QStringLiteral("DejaVu Sans");
    font.Height = -20;
    const QSize extent = TFontMetrics::TextExtent(font, QStringLiteral("Ab"));
    const int ascent = TFontMetrics::Metrics(font).Ascent;
    struct Case {
        std::uint32_t align;
        QPoint topLeft;
    };
    const Case cases[] = {
        {U_TA_LEFT | U_TA_TOP, {50, 50}},
        {U_TA_RIGHT | U_TA_TOP, {50 - extent.width(), 50}},
        {U_TA_CENTER | U_TA_BASELINE, {50 - extent.width() / 2, 50 - ascent}},
        {U_TA_LEFT | U_TA_BOTTOM, {50, 50 - extent.height()}},
    };
    for (const Case& c : cases) {
        const std::vector<TCanvasCall> drawn =
            PlayRecorded(EmfWith({FontRecord(1, -20), Select(1), EmfRecord(U_EMR_SETTEXTALIGN, {c.align}),
                                  TextRecord(50, 50, QStringLiteral("Ab"))},
                                 2));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].Points.front().x(), c.topLeft.x()) << c.align;
        EXPECT_NEAR(drawn[0].Points.front().y(), c.topLeft.y(), 1) << c.align;
        EXPECT_EQ(drawn[0].State.Font.Height, -20);
    }
    // With the current position updated, the second text follows the first.
    const std::vector<TCanvasCall> drawn =
        PlayRecorded(EmfWith({FontRecord(1, -20), Select(1), EmfRecord(U_EMR_SETTEXTALIGN, {U_TA_UPDATECP}),
                              EmfRecord(U_EMR_MOVETOEX, {5, 7}), TextRecord(0, 0, QStringLiteral("Ab")),
                              TextRecord(0, 0, QStringLiteral("Ab"))},
                             2));
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].Describe(), QStringLiteral("TextOut 5,7 \"Ab\""));
    EXPECT_EQ(drawn[2].Points.front(), QPoint(5 + extent.width(), 7));
    EXPECT_EQ(drawn[3].Describe(), QStringLiteral("MoveTo 0,0"));
}

TEST(MetafilePlayer, SavedContextsComeBack)
{
    const std::vector<TCanvasCall> drawn = PlayRecorded(
        EmfWith({PenRecord(1, clRed), Select(1), EmfRecord(U_EMR_SAVEDC, {}), PenRecord(2, clBlue), Select(2),
                 EmfRecord(U_EMR_SETWORLDTRANSFORM, {FloatBits(2), 0, 0, FloatBits(2), 0, 0}),
                 EmfRecord(U_EMR_SAVEDC, {}), Select(U_NULL_PEN), RectangleRecord(0, 0, 10, 10),
                 EmfRecord(U_EMR_RESTOREDC, {U(-1)}), RectangleRecord(0, 0, 10, 10), EmfRecord(U_EMR_RESTOREDC, {1}),
                 RectangleRecord(0, 0, 10, 10), EmfRecord(U_EMR_RESTOREDC, {U(-1)}), RectangleRecord(0, 0, 10, 10)},
                3));
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_TRUE(drawn[0].State.Pen.IsClear());
    EXPECT_EQ(drawn[1].State.Pen.Color, clBlue);
    EXPECT_EQ(drawn[2].State.Pen.Color, clRed);
    // Restoring past the first save fails and changes nothing.
    EXPECT_EQ(drawn[3].State.Pen.Color, clRed);
}

TEST(MetafilePlayer, ObjectSlotsFollowCreateSelectAndDelete)
{
    const std::vector<TCanvasCall> drawn = PlayRecorded(EmfWith(
        {PenRecord(1, clRed, 3), Select(1), RectangleRecord(0, 0, 10, 10),
         // An empty slot, a deleted one and a stock brush.
         Select(4), EmfRecord(U_EMR_DELETEOBJECT, {1}), Select(1), Select(U_BLACK_BRUSH), RectangleRecord(0, 0, 10, 10),
         // A slot taken again by another kind of object.
         EmfRecord(U_EMR_CREATEBRUSHINDIRECT, {1, U_BS_HATCHED, U(clGreen), U_HS_CROSS}), Select(1),
         RectangleRecord(0, 0, 10, 10)},
        5));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].State.Pen, (TPen{clRed, 3, TPenStyle::psSolid, TPenMode::pmCopy}));
    EXPECT_EQ(drawn[1].State.Pen.Color, clRed);
    EXPECT_EQ(drawn[1].State.Brush, (TBrush{clBlack, TBrushStyle::bsSolid}));
    EXPECT_EQ(drawn[2].State.Brush, (TBrush{clGreen, TBrushStyle::bsCross}));
}

namespace {

struct HostileCase {
    const char* name;
    QByteArray (*make)();
};

QByteArray LyingDib(int width, int height, int bitCount, int bitsBytes)
{
    return EmfWith({DibRecord(DibHeader(width, height, bitCount), QByteArray(bitsBytes, '\x55'), TXywh{0, 0, 50, 50},
                              TXywh{0, 0, 4, 4})});
}

// The file a metafile back-end writes when the metafile is played into it.
template <class TBackend, class TResolution>
QByteArray PlayedInto(const TMetafile& m, TResolution resolution)
{
    TBackend backend(QRect(0, 0, 100, 100), resolution);
    {
        TCanvas canvas(&backend);
        TMetafilePlayer::Play(m, canvas, {0, 0, 100, 100});
    }
    return backend.Finish();
}

// Each file passes the reader's checks, so the player meets the record.
const HostileCase HostileCases[] = {
    {"select and delete of empty slots",
     [] {
         return EmfWith({Select(7), EmfRecord(U_EMR_DELETEOBJECT, {7}), EmfRecord(U_EMR_DELETEOBJECT, {7}),
                         RectangleRecord(0, 0, 10, 10)},
                        10);
     }},
    {"object in a far slot",
     [] {
         return EmfWith({PenRecord(65000, clRed), Select(65000), RectangleRecord(0, 0, 10, 10)}, 65535);
     }},
    {"dib taller than its bits", [] { return LyingDib(10, 100000, 24, 32); }},
    {"dib source outside the bitmap",
     [] {
         return EmfWith({DibRecord(DibHeader(2, 2, 32), QByteArray(16, '\x7F'), TXywh{0, 0, 50, 50},
                                   TXywh{INT32_MAX - 1, INT32_MIN, INT32_MAX, INT32_MAX})});
     }},
    {"dib destination at the int limits",
     [] {
         return EmfWith({DibRecord(DibHeader(2, 2, 32), QByteArray(16, '\x7F'),
                                   TXywh{INT32_MAX, INT32_MIN, INT32_MAX, 1}, TXywh{0, 0, 2, 2})});
     }},
    {"many empty polygons",
     [] {
         QByteArray counts(4 * 100000, '\0');
         return EmfWith({EmfRecord(U_EMR_POLYPOLYGON16, {0, 0, 10, 10, 100000, 0}, counts)});
     }},
    {"polygon counts beyond the points",
     [] {
         return EmfWith(
             {EmfRecord(U_EMR_POLYPOLYGON16, {0, 0, 10, 10, 2, 3, 0xFFFFFFFF, 2, 0x00010001, 0x00020002, 0x00030003})});
     }},
    {"deep saves and wild restores",
     [] {
         QList<QByteArray> records;
         for (int i = 0; i < 5000; ++i)
             records << EmfRecord(U_EMR_SAVEDC, {});
         records << EmfRecord(U_EMR_RESTOREDC, {U(INT32_MIN)}) << EmfRecord(U_EMR_RESTOREDC, {U(INT32_MAX)})
                 << EmfRecord(U_EMR_RESTOREDC, {0}) << RectangleRecord(0, 0, 10, 10);
         return EmfWith(records);
     }},
    {"world transforms that are not numbers",
     [] {
         return EmfWith({EmfRecord(U_EMR_SETWORLDTRANSFORM, {FloatBits(NAN), 0, 0, FloatBits(1), 0, 0}),
                         RectangleRecord(0, 0, 10, 10),
                         EmfRecord(U_EMR_MODIFYWORLDTRANSFORM, {FloatBits(1e30f), 0, 0, FloatBits(1e30f), 0, 0, 2}),
                         RectangleRecord(0, 0, 10, 10),
                         EmfRecord(U_EMR_MODIFYWORLDTRANSFORM, {FloatBits(INFINITY), 0, 0, FloatBits(1), 0, 0, 77}),
                         EmfRecord(U_EMR_ELLIPSE, {0, 0, 10, 10})});
     }},
    {"zero and huge extents",
     [] {
         return EmfWith({EmfRecord(U_EMR_SETMAPMODE, {U_MM_ANISOTROPIC}), EmfRecord(U_EMR_SETWINDOWEXTEX, {0, 0}),
                         EmfRecord(U_EMR_SETVIEWPORTEXTEX, {U(INT32_MAX), U(INT32_MIN)}),
                         EmfRecord(U_EMR_SCALEWINDOWEXTEX, {1, 0, 0, 1}), RectangleRecord(0, 0, 10, 10),
                         EmfRecord(U_EMR_SETWINDOWEXTEX, {1, 1}), EmfRecord(U_EMR_SETMAPMODE, {99}),
                         EmfRecord(U_EMR_ELLIPSE, {0, 0, 10, 10})});
     }},
    {"coordinates at the int limits",
     [] {
         return EmfWith({PenRecord(1, clRed, 3), Select(1), RectangleRecord(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX),
                         EmfRecord(U_EMR_ELLIPSE, {U(INT32_MIN), 0, U(INT32_MAX), 10}),
                         EmfRecord(U_EMR_MOVETOEX, {U(INT32_MIN), U(INT32_MIN)}),
                         EmfRecord(U_EMR_LINETO, {U(INT32_MAX), U(INT32_MAX)}),
                         EmfRecord(U_EMR_PIE, {U(INT32_MIN), U(INT32_MIN), U(INT32_MAX), U(INT32_MAX), 0, 0, 1, 1}),
                         PenRecord(2, clBlue, 1, U_PS_DASHDOT), Select(2),
                         EmfRecord(U_EMR_LINETO, {U(INT32_MIN), U(INT32_MAX)})},
                        3);
     }},
    {"wide pen and huge font",
     [] {
         return EmfWith({PenRecord(1, clRed, INT32_MAX), Select(1), EmfRecord(U_EMR_LINETO, {50, 50}),
                         FontRecord(2, INT32_MIN), Select(2), TextRecord(10, 10, QStringLiteral("Ab"))},
                        3);
     }},
    {"clip regions that lie",
     [] {
         return EmfWith(
             {EmfRecord(U_EMR_EXTSELECTCLIPRGN, {48, U_RGN_AND, 32, 1, 1, 16, 0, 0, 10, 10, 10, 10, 0, 0}),
              EmfRecord(U_EMR_EXTSELECTCLIPRGN, {32, U_RGN_DIFF, 32, 1, 0, 0, 0, 0, 0, 0}),
              RectangleRecord(0, 0, 10, 10),
              EmfRecord(U_EMR_EXTSELECTCLIPRGN, {48, 77, 32, 1, 1, 16, 0, 0, 10, 10, 0, 0, 5, 5}),
              EmfRecord(U_EMR_EXTSELECTCLIPRGN, {48, U_RGN_XOR, 32, 1, 1, 16, U(INT32_MIN), U(INT32_MIN), U(INT32_MAX),
                                                 U(INT32_MAX), U(INT32_MIN), U(INT32_MIN), U(INT32_MAX), U(INT32_MAX)}),
              EmfRecord(U_EMR_INTERSECTCLIPRECT, {U(INT32_MIN), U(INT32_MIN), U(INT32_MAX), U(INT32_MAX)}),
              EmfRecord(U_EMR_EXCLUDECLIPRECT, {U(INT32_MAX), 0, U(INT32_MIN), 5}), RectangleRecord(0, 0, 10, 10)});
     }},
    {"block transfer without bitmap over the plane",
     [] {
         return EmfWith({EmfRecord(U_EMR_BITBLT, {0,
                                                  0,
                                                  U(-1),
                                                  U(-1),
                                                  U(INT32_MIN),
                                                  U(INT32_MIN),
                                                  U(INT32_MAX),
                                                  U(INT32_MAX),
                                                  U_PATCOPY,
                                                  0,
                                                  0,
                                                  FloatBits(1),
                                                  0,
                                                  0,
                                                  FloatBits(1),
                                                  0,
                                                  0,
                                                  0,
                                                  0,
                                                  0,
                                                  0,
                                                  0,
                                                  0})});
     }},
    {"opaque text box over the plane",
     [] {
         QByteArray r = TextRecord(10, 10, QString(), U_ETO_OPAQUE);
         for (const int at : {56, 60})
             Put32(r, at, U(INT32_MIN));
         for (const int at : {64, 68})
             Put32(r, at, U(INT32_MAX));
         return EmfWith({r});
     }},
    {"text at the int limits in a mirroring mapping",
     [] {
         return EmfWith(
             {EmfRecord(U_EMR_SETMAPMODE, {U_MM_ANISOTROPIC}), EmfRecord(U_EMR_SETWINDOWEXTEX, {1, U(-1)}),
              EmfRecord(U_EMR_SETVIEWPORTEXTEX, {1, 1}), EmfRecord(U_EMR_SETTEXTALIGN, {U_TA_UPDATECP | U_TA_BASELINE}),
              EmfRecord(U_EMR_MOVETOEX, {U(INT32_MAX), U(INT32_MIN)}), TextRecord(0, 0, QStringLiteral("Ab")),
              TextRecord(0, 0, QStringLiteral("Ab")), EmfRecord(U_EMR_SETTEXTALIGN, {U_TA_RIGHT}),
              TextRecord(INT32_MIN, INT32_MAX, QStringLiteral("Ab"))});
     }},
    {"path records out of order",
     [] {
         return EmfWith({EmfRecord(U_EMR_ENDPATH, {}), EmfRecord(U_EMR_STROKEPATH, {0, 0, 0, 0}),
                         EmfRecord(U_EMR_CLOSEFIGURE, {}), EmfRecord(U_EMR_BEGINPATH, {}),
                         EmfRecord(U_EMR_BEGINPATH, {}), EmfRecord(U_EMR_SELECTCLIPPATH, {U_RGN_COPY}),
                         RectangleRecord(0, 0, 10, 10)});
     }},
    {"wmf select of an empty slot",
     [] {
         return WmfWith({WmfRecord(wmf::kSelectObject, {3}), WmfRecord(wmf::kDeleteObject, {3}),
                         WmfRecord(wmf::kRectangle, {10, 10, 0, 0})},
                        5);
     }},
    {"wmf bitmap taller than its bits",
     [] {
         return WmfWith({WmfRecord(wmf::kStretchDib, {0x0020, 0x00CC, 0, 30000, 2, 0, 0, 50, 50, 0, 0},
                                   DibHeader(2, 30000, 24) + QByteArray(16, '\x11'))},
                        0);
     }},
    {"wmf block transfers with and without lying bitmaps",
     [] {
         return WmfWith({WmfRecord(wmf::kDibBitBlt, {0x0021, 0x00F0, 0, 0, 0, -32768, 32767, -32768, 32767}),
                         WmfRecord(wmf::kDibStretchBlt, {0x0020, 0x00CC, 1000, 1000, 0, 0, 50, 50, 0, 0},
                                   DibHeader(1000, 1000, 8) + QByteArray(64, '\x03')),
                         WmfRecord(wmf::kDibBitBlt, {0x0020, 0x00CC, -5, -5, 20, 20, 0, 0},
                                   DibHeader(2, 2, 32) + QByteArray(16, '\x03'))},
                        0);
     }},
    {"wmf window of zero extent",
     [] {
         return WmfWith({WmfRecord(wmf::kSetWindowExt, {0, 0}), WmfRecord(wmf::kScaleWindowExt, {0, 1, 0, 1}),
                         WmfRecord(wmf::kRectangle, {10, 10, 0, 0}), WmfRecord(wmf::kRestoreDc, {-32768})},
                        0);
     }},
    {"wmf window stretched a thousand to one under text",
     [] {
         QByteArray face(32, '\0');
         face.replace(0, 11, "DejaVu Sans");
         return WmfWith({WmfRecord(wmf::kSetWindowExt, {1000, 1}),
                         WmfRecord(wmf::kCreateFontIndirect, {-20, 0, 0, 0, 400, 0, 0, 0, 0}, face),
                         WmfRecord(wmf::kSelectObject, {0}), WmfRecord(wmf::kTextOut, {4, 0x4241, 0x4443, 0, 0}),
                         WmfRecord(wmf::kTextOut, {2, 0x4241, 1, 300})},
                        1);
     }},
    // Found by fuzzing: absurd reference-device sizes made text crash the font rasteriser, and a
    // clip path far off the canvas took most of a minute to become a region.
    {"text under an absurd reference device",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/text-absurd-reference-device.emf")); }},
    {"text under an absurd reference device, another",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/text-absurd-reference-device-2.emf")); }},
    {"clip path far off the canvas",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/clip-path-far-off-canvas.emf")); }},
    // Found by fuzzing the player into the WMF writer, which turns images itself: a turned image
    // whose box ends at the int limit overflowed, and one in a box 1.7e9 pixels long took seconds.
    {"turned image at the int limit",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/turned-image-at-int-limit.emf")); }},
    {"turned image in a very long box",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/turned-image-very-long-box.emf")); }},
    // Found by fuzzing the player into the WMF writer, which turns images itself (the first two),
    // and by reading the writers' arithmetic: turned image boxes taller or wider than the int
    // range, an image box mirrored to end at the lowest int and one wider than the int range
    // overflowed the int arithmetic of their rectangles.
    {"turned image box taller than the int range",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/turned-image-box-taller-than-int.emf")); }},
    {"turned image box taller than the int range, another",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/turned-image-box-taller-than-int-2.emf")); }},
    {"image box ending at the lowest int",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/image-box-right-at-int-min.emf")); }},
    {"image box wider than the int range",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/image-box-wider-than-int.emf")); }},
    {"turned image box wider than the int range",
     [] { return test::ReadFixture(QStringLiteral("metafile/bad/turned-image-box-wider-than-int.emf")); }},
    {"wmf font name without end",
     [] {
         QByteArray face(32, 'A');
         return WmfWith({WmfRecord(wmf::kCreateFontIndirect, {-20, 0, 0, 0, 400, 0, 0, 0, 0}, face),
                         WmfRecord(wmf::kSelectObject, {0}), WmfRecord(wmf::kTextOut, {2, 0x4241, 10, 10})},
                        1);
     }},
};

} // namespace

TEST(MetafilePlayer, HostileRecordsPlayWithoutHarm)
{
    for (const HostileCase& c : HostileCases) {
        TMetafile m;
        if (m.LoadFromBytes(c.make()) != TMetafileError::meNone) {
            ADD_FAILURE() << "the reader refuses " << c.name;
            continue;
        }
        TRecordingCanvasBackend recorder;
        TCanvas recorded(&recorder);
        TMetafilePlayer::Play(m, recorded, {0, 0, 100, 100});
        EXPECT_TRUE(recorded.WorldTransform().isIdentity()) << c.name;
        EXPECT_TRUE(recorded.ClipRegion().IsNone()) << c.name;
        EXPECT_FALSE(recorded.InPath()) << c.name;
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        TPainterCanvasBackend painter(&image);
        TCanvas painted(&painter);
        TMetafilePlayer::Play(m, painted, {100, 0, 0, 100});
        EXPECT_EQ(TMetafile().LoadFromBytes(PlayedInto<TEmfCanvasBackend>(m, 4.0)), TMetafileError::meNone) << c.name;
        EXPECT_EQ(TMetafile().LoadFromBytes(PlayedInto<TWmfCanvasBackend>(m, 96)), TMetafileError::meNone) << c.name;
    }
}

TEST(MetafilePlayer, EmptyBoxesAndPicturesDrawNothing)
{
    const TMetafile m = Load(SampleEmf());
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TMetafilePlayer::Play(m, canvas, {10, 10, 10, 50});
    TMetafilePlayer::Play(TMetafile(), canvas, {0, 0, 100, 100});
    // An EMF without frame or bounds has no extent to stretch.
    QByteArray bytes = EmfWith({RectangleRecord(0, 0, 10, 10)});
    for (const int at : {16, 20, 32, 36})
        Put32(bytes, at, U(-1));
    TMetafilePlayer::Play(Load(bytes), canvas, {0, 0, 100, 100});
    EXPECT_TRUE(recorder.Calls().empty());
}

// Records the record library lists without properties are valid records all the same.
TEST(MetafilePlayer, WmfRecordsWithoutLibraryPropertiesAreReadAndPlayed)
{
    const QByteArray bytes =
        WmfWith({WmfRecord(wmf::kSetRelAbs, {1}), WmfRecord(wmf::kSetTextCharExtra, {2}),
                 WmfRecord(wmf::kOffsetWindowOrg, {0, 0}), WmfRecord(wmf::kScaleWindowExt, {1, 1, 1, 1}),
                 WmfRecord(wmf::kCreateBrushIndirect, {0, 0x00FF, 0x0000, 0}), WmfRecord(wmf::kSelectObject, {0}),
                 WmfRecord(wmf::kPatBlt, {0x0021, 0x00F0, 20, 30, 10, 10})},
                1);
    const TMetafile m = Load(bytes);
    const QImage image = PlayOnImage(m, QSize(100, 100), {0, 0, 100, 100});
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(39, 29), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(41, 15), QColor(Qt::white));
}

TEST(MetafilePlayer, BlockTransfersDrawTheirBitmaps)
{
    // A 2 x 2 green bitmap, 32 bits per pixel.
    const QByteArray info = DibHeader(2, 2, 32);
    const QByteArray bits = QByteArray("\0\xFF\0\0", 4).repeated(4);
    const QByteArray emf =
        EmfWith({EmfRecord(U_EMR_STRETCHBLT, {0,
                                              0,
                                              U(-1),
                                              U(-1),
                                              10,
                                              10,
                                              20,
                                              20,
                                              U_SRCCOPY,
                                              0,
                                              0,
                                              FloatBits(1),
                                              0,
                                              0,
                                              FloatBits(1),
                                              0,
                                              0,
                                              0,
                                              U_DIB_RGB_COLORS,
                                              108,
                                              40,
                                              148,
                                              16,
                                              2,
                                              2},
                           info + bits),
                 EmfRecord(U_EMR_BITBLT, {0, 0, U(-1),        U(-1), 50, 50, 10, 10, U_BLACKNESS, 0, 0, FloatBits(1),
                                          0, 0, FloatBits(1), 0,     0,  0,  0,  0,  0,           0, 0})});
    const QByteArray wmf =
        WmfWith({WmfRecord(wmf::kDibBitBlt, {0x0020, 0x00CC, 0, 0, 2, 2, 10, 10}, info + bits),
                 WmfRecord(wmf::kDibStretchBlt, {0x0020, 0x00CC, 2, 2, 0, 0, 20, 20, 10, 10}, info + bits),
                 WmfRecord(wmf::kDibBitBlt, {0x0042, 0x0000, 0, 0, 0, 10, 10, 50, 50})},
                0);
    for (const QByteArray& bytes : {emf, wmf}) {
        const QImage image = PlayOnImage(Load(bytes), QSize(100, 100), {0, 0, 100, 100});
        EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::green));
        EXPECT_EQ(image.pixelColor(29, 29), QColor(Qt::green));
        EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(35, 35), QColor(Qt::white));
    }
}
