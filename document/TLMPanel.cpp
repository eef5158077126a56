#include "document/TLMPanel.h"

#include "document/RulerTicks.h"
#include "platform/canvas/TImageCanvas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kredix {

namespace {

constexpr TColor kRulerMarkColor = 0xC0C03F;

} // namespace

TLMPanel::TLMPanel(QWidget* parent)
    : QWidget(parent)
    , FHorzRuler(new TRulerPanel(this))
    , FVertRuler(new TRulerPanel(this))
    , FStatusPanel(new QFrame(this))
    , FClientBox(new QWidget(this))
{
    FHorzRuler->setFixedHeight(kRulerSize);
    FVertRuler->setFixedWidth(kRulerSize);
    FStatusPanel->setFixedHeight(kStatusPanelHeight);
    FStatusPanel->setFrameShape(QFrame::Panel);
    FStatusPanel->setFrameShadow(QFrame::Sunken);
    FClientBox->setAutoFillBackground(true);
    FClientBox->setPalette(QPalette(Qt::white));
    FHorzRuler->OnPaint = [this](TCanvasPanel* r) { PaintTopRuler(r); };
    FVertRuler->OnPaint = [this](TCanvasPanel* r) { PaintLeftRuler(r); };
    FHorzRuler->setCursor(Qt::SplitVCursor);
    FVertRuler->setCursor(Qt::SplitHCursor);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(FVertRuler);
    middle->addWidget(FClientBox, 1);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(FHorzRuler);
    frame->addLayout(middle, 1);
    frame->addWidget(FStatusPanel);

    TDragController::Instance().AddTarget(FHorzRuler, this);
    TDragController::Instance().AddTarget(FVertRuler, this);
    FRulerVisibleEngine = AddEventEngine(kRulerVisibleEngineId, 1, QString(), 0);
    FRulerSystemEngine = AddEventEngine(kRulerSystemEngineId, static_cast<int>(FRulerSystem), QString(), 0);
}

TLMPanel::~TLMPanel()
{
    TDragController::Instance().RemoveTarget(FHorzRuler);
    TDragController::Instance().RemoveTarget(FVertRuler);
}

void TLMPanel::SetRulerVisible(bool value)
{
    FRulerVisible = value;
    FHorzRuler->setVisible(value);
    FVertRuler->setVisible(value);
    if (value)
        PaintRulers();
    FRulerVisibleEngine->SetState(value ? 1 : 0);
    StateChanged();
}

void TLMPanel::SetPanelVisible(bool value)
{
    FPanelVisible = value;
    FStatusPanel->setVisible(value);
    StateChanged();
}

void TLMPanel::SetRulerSystem(TRulerSystem value)
{
    FRulerSystem = value;
    PaintRulers();
    FRulerSystemEngine->SetState(static_cast<int>(value));
}

void TLMPanel::SetHorizontalZero(THorzZero value)
{
    FHorizontalZero = value;
    FHorzRuler->Repaint();
    ZeroChanged();
}

void TLMPanel::SetVerticalZero(TVertZero value)
{
    FVerticalZero = value;
    FVertRuler->Repaint();
    ZeroChanged();
}

void TLMPanel::SetZoomFactor(double value)
{
    FZoomFactor = value;
    PaintRulers();
}

void TLMPanel::SetRulerTickMode(int mode)
{
    FTickMode = mode;
    PaintRulers();
}

void TLMPanel::SetRulerZero(QPoint screenPoint)
{
    const QPoint old = FRulerZero.value_or(QPoint(-5000, -5000));
    const bool first = !FRulerZero;
    FRulerZero = screenPoint;
    if (first || screenPoint.x() != old.x())
        FHorzRuler->Repaint();
    if (first || screenPoint.y() != old.y())
        FVertRuler->Repaint();
}

void TLMPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!FRulerZero)
        SetRulerZero(mapToGlobal(QPoint(0, 0)));
    else
        PaintRulers();
}

void TLMPanel::PaintRulers()
{
    FHorzRuler->Repaint();
    FVertRuler->Repaint();
}

QPoint TLMPanel::ZeroOnRuler(const QWidget* ruler) const
{
    return ruler->mapFromGlobal(FRulerZero.value_or(mapToGlobal(QPoint(0, 0))));
}

void TLMPanel::PaintTopRuler(TCanvasPanel* ruler)
{
    if (!FRulerVisible)
        return;
    {
        TImageCanvas paint(ruler->Image());
        kredix::PaintTopRuler(paint.Canvas, ruler->size(), ZeroOnRuler(ruler).x(), FZoomFactor, FTickMode,
                              FRulerSystem);
    }
    DrawRulerMark(FHorzRuler, FRulerMark);
}

void TLMPanel::PaintLeftRuler(TCanvasPanel* ruler)
{
    if (!FRulerVisible)
        return;
    {
        TImageCanvas paint(ruler->Image());
        kredix::PaintLeftRuler(paint.Canvas, ruler->size(), ZeroOnRuler(ruler).y(), FZoomFactor, FTickMode,
                               FRulerSystem);
    }
    DrawRulerMark(FVertRuler, FRulerMark);
}

// One XOR mark: a vertical line on the top ruler, a horizontal one on the left ruler.
void TLMPanel::DrawRulerMark(TRulerPanel* ruler, QPoint screenPoint)
{
    QImage& image = ruler->Image();
    if (image.isNull())
        return;
    const QPoint p = ruler->mapFromGlobal(screenPoint);
    TImageCanvas paint(image);
    paint.Canvas.SetPen({kRulerMarkColor, 1, TPenStyle::psDot, TPenMode::pmXor});
    if (ruler == FHorzRuler) {
        paint.Canvas.MoveTo(p.x(), 0);
        paint.Canvas.LineTo(p.x(), image.height());
    } else {
        paint.Canvas.MoveTo(0, p.y());
        paint.Canvas.LineTo(image.width(), p.y());
    }
}

void TLMPanel::TrackRulerCursor(QPoint screenPoint)
{
    if (FRulerVisible) {
        for (TRulerPanel* ruler : {FHorzRuler, FVertRuler}) {
            DrawRulerMark(ruler, FRulerMark);
            DrawRulerMark(ruler, screenPoint);
            ruler->update();
        }
    }
    FRulerMark = screenPoint;
}

void TLMPanel::DragOver(QObject* source, QPoint, TDragState, bool& accept)
{
    accept = IsRuler(source);
}

TEventEngine* TLMPanel::AddEventEngine(int id, int intValue, const QString& text, double number)
{
    FEventEngines.push_back(std::make_unique<TEventEngine>(id, intValue, text, number));
    return FEventEngines.back().get();
}

TEventEngine* TLMPanel::FindEventEngine(int id) const
{
    for (const auto& engine : FEventEngines)
        if (engine->Id() == id)
            return engine.get();
    return nullptr;
}

TEventItem* TLMPanel::AddEventListener(int id, const void* data, TEventCode listener)
{
    TEventEngine* engine = FindEventEngine(id);
    return engine ? engine->Subscribe(data, std::move(listener)) : nullptr;
}

void TLMPanel::RemoveEventListener(int id, TEventItem* item)
{
    if (TEventEngine* engine = FindEventEngine(id))
        engine->Unsubscribe(item);
}

bool TLMPanel::KeyCommand(QKeyEvent*)
{
    return false;
}

void TLMPanel::keyPressEvent(QKeyEvent* event)
{
    if (KeyCommand(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

} // namespace kredix
