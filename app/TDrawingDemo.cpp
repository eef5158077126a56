#include "app/TDrawingDemo.h"

#include "app/DemoDrawing.h"

#include <QKeyEvent>

namespace kdraw {

using namespace kredix;

TDrawingDemo::TDrawingDemo(QWidget* parent) : TLMDrawing(parent)
{
    setWindowTitle(QStringLiteral("Kredix"));
    setFocusPolicy(Qt::StrongFocus);
    SetPageOrient(TPageOrient::poPortrait);
    SetVerticalZero(TVertZero::vzTop);
    SetPageLayout(TPageLayout::plA4);
    SetGridStep(10.0);
    SetGuideTrace(TGuideTraces::gtNinty);
    SetSnapToGuides(true);
    Guides() = {{kGuideHorizontal, 148.5}, {kGuideVertical, 105.0}};
    FillDemoDrawing(Document());
    SetModified(false);
}

void TDrawingDemo::SurfacePush(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    if (button == Qt::LeftButton)
        SelectByPoint(0, shift.testFlag(Qt::ShiftModifier), x, y);
}

bool TDrawingDemo::KeyCommand(QKeyEvent* event)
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
