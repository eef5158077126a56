#include "converter/core/ViewerEngine.h"

#include <functional>
#include <gtest/gtest.h>

using namespace frezik;

namespace {

constexpr int W = 200;
constexpr int H = 100;

void AddLine(ViewerEngine& engine, TDPoint a, TDPoint b)
{
    engine.Store().AddLine({a, b, kredix::clLime, 1, 0});
}

} // namespace

TEST(ViewerEngine, ProjectionOfEachView)
{
    struct Row {
        TDView View;
        TDPoint Model;
        QPoint Pixel; // at offsets 10, 10 and scale 1, -1
    };
    const Row rows[] = {
        {TDView::vTOP, {3, 4, 5}, {13, 6}},
        {TDView::vFRONT, {3, 4, 5}, {13, 5}}, // X and Z
        {TDView::vSIDE, {3, 4, 5}, {14, 5}},  // Y and Z
    };
    for (const Row& row : rows) {
        ViewerEngine engine;
        engine.SetView(row.View);
        EXPECT_EQ(engine.Project(row.Model), row.Pixel) << static_cast<int>(row.View);
    }
}

TEST(ViewerEngine, AngledViewKeepsSavedAnglesAndResetsOnSecondSelection)
{
    ViewerEngine engine;
    engine.SetRotation(10, 20, 30);
    EXPECT_EQ(engine.CurrentView(), TDView::vISO);
    engine.DragRotate(0, 8); // angle X goes down by one degree and is saved for the angled view
    EXPECT_DOUBLE_EQ(engine.SavedIsoAngles().X, 9);
    engine.SetView(TDView::vTOP);
    engine.SetView(TDView::vISO);
    EXPECT_DOUBLE_EQ(engine.Angles().X, 9);
    engine.SetView(TDView::vISO);
    EXPECT_DOUBLE_EQ(engine.Angles().X, -70);
    EXPECT_DOUBLE_EQ(engine.Angles().Z, -20);
}

TEST(ViewerEngine, FitPutsTheBoxIntoNineTenthsOfTheSmallerSide)
{
    ViewerEngine engine;
    AddLine(engine, {0, 0, 0}, {100, 50, 0});
    engine.ViewZoom(W, H, TZoomMode::zmFit);
    engine.ViewZoom(W, H, TZoomMode::zmFit);
    const TViewState& v = engine.Current();
    EXPECT_DOUBLE_EQ(v.CenterX, 50);
    EXPECT_DOUBLE_EQ(v.CenterY, 25);
    const QPoint a = engine.Project({0, 0, 0});
    const QPoint b = engine.Project({100, 50, 0});
    EXPECT_NEAR(b.x() - a.x(), 90, 1);
    EXPECT_EQ((a.x() + b.x()) / 2, W / 2);
}

TEST(ViewerEngine, FitOfDegenerateBoxesKeepsTheStoredBox)
{
    struct Row {
        const char* Name;
        TDPoint A, B;
    };
    const Row rows[] = {
        {"empty", {}, {}},
        {"horizontal line", {10, 5, 0}, {30, 5, 0}},
        {"vertical line", {7, -10, 0}, {7, 40, 0}},
        {"single point", {3, 3, 0}, {3, 3, 0}},
    };
    for (const Row& row : rows) {
        ViewerEngine engine;
        if (std::string(row.Name) != "empty")
            AddLine(engine, row.A, row.B);
        const TDrawingBox before = engine.Store().Box();
        engine.ViewZoom(W, H, TZoomMode::zmFit);
        engine.ViewZoom(W, H, TZoomMode::zmFit);
        const TDrawingBox after = engine.Store().Box();
        EXPECT_EQ(before.MinX, after.MinX) << row.Name;
        EXPECT_EQ(before.MaxY, after.MaxY) << row.Name;
        const TViewState& v = engine.Current();
        EXPECT_TRUE(std::isfinite(v.ScaleX) && v.ScaleX > 0) << row.Name;
        EXPECT_GE(v.HalfHeight, ViewerEngine::kMinHalfHeight) << row.Name;
        EXPECT_DOUBLE_EQ(v.CenterX, (before.MinX + before.MaxX) / 2) << row.Name;
        EXPECT_DOUBLE_EQ(v.CenterY, (before.MinY + before.MaxY) / 2) << row.Name;
        // Both ends lie on the control.
        for (const TDPoint& p : {row.A, row.B}) {
            const QPoint px = engine.Project(p);
            EXPECT_TRUE(px.x() >= 0 && px.x() <= W && px.y() >= 0 && px.y() <= H) << row.Name;
        }
    }
}

TEST(ViewerEngine, ZoomInOutPreviousAndRectangle)
{
    ViewerEngine engine;
    engine.ViewZoom(W, H, TZoomMode::zmIn);
    EXPECT_DOUBLE_EQ(engine.Current().HalfHeight, 5);
    EXPECT_DOUBLE_EQ(engine.Current().ScaleX, 10);
    EXPECT_EQ(engine.Current().OffsetX, 100);
    for (int i = 0; i < 20; ++i)
        engine.ViewZoom(W, H, TZoomMode::zmIn);
    EXPECT_DOUBLE_EQ(engine.Current().HalfHeight, ViewerEngine::kMinHalfHeight);

    // A zoom rectangle saves the centre; zooming in and going back restores that centre but
    // keeps the new half-height.
    engine.ZoomViewToRect(W, H, 150, 50, 170, 60);
    EXPECT_GT(engine.Current().CenterX, 0);
    engine.ViewZoom(W, H, TZoomMode::zmOut);
    engine.ViewZoom(W, H, TZoomMode::zmIn);
    const double zoomedIn = engine.Current().HalfHeight;
    engine.ViewZoom(W, H, TZoomMode::zmPrevious);
    EXPECT_DOUBLE_EQ(engine.Current().CenterX, 0);
    EXPECT_DOUBLE_EQ(engine.Current().HalfHeight, zoomedIn);

    const TViewState before = engine.Current();
    engine.ZoomViewToRect(W, H, 20, 10, 20, 90);
    EXPECT_EQ(engine.Current().HalfHeight, before.HalfHeight);
    EXPECT_EQ(engine.Current().OffsetX, before.OffsetX);

    engine.ViewZoom(W, H, TZoomMode::zmOut);
    EXPECT_DOUBLE_EQ(engine.Current().HalfHeight, 2 * before.HalfHeight);
}

TEST(ViewerEngine, PanMovesTheMappingAndReadoutFollows)
{
    ViewerEngine engine;
    engine.ViewZoom(W, H, TZoomMode::zmOut); // half-height 20: 2.5 pixels per unit
    const QPoint before = engine.Project({4, 4, 0});
    engine.PanBy(W, H, 10, -5);
    const QPoint after = engine.Project({4, 4, 0});
    EXPECT_EQ(after - before, QPoint(10, -5));
    const TDPoint back = engine.PixelToModel(after.x(), after.y());
    EXPECT_NEAR(back.X, 4, 0.5);
    EXPECT_NEAR(back.Y, 4, 0.5);
    engine.SetView(TDView::vFRONT);
    EXPECT_EQ(engine.PixelToModel(10, 10).Y, 0); // the front view reads X and Z
}

// "Pokaż całość" fits the drawing in whatever view shows it: the preset views the window's view
// commands leave (the angled view with each preset's angles), the engine's own views, a drawing
// that stands up in Z and lies away from the origin.
TEST(ViewerEngine, FitShowsTheWholeDrawingInEveryView)
{
    struct Row {
        const char* Name;
        std::function<void(ViewerEngine&)> Choose;
        bool AlongAxes; // the drawing box projects onto the drawing's own extent
    };
    const Row rows[] = {
        {"top", [](ViewerEngine& e) { e.SetView(TDView::vTOP); }, true},
        {"front", [](ViewerEngine& e) { e.SetView(TDView::vFRONT); }, true},
        {"side", [](ViewerEngine& e) { e.SetView(TDView::vSIDE); }, true},
        {"angled", [](ViewerEngine& e) { e.SetView(TDView::vISO); }, false},
        {"top command", [](ViewerEngine& e) { e.SetRotation(0, 0, 0); }, true},
        {"front command", [](ViewerEngine& e) { e.SetRotation(-90, 0, 0); }, true},
        {"side command", [](ViewerEngine& e) { e.SetRotation(-90, 0, -90); }, true},
        {"angled command", [](ViewerEngine& e) { e.SetRotation(-48, -11, -53); }, false},
    };
    const TDPoint corners[] = {{200, 100, -1}, {320, 100, -1}, {320, 180, -1}, {200, 180, 5}, {260, 140, 100}};
    for (const Row& row : rows) {
        ViewerEngine engine;
        for (std::size_t i = 0; i + 1 < std::size(corners); ++i)
            AddLine(engine, corners[i], corners[i + 1]);
        row.Choose(engine);
        engine.ViewZoom(W, H, TZoomMode::zmFit);
        engine.ViewZoom(W, H, TZoomMode::zmFit);
        int minX = W, maxX = 0, minY = H, maxY = 0;
        for (const TDPoint& p : corners) {
            const QPoint px = engine.Project(p);
            minX = std::min(minX, px.x());
            maxX = std::max(maxX, px.x());
            minY = std::min(minY, px.y());
            maxY = std::max(maxY, px.y());
        }
        EXPECT_TRUE(minX >= 0 && maxX <= W && minY >= 0 && maxY <= H)
            << row.Name << ": " << minX << ".." << maxX << " x " << minY << ".." << maxY;
        if (!row.AlongAxes)
            continue;
        // Centred, and filling nine tenths of the smaller side in one direction.
        EXPECT_NEAR((minX + maxX) / 2.0, W / 2.0, 2) << row.Name;
        EXPECT_NEAR((minY + maxY) / 2.0, H / 2.0, 2) << row.Name;
        EXPECT_NEAR(std::max(maxX - minX, maxY - minY), 90, 2) << row.Name;
    }
}
