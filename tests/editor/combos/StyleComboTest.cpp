// The style lists: their entries and values, one distinct picture per entry, the chosen entry
// shown in the closed box, and the choice kept when the control's window is made again.

#include "editor/combos/TBrushStyleCombo.h"
#include "editor/combos/TPenStyleCombo.h"
#include "editor/combos/TPenWidthCombo.h"
#include "editor/combos/TRowCombo.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace kredix {
namespace {

const QSize kItem(120, TStyleCombo::kItemHeight);

int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

struct TComboRow {
    const char* Name;
    std::function<std::unique_ptr<TStyleCombo>()> Make;
    int Count;
};

std::ostream& operator<<(std::ostream& out, const TComboRow& row)
{
    return out << row.Name;
}

class StyleLists : public ::testing::TestWithParam<TComboRow> {};

TEST_P(StyleLists, EveryEntryHasItsOwnPictureAndTheFirstIsChosen)
{
    const TComboRow& row = GetParam();
    const std::unique_ptr<TStyleCombo> combo = row.Make();
    ASSERT_EQ(combo->count(), row.Count);
    EXPECT_EQ(combo->currentIndex(), 0);
    std::set<QByteArray> pictures;
    for (int i = 0; i < combo->count(); ++i) {
        const QImage image = combo->ItemImage(i, kItem, false);
        pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(static_cast<int>(pictures.size()), row.Count);
}

// The choice stays when the control is taken to another window and shown again.
TEST_P(StyleLists, ChoiceSurvivesANewWindow)
{
    const std::unique_ptr<TStyleCombo> combo = GetParam().Make();
    QWidget first;
    QWidget second;
    combo->setParent(&first);
    first.show();
    combo->setCurrentIndex(3);
    combo->setParent(&second);
    combo->show();
    second.show();
    QApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), 3);
    combo->setParent(nullptr);
}

// The closed box shows the chosen entry's picture.
TEST_P(StyleLists, ClosedBoxShowsTheChosenEntry)
{
    const std::unique_ptr<TStyleCombo> combo = GetParam().Make();
    combo->resize(160, 26);
    combo->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(combo.get()));
    const QImage first = combo->grab().toImage();
    combo->setCurrentIndex(GetParam().Count - 1);
    EXPECT_NE(combo->grab().toImage(), first);
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->grab().toImage(), first);
}

const TComboRow kCombos[] = {
    {"PenStyle", [] { return std::make_unique<TPenStyleCombo>(); }, 6},
    {"Row", [] { return std::make_unique<TRowCombo>(); }, 7},
    {"BrushStyle", [] { return std::make_unique<TBrushStyleCombo>(); }, 8},
    {"PenWidth", [] { return std::make_unique<TPenWidthCombo>(); }, 10},
};

INSTANTIATE_TEST_SUITE_P(Lists, StyleLists, ::testing::ValuesIn(kCombos));

TEST(StyleCombo, ValuesAreTheChosenIndex)
{
    TPenStyleCombo pen;
    TRowCombo row;
    TBrushStyleCombo brush;
    pen.setCurrentIndex(4);
    row.setCurrentIndex(6);
    brush.setCurrentIndex(7);
    EXPECT_EQ(pen.GetPenStyle(), 4);
    EXPECT_EQ(row.GetRowStyle(), 6);
    EXPECT_EQ(brush.GetBrushStyle(), 7);
    pen.setCurrentIndex(-1);
    EXPECT_EQ(pen.GetPenStyle(), -1);
}

TEST(StyleCombo, PenWidthsShowTheirNumbersAndGrowThicker)
{
    TPenWidthCombo widths;
    QStringList texts;
    for (int i = 0; i < widths.count(); ++i)
        texts << widths.itemText(i);
    EXPECT_EQ(texts.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
    widths.setCurrentIndex(widths.findText(QStringLiteral("3")));
    EXPECT_EQ(widths.currentIndex(), 2);
    EXPECT_LT(DarkPixels(widths.ItemImage(0, kItem, false)), DarkPixels(widths.ItemImage(5, kItem, false)));
}

// Entry 0 is a bare line; 1 to 3 carry filled heads, 4 to 6 open ones, on one end or both.
TEST(StyleCombo, LineEndsDrawTheirHeads)
{
    TRowCombo ends;
    const int bare = DarkPixels(ends.ItemImage(0, kItem, false));
    const auto ink = [&](int i) { return DarkPixels(ends.ItemImage(i, kItem, false)) - bare; };
    for (int i = 1; i <= 6; ++i)
        EXPECT_GT(ink(i), 0) << i;
    EXPECT_GT(ink(1), ink(4));
    EXPECT_GT(ink(3), ink(1));
    EXPECT_GT(ink(6), ink(4));
    // Left and right heads mirror each other, give or take the pixel a line leaves out at its end.
    EXPECT_NEAR(ink(1), ink(2), 2);
    EXPECT_NEAR(ink(4), ink(5), 2);
}

// The clear pen draws no line: its entry holds only the frame.
TEST(StyleCombo, ClearPenShowsOnlyItsFrame)
{
    TPenStyleCombo pens;
    EXPECT_LT(DarkPixels(pens.ItemImage(5, kItem, false)), DarkPixels(pens.ItemImage(0, kItem, false)));
    EXPECT_LT(DarkPixels(pens.ItemImage(2, kItem, false)), DarkPixels(pens.ItemImage(0, kItem, false)));
}

} // namespace
} // namespace kredix
