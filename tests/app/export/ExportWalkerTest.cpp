// The export walker over every figure class of the drawing: which classes each export skips, as
// which shape it writes the others, and in which order it visits them.

#include "tests/app/export/ExportTestSupport.h"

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

using namespace kdraw;
using namespace kdraw::test;
using namespace kredix;

namespace {

using TShape = std::optional<TExportShape>;
constexpr TShape kSkipped = std::nullopt;
constexpr TShape kOther = TExportShape::esOther;
constexpr TShape kBox = TExportShape::esRectangle;

struct TClassCase {
    const char* Name;
    std::function<TFigure&(TFigures&)> Make;
    TShape Hpgl, Essi, Dxf, Job;
};

class ExportWalkerTest : public ::testing::TestWithParam<TClassCase> {};

template <class T>
std::function<TFigure&(TFigures&)> Box()
{
    return [](TFigures& f) -> TFigure& { return f.Made<T>({0, 0}, {10, 5}); };
}

} // namespace

TEST_P(ExportWalkerTest, ShapePerExport)
{
    TFigures figures;
    const TFigure& figure = GetParam().Make(figures);
    EXPECT_EQ(ExportShapeOf(figure, HpglPolicy()), GetParam().Hpgl);
    EXPECT_EQ(ExportShapeOf(figure, EssiPolicy()), GetParam().Essi);
    EXPECT_EQ(ExportShapeOf(figure, DxfPolicy()), GetParam().Dxf);
    EXPECT_EQ(ExportShapeOf(figure, PlotterJobPolicy()), GetParam().Job);
    figures.Unselected();
    EXPECT_EQ(ExportShapeOf(figure, HpglPolicy()), kSkipped);
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, ExportWalkerTest,
    ::testing::Values(
        TClassCase{"Vertex",
                   [](TFigures& f) -> TFigure& {
                       return f.Vertex({1, 1});
                   },
                   TExportShape::esVertex, kOther, TExportShape::esVertex, TExportShape::esVertex},
        TClassCase{"Line",
                   [](TFigures& f) -> TFigure& {
                       return f.Line({0, 0}, {1, 1});
                   },
                   TExportShape::esLine, TExportShape::esLine, TExportShape::esLine, TExportShape::esLine},
        TClassCase{"Circle",
                   [](TFigures& f) -> TFigure& {
                       return f.Circle({0, 0}, 1);
                   },
                   TExportShape::esCircle, TExportShape::esCircle, TExportShape::esCircle, TExportShape::esCircle},
        TClassCase{"Arc",
                   [](TFigures& f) -> TFigure& {
                       return f.Arc({0, 0}, 1, 0, 90);
                   },
                   TExportShape::esArc, TExportShape::esArc, TExportShape::esArc, TExportShape::esArc},
        TClassCase{"Ellipse",
                   [](TFigures& f) -> TFigure& {
                       return f.Ellipse({0, 0}, {2, 0}, {0, 1});
                   },
                   TExportShape::esEllipse, TExportShape::esEllipse, TExportShape::esEllipse, TExportShape::esEllipse},
        TClassCase{"Polyline",
                   [](TFigures& f) -> TFigure& {
                       return f.Polyline({{0, 0}, {1, 1}}, false);
                   },
                   TExportShape::esPolyline, TExportShape::esPolyline, TExportShape::esPolyline,
                   TExportShape::esPolyline},
        TClassCase{"Rectangle",
                   [](TFigures& f) -> TFigure& {
                       return f.Rectangle({0, 0}, {1, 1});
                   },
                   kBox, kBox, kBox, kBox},
        TClassCase{"Star",
                   [](TFigures& f) -> TFigure& {
                       return f.Star({0, 0}, 1);
                   },
                   kOther, kOther, kOther, kSkipped},
        TClassCase{"Text", Box<TText>(), kSkipped, kSkipped, kSkipped, kSkipped},
        TClassCase{"RichText", Box<TRichText>(), kSkipped, kSkipped, kSkipped, kSkipped},
        TClassCase{"Picture", Box<TBMPObject>(), kSkipped, kSkipped, kSkipped, kSkipped},
        TClassCase{"Metafile", Box<TWMFObject>(), kOther, kOther, kOther, kSkipped},
        TClassCase{"Embedded", Box<TOLEObject>(), kBox, kBox, kBox, kBox},
        TClassCase{"FunctionGraph", Box<TMathGraph>(), kBox, kBox, kBox, kSkipped},
        TClassCase{"Group", Box<TFigureGrp>(), kOther, kOther, kOther, kSkipped},
        TClassCase{"AlignedDimension", Box<TADimLine>(), kSkipped, kSkipped, kSkipped, kSkipped},
        TClassCase{"HorizontalDimension", Box<THDimLine>(), kSkipped, kSkipped, kSkipped, kSkipped},
        TClassCase{"VerticalDimension", Box<TVDimLine>(), kSkipped, kSkipped, kSkipped, kSkipped},
        TClassCase{"CircleDimension", Box<TCDimLine>(), kOther, kOther, kOther, kOther}),
    [](const ::testing::TestParamInfo<TClassCase>& info) { return std::string(info.param.Name); });

TEST(ExportWalker, HpglVisitsTopmostFirstTheOthersBottomFirst)
{
    TFigures figures;
    const TFigure& a = figures.Line({0, 0}, {1, 1});
    const TFigure& b = figures.Circle({0, 0}, 1);
    figures.Other(QStringLiteral("TText"), {0, 0}, {1, 1});
    const TFigure& c = figures.Rectangle({0, 0}, {1, 1});
    std::vector<const TFigure*> order;
    const auto record = [&](const TFigure& figure, TExportShape) { order.push_back(&figure); };
    ForEachExported(figures.List(), HpglPolicy(), record);
    EXPECT_EQ(order, (std::vector<const TFigure*>{&c, &b, &a}));
    order.clear();
    ForEachExported(figures.List(), DxfPolicy(), record);
    EXPECT_EQ(order, (std::vector<const TFigure*>{&a, &b, &c}));
}

TEST(ExportWalker, SelectionBoundsCoverEverySelectedFigure)
{
    TFigures figures;
    EXPECT_EQ(SelectionBounds(figures.List()), TDoubleRect{});
    figures.Line({-5, 2}, {1, 7});
    figures.Other(QStringLiteral("TText"), {3, -4}, {9, 0});
    figures.Line({100, 100}, {200, 200});
    figures.Unselected();
    EXPECT_EQ(SelectionBounds(figures.List()), (TDoubleRect{-5, -4, 9, 7}));
}
