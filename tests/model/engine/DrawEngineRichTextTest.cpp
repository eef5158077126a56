// Rich text rendered by the draw engine from RTF fixtures: runs placed by the text layout with
// their fonts, colours and scripts, lines wrapped across the box and cut off at its bottom, and
// the ink of a rendering kept inside the box on a real image.

#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "platform/rtf/TRtfReader.h"
#include "tests/TestSupport.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextDocument>
#include <memory>
#include <set>

namespace kredix {
namespace {

using Kind = TCanvasCallKind;

std::unique_ptr<QTextDocument> ReadRtf(const QString& fixture)
{
    auto document = std::make_unique<QTextDocument>();
    const QByteArray rtf = test::ReadFixture(fixture);
    EXPECT_FALSE(rtf.isEmpty()) << fixture.toStdString();
    EXPECT_TRUE(TRtfReader::Read(rtf, *document));
    return document;
}

class DrawEngineRichTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FRecorder.Clear();
    }

    std::vector<TCanvasCall> Texts() const
    {
        std::vector<TCanvasCall> texts;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == Kind::TextOut)
                texts.push_back(call);
        return texts;
    }

    const TCanvasCall* Run(const QString& text) const
    {
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == Kind::TextOut && call.Text == text)
                return &call;
        ADD_FAILURE() << "no run " << text.toStdString();
        return nullptr;
    }

    static int Right(const TCanvasCall& run)
    {
        return run.Points.front().x() + TFontMetrics::TextExtent(run.State.Font, run.Text).width();
    }

    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

TEST_F(DrawEngineRichTextTest, RunsCarryTheirFormatting)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    FEngine.RenderRichText(document.get(), FCanvas, 10, 10, 500, 400, false);

    const TCanvasCall* title = Run(QStringLiteral("Zajęty żółw"));
    const TCanvasCall* red = Run(QStringLiteral("czerwony"));
    const TCanvasCall* italic = Run(QStringLiteral("kursywa"));
    const TCanvasCall* underline = Run(QStringLiteral("podkreślenie"));
    const TCanvasCall* strike = Run(QStringLiteral("skreślenie"));
    ASSERT_TRUE(title && red && italic && underline && strike);
    EXPECT_EQ(title->State.Font.Weight, 700);
    EXPECT_EQ(title->State.Font.Height, -21) << "16 points at 96 dots per inch";
    EXPECT_EQ(title->State.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(red->State.Font.Color, clRed);
    EXPECT_EQ(red->State.Font.Height, -13);
    EXPECT_TRUE(italic->State.Font.Italic);
    EXPECT_TRUE(underline->State.Font.Underline);
    EXPECT_TRUE(strike->State.Font.StrikeOut);
    EXPECT_EQ(strike->State.Font.Color, clBlack);
    EXPECT_EQ(red->State.BkMode, TBkMode::bmTransparent);
    // The title paragraph is centred in the 490 pixel wide box.
    const int titleLeft = title->Points.front().x() - 10;
    EXPECT_NEAR(titleLeft, 500 - Right(*title), 3);
    EXPECT_GT(titleLeft, 100);
    // Runs of one line follow each other left to right on one top.
    EXPECT_LT(Right(*red), italic->Points.front().x());
    EXPECT_GT(red->Points.front().y(), title->Points.front().y());
}

TEST_F(DrawEngineRichTextTest, ScriptsTabsAndLineBreaksArePlacedByTheLayout)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    FEngine.RenderRichText(document.get(), FCanvas, 10, 10, 500, 400, false);
    const TCanvasCall* x = Run(QStringLiteral("x"));
    const TCanvasCall* power = Run(QStringLiteral("2"));
    const TCanvasCall* water = Run(QStringLiteral("O"));
    const TCanvasCall* end = Run(QStringLiteral("koniec"));
    const TCanvasCall* second = Run(QStringLiteral("druga linia"));
    ASSERT_TRUE(x && power && water && end && second);
    EXPECT_GT(power->State.Font.Height, x->State.Font.Height) << "a superscript is smaller";
    const auto baseline = [](const TCanvasCall* run) {
        return run->Points.front().y() + TFontMetrics::Metrics(run->State.Font).Ascent;
    };
    EXPECT_LT(baseline(power), baseline(x) - 3) << "and raised";
    EXPECT_GT(end->Points.front().x(), Right(*water)) << "the tab opens a gap";
    EXPECT_GT(second->Points.front().y(), end->Points.front().y()) << "the line break starts a new line";
    EXPECT_LE(Right(*end), 500) << "the right-aligned paragraph stays in the box";
    for (const TCanvasCall& run : Texts()) {
        EXPECT_FALSE(run.Text.contains(QLatin1Char('\t')));
        EXPECT_FALSE(run.Text.contains(QStringLiteral("ukryty")));
    }
}

TEST_F(DrawEngineRichTextTest, JustifiedParagraphWrapsAcrossTheBoxWidth)
{
    const auto document = ReadRtf(QStringLiteral("rtf/zawijanie.rtf"));
    FEngine.RenderRichText(document.get(), FCanvas, 20, 0, 220, 1000, false);
    const std::vector<TCanvasCall> runs = Texts();
    ASSERT_FALSE(runs.empty());
    std::set<int> tops;
    for (const TCanvasCall& run : runs) {
        tops.insert(run.Points.front().y());
        EXPECT_GE(run.Points.front().x(), 20) << run.Text.toStdString();
        EXPECT_LE(Right(run), 221) << run.Text.toStdString();
    }
    EXPECT_GE(tops.size(), 5u);
    const TCanvasCall* last = Run(QStringLiteral("Ostatni wiersz"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->State.Font.Color, RGB(0, 128, 0));
    EXPECT_EQ(last->Points.front().x(), 20);
}

// A box that holds only a few lines shows them and cuts off the rest: no line is drawn past the
// box's bottom, and the last paragraph never appears.
TEST_F(DrawEngineRichTextTest, LinesBelowTheBoxAreCutOff)
{
    const auto document = ReadRtf(QStringLiteral("rtf/zawijanie.rtf"));
    FEngine.RenderRichText(document.get(), FCanvas, 20, 0, 220, 60, false);
    const std::vector<TCanvasCall> runs = Texts();
    ASSERT_FALSE(runs.empty());
    for (const TCanvasCall& run : runs) {
        EXPECT_LE(run.Points.front().y() + TFontMetrics::Metrics(run.State.Font).Height, 61) << run.Text.toStdString();
        EXPECT_NE(run.Text, QStringLiteral("Ostatni wiersz"));
    }
}

TEST_F(DrawEngineRichTextTest, ConvertedCornersInAnyOrderGiveTheSameRendering)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    FEngine.RenderRichText(document.get(), FCanvas, 10, 10, 500, 400, false);
    const QStringList direct = FRecorder.Descriptions();
    FRecorder.Clear();
    FEngine.SetConverters(test::ScaledConverters(2.0));
    FEngine.RenderRichText(document.get(), FCanvas, 250, 200, 5, 5, true);
    EXPECT_EQ(FRecorder.Descriptions(), direct);
}

TEST_F(DrawEngineRichTextTest, RenderingLeavesTheDocumentAndTheCanvasAsTheyWere)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    const QString html = document->toHtml();
    const qreal width = document->textWidth();
    TFont font;
    font.Name = QStringLiteral("Liberation Serif");
    FCanvas.SetFont(font);
    FCanvas.SetBkMode(TBkMode::bmOpaque);
    FEngine.RenderRichText(document.get(), FCanvas, 10, 10, 300, 300, false);
    EXPECT_EQ(document->toHtml(), html);
    EXPECT_EQ(document->textWidth(), width);
    EXPECT_EQ(FCanvas.Font(), font);
    EXPECT_EQ(FCanvas.BkMode(), TBkMode::bmOpaque);
}

TEST_F(DrawEngineRichTextTest, NothingToRenderDrawsNothing)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    FEngine.RenderRichText(nullptr, FCanvas, 10, 10, 300, 300, false);
    FEngine.RenderRichText(document.get(), FCanvas, 10, 10, 10, 300, false);
    FEngine.RenderRichText(document.get(), FCanvas, 10, 10, 300, 300, true); // unbound engine
    EXPECT_TRUE(FRecorder.Calls().empty());
}

// The fixture rendered on an image: red and blue runs show in their colours, and no ink falls
// outside the box.
TEST(DrawEngineRichTextImage, RenderingShowsItsColoursInsideTheBox)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    QImage image(420, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TLMDrawEngine engine;
        engine.RenderRichText(document.get(), paint.Canvas, 10, 10, 410, 250, false);
    }
    int red = 0;
    int blue = 0;
    int outside = 0;
    const QRect box(10, 10, 400, 240);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            blue += c.blue() > 180 && c.red() < 90 && c.green() < 90;
            outside += !box.contains(x, y) && c != QColor(Qt::white);
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
    EXPECT_EQ(outside, 0);
}

// The rich-text box's road: the text rendered into an enhanced metafile at four units per
// millimetre, then the metafile drawn into the box's frame on the page.
TEST(DrawEngineRichTextImage, RichTextBoxRendersThroughAMetafile)
{
    const auto document = ReadRtf(QStringLiteral("rtf/polski.rtf"));
    TEmfCanvasBackend emf(QRect(0, 0, 401, 201), 4.0);
    {
        TCanvas canvas(&emf);
        TLMDrawEngine engine;
        engine.RenderRichText(document.get(), canvas, 1, 1, 398, 198, false);
    }
    TMetafile metafile;
    ASSERT_EQ(metafile.LoadFromBytes(emf.Finish()), TMetafileError::meNone);

    QImage image(440, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas paint(image);
        TLMDrawEngine engine;
        engine.SetCanvas(&paint.Canvas);
        engine.SetConverters(test::ScaledConverters(4.0, 20.0, 20.0));
        TRegion region;
        engine.DrawPictureInPolygon({{{0, 0}, {100, 0}, {100, 50}, {0, 50}}}, {clWhite, 0, TPenStyle::psClear},
                                    metafile, true, region);
    }
    int red = 0;
    int ink = 0;
    int outside = 0;
    const QRect frame(20, 20, 400, 200);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 100 && c.blue() < 100;
            ink += c.lightness() < 100;
            outside += !frame.contains(x, y) && c != QColor(Qt::white);
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(ink, 300);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace kredix
