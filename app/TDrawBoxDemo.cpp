#include "app/TDrawBoxDemo.h"

#include "app/DemoFigures.h"
#include "model/engine/TLMDrawEngine.h"
#include "platform/canvas/TImageCanvas.h"

#include <QKeyEvent>

namespace kdraw {

using namespace kredix;

TDrawBoxDemo::TDrawBoxDemo(QWidget* parent) : TLMDrawBox(parent)
{
    setWindowTitle(QStringLiteral("Kredix"));
    setFocusPolicy(Qt::StrongFocus);
    SetRepaintEnabled(true);
    SetPageOrient(TPageOrient::poPortrait);
    SetVerticalZero(TVertZero::vzTop);
    SetPageLayout(TPageLayout::plA4);
    SetGridStep(10.0);
    SetGuideTrace(TGuideTraces::gtNinty);
    SetSnapToGrids(true);
    SetSnapToGuides(true);
    Guides() = {{kGuideHorizontal, 148.5}, {kGuideVertical, 105.0}};
    SetModified(false);
}

void TDrawBoxDemo::PaintSurface()
{
    TLMDrawBox::PaintSurface();
    {
        TImageCanvas paint(SurfaceBitmap());
        TLMDrawEngine engine;
        engine.SetCanvas(&paint.Canvas);
        engine.SetConverters({
            [this](double& x, double& y) { WorldToScreen(x, y); },
            [this](double& length) { MMToPixels(length); },
            [this](double& x, double& y) { ScreenToWorld(x, y); },
            [this](double& length) { PixelsToMM(length); },
        });
        DrawDemoFigures(engine);
    }
    ShowSurface();
}

bool TDrawBoxDemo::KeyCommand(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus: ZoomIn(); return true;
    case Qt::Key_Minus: ZoomOut(); return true;
    case Qt::Key_0: ZoomActualSize(); return true;
    case Qt::Key_F: ZoomFitToWindow(); return true;
    default: return false;
    }
}

} // namespace kdraw
