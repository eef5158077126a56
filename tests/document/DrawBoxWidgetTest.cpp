// Drawing boxes shown on the offscreen platform: what the surface shows, guides pulled from a
// ruler with the mouse, and XOR feedback that a second drawing removes.

#include "document/TLMDrawBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace kredix;

namespace {

constexpr TColor kPage = 0x00FFFF; // yellow page on a white surface
constexpr QRgb kPageRgb = 0xFFFFFF00;
constexpr QRgb kWhiteRgb = 0xFFFFFFFF;

// A shown box of a fixed size with a distinct page colour and no grid.
struct TShownBox {
    TLMDrawBox box;

    TShownBox()
    {
        box.resize(800, 600);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        QApplication::processEvents();
        box.SetRepaintEnabled(true);
        box.SetGrids(false);
        box.SetPageColor(kPage);
    }

    QRgb PixelAtMM(double x, double y)
    {
        box.WorldToScreen(x, y);
        return box.ScreenImage().pixel(static_cast<int>(x), static_cast<int>(y));
    }
};

void SendMove(QWidget* widget, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void SendButton(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(DrawBoxWidget, PageIsShownWhereTheMappingSays)
{
    TShownBox s;
    TLMDrawBox& box = s.box;
    box.SetWorkWidth(100);
    box.SetWorkHeight(50);
    const QSize surface = box.Surface()->size();
    ASSERT_EQ(box.ScreenImage().size(), surface);
    EXPECT_EQ(box.PageLeft(), (surface.width() - 400) / 2);
    EXPECT_EQ(s.PixelAtMM(50, 25), kPageRgb);
    EXPECT_EQ(s.PixelAtMM(3, 3), kPageRgb);
    EXPECT_EQ(s.PixelAtMM(-3, 25), kWhiteRgb);
    EXPECT_EQ(s.PixelAtMM(50, 53), kWhiteRgb);

    // What the widget paints is the screen image.
    const QImage shown = box.Surface()->grab().toImage();
    double x = 50;
    double y = 25;
    box.WorldToScreen(x, y);
    EXPECT_EQ(shown.pixel(int(x), int(y)), kPageRgb);

    // Zoomed in, the page scrolls; the mapping follows the bar's position.
    box.SetScale(400);
    ASSERT_TRUE(box.HorzBarVisible());
    box.HorzScrollBar()->SetPosition(300);
    box.VertScrollBar()->SetPosition(0);
    QApplication::processEvents();
    EXPECT_EQ(box.PageLeft(), 5 - box.HorzScrollBar()->Position());
    x = 0;
    y = 0;
    box.WorldToScreen(x, y);
    EXPECT_EQ(x, 5 - 300);
    EXPECT_EQ(s.PixelAtMM(20, 45), kPageRgb); // 320 px from the page edge: 25 px into the view

    // Resizing lays the page out again: narrower than the surface it is centred.
    box.SetScale(100);
    box.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(box.PageLeft(), (box.Surface()->width() - 400) / 2);
    EXPECT_EQ(box.ScreenImage().size(), box.Surface()->size());
    EXPECT_EQ(s.PixelAtMM(97, 47), kPageRgb);
    EXPECT_EQ(s.PixelAtMM(103, 47), kWhiteRgb);
}

TEST(DrawBoxWidget, FitAndZoomToRectFrameTheRequestedArea)
{
    TShownBox s;
    TLMDrawBox& box = s.box;
    box.SetWorkWidth(297);
    box.SetWorkHeight(210);
    box.ZoomFitToWindow();
    // The page is framed in the whole client area: once it fits, no scroll bar takes room.
    const QSize surface = box.ClientBox()->size();
    const int sx = int(std::nearbyint(surface.width() / (4.0 * 297) * 100)) - 1;
    const int sy = int(std::nearbyint(surface.height() / (4.0 * 210) * 100)) - 1;
    EXPECT_EQ(box.Scale(), std::min(sx, sy));
    QApplication::processEvents();

    box.SetVerticalZero(TVertZero::vzTop);
    box.ZoomToRect({40, 30, 60, 45});
    const int scale = box.Scale();
    const int h = box.HorzScrollBar()->Position();
    const int v = box.VertScrollBar()->Position();
    const double want =
        std::min((box.ClientBox()->width() - 35) / (4.0 * 20), (box.ClientBox()->height() - 35) / (4.0 * 15)) * 100;
    EXPECT_EQ(scale, int(std::nearbyint(want)));
    EXPECT_EQ(h, int(std::nearbyint(box.ZoomFactor() * 40)));
    EXPECT_EQ(v, int(std::nearbyint(box.ZoomFactor() * 30)));
    box.SetScale(100);
    box.ZoomToRect({60, 45, 40, 30}); // the same corners in the other order
    EXPECT_EQ(box.Scale(), scale);
    EXPECT_EQ(box.HorzScrollBar()->Position(), h);
    EXPECT_EQ(box.VertScrollBar()->Position(), v);
    // The rectangle's upper-left corner lands 5 px into the view.
    double x = 40;
    double y = 30;
    box.WorldToScreen(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
}

// "Show the page" from a zoomed view, whose scroll bars take room from the surface, frames the
// page as it does from the page view itself.
TEST(DrawBoxWidget, FitToWindowFromAZoomedViewGivesTheSameScale)
{
    TShownBox s;
    TLMDrawBox& box = s.box;
    box.SetWorkWidth(297);
    box.SetWorkHeight(210);
    box.ZoomFitToWindow();
    QApplication::processEvents();
    const int fitted = box.Scale();
    box.ZoomToRect({40, 30, 60, 45});
    QApplication::processEvents();
    ASSERT_TRUE(box.HorzScrollBar()->isVisibleTo(&box) || box.VertScrollBar()->isVisibleTo(&box));
    ASSERT_LT(box.Surface()->width(), box.ClientBox()->width());
    box.ZoomFitToWindow();
    EXPECT_EQ(box.Scale(), fitted);
    QApplication::processEvents();
    box.ZoomFitToWindow();
    EXPECT_EQ(box.Scale(), fitted);
}

// Zooming keeps what lies in the middle of the view there, from the whole page and from a
// scrolled view alike; so does a resize.
TEST(DrawBoxWidget, ZoomAndResizeKeepTheMiddleOfTheView)
{
    TShownBox s;
    TLMDrawBox& box = s.box;
    box.SetWorkWidth(297);
    box.SetWorkHeight(210);
    box.ZoomFitToWindow();
    QApplication::processEvents();
    const auto middle = [&box] {
        double x = box.Surface()->width() / 2.0;
        double y = box.Surface()->height() / 2.0;
        box.ScreenToWorld(x, y);
        return TDoublePoint{x, y};
    };
    const auto expectMiddle = [&](TDoublePoint want, const char* step) {
        box.Refresh();
        const TDoublePoint got = middle();
        const double tolerance = 2.0 / box.ZoomFactor(); // two pixels
        EXPECT_NEAR(got.X, want.X, tolerance) << step;
        EXPECT_NEAR(got.Y, want.Y, tolerance) << step;
    };
    const TDoublePoint pageMiddle = middle();
    box.SetScale(400);
    QApplication::processEvents();
    ASSERT_TRUE(box.HorzBarVisible() && box.VertBarVisible());
    expectMiddle(pageMiddle, "zoomed in from the page");

    box.HorzScrollBar()->SetPosition(box.HorzScrollBar()->Position() + 700);
    box.VertScrollBar()->SetPosition(box.VertScrollBar()->Position() - 300);
    box.Refresh();
    const TDoublePoint scrolled = middle();
    box.SetScale(250);
    QApplication::processEvents();
    expectMiddle(scrolled, "zoomed out from a scrolled view");
    box.resize(700, 500);
    QApplication::processEvents();
    expectMiddle(scrolled, "resized");
}

TEST(DrawBoxWidget, GuideDraggedFromRulerLandsUnsnapped)
{
    TShownBox s;
    TLMDrawBox& box = s.box;
    box.SetSnapToGrids(true);
    int drops = 0;
    double dropY = 0;
    box.OnSurfaceDragDrop = [&](QObject* sender, QObject* source, double, double y) {
        EXPECT_EQ(sender, &box);
        EXPECT_EQ(source, box.HorzRuler());
        ++drops;
        dropY = y;
    };
    const QImage before = box.ScreenImage();
    QTest::mousePress(box.HorzRuler(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 15));
    ASSERT_TRUE(TDragController::Instance().Dragging());
    const QPoint over(150, 123);
    SendMove(box.Surface(), over, Qt::LeftButton);
    // The preview line is drawn in XOR across the surface at the cursor's y.
    EXPECT_EQ(box.DragGuideY(), over.y());
    EXPECT_NE(box.ScreenImage().pixel(3, over.y()), before.pixel(3, over.y()));
    QTest::mouseRelease(box.Surface(), Qt::LeftButton, Qt::NoModifier, over);
    EXPECT_FALSE(TDragController::Instance().Dragging());

    ASSERT_EQ(box.Guides().size(), 1u);
    double x = over.x();
    double y = over.y();
    box.ScreenToWorld(x, y);
    EXPECT_EQ(box.Guides()[0].Kind, kGuideHorizontal);
    EXPECT_DOUBLE_EQ(box.Guides()[0].Position, y);
    EXPECT_NE(std::fmod(y, box.GridStep()), 0.0);
    EXPECT_EQ(drops, 1);
    EXPECT_NE(dropY, y); // the event gets the snapped point, the guide the exact one

    // A press on the surface picks the guide up again; dropping on the left ruler discards it.
    QTest::mousePress(box.Surface(), Qt::LeftButton, Qt::NoModifier, over);
    double px = over.x();
    double py = over.y();
    box.ScreenToWorld(px, py);
    ASSERT_TRUE(box.PickGuide(px, py).has_value());
    EXPECT_TRUE(box.Guides().empty());
    SendMove(box.Surface(), QPoint(100, 100), Qt::LeftButton);
    const QPoint onLeftRuler = box.VertRuler()->mapTo(&box, QPoint(10, 200));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, onLeftRuler);
    EXPECT_FALSE(TDragController::Instance().Dragging());
    EXPECT_TRUE(box.Guides().empty());
    EXPECT_EQ(drops, 1);
}

TEST(DrawBoxWidget, TraceDrawnTwiceLeavesTheImageAsItWas)
{
    for (TGuideTraces trace :
         {TGuideTraces::gtNinty, TGuideTraces::gtThirty, TGuideTraces::gtFortyFive, TGuideTraces::gtSixty}) {
        TShownBox s;
        TLMDrawBox& box = s.box;
        box.SetGrids(true);
        box.Guides() = {{kGuideHorizontal, 40}, {kGuideVertical, 20}};
        box.SetGuideTrace(trace);
        const QImage before = box.ScreenImage().copy();
        box.DrawGuideTrace(200, 150);
        EXPECT_NE(box.ScreenImage(), before) << int(trace);
        box.DrawGuideTrace(260, 90); // moves: the old trace is erased, a new one drawn
        box.DrawGuideTrace(kTraceNone, kTraceNone);
        EXPECT_EQ(box.ScreenImage(), before) << int(trace);
        EXPECT_EQ(box.TraceX(), kTraceNone);
    }
}

TEST(DrawBoxWidget, MouseEventsArriveInSnappedMillimetres)
{
    TShownBox s;
    TLMDrawBox& box = s.box;
    box.SetGridStep(10);
    box.SetSnapToGrids(true);
    box.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    double pushX = -1;
    double pushY = -1;
    box.OnSurfacePush = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        pushX = x;
        pushY = y;
    };
    double x = 21;
    double y = 39;
    box.WorldToScreen(x, y);
    QTest::mousePress(box.Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(int(x), int(y)));
    EXPECT_EQ(pushX, 20);
    EXPECT_EQ(pushY, 40);
    QTest::mouseRelease(box.Surface(), Qt::LeftButton, Qt::NoModifier, QPoint(int(x), int(y)));
}

TEST(DrawBoxWidget, DoubleClickKeepsItsSecondPress)
{
    // What the window system sends for a double click: press, release, a double-click event in
    // place of the second press, release.
    const struct {
        Qt::MouseButton button;
        const char* events;
    } cases[] = {
        {Qt::LeftButton, "push pull click dblclick push pull"},
        {Qt::RightButton, "push pull push pull"},
    };
    for (const auto& c : cases) {
        TShownBox s;
        TLMDrawBox& box = s.box;
        QStringList events;
        QList<TDoublePoint> pushes;
        box.OnSurfacePush = [&](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            EXPECT_EQ(button, c.button);
            events << QStringLiteral("push");
            pushes << TDoublePoint{x, y};
        };
        box.OnSurfacePull = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double, double) {
            events << QStringLiteral("pull");
        };
        box.OnSurfaceClick = [&](QObject*) { events << QStringLiteral("click"); };
        box.OnSurfaceDblClick = [&](QObject*) { events << QStringLiteral("dblclick"); };
        const QPoint at(210, 130);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease})
            SendButton(box.Surface(), type, at, c.button);
        EXPECT_EQ(events.join(QLatin1Char(' ')).toStdString(), c.events);
        ASSERT_EQ(pushes.size(), 2);
        EXPECT_EQ(pushes[1].X, pushes[0].X);
        EXPECT_EQ(pushes[1].Y, pushes[0].Y);
    }
}
