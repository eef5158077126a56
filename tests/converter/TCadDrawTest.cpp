#include "converter/TCadDraw.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace frezik;

namespace {

// A viewer of 200 x 100 pixels on its own engine.
class CadDrawTest : public ::testing::Test {
protected:
    CadDrawTest() : Draw(Engine) { Draw.resize(200, 100); }

    QImage Pixels() { return Draw.grab().toImage(); }

    void Move(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, Draw.mapToGlobal(from), Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(&Draw, &press);
        QMouseEvent move(QEvent::MouseMove, to, Draw.mapToGlobal(to), Qt::NoButton, buttons, modifiers);
        QApplication::sendEvent(&Draw, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Draw.mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            modifiers);
        QApplication::sendEvent(&Draw, &release);
    }

    ViewerEngine Engine;
    TCadDraw Draw;
};

bool IsColour(const QImage& image, QPoint p, QColor colour)
{
    return image.rect().contains(p) && QColor(image.pixel(p)) == colour;
}

} // namespace

TEST_F(CadDrawTest, PaintsTheSegmentWhereTheMappingSays)
{
    Draw.SetDrawColor(kredix::clLime);
    Draw.AddLine3D(0, 0, 0, 40, 0, 0);
    Draw.AddLine3D(0, 10, 0, 0, 30, 0);
    Draw.ZoomExtents();
    const QImage image = Pixels();
    const QPoint a = Engine.Project({0, 0, 0});
    const QPoint b = Engine.Project({40, 0, 0});
    const QPoint mid = (a + b) / 2;
    EXPECT_TRUE(IsColour(image, mid, Qt::green));
    EXPECT_TRUE(IsColour(image, mid + QPoint(0, -5), Qt::black));

    Draw.SetLayerVisible(1, false);
    EXPECT_TRUE(IsColour(Pixels(), mid, Qt::black));
}

TEST_F(CadDrawTest, ViewsChangeTheMappingAndAreReportedWhenSet)
{
    QSignalSpy views(&Draw, &TCadDraw::OnChangeView);
    Draw.setProperty("View", QVariant::fromValue(TDView::vFRONT));
    EXPECT_EQ(Draw.GetView(), TDView::vFRONT);
    ASSERT_EQ(views.count(), 1);
    EXPECT_EQ(Engine.Project({0, 0, 7}), QPoint(10, 3)); // Z goes up the screen in the front view
    Draw.SetView(TDView::vISO);
    Engine.DragRotate(8, 0);
    Draw.SetView(TDView::vISO);
    EXPECT_DOUBLE_EQ(Engine.Angles().Y, 0);
    EXPECT_DOUBLE_EQ(Engine.Angles().X, -70);
}

TEST_F(CadDrawTest, ZoomOperationsFireOnZoom)
{
    QSignalSpy zooms(&Draw, &TCadDraw::OnZoom);
    Draw.ZoomIn();
    Draw.ZoomWindow(5, 5, 5, 50); // degenerate, still reported
    ASSERT_EQ(zooms.count(), 2);
    EXPECT_DOUBLE_EQ(zooms.at(0).at(0).toDouble(), 5);
    EXPECT_DOUBLE_EQ(zooms.at(1).at(0).toDouble(), 5);
}

TEST_F(CadDrawTest, PanGestures)
{
    struct Row {
        const char* Name;
        Qt::MouseButtons Buttons;
        Qt::KeyboardModifiers Modifiers;
        bool MousePan;
        bool Pans;
    };
    const Row rows[] = {
        {"middle", Qt::MiddleButton, Qt::NoModifier, true, true},
        {"middle, panning off", Qt::MiddleButton, Qt::NoModifier, false, false},
        {"ctrl left, panning off", Qt::LeftButton, Qt::ControlModifier, false, true},
        {"ctrl alt left", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, true, false},
        {"left", Qt::LeftButton, Qt::NoModifier, true, false},
    };
    for (const Row& row : rows) {
        Draw.SetMousePan(row.MousePan);
        const TViewState before = Engine.Current();
        const TDPoint anglesBefore = Engine.Angles();
        Move(row.Buttons, row.Modifiers, {50, 50}, {60, 40});
        EXPECT_EQ(Engine.Current().OffsetX != before.OffsetX, row.Pans) << row.Name;
        EXPECT_EQ(Engine.Angles().X, anglesBefore.X) << row.Name;
    }
}

TEST_F(CadDrawTest, AltLeftRotatesWithoutChangingTheTopView)
{
    QSignalSpy views(&Draw, &TCadDraw::OnChangeView);
    const QPoint before = Engine.Project({5, 5, 5});
    Move(Qt::LeftButton, Qt::AltModifier, {50, 50}, {50, 42});
    EXPECT_DOUBLE_EQ(Engine.Angles().X, 289); // -70 - 8 / 8, brought into 0 to 360
    EXPECT_EQ(Engine.Project({5, 5, 5}), before);
    EXPECT_EQ(views.count(), 1);
    Draw.SetView(TDView::vISO);
    EXPECT_DOUBLE_EQ(Engine.Angles().X, -70); // the saved angled-view angles
}

TEST_F(CadDrawTest, PropertiesByName)
{
    Draw.setProperty("CadType", 0);
    EXPECT_EQ(Draw.GetCadType(), 1);
    Draw.setProperty("CadType", 3);
    EXPECT_EQ(Draw.property("CadType").toInt(), 3);
    Draw.setProperty("PickFilter", QVariant::fromValue(TDFilter::fLineArc));
    EXPECT_EQ(Engine.GetPickFilterCode(), 8);
    EXPECT_EQ(Draw.GetPickFilter(), TDFilter::fLineArc);
    Draw.setProperty("CurrentLayer", 2);
    Draw.AddLine3D(0, 0, 0, 1, 1, 1);
    ASSERT_TRUE(Engine.Store().Entity(1));
    EXPECT_EQ(Engine.Store().Entity(1)->Layer, 2);
    EXPECT_EQ(Draw.GetEntityCount(), 1);
    Draw.Clear();
    EXPECT_EQ(Draw.GetEntityCount(), 0);
}

TEST_F(CadDrawTest, ClipboardBitmapCopyHasTheControlsSize)
{
    Draw.SetDrawColor(kredix::clRed);
    Draw.AddLine3D(0, 0, 0, 40, 0, 0);
    Draw.CopyAsBitmap();
    const QImage image = QApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(200, 100));
}

// The clipboard copies hold the drawing without the guide lines of the axes figure.
TEST_F(CadDrawTest, CopiesLeaveTheGuidesOut)
{
    Draw.SetDrawColor(kredix::clSilver);
    Draw.AddGuideLine3D(0, 0, 0, 40, 0, 0);
    Draw.AddGuideLine3D(0, 0, 0, 0, 30, 0);
    Draw.ZoomExtents();
    const QImage shown = Pixels();
    EXPECT_TRUE(IsColour(shown, (Engine.Project({0, 0, 0}) + Engine.Project({40, 0, 0})) / 2, QColor(192, 192, 192)));

    Draw.CopyAsBitmap();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), shown.size());
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x)
            ASSERT_EQ(QColor(copied.pixel(x, y)), QColor(Qt::black)) << x << "," << y;

    // The vector copy of the guides alone is that of an empty viewer.
    const auto metafiles = [this] {
        Draw.CopyAsMetafile();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QList<QByteArray> pictures;
        for (const QString& format : data->formats())
            pictures << data->data(format);
        return pictures;
    };
    const QList<QByteArray> guidesOnly = metafiles();
    ASSERT_FALSE(guidesOnly.isEmpty());
    Draw.Clear();
    EXPECT_EQ(metafiles(), guidesOnly);
}
