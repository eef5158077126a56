// Descriptions of the figure under the mouse: the text per class (subclasses take the first row
// they belong to), numbers with five significant digits and the process decimal separator, and
// classes without a description.

#include "tests/app/export/ExportTestSupport.h"

#include "app/mainwin/HoverText.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TOLEObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/TCDimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/figures/graph/TMathGraph.h"
#include "platform/system/TDecimalSeparator.h"

#include <gtest/gtest.h>

#include <functional>

namespace kdraw {
namespace {

using kdraw::test::TFigures;
using kredix::TFigure;

struct THoverRow {
    const char* Name;
    std::function<TFigure&(TFigures&)> Make;
    const char* Point; // the text with "." as separator; nullptr: no description
    const char* Comma; // the same with ","
};

template <class T>
std::function<TFigure&(TFigures&)> Box()
{
    return [](TFigures& f) -> TFigure& { return f.Made<T>({1.5, 2}, {11.5, 7}); };
}

class HoverTextTest : public ::testing::TestWithParam<THoverRow> {
protected:
    void TearDown() override { kredix::SetDecimalSeparator(QLatin1Char('.')); }
};

TEST_P(HoverTextTest, DescribesTheFigure)
{
    const THoverRow& row = GetParam();
    TFigures figures;
    const TFigure& figure = row.Make(figures);
    for (const char* expected : {row.Point, row.Comma}) {
        kredix::SetDecimalSeparator(expected == row.Comma ? QLatin1Char(',') : QLatin1Char('.'));
        const std::optional<QString> text = HoverDescription(figure);
        if (!expected)
            EXPECT_EQ(text, std::nullopt);
        else
            EXPECT_EQ(text, QString::fromUtf8(expected));
    }
}

// Box figures share one layout: the rectangle, its width and height.
#define BOXED(name) name "(1.5;2;11.5;7) szer: 10 wys: 5 [mm]", name "(1,5;2;11,5;7) szer: 10 wys: 5 [mm]"

INSTANTIATE_TEST_SUITE_P(
    EveryClass, HoverTextTest,
    ::testing::Values(THoverRow{"Vertex",
                                [](TFigures& f) -> TFigure& {
                                    return f.Vertex({12.5, 40});
                                },
                                "Punkt(12.5;40) [mm]", "Punkt(12,5;40) [mm]"},
                      THoverRow{"Line",
                                [](TFigures& f) -> TFigure& {
                                    return f.Line({0, 0}, {30, 0});
                                },
                                "Linia(0;0;30;0) długość: 30 [mm]", "Linia(0;0;30;0) długość: 30 [mm]"},
                      THoverRow{"SlantLine",
                                [](TFigures& f) -> TFigure& {
                                    return f.Line({0, 0}, {1, 1});
                                },
                                "Linia(0;0;1;1) długość: 1.4142 [mm]", "Linia(0;0;1;1) długość: 1,4142 [mm]"},
                      THoverRow{"Circle",
                                [](TFigures& f) -> TFigure& {
                                    return f.Circle({0, 0}, 10);
                                },
                                "Okrąg(-10;-10;10;10) d=: 20 [mm]", "Okrąg(-10;-10;10;10) d=: 20 [mm]"},
                      THoverRow{"Ellipse",
                                [](TFigures& f) -> TFigure& {
                                    return f.Ellipse({1.5, 2}, {4, 2}, {1.5, 3});
                                },
                                "Elipsa(4;2;1.5;3) środek =: 1.5,2 [mm]", "Elipsa(4;2;1,5;3) środek =: 1,5,2 [mm]"},
                      THoverRow{"Polyline",
                                [](TFigures& f) -> TFigure& {
                                    return f.Polyline({{1.5, 2}, {11.5, 7}}, false);
                                },
                                BOXED("Wielobok")},
                      THoverRow{"Rectangle",
                                [](TFigures& f) -> TFigure& {
                                    return f.Rectangle({1.5, 2}, {11.5, 7});
                                },
                                BOXED("Prostokąt")},
                      THoverRow{"FunctionGraph", Box<kredix::TMathGraph>(), BOXED("Wykres")},
                      THoverRow{"RichText", Box<kredix::TRichText>(), BOXED("Blok tekstu")},
                      THoverRow{"OleObject", Box<kredix::TOLEObject>(), BOXED("Prostokąt")},
                      THoverRow{"Star",
                                [](TFigures& f) -> TFigure& {
                                    return f.Star({0, 0}, 5);
                                },
                                nullptr, nullptr},
                      THoverRow{"Metafile", Box<kredix::TWMFObject>(), nullptr, nullptr},
                      THoverRow{"CircleDimension", Box<kredix::TCDimLine>(), nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

// A quarter arc of radius 10: its outline's box is 10 wide, and the description gives the radius,
// not half the box.
TEST(HoverText, ArcShowsItsRadius)
{
    TFigures figures;
    const std::optional<QString> text = HoverDescription(figures.Arc({0, 0}, 10, 0, 90));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith(QStringLiteral("Łuk("))) << text->toStdString();
    EXPECT_TRUE(text->endsWith(QStringLiteral(";10;10) r=: 10 [mm]"))) << text->toStdString();
}

// Classes whose box comes from their contents: the prefix names the class and the sizes follow.
struct TPrefixRow {
    const char* Name;
    std::function<TFigure&(TFigures&)> Make;
    const char* Prefix;
};

class HoverPrefixTest : public ::testing::TestWithParam<TPrefixRow> {};

TEST_P(HoverPrefixTest, NamesTheClass)
{
    TFigures figures;
    const std::optional<QString> text = HoverDescription(GetParam().Make(figures));
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith(QString::fromUtf8(GetParam().Prefix))) << text->toStdString();
    EXPECT_TRUE(text->endsWith(QStringLiteral(" [mm]"))) << text->toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryClass, HoverPrefixTest,
                         ::testing::Values(TPrefixRow{"Text", Box<kredix::TText>(), "Napis("},
                                           TPrefixRow{"Group", Box<kredix::TFigureGrp>(), "Grupa("},
                                           TPrefixRow{"Picture", Box<kredix::TBMPObject>(), "Bitmapa("},
                                           TPrefixRow{"Horizontal", Box<kredix::THDimLine>(), "Wymiar poziomy("},
                                           TPrefixRow{"Vertical", Box<kredix::TVDimLine>(), "Wymiar pionowy("},
                                           TPrefixRow{"Aligned", Box<kredix::TADimLine>(), "Wymiar ukośny("}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kdraw
