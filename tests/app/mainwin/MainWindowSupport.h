#pragma once
// Test support for the main window: an editor component that records the editor commands and
// tools it is given instead of running the commands, and a window made on a temporary program
// folder around it (or around a plain editor component).

#include "app/mainwin/TForm1.h"
#include "editor/lumera/TLumera.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/TRounding.h"
#include "platform/system/TScriptedPromptService.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kdraw::test {

class TSpyCanvas : public kredix::TLumera {
public:
    using TLumera::TLumera;

    void DoCommand(kredix::TDrawCommand code) override { Codes.push_back(code); }
    void SetTool(kredix::TToolKind kind, const QString& name) override
    {
        TLumera::SetTool(kind, name);
        Tools.push_back(name);
    }

    kredix::TFigure& AddLine(kredix::TDoublePoint a, kredix::TDoublePoint b)
    {
        auto line =
            kredix::TLine::Create(Document().Layers()[0].get(), &Document(), 1, a, b,
                                  kredix::TFigurePen{1, kredix::TPenStyle::psSolid, kredix::clBlack}, std::nullopt);
        kredix::TFigure& figure = *line;
        Document().AddFigure(std::move(line));
        return figure;
    }

    std::vector<kredix::TDrawCommand> Codes;
    QStringList Tools;
};

// A main window over a spy canvas on its own temporary program folder. Dialogs it would show
// modally are kept instead.
class TMainWindowFixture {
public:
    // spy: the editor records its commands instead of running them.
    explicit TMainWindowFixture(bool spy = true, QStringList arguments = {})
    {
        TForm1Options options;
        options.ProgramFolder = Folder.path();
        options.Arguments = std::move(arguments);
        if (spy)
            options.MakeCanvas = [this](QWidget* parent) { return Canvas = new TSpyCanvas(parent); };
        Window = std::make_unique<TForm1>(std::move(options));
        Editor = Window->Lumera1();
        Window->ShowModal = [this](QDialog& dialog) {
            Shown.push_back(&dialog);
            dialog.show();
        };
    }

    QTemporaryDir Folder;
    TSpyCanvas* Canvas = nullptr;
    kredix::TLumera* Editor = nullptr;
    std::unique_ptr<TForm1> Window;
    std::vector<QDialog*> Shown;
};

// The main window shown and active as the user sees it, with the real editor on a page of 200 by
// 150 mm at 100 %; the mouse works on its drawing in millimetres. Prompts are scripted for the
// window's whole life.
class TShownMainWindow {
public:
    TShownMainWindow()
    {
        F.Window->resize(1200, 900);
        F.Window->show();
        F.Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(F.Window.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return F.Window->FormActivateDone(); }, 10000));
        Editor().SetWorkWidth(200);
        Editor().SetWorkHeight(150);
        Editor().SetScale(100);
    }

    kredix::TLumera& Editor() { return *F.Editor; }

    void Mouse(QEvent::Type type, kredix::TDoublePoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        double x = p.X;
        double y = p.Y;
        Editor().WorldToScreen(x, y);
        const QPoint pixel(kredix::RoundHalfEven(x), kredix::RoundHalfEven(y));
        QWidget* surface = Editor().Surface();
        QMouseEvent event(type, QPointF(pixel), QPointF(surface->mapToGlobal(pixel)), button, held, {});
        QApplication::sendEvent(surface, &event);
    }
    void Click(kredix::TDoublePoint p)
    {
        Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
    TMainWindowFixture F{false};
};

} // namespace kdraw::test
