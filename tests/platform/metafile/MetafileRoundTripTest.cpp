// Canvas -> metafile back-end -> reader -> player -> recording canvas gives back the drawing.

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileObjectSlots.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "platform/metafile/WmfFunctions.h"

#include <QtMath>
#include <gtest/gtest.h>
#include <set>
#include <uemf.h>

using namespace kredix;

namespace {

// The pictures are 200 x 100 pixels.
const QRect Bounds(QPoint(0, 0), QPoint(199, 99));
const TRect BoundsBox{0, 0, 200, 100};

using TDrawing = void (*)(TCanvas&);

// One recorded call with what was in force when it was made.
struct TPrimitive {
    QString Text;
    TCanvasState State;
    QTransform World;
    TRegion Clip;
    QRectF PathBounds;
};

std::vector<TPrimitive> Primitives(const TRecordingCanvasBackend& recorder)
{
    std::vector<TPrimitive> out;
    QTransform world;
    TRegion clip;
    for (const TCanvasCall& call : recorder.Calls()) {
        if (call.Kind == TCanvasCallKind::SetWorldTransform)
            world = call.Transform;
        else if (call.Kind == TCanvasCallKind::SelectClipRegion)
            clip = call.Region;
        else
            out.push_back({call.Describe(), call.State, world, clip, call.Path.boundingRect()});
    }
    return out;
}

std::vector<TPrimitive> Record(TDrawing draw)
{
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    draw(canvas);
    return Primitives(recorder);
}

QByteArray DrawToEmf(TDrawing draw)
{
    TEmfCanvasBackend backend(Bounds, 4.0);
    TCanvas canvas(&backend);
    draw(canvas);
    return backend.Finish();
}

QByteArray DrawToWmf(TDrawing draw)
{
    TWmfCanvasBackend backend(Bounds, 96);
    TCanvas canvas(&backend);
    draw(canvas);
    return backend.Finish();
}

// Plays the file onto a recording canvas; the player puts the canvas's position back to where
// it was (0, 0) at the end, which is not part of the picture.
std::vector<TPrimitive> Replay(const QByteArray& file, const TRect& box)
{
    TMetafile metafile;
    EXPECT_EQ(metafile.LoadFromBytes(file), TMetafileError::meNone);
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TMetafilePlayer::Play(metafile, canvas, box);
    EXPECT_TRUE(canvas.WorldTransform().isIdentity());
    EXPECT_TRUE(canvas.ClipRegion().IsNone());
    EXPECT_EQ(canvas.PenPos(), QPoint(0, 0));
    std::vector<TPrimitive> out = Primitives(recorder);
    if (!out.empty() && out.back().Text == QStringLiteral("MoveTo 0,0"))
        out.pop_back();
    return out;
}

// The calls' descriptions, one per line.
std::string Texts(const std::vector<TPrimitive>& primitives)
{
    QStringList texts;
    for (const TPrimitive& p : primitives)
        texts << p.Text;
    return texts.join(QLatin1Char('\n')).toStdString();
}

bool SameTransform(const QTransform& a, const QTransform& b)
{
    const double av[] = {a.m11(), a.m12(), a.m21(), a.m22(), a.dx(), a.dy()};
    const double bv[] = {b.m11(), b.m12(), b.m21(), b.m22(), b.dx(), b.dy()};
    for (int i = 0; i < 6; ++i)
        if (std::abs(av[i] - bv[i]) > 1e-4 * std::max(1.0, std::abs(av[i])))
            return false;
    return true;
}

// A metafile's own MoveTo carries no drawing state, so those calls are left out; an EMF carries
// no character extra, which every drawing here leaves at 0.
void ExpectSameState(const TPrimitive& original, const TPrimitive& played, const char* name)
{
    if (original.Text.startsWith(QStringLiteral("MoveTo")))
        return;
    EXPECT_EQ(played.State.Pen, original.State.Pen) << name << " " << original.Text.toStdString();
    EXPECT_EQ(played.State.Brush, original.State.Brush) << name << " " << original.Text.toStdString();
    EXPECT_EQ(played.State.Font, original.State.Font) << name << " " << original.Text.toStdString();
    EXPECT_EQ(played.State.BkMode, original.State.BkMode) << name << " " << original.Text.toStdString();
    EXPECT_EQ(played.State.BkColor, original.State.BkColor) << name << " " << original.Text.toStdString();
    EXPECT_EQ(played.State.PolyFillMode, original.State.PolyFillMode) << name << " " << original.Text.toStdString();
    EXPECT_EQ(played.State.PenPos, original.State.PenPos) << name << " " << original.Text.toStdString();
}

// Path brackets draw nothing, so no transform is brought in for them.
bool IsBracket(const TPrimitive& p)
{
    return p.Text == QStringLiteral("BeginPath") || p.Text == QStringLiteral("EndPath")
           || p.Text == QStringLiteral("AbortPath") || p.Text == QStringLiteral("CloseFigure");
}

struct TRoundTripCase {
    const char* Name;
    TDrawing Draw;
    bool WmfKeepsIt; // drawn with what a Windows metafile has, so it comes back unchanged
};

const TRoundTripCase RoundTripCases[] = {
    {"lines",
     [](TCanvas& c) {
         c.SetPen({clRed, 3, TPenStyle::psSolid, TPenMode::pmCopy});
         c.MoveTo(10, 10);
         c.LineTo(50, 20);
         c.LineTo(60, 70);
         c.MoveTo(5, 90);
         c.LineTo(100, 90);
     },
     true},
    {"polyline and winding polygon",
     [](TCanvas& c) {
         c.SetBrush({clYellow, TBrushStyle::bsSolid});
         c.SetPolyFillMode(TFillMode::fmWinding);
         const QPoint line[] = {{1, 2}, {30, 40}, {60, 2}, {90, 40}};
         c.Polyline(line);
         const QPoint star[] = {{100, 10}, {130, 90}, {60, 40}, {140, 40}, {70, 90}};
         c.Polygon(star);
     },
     true},
    {"dashed pen on a transparent background",
     [](TCanvas& c) {
         c.SetPen({clBlue, 1, TPenStyle::psDashDot, TPenMode::pmCopy});
         c.SetBkMode(TBkMode::bmTransparent);
         const QPoint line[] = {{0, 0}, {199, 99}};
         c.Polyline(line);
     },
     true},
    {"raster modes",
     [](TCanvas& c) {
         c.SetPenMode(TPenMode::pmXor);
         c.Rectangle(10, 10, 50, 50);
         c.SetPenMode(TPenMode::pmMaskNotPen);
         c.Rectangle(20, 20, 60, 60);
         c.SetPenMode(TPenMode::pmCopy);
         c.Ellipse(0, 0, 10, 10);
     },
     true},
    {"boxes with brushes",
     [](TCanvas& c) {
         c.SetBrush({clRed, TBrushStyle::bsDiagCross});
         c.Rectangle(10, 10, 60, 40);
         c.SetBrushStyle(TBrushStyle::bsClear);
         c.Ellipse(70, 10, 120, 40);
         c.SetPen({clGreen, 5, TPenStyle::psInsideFrame, TPenMode::pmCopy});
         c.SetBrush({clAqua, TBrushStyle::bsHorizontal});
         c.Rectangle(130, 10, 190, 90);
     },
     true},
    {"arcs, pies and chords",
     [](TCanvas& c) {
         c.Arc(0, 0, 80, 60, 80, 30, 0, 30);
         c.Pie(20, 20, 100, 80, 100, 50, 60, 0);
         c.Chord(100, 0, 180, 90, 100, 0, 180, 90);
     },
     true},
    {"text",
     [](TCanvas& c) {
         TFont font;
         font.Name = QStringLiteral("DejaVu Sans");
         font.Height = -20;
         font.Width = 9;
         font.Angle = 300;
         font.Weight = 700;
         font.Italic = true;
         font.Underline = true;
         font.Charset = 238;
         font.Color = clGreen;
         c.SetFont(font);
         c.SetBkColor(clYellow);
         c.TextOut(10, 10, QStringLiteral("Żółw"));
         c.SetBkMode(TBkMode::bmTransparent);
         font.Angle = 0;
         font.StrikeOut = true;
         c.SetFont(font);
         c.TextOut(40, 60, QStringLiteral("Łódź"));
     },
     true},
    {"images",
     [](TCanvas& c) {
         QImage image(3, 2, QImage::Format_RGB32);
         image.fill(Qt::red);
         c.StretchDraw({10, 10, 70, 50}, image);
         c.StretchDraw({190, 90, 130, 50}, image);
     },
     true},
    {"many pen changes",
     [](TCanvas& c) {
         for (int i = 0; i < 40; ++i) {
             c.SetPen({i % 2 ? clRed : clBlue, 1 + i % 3, TPenStyle::psSolid, TPenMode::pmCopy});
             c.SetBrush({i % 3 ? clLime : clNavy, TBrushStyle::bsSolid});
             c.Rectangle(i, i, i + 50, i + 30);
         }
     },
     true},
    {"rectangular clip",
     [](TCanvas& c) {
         c.SetPen({clRed, 2, TPenStyle::psSolid, TPenMode::pmCopy});
         c.SelectClipRegion(TRegion::Rectangle({10, 10, 60, 40}));
         c.Rectangle(0, 0, 100, 100);
         c.SetPen({clBlue, 2, TPenStyle::psSolid, TPenMode::pmCopy});
         c.Ellipse(5, 5, 30, 30);
         c.SelectClipRegion(TRegion());
         c.Ellipse(0, 0, 50, 50);
         c.SetPen({clBlack, 1, TPenStyle::psSolid, TPenMode::pmCopy});
         c.Rectangle(50, 50, 60, 60);
     },
     true},
    {"beziers",
     [](TCanvas& c) {
         const QPoint curve[] = {{0, 50}, {20, 0}, {40, 100}, {60, 50}, {80, 0}, {100, 100}, {120, 50}};
         c.PolyBezier(curve);
         c.MoveTo(130, 10);
         const QPoint more[] = {{150, 90}, {170, 10}, {190, 90}};
         c.PolyBezierTo(more);
         c.LineTo(130, 90);
     },
     false},
    {"paths",
     [](TCanvas& c) {
         c.SetBrush({clRed, TBrushStyle::bsSolid});
         c.SetPolyFillMode(TFillMode::fmWinding);
         c.BeginPath();
         c.MoveTo(10, 10);
         c.LineTo(90, 10);
         const QPoint curve[] = {{120, 30}, {120, 60}, {90, 90}};
         c.PolyBezierTo(curve);
         c.CloseFigure();
         c.Rectangle(30, 30, 60, 60);
         c.EndPath();
         c.StrokeAndFillPath();
         c.BeginPath();
         c.Ellipse(100, 10, 190, 90);
         c.EndPath();
         c.FillPath();
         c.BeginPath();
         c.MoveTo(0, 0);
         c.LineTo(199, 99);
         c.EndPath();
         c.StrokePath();
         c.BeginPath();
         c.Rectangle(0, 0, 5, 5);
         c.AbortPath();
     },
     false},
    {"world transform",
     [](TCanvas& c) {
         QTransform turn;
         turn.translate(100, 50);
         turn.rotate(30);
         c.SetWorldTransform(turn);
         c.Rectangle(-20, -10, 20, 10);
         c.Pie(-30, -30, 30, 30, 30, 0, 0, -30);
         c.TextOut(0, 0, QStringLiteral("x"));
         c.ResetWorldTransform();
         c.MoveTo(0, 0);
         c.LineTo(10, 10);
     },
     false},
};

void ExpectRoundTrip(const TRoundTripCase& c, const QByteArray& file)
{
    const std::vector<TPrimitive> original = Record(c.Draw);
    // Into the picture's own box nothing is scaled: the same calls, states, transforms and clips.
    const std::vector<TPrimitive> same = Replay(file, BoundsBox);
    ASSERT_EQ(Texts(same), Texts(original)) << c.Name;
    for (std::size_t i = 0; i < original.size(); ++i) {
        ExpectSameState(original[i], same[i], c.Name);
        EXPECT_TRUE(SameTransform(same[i].World, original[i].World)) << c.Name << " " << i;
        EXPECT_EQ(same[i].Clip.Bounds(), original[i].Clip.Bounds()) << c.Name << " " << i;
        EXPECT_TRUE((same[i].PathBounds.toAlignedRect() == original[i].PathBounds.toAlignedRect()))
            << c.Name << " " << i;
    }
    // Into a box twice as large and moved, only the canvas transform changes.
    const TRect box{50, 30, 450, 230};
    const QTransform scaling = QTransform::fromScale(2, 2) * QTransform::fromTranslate(50, 30);
    const std::vector<TPrimitive> scaled = Replay(file, box);
    ASSERT_EQ(Texts(scaled), Texts(original)) << c.Name;
    for (std::size_t i = 0; i < original.size(); ++i) {
        ExpectSameState(original[i], scaled[i], c.Name);
        if (!IsBracket(original[i])) {
            EXPECT_TRUE(SameTransform(scaled[i].World, original[i].World * scaling)) << c.Name << " " << i;
        }
    }
}

// Walks a written file: every created object is deleted by the end, and nothing selected or
// deleted is missing.
void ExpectNoObjectLeft(const QByteArray& file, const char* name)
{
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(file), TMetafileError::meNone) << name;
    const bool enhanced = m.Format() == TMetafileFormat::mfEnhanced;
    std::set<std::uint32_t> alive;
    TMetafileObjectSlots objectSlots(0);
    for (const TMetafileRecord& record : m.Records()) {
        const TMetafileRecordView r(m.RecordBytes(record));
        if (enhanced) {
            const std::uint32_t index = r.U32(8);
            switch (record.Type) {
            case U_EMR_CREATEPEN:
            case U_EMR_CREATEBRUSHINDIRECT:
            case U_EMR_EXTCREATEFONTINDIRECTW: EXPECT_TRUE(alive.insert(index).second) << name; break;
            case U_EMR_SELECTOBJECT:
                if (index & 0x80000000)
                    break;
                EXPECT_TRUE(alive.count(index)) << name;
                break;
            case U_EMR_DELETEOBJECT: EXPECT_EQ(alive.erase(index), 1u) << name; break;
            default: break;
            }
        } else if (record.Type == wmf::kCreatePenIndirect || record.Type == wmf::kCreateBrushIndirect
                   || record.Type == wmf::kCreateFontIndirect) {
            alive.insert(static_cast<std::uint32_t>(objectSlots.Insert()));
        } else if (record.Type == wmf::kSelectObject) {
            EXPECT_TRUE(alive.count(r.U16(6))) << name;
        } else if (record.Type == wmf::kDeleteObject) {
            EXPECT_EQ(alive.erase(r.U16(6)), 1u) << name;
            objectSlots.Remove(r.U16(6));
        }
    }
    EXPECT_TRUE(alive.empty()) << name;
}

} // namespace

TEST(MetafileRoundTrip, EmfGivesBackTheSamePrimitives)
{
    for (const TRoundTripCase& c : RoundTripCases)
        ExpectRoundTrip(c, DrawToEmf(c.Draw));
}

TEST(MetafileRoundTrip, WmfGivesBackWhatItCanHold)
{
    for (const TRoundTripCase& c : RoundTripCases)
        if (c.WmfKeepsIt)
            ExpectRoundTrip(c, DrawToWmf(c.Draw));
}

TEST(MetafileRoundTrip, BackEndsDeleteEveryObjectTheyCreate)
{
    for (const TRoundTripCase& c : RoundTripCases) {
        ExpectNoObjectLeft(DrawToEmf(c.Draw), c.Name);
        ExpectNoObjectLeft(DrawToWmf(c.Draw), c.Name);
    }
}

TEST(MetafileRoundTrip, ObjectsAreWrittenOnlyWhenTheStateChanges)
{
    const auto draw = [](TCanvas& c) {
        for (int i = 0; i < 50; ++i)
            c.Rectangle(i, i, i + 10, i + 10);
        c.SetPenColor(clRed);
        c.Rectangle(0, 0, 5, 5);
    };
    TMetafile emf;
    ASSERT_EQ(emf.LoadFromBytes(DrawToEmf(draw)), TMetafileError::meNone);
    int pens = 0, brushes = 0, fonts = 0;
    for (const TMetafileRecord& r : emf.Records()) {
        pens += r.Type == U_EMR_CREATEPEN;
        brushes += r.Type == U_EMR_CREATEBRUSHINDIRECT;
        fonts += r.Type == U_EMR_EXTCREATEFONTINDIRECTW;
    }
    EXPECT_EQ(pens, 2);
    EXPECT_EQ(brushes, 1);
    EXPECT_EQ(fonts, 1);
    // Three objects live at a time, a fourth while one replaces another: the table stays small.
    EXPECT_LE(emf.ObjectCount(), 5);
    TMetafile wmf;
    ASSERT_EQ(wmf.LoadFromBytes(DrawToWmf(draw)), TMetafileError::meNone);
    EXPECT_LE(wmf.ObjectCount(), 4);
}

TEST(MetafileRoundTrip, WmfFlattensBeziersOntoTheCurve)
{
    const auto draw = [](TCanvas& c) {
        const QPoint curve[] = {{0, 50}, {40, 0}, {80, 100}, {120, 50}};
        c.PolyBezier(curve);
    };
    const std::vector<TPrimitive> played = Replay(DrawToWmf(draw), BoundsBox);
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played[0].Text.startsWith(QStringLiteral("Polyline 0,50 ")));
    ASSERT_TRUE(played[0].Text.endsWith(QStringLiteral(" 120,50")));
    const QStringList points = played[0].Text.split(QLatin1Char(' ')).mid(1);
    EXPECT_GE(points.size(), 8);
    // Every point lies within a pixel of the curve.
    QPainterPath curve;
    curve.moveTo(0, 50);
    curve.cubicTo(40, 0, 80, 100, 120, 50);
    for (const QString& p : points) {
        const QPointF q(p.section(QLatin1Char(','), 0, 0).toDouble(), p.section(QLatin1Char(','), 1, 1).toDouble());
        double nearest = 1e9;
        for (int i = 0; i <= 1000; ++i)
            nearest = std::min(nearest, QLineF(q, curve.pointAtPercent(i / 1000.0)).length());
        EXPECT_LE(nearest, 1.0) << p.toStdString();
    }
}

TEST(MetafileRoundTrip, WmfWritesPathsAsPolygonsWithTheirHoles)
{
    const auto draw = [](TCanvas& c) {
        c.SetBrush({clRed, TBrushStyle::bsSolid});
        c.SetPen({clBlue, 2, TPenStyle::psSolid, TPenMode::pmCopy});
        c.BeginPath();
        c.Rectangle(10, 10, 91, 91);
        c.Rectangle(30, 30, 61, 61);
        c.EndPath();
        c.FillPath();
        c.BeginPath();
        c.MoveTo(100, 10);
        c.LineTo(150, 10);
        c.LineTo(150, 60);
        c.EndPath();
        c.StrokePath();
        c.BeginPath();
        c.Ellipse(150, 0, 199, 99);
        c.EndPath();
        c.StrokeAndFillPath();
    };
    const std::vector<TPrimitive> played = Replay(DrawToWmf(draw), BoundsBox);
    ASSERT_EQ(played.size(), 7u) << Texts(played);
    // The filled path with a hole: one fill of both outlines, drawn without a pen.
    EXPECT_EQ(played[0].Text, QStringLiteral("BeginPath"));
    EXPECT_EQ(played[1].Text, QStringLiteral("Polygon 10,10 90,10 90,90 10,90"));
    EXPECT_EQ(played[2].Text, QStringLiteral("Polygon 30,30 60,30 60,60 30,60"));
    EXPECT_EQ(played[3].Text, QStringLiteral("EndPath"));
    EXPECT_EQ(played[4].Text, QStringLiteral("StrokeAndFillPath"));
    EXPECT_TRUE(played[4].State.Pen.IsClear());
    EXPECT_EQ(played[4].State.Brush.Color, clRed);
    // The stroked open figure is a polyline; the stroked and filled ellipse one polygon.
    EXPECT_EQ(played[5].Text, QStringLiteral("Polyline 100,10 150,10 150,60"));
    EXPECT_EQ(played[5].State.Pen.Color, clBlue);
    EXPECT_TRUE(played[6].Text.startsWith(QStringLiteral("Polygon "))) << played[6].Text.toStdString();
    EXPECT_EQ(played[6].State.Pen.Color, clBlue);
    EXPECT_EQ(played[6].State.Brush.Color, clRed);
}

TEST(MetafileRoundTrip, WmfAppliesTheWorldTransformItself)
{
    const auto draw = [](TCanvas& c) {
        c.SetPen({clRed, 3, TPenStyle::psSolid, TPenMode::pmCopy});
        TFont font;
        font.Height = -10;
        c.SetFont(font);
        c.SetWorldTransform(QTransform::fromScale(2, 2) * QTransform::fromTranslate(10, 5));
        c.Rectangle(0, 0, 20, 10);
        c.Arc(0, 0, 20, 20, 20, 10, 0, 10);
        c.TextOut(5, 5, QStringLiteral("a"));
        c.SetWorldTransform(QTransform().rotate(90));
        c.Rectangle(0, -50, 20, -10);
    };
    const std::vector<TPrimitive> played = Replay(DrawToWmf(draw), BoundsBox);
    ASSERT_EQ(played.size(), 4u) << Texts(played);
    EXPECT_EQ(played[0].Text, QStringLiteral("Rectangle 10,5,50,25"));
    EXPECT_EQ(played[0].State.Pen.Width, 6);
    EXPECT_EQ(played[1].Text, QStringLiteral("Arc 10,5,50,45 50,25 10,25"));
    EXPECT_EQ(played[2].Text, QStringLiteral("TextOut 20,15 \"a\""));
    EXPECT_EQ(played[2].State.Font.Height, -20);
    // Turned by a quarter: the box becomes a polygon through the turned corners.
    EXPECT_EQ(played[3].Text, QStringLiteral("Polygon 50,0 50,19 11,19 11,0"));
    EXPECT_TRUE(played[3].World.isIdentity());
}

TEST(MetafileRoundTrip, WmfKeepsLetterSpacing)
{
    const auto draw = [](TCanvas& c) {
        c.SetTextCharacterExtra(3);
        c.TextOut(5, 5, QStringLiteral("ab"));
    };
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(DrawToWmf(draw)), TMetafileError::meNone);
    TRecordingCanvasBackend recorder;
    TCanvas canvas(&recorder);
    TMetafilePlayer::Play(m, canvas, BoundsBox);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].State.CharacterExtra, 3);
    EXPECT_EQ(canvas.TextCharacterExtra(), 0);
}
