#pragma once
// Test support for the editor component: an editor whose platform actions are recorded instead
// of run (pointer moves, context menus, ending the application), shown on the offscreen platform
// with a 200 x 150 mm page at 4 pixels per millimetre, and mouse and key events sent to its
// surface the way the window system sends them. Points are given in page millimetres on a
// quarter-millimetre grid, so every point lands exactly on a pixel and comes back unchanged.

#include "document/TDragController.h"
#include "document/drawing/TDrawCommands.h"
#include "editor/lumera/TLumera.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/TRounding.h"
#include "platform/system/TScriptedPromptService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace kredix::test {

class TTestLumera : public TLumera {
public:
    using TLumera::TLumera;

    std::vector<QPoint> PointerMoves;
    std::vector<QPoint> MenusShownAt;
    int Terminations = 0;

protected:
    void MovePointer(QPoint globalPos) override { PointerMoves.push_back(globalPos); }
    void ShowPopupMenu(QPoint globalPos) override { MenusShownAt.push_back(globalPos); }
    void TerminateApplication() override { ++Terminations; }
};

// The whole record of a figure, its name left out of the comparison by giving it a fixed one.
inline QByteArray RecordOf(TFigure& figure)
{
    const QString name = figure.Name();
    figure.SetName(QStringLiteral("F"));
    QByteArray record;
    TRecordWriter writer(record);
    figure.SaveToStream(writer);
    figure.SetName(name);
    return record;
}

class ShownEditor : public ::testing::Test {
protected:
    ShownEditor()
    {
        E.resize(900, 720);
        E.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&E));
        QApplication::processEvents();
        E.SetGrids(false);
        E.SetWorkWidth(200);
        E.SetWorkHeight(150);
        E.SetScale(100);
        E.Refresh();
        E.SetModified(false);
    }

    QWidget* Surface() { return E.Surface(); }
    TDrawingDocument& Doc() { return E.Document(); }

    QPoint Pixel(TDoublePoint p) const
    {
        double x = p.X;
        double y = p.Y;
        E.WorldToScreen(x, y);
        return {RoundHalfEven(x), RoundHalfEven(y)};
    }

    void Send(QEvent::Type type, TDoublePoint p, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods)
    {
        const QPoint pixel = Pixel(p);
        QMouseEvent event(type, QPointF(pixel), QPointF(Surface()->mapToGlobal(pixel)), button, held, mods);
        QApplication::sendEvent(Surface(), &event);
    }
    void Press(TDoublePoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        Send(QEvent::MouseButtonPress, p, button, button, mods);
    }
    void Release(TDoublePoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton, mods);
    }
    void Move(TDoublePoint p, Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers mods = {})
    {
        Send(QEvent::MouseMove, p, Qt::NoButton, held, mods);
    }
    void Click(TDoublePoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        Press(p, button, mods);
        Release(p, button, mods);
    }
    // Press at from, move in steps with the left button held, release at to.
    void Drag(TDoublePoint from, TDoublePoint to, Qt::KeyboardModifiers mods = {})
    {
        Press(from, Qt::LeftButton, mods);
        const TDoublePoint mid{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
        Move(mid, Qt::LeftButton, mods);
        Move(to, Qt::LeftButton, mods);
        Release(to, Qt::LeftButton, mods);
    }
    // A key pressed and released on the focused editor, through the shortcut check as typed.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        E.setFocus();
        QTest::keyClick(&E, key, mods);
    }

    // The shown picture equals a fresh repaint: no ghost or trace is left on it.
    void ExpectCleanSurface()
    {
        const QImage shown = E.ScreenImage().copy();
        E.Refresh();
        EXPECT_TRUE(shown == E.ScreenImage()) << "a ghost was left on the surface";
    }

    TTestLumera E;
};

} // namespace kredix::test
