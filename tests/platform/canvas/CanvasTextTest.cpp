#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TFontMetrics.h"
#include "platform/canvas/TPainterCanvasBackend.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kredix;

namespace {

TFont TestFont(int height, int angle = 0)
{
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    font.Height = height;
    font.Angle = angle;
    return font;
}

// Ink box of the text "H" drawn black on white at (40, 40); right and bottom outside.
TRect DrawH(const TFont& font, QImage& image)
{
    image = QImage(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TPainterCanvasBackend backend(&image);
        TCanvas canvas(&backend);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.SetFont(font);
        canvas.TextOut(40, 40, QStringLiteral("H"));
    }
    TRect box{80, 80, 0, 0};
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
            }
    return box;
}

} // namespace

TEST(CanvasText, AnchoredAtTheTopLeftOfItsCell)
{
    const TFont font = TestFont(-20);
    const TTextMetrics m = TFontMetrics::Metrics(font);
    QImage image;
    const TRect ink = DrawH(font, image);
    EXPECT_GE(ink.Left, 40);
    EXPECT_LE(ink.Left, 43);
    EXPECT_GE(ink.Top, 40 + m.InternalLeading - 1);
    EXPECT_LE(ink.Bottom, 40 + m.Ascent + 1) << "capitals stand on the baseline";
    EXPECT_GE(ink.Bottom, 40 + m.Ascent - 1);
}

TEST(CanvasText, EscapementTurnsCounterClockwiseAboutTheAnchor)
{
    QImage image;
    const TRect up = DrawH(TestFont(-20, 900), image);
    EXPECT_LE(up.Bottom, 41) << "the text runs upwards from the anchor";
    EXPECT_GE(up.Left, 40) << "its top side faces left, the cell lies right of the anchor";
    EXPECT_LE(up.Right, 40 + TFontMetrics::Metrics(TestFont(-20)).Ascent + 1);

    const TRect down = DrawH(TestFont(-20, -900), image);
    EXPECT_GE(down.Top, 40);
    EXPECT_LE(down.Right, 41);
}

TEST(CanvasText, OpaqueBackgroundFillsTheTextCell)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSize extent;
    {
        TPainterCanvasBackend backend(&image);
        TCanvas canvas(&backend);
        canvas.SetFont(TestFont(20));
        canvas.SetBkMode(TBkMode::bmOpaque);
        canvas.SetBkColor(clRed);
        canvas.TextOut(5, 5, QStringLiteral("ii"));
        extent = canvas.TextExtent(QStringLiteral("ii"));
    }
    EXPECT_EQ(extent.height(), TFontMetrics::Metrics(TestFont(20)).Height);
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5 + extent.width() - 1, 5 + extent.height() - 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5 + extent.width(), 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(4, 5), qRgb(255, 255, 255));
}

TEST(CanvasText, HeightsWidthsAndCharacterExtra)
{
    for (int cell : {12, 30, 75}) {
        const TTextMetrics m = TFontMetrics::Metrics(TestFont(cell));
        EXPECT_NEAR(m.Height, cell, 1) << "positive height is the cell height";
        EXPECT_EQ(m.Height, m.Ascent + m.Descent);
        const TTextMetrics em = TFontMetrics::Metrics(TestFont(-cell));
        EXPECT_EQ(em.Height - em.InternalLeading, cell) << "negative height is the character height";
    }
    TFont narrow = TestFont(-40);
    const int natural = TFontMetrics::Metrics(narrow).AveCharWidth;
    narrow.Width = natural / 2;
    EXPECT_NEAR(TFontMetrics::Metrics(narrow).AveCharWidth, natural / 2, 2);

    TCanvas canvas;
    canvas.SetFont(TestFont(-20));
    const int plain = canvas.TextWidth(QStringLiteral("abc"));
    canvas.SetTextCharacterExtra(5);
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("abc")), plain + 15) << "extra space follows every character";
    EXPECT_EQ(canvas.TextWidth(QString()), 0);
}
