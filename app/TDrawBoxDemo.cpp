#include "app/TDrawBoxDemo.h"

#include <QKeyEvent>

namespace kdraw {

using namespace kredix;

TDrawBoxDemo::TDrawBoxDemo(QWidget* parent) : TLMDrawBox(parent)
{
    setWindowTitle(QStringLiteral("Kredix"));
    setFocusPolicy(Qt::StrongFocus);
    SetRepaintEnabled(true);
    SetPageOrient(TPageOrient::poLandscape);
    SetPageLayout(TPageLayout::plA4);
    SetGridStep(10.0);
    SetGuideTrace(TGuideTraces::gtNinty);
    SetSnapToGrids(true);
    SetSnapToGuides(true);
    Guides() = {{kGuideHorizontal, 105.0}, {kGuideVertical, 148.5}};
    SetModified(false);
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
