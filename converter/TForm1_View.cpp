// The main window's view commands: rotation sliders, preset views, the axes figure, the zoom
// window and the pointer readout.

#include "converter/TForm1.h"
#include "platform/system/TRounding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRubberBand>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

namespace frezik {

namespace {

struct TViewPreset {
    TDView View;
    int X, Y, Z;
};

constexpr TViewPreset kViewPresets[] = {
    {TDView::vTOP, 0, 0, 0},
    {TDView::vFRONT, -90, 0, 0},
    {TDView::vSIDE, -90, 0, -90},
    {TDView::vISO, TForm1::kAngledViewSliders[0], TForm1::kAngledViewSliders[1], TForm1::kAngledViewSliders[2]},
};

// The axes figure, in millimetres: three axes of 100 mm and the letters X, Y and Z at their ends.
constexpr double kAxesLines[11][6] = {
    {0, 0, 0, 100, 0, 0},      {0, 0, 0, 0, 100, 0},      {0, 0, 0, 0, 0, 100},       {100, -5, 0, 105, -15, 0},
    {105, -5, 0, 100, -15, 0}, {-5, 100, 0, -7.5, 95, 0}, {-7.5, 95, 0, -10, 100, 0}, {-7.5, 95, 0, -7.5, 90, 0},
    {-10, 0, 100, -5, 0, 100}, {-5, 0, 100, -10, 0, 90},  {-10, 0, 90, -5, 0, 90},
};

constexpr int kDottedLine = 2;

QPoint PixelOf(const QEvent* event)
{
    return kredix::RoundHalfEven(static_cast<const QMouseEvent*>(event)->position());
}

} // namespace

void TForm1::RxSliderChange()
{
    if (FSliderRotation)
        FCadDraw1->SetRotation(FRxSlider1->value(), FRxSlider2->value(), FRxSlider3->value());
    UpdateSliderBoxes();
}

void TForm1::UpdateSliderBoxes()
{
    FSliderXEdit->setText(QString::number(FRxSlider1->value()));
    FSliderYEdit->setText(QString::number(FRxSlider2->value()));
    FSliderZEdit->setText(QString::number(FRxSlider3->value()));
}

// Each slider that moves applies the rotation, so the viewer ends in the angled view with the
// preset's angles, unless no slider moved.
void TForm1::ViewCommand(TDView view)
{
    for (const TViewPreset& preset : kViewPresets) {
        if (preset.View != view)
            continue;
        FCadDraw1->SetView(view);
        FSliderRotation = true;
        FRxSlider1->setValue(preset.X);
        FRxSlider2->setValue(preset.Y);
        FRxSlider3->setValue(preset.Z);
    }
}

// The axes are guides, in the units the viewer shows: 100 mm long, or 100 mm in inches.
void TForm1::ToolbarButton975Click()
{
    FCadDraw1->SetDrawColor(kredix::clSilver);
    FCadDraw1->SetLineType(kDottedLine);
    const double unit = FCadDraw1->GetMetricFlag() ? 1.0 : 1.0 / 25.4;
    for (const auto& l : kAxesLines)
        FCadDraw1->AddGuideLine3D(l[0] * unit, l[1] * unit, l[2] * unit, l[3] * unit, l[4] * unit, l[5] * unit);
    FCadDraw1->SetLineType(0);
    FCadDraw1->ZoomExtents();
}

void TForm1::ToolbarButton9710Click()
{
    FCadDraw1->setCursor(Qt::CrossCursor);
    FZoomArmed = true;
}

void TForm1::ShowToolbars()
{
    for (QToolBar* bar : {FToolbar971, FToolbar972})
        if (bar->isHidden())
            bar->show();
}

void TForm1::CheckBox3Click()
{
    FCadDraw1->SetLayerVisible(2, FCheckBox3->isChecked());
    FCadDraw1->Redraw();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FCadDraw1 && ViewerMouse(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// The zoom window and the pointer readout over the viewer; true when the event was used up.
bool TForm1::ViewerMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (!FZoomArmed)
            return false;
        FZoomArmed = false;
        FZoomActive = true;
        FZoomStart = FZoomEnd = PixelOf(event);
        FZoomBand->setGeometry(QRect(FZoomStart, FZoomEnd).normalized());
        FZoomBand->show();
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint at = PixelOf(event);
        const TDPoint world = FCadDraw1->ScreenToWorld(at.x(), at.y());
        FStatusBar1->showMessage(QString::asprintf("X=%8.3f  Y=%8.3f  Z=%8.3f", world.X, world.Y, world.Z));
        if (!FZoomActive)
            return false;
        FZoomEnd = at;
        FZoomBand->setGeometry(QRect(FZoomStart, FZoomEnd).normalized());
        return true;
    }
    case QEvent::MouseButtonRelease:
        FCadDraw1->unsetCursor();
        if (!FZoomActive)
            return false;
        FZoomActive = false;
        FZoomBand->hide();
        FCadDraw1->ZoomWindow(FZoomStart.x(), FZoomStart.y(), FZoomEnd.x(), FZoomEnd.y());
        return true;
    default: return false;
    }
}

} // namespace frezik
