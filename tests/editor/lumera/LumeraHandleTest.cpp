// Dragging edit handles with the mouse: a line end, a box corner, a circle's radius, a polyline
// vertex, a rotation corner and the rotation centre; each drag is one undo step that undo and redo
// revert and repeat exactly, and leaves the surface clean. A press near a handle starts from the
// handle's own point and puts the pointer on it; a locked figure is not dragged; a cancelled drag
// leaves nothing behind.

#include "tests/editor/lumera/EditorTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/geometry/Geometry.h"

#include <QLabel>

#include <cmath>
#include <functional>

namespace kredix::test {
namespace {

using TFigureMaker = std::function<TFigurePtr(TDrawingDocument& doc)>;
using TCheck = std::function<void(const TFigure& figure)>;

// A figure, the handle dragged (kind and index), where to, and what the figure looks like after.
struct THandleCase {
    const char* Name;
    TFigureMaker Make;
    bool Rotation;
    THandleKind Kind;
    int Index;
    TDoublePoint To;
    TCheck Check;
};

std::ostream& operator<<(std::ostream& out, const THandleCase& c)
{
    return out << c.Name;
}

TFigurePtr Line(TDrawingDocument& doc)
{
    return TLine::Create(doc.GetLayer(0), &doc, 1, {20, 20}, {60, 20}, TFigurePen{}, TRowStyle::rsNone);
}

TFigurePtr Box(TDrawingDocument& doc)
{
    return TRectangle::Create(doc.GetLayer(0), &doc, 1, {20, 20}, {60, 50}, TFigurePen{}, TFigureBrush{});
}

TFigurePtr Circle(TDrawingDocument& doc)
{
    return TCircle::Create(doc.GetLayer(0), &doc, 1, {50, 50}, 20, TFigurePen{}, TFigureBrush{});
}

TFigurePtr Polyline(TDrawingDocument& doc)
{
    return TPolyline::Create(doc.GetLayer(0), &doc, 1, {{20, 20}, {40, 40}, {60, 20}}, TFigurePen{}, TFigureBrush{},
                             TRowStyle::rsNone, false);
}

const THandleCase kHandleCases[] = {
    {"LineEnd",
     Line,
     false,
     THandleKind::hkLineEnd,
     2,
     {70.5, 35},
     [](const TFigure& f) {
         EXPECT_EQ(f.GetPoint(1), (TDoublePoint{20, 20}));
         EXPECT_EQ(f.GetPoint(2), (TDoublePoint{70.5, 35}));
     }},
    // A box with corner handles only keeps its proportions: 40 x 30 grows to 60 x 45.
    {"BoxCorner",
     Box,
     false,
     THandleKind::hkBox,
     5,
     {80, 65},
     [](const TFigure& f) {
         EXPECT_EQ(f.GetPoint(1), (TDoublePoint{20, 20}));
         EXPECT_EQ(f.GetPoint(2), (TDoublePoint{80, 20}));
         EXPECT_EQ(f.GetPoint(3), (TDoublePoint{80, 65}));
         EXPECT_EQ(f.GetPoint(4), (TDoublePoint{20, 65}));
     }},
    {"CircleRadius",
     Circle,
     false,
     THandleKind::hkRadius,
     0,
     {50, 85},
     [](const TFigure& f) {
         EXPECT_EQ(f.GetPoint(1), (TDoublePoint{50, 50}));
         EXPECT_DOUBLE_EQ(f.GetRadius(), 35);
     }},
    {"PolylineVertex",
     Polyline,
     false,
     THandleKind::hkVertex,
     2,
     {40, 70},
     [](const TFigure& f) {
         EXPECT_EQ(f.GetPoint(1), (TDoublePoint{20, 20}));
         EXPECT_EQ(f.GetPoint(2), (TDoublePoint{40, 70}));
         EXPECT_EQ(f.GetPoint(3), (TDoublePoint{60, 20}));
     }},
    // The corner (20, 50) swept to (20, 20) about the centre (40, 35): a quarter turn clockwise as
    // the page shows it, minus the corner's own start angle.
    {"RotationCorner",
     Line,
     true,
     THandleKind::hkRotationCorner,
     1,
     {55, 20},
     [](const TFigure& f) {
         const double turn = AngleBetween({40, 20}, {55, 20}) - AngleBetween({40, 20}, {20, 20});
         const TDoublePoint p1 = RotatePoint({40, 20}, {20, 20}, turn);
         EXPECT_NEAR(f.GetPoint(1).X, p1.X, 1e-9);
         EXPECT_NEAR(f.GetPoint(1).Y, p1.Y, 1e-9);
     }},
    {"RotationCentre",
     Line,
     true,
     THandleKind::hkRotationCentre,
     kRotationCentreIndex,
     {30.25, 45.5},
     [](const TFigure& f) {
         EXPECT_EQ(f.GetRotationCentre(), (TDoublePoint{30.25, 45.5}));
         EXPECT_EQ(f.GetPoint(1), (TDoublePoint{20, 20}));
         EXPECT_EQ(f.GetPoint(2), (TDoublePoint{60, 20}));
     }},
};

class HandleDrag : public ShownEditor {
protected:
    // The figure added, selected (for rotation when asked) and shown with its handles.
    TFigurePtr AddSelected(const TFigureMaker& make, bool rotation)
    {
        TFigurePtr figure = make(Doc());
        Doc().AddFigure(figure);
        if (rotation)
            figure->SelectForRotation();
        else
            figure->Select();
        E.Refresh();
        E.SetModified(false);
        return figure;
    }
    const TModPoint* FindHandle(THandleKind kind, int index) const
    {
        for (const TModPoint* handle : E.Document().ModPoints())
            if (handle && handle->Kind == kind && handle->Index == index)
                return handle;
        return nullptr;
    }
};

class DragEveryHandle : public HandleDrag, public ::testing::WithParamInterface<THandleCase> {};

TEST_P(DragEveryHandle, DropAppliesTheDragAsOneUndoStep)
{
    const THandleCase& c = GetParam();
    const TFigurePtr figure = AddSelected(c.Make, c.Rotation);
    const QByteArray before = RecordOf(*figure);
    const TModPoint* handle = FindHandle(c.Kind, c.Index);
    ASSERT_NE(handle, nullptr);
    const TDoublePoint at{handle->X, handle->Y};
    const QPoint pointer = Surface()->mapToGlobal(QPoint(handle->DeviceX, handle->DeviceY));

    Drag(at, c.To);
    EXPECT_FALSE(TDragController::Instance().Dragging());
    ASSERT_FALSE(E.PointerMoves.empty());
    EXPECT_EQ(E.PointerMoves.back(), pointer);
    c.Check(*figure);
    const QByteArray after = RecordOf(*figure);
    EXPECT_TRUE(E.Modified());
    EXPECT_EQ(E.MouseState().DragMode, TDragMode::dmNone);
    EXPECT_EQ(E.TempFigure().Figure(), nullptr);
    ExpectCleanSurface();

    E.DoCommand(dcUndo);
    EXPECT_EQ(RecordOf(*figure), before);
    E.DoCommand(dcRedo);
    EXPECT_EQ(RecordOf(*figure), after);
    if (c.Kind != THandleKind::hkRotationCentre) // the centre is not part of the record
        c.Check(*figure);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DragEveryHandle, ::testing::ValuesIn(kHandleCases));

TEST_F(HandleDrag, PressNearAHandleStartsFromTheHandleItself)
{
    AddSelected(Line, false);
    Press({60.5, 20.25}); // two pixels right of and one above the end (60, 20)
    EXPECT_TRUE(E.MouseState().DragArmed);
    EXPECT_EQ(E.MouseState().DragMode, TDragMode::dmHandle);
    EXPECT_EQ(E.MouseState().DragStart, (TDoublePoint{60, 20}));
    // The pointer lands on the handle; that move is no movement of the user's.
    Move({60, 20}, Qt::LeftButton);
    EXPECT_TRUE(E.MouseState().DragArmed);
    EXPECT_FALSE(TDragController::Instance().Dragging());
    Release({60, 20});
    EXPECT_EQ(Doc().UndoList().Count(), 0);
}

TEST_F(HandleDrag, SegmentLengthAndAngleAreShownWhileDragging)
{
    AddSelected(Line, false);
    Press({60, 20});
    Move({61, 20}, Qt::LeftButton);
    Move({20, 50}, Qt::LeftButton);
    EXPECT_EQ(E.LengthPanel()->text(), QStringLiteral(" L: 30.00"));
    EXPECT_EQ(E.InfoPanel()->text(), QStringLiteral(" <: 90°"));
    ASSERT_TRUE(E.TempFigure().Shown());
    EXPECT_EQ(E.TempFigure()->GetPoint(2), (TDoublePoint{20, 50}));
    Release({20, 50});
}

TEST_F(HandleDrag, LockedFigureIsNotDragged)
{
    const TFigurePtr line = AddSelected(Line, false);
    line->SetEditLocked(1);
    const QByteArray before = RecordOf(*line);
    Drag({60, 20}, {80, 40});
    EXPECT_EQ(RecordOf(*line), before);
    EXPECT_EQ(Doc().UndoList().Count(), 0);
    EXPECT_TRUE(line->GetSelected());
}

TEST_F(HandleDrag, EscapeCancelsTheDragAndRemovesTheGhost)
{
    const TFigurePtr line = AddSelected(Line, false);
    const QByteArray before = RecordOf(*line);
    Press({60, 20});
    Move({61, 20}, Qt::LeftButton);
    Move({80, 40}, Qt::LeftButton);
    ASSERT_TRUE(TDragController::Instance().Dragging());
    ASSERT_TRUE(E.TempFigure().Shown());
    QTest::keyClick(&E, Qt::Key_Escape);
    EXPECT_FALSE(TDragController::Instance().Dragging());
    Release({80, 40});
    EXPECT_EQ(RecordOf(*line), before);
    EXPECT_EQ(E.TempFigure().Figure(), nullptr);
    ExpectCleanSurface();
}

// A figure with an end handle whose class makes no ghost.
class TNoGhostFigure : public TTestFigure {
public:
    using TTestFigure::TTestFigure;
    void CreateHandles() override
    {
        AddHandle(THandleKind::hkLineEnd, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, GetPoint(1).X,
                  GetPoint(1).Y, 1);
    }
    bool HitTest(double x, double y) const override { return PointDistance(GetPoint(1), {x, y}) < 1; }
};

class TNoGhostClass : public TTestFigureClass {
public:
    TNoGhostClass() : TTestFigureClass(QStringLiteral("TNoGhost"), TShapeKind::skNone) {}

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override
    {
        return std::make_unique<TNoGhostFigure>(args, *this);
    }
};

TEST_F(HandleDrag, FigureWithoutAGhostIsLeftAsItWas)
{
    const TNoGhostClass noGhost;
    const TFigurePtr figure = AddSelected(
        [&](TDrawingDocument& doc) {
            return TFigurePtr(noGhost.Make(&doc, doc.GetLayer(0), TDoublePoint{30, 30}));
        },
        false);
    ASSERT_NE(FindHandle(THandleKind::hkLineEnd, 1), nullptr);
    const QByteArray before = RecordOf(*figure);
    Drag({30, 30}, {70, 60});
    EXPECT_EQ(RecordOf(*figure), before);
    EXPECT_EQ(Doc().UndoList().Count(), 0);
    EXPECT_FALSE(E.Modified());
    EXPECT_FALSE(TDragController::Instance().Dragging());
    ExpectCleanSurface();
}

} // namespace
} // namespace kredix::test
