#include "editor/DrawGlyph.h"
#include "editor/TBevelEx.h"
#include "editor/TColorPopUp.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace kredix;

namespace {

std::vector<QAction*> CheckedItems(const TColorPopUp& popup)
{
    std::vector<QAction*> checked;
    for (int c = 0; c < TColorPopUp::kColumns; ++c)
        for (int r = 0; r < TColorPopUp::kRows; ++r)
            if (popup.Item(c, r)->isChecked())
                checked.push_back(popup.Item(c, r));
    return checked;
}

struct TSelection {
    QAction* item = nullptr;
    TColor color = 0;
    int calls = 0;
};

void Record(TColorPopUp& popup, TSelection& selection)
{
    popup.SetOnSelectColor([&selection](QAction* item, TColor color) {
        selection.item = item;
        selection.color = color;
        ++selection.calls;
    });
}

// Replaces the application palette for one test.
class TPaletteScope {
public:
    explicit TPaletteScope(const QPalette& palette) : FSaved(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~TPaletteScope() { QApplication::setPalette(FSaved); }

private:
    QPalette FSaved;
};

QPalette TestPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Light, QColor(255, 255, 0));
    palette.setColor(QPalette::Dark, QColor(0, 0, 128));
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    return palette;
}

} // namespace

TEST(ColorPopUp, ItemsCaptionsTagsAndHints)
{
    TColorPopUp popup;
    const TColor firstRow[] = {clLayerColor, 0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00};
    const TColor lastRow[] = {0x808040, 0xC0C0C0, 0x400040, 0xFFFFFF, clMoreColors};
    for (int c = 0; c < TColorPopUp::kColumns; ++c) {
        EXPECT_EQ(TColorPopUp::Tag(popup.Item(c, 0)), firstRow[c]) << c;
        EXPECT_EQ(TColorPopUp::Tag(popup.Item(c, 9)), lastRow[c]) << c;
        for (int r = 0; r < TColorPopUp::kRows; ++r)
            EXPECT_EQ(popup.Item(c, r)->text(), QString::number(r + 1));
    }
    EXPECT_EQ(TColorPopUp::Tag(popup.Item(2, 3)), 0x404080);
    EXPECT_EQ(TColorPopUp::Tag(popup.Item(0, 5)), 0x000080);
    EXPECT_EQ(TColorPopUp::Tag(popup.Item(4, 5)), 0xFF0000);
    EXPECT_EQ(popup.Item(0, 0)->toolTip(), QStringLiteral("Layer Default"));
    EXPECT_EQ(popup.Item(4, 9)->toolTip(), QStringLiteral("More Colors"));
    EXPECT_EQ(CheckedItems(popup), std::vector<QAction*>{popup.Item(2, 3)});
    EXPECT_EQ(popup.CheckedItem(), popup.Item(2, 3));
}

TEST(ColorPopUp, SetColorChecksEveryItemOfThatColour)
{
    TColorPopUp popup;
    popup.SetColor(0x400040); // column 3 row 10 and column 5 row 8
    EXPECT_EQ(CheckedItems(popup), (std::vector<QAction*>{popup.Item(2, 9), popup.Item(4, 7)}));
    EXPECT_EQ(popup.CheckedItem(), popup.Item(4, 7));
    EXPECT_EQ(popup.Color(), 0x400040);

    popup.SetColor(0x123456);
    EXPECT_TRUE(CheckedItems(popup).empty());
    EXPECT_EQ(popup.CheckedItem(), nullptr);
    EXPECT_EQ(popup.Color(), 0x123456);
}

TEST(ColorPopUp, ClickMakesTheItemTheOnlyCheckedOne)
{
    TColorPopUp popup;
    TSelection selection;
    Record(popup, selection);
    popup.SetColor(0x400040);
    popup.ItemClick(popup.Item(2, 9));
    EXPECT_EQ(CheckedItems(popup), std::vector<QAction*>{popup.Item(2, 9)});
    EXPECT_EQ(selection.item, popup.Item(2, 9));
    EXPECT_EQ(selection.color, 0x400040);

    popup.ItemClick(popup.Item(2, 9)); // clicking the checked item keeps it checked
    EXPECT_EQ(CheckedItems(popup), std::vector<QAction*>{popup.Item(2, 9)});

    popup.ItemClick(popup.Item(0, 0));
    EXPECT_EQ(popup.Color(), clLayerColor);
    EXPECT_EQ(popup.CheckedItem(), popup.Item(0, 0));
    EXPECT_EQ(selection.calls, 3);
}

TEST(ColorPopUp, MoreColorsAsksAndReportsEvenWhenCancelled)
{
    TColorPopUp popup;
    TSelection selection;
    Record(popup, selection);
    popup.ItemClick(popup.Item(1, 9)); // $C0C0C0
    TColor offered = -1;
    bool confirm = false;
    popup.SetColorChooser([&](QWidget*, TColor& color) {
        offered = color;
        if (confirm)
            color = 0x008000;
        return confirm;
    });

    popup.ItemClick(popup.Item(4, 9));
    EXPECT_EQ(offered, 0xC0C0C0);
    EXPECT_EQ(popup.Color(), 0xC0C0C0);
    EXPECT_EQ(popup.CheckedItem(), popup.Item(1, 9));
    EXPECT_EQ(selection.item, popup.Item(4, 9));
    EXPECT_EQ(selection.color, 0xC0C0C0);

    confirm = true;
    popup.ItemClick(popup.Item(4, 9));
    EXPECT_EQ(popup.Color(), 0x008000);
    EXPECT_EQ(CheckedItems(popup), std::vector<QAction*>{popup.Item(2, 5)});
    EXPECT_EQ(selection.color, 0x008000);
    EXPECT_EQ(selection.calls, 3);
}

TEST(ColorPopUp, MouseClickOnThePaletteSelectsThatCell)
{
    TColorPopUp popup;
    TSelection selection;
    Record(popup, selection);
    QWidget* palette = popup.PaletteWidget();
    const int cellW = palette->width() / TColorPopUp::kColumns;
    const int cellH = palette->height() / TColorPopUp::kRows;
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(3 * cellW + cellW / 2, 2 * cellH + cellH / 2));
    EXPECT_EQ(selection.item, popup.Item(3, 2));
    EXPECT_EQ(popup.Color(), 0xFFFF00);
}

TEST(ColorPopUp, DrawsSpecialItemsWithTheirColours)
{
    TColorPopUp popup;
    QImage image(18, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    popup.DrawItem(painter, popup.Item(4, 9), image.rect(), true);
    popup.DrawItem(painter, popup.Item(0, 0), image.rect().translated(0, 0), false);
    painter.end();
    EXPECT_EQ(image.pixelColor(3, 4), ToQColor(clRed)); // layer colour swatch, inset
    EXPECT_EQ(image.pixelColor(0, 0), popup.palette().color(QPalette::Window));
}

TEST(BevelEx, ShapesDrawTheirLinesInHighlightAndShadow)
{
    TBevelEx bevel;
    bevel.setPalette(TestPalette());
    bevel.resize(20, 10);
    const QColor light(255, 255, 0), dark(0, 0, 128);
    const struct {
        TBevelShapeEx shape;
        TBevelStyle style;
        QPoint first;  // drawn in colour 1
        QPoint second; // drawn in colour 2
    } cases[] = {
        {TBevelShapeEx::bsBox, TBevelStyle::bsRaised, {0, 5}, {19, 5}},
        {TBevelShapeEx::bsFrame, TBevelStyle::bsRaised, {0, 5}, {19, 5}},
        {TBevelShapeEx::bsTopLine, TBevelStyle::bsRaised, {10, 0}, {10, 1}},
        {TBevelShapeEx::bsBottomLine, TBevelStyle::bsRaised, {10, 8}, {10, 9}},
        {TBevelShapeEx::bsLeftLine, TBevelStyle::bsRaised, {0, 5}, {1, 5}},
        {TBevelShapeEx::bsRightLine, TBevelStyle::bsRaised, {18, 5}, {19, 5}},
        {TBevelShapeEx::bsVertLine, TBevelStyle::bsRaised, {8, 5}, {9, 5}},
        {TBevelShapeEx::bsHorzLine, TBevelStyle::bsRaised, {10, 3}, {10, 4}},
        {TBevelShapeEx::bsTopLine, TBevelStyle::bsLowered, {10, 1}, {10, 0}},
    };
    for (const auto& c : cases) {
        bevel.SetShape(c.shape);
        bevel.SetStyle(c.style);
        const QImage image = bevel.grab().toImage();
        EXPECT_EQ(image.pixelColor(c.first), light) << int(c.shape);
        EXPECT_EQ(image.pixelColor(c.second), dark) << int(c.shape);
    }
}

TEST(BevelEx, SpacerDrawsNothing)
{
    TBevelEx bevel;
    bevel.setPalette(TestPalette());
    bevel.resize(20, 10);
    bevel.SetShape(TBevelShapeEx::bsSpacer);
    const QImage image = bevel.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), QColor(255, 255, 0));
}

TEST(DrawGlyph, DisabledGlyphIsEmbossed)
{
    TPaletteScope scope(TestPalette());
    QImage glyph(4, 4, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    glyph.setPixelColor(1, 1, Qt::red);
    glyph.setPixelColor(2, 2, Qt::black);

    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::green);
    QPainter painter(&target);
    DrawGlyph(painter, glyph, 2, false, 3);
    painter.end();
    EXPECT_EQ(target.pixelColor(3, 4), QColor(0, 0, 128));     // (1,1) in shadow
    EXPECT_EQ(target.pixelColor(4, 5), QColor(0, 0, 128));     // (2,2) shadow over highlight
    EXPECT_EQ(target.pixelColor(5, 6), QColor(255, 255, 0));   // (2,2) highlight, moved by 1
    EXPECT_EQ(target.pixelColor(2, 3), QColor(200, 200, 200)); // white: button face
    EXPECT_EQ(target.pixelColor(1, 3), QColor(Qt::green));     // outside the glyph

    QPainter enabled(&target);
    DrawGlyph(enabled, glyph, 2, true, 3);
    enabled.end();
    EXPECT_EQ(target.pixelColor(3, 4), QColor(Qt::red));
}
