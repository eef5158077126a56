// Undo of a change to a figure of each basic class reads the snapshot back into the same figure:
// with each reader resetting what its writer leaves out, the record comes back byte for byte, and
// redo brings the changed record back likewise.

#include "tests/document/drawing/DrawingTestSupport.h"

#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

using TMake = std::function<TFigurePtr(TDrawingDocument&, TLayer*)>;
using TChange = std::function<void(TFigure&)>;

struct TClassCase {
    const char* Name;
    TMake Make;
    TChange Change;
};

void PrintTo(const TClassCase& c, std::ostream* out)
{
    *out << c.Name;
}

const TFigurePen kPen{2, TPenStyle::psDash, clBlue};
const TFigureBrush kBrush{TBrushStyle::bsSolid, clYellow};

class BasicFiguresUndo : public ::testing::TestWithParam<TClassCase> {};

TEST_P(BasicFiguresUndo, ModifyUndoRestoresTheRecordExactly)
{
    TDrawingDocument drawing;
    drawing.NewLayer(QStringLiteral("Druga"));
    TFigurePtr figure = GetParam().Make(drawing, drawing.GetLayer(1));
    drawing.AddFigure(figure);
    figure->Select();
    const auto before = test::Snapshot(drawing);

    drawing.RecordModifyUndo(figure);
    figure->Move(3, -2);
    figure->Rotate({5, 5}, 0.7);
    figure->SetStyleValue(0, clRed);
    figure->SetStyleValue(1, 4);
    GetParam().Change(*figure);
    const auto after = test::Snapshot(drawing);
    ASSERT_NE(after, before);

    drawing.Undo();
    EXPECT_EQ(test::Snapshot(drawing), before);
    EXPECT_EQ(drawing.Figures().front(), figure);
    drawing.Redo();
    EXPECT_EQ(test::Snapshot(drawing), after);
    drawing.Undo();
    EXPECT_EQ(test::Snapshot(drawing), before);
}

const TChange kNothingMore = [](TFigure&) {};

INSTANTIATE_TEST_SUITE_P(
    Classes, BasicFiguresUndo,
    ::testing::Values(TClassCase{"Line",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TLine::Create(l, &d, 1, {1, 2}, {30, 12}, kPen, TRowStyle::rsBothSolid);
                                 },
                                 [](TFigure& f) { f.SetStyleValue(5, static_cast<int>(TRowStyle::rsNone)); }},
                      TClassCase{"Vertex",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TVertex::Create(l, &d, 1, {4, 4});
                                 },
                                 kNothingMore},
                      TClassCase{"Rectangle",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TRectangle::Create(l, &d, 1, {0, 0}, {20, 10}, kPen, kBrush);
                                 },
                                 [](TFigure& f) { f.SetStyleValue(4, static_cast<int>(TBrushStyle::bsClear)); }},
                      TClassCase{"Star",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TStar::Create(l, &d, 1, {10, 10}, 6, kPen, kBrush);
                                 },
                                 kNothingMore},
                      TClassCase{"Ellipse",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TEllipse::Create(l, &d, 1, {10, 10}, 8, 3, 0.3, kPen, kBrush);
                                 },
                                 kNothingMore},
                      TClassCase{"Circle",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TCircle::Create(l, &d, 1, {10, 10}, 5, kPen, kBrush);
                                 },
                                 [](TFigure& f) {
                                     f.Scale({0, 0}, 2, 2);
                                 }},
                      TClassCase{
                          "Arc",
                          [](TDrawingDocument& d, TLayer* l) {
                              return TArc::Create(l, &d, 1, {10, 10}, 5, 0.2, 2.5, kPen, kBrush, TArcKind::akPie);
                          },
                          [](TFigure& f) { static_cast<TArc&>(f).SetArcKind(0); }},
                      TClassCase{"Polyline",
                                 [](TDrawingDocument& d, TLayer* l) {
                                     return TPolyline::Create(l, &d, 1, {{0, 0}, {10, 0}, {10, 10}, {0, 12}}, kPen,
                                                              kBrush, TRowStyle::rsRightLight, false);
                                 },
                                 [](TFigure& f) {
                                     auto& polyline = static_cast<TPolyline&>(f);
                                     polyline.SetClosed(true);
                                     polyline.SetSegmentKind(2, 1);
                                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kredix
