#include "document/TLMScrollBar.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

namespace kredix {

TLMScrollBar::TLMScrollBar(TScrollBarKind kind, QWidget* parent)
    : QWidget(parent), FKind(kind), FControl(new QScrollBar(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FControl);
    FControl->setOrientation(kind == TScrollBarKind::sbHorizontal ? Qt::Horizontal : Qt::Vertical);
    connect(FControl, &QScrollBar::actionTriggered, this, &TLMScrollBar::ControlAction);
    SyncControl();
}

void TLMScrollBar::SetKind(TScrollBarKind kind)
{
    if (kind == FKind)
        return;
    FKind = kind;
    FControl->setOrientation(kind == TScrollBarKind::sbHorizontal ? Qt::Horizontal : Qt::Vertical);
}

void TLMScrollBar::SetSmallChange(int value)
{
    FSmallChange = std::max(1, value);
    SyncControl();
}

void TLMScrollBar::SetLargeChange(int value)
{
    FLargeChange = std::max(1, value);
}

void TLMScrollBar::SetParams(int position, int min, int max, int pageSize)
{
    if (max < min)
        throw std::invalid_argument("scroll bar maximum below minimum");
    const long long range = static_cast<long long>(max) - min + 1;
    FMin = min;
    FMax = max;
    FPageSize = static_cast<int>(std::clamp<long long>(pageSize, 0, range));
    const int clamped = ClampPosition(position);
    const bool moved = clamped != FPosition;
    FPosition = clamped;
    SyncControl();
    if (moved && OnChange)
        OnChange();
}

int TLMScrollBar::ClampPosition(long long position) const
{
    const long long last = FPageSize > 1 ? static_cast<long long>(FMax) - FPageSize + 1 : FMax;
    return static_cast<int>(std::clamp<long long>(position, FMin, std::max<long long>(FMin, last)));
}

void TLMScrollBar::DoScroll(TScrollCode code, int trackPos)
{
    long long pos = FPosition;
    switch (code) {
    case TScrollCode::scLineUp: pos -= FSmallChange; break;
    case TScrollCode::scLineDown: pos += FSmallChange; break;
    case TScrollCode::scPageUp: pos -= FLargeChange; break;
    case TScrollCode::scPageDown: pos += FLargeChange; break;
    case TScrollCode::scTrack: pos = trackPos; break;
    case TScrollCode::scTop: pos = FMin; break;
    case TScrollCode::scBottom: pos = FMax; break;
    case TScrollCode::scPosition:
    case TScrollCode::scEndScroll: break;
    }
    int clamped = ClampPosition(pos);
    if (OnScroll)
        OnScroll(code, clamped);
    SetPosition(clamped);
}

void TLMScrollBar::SyncControl()
{
    const QSignalBlocker block(FControl);
    const long long last = FPageSize > 1 ? static_cast<long long>(FMax) - FPageSize + 1 : FMax;
    FControl->setRange(FMin, static_cast<int>(std::max<long long>(FMin, last)));
    FControl->setPageStep(std::max(1, FPageSize));
    FControl->setSingleStep(FSmallChange);
    FControl->setValue(FPosition);
}

// The child's own step arithmetic is discarded: each action becomes a scroll code applied to
// the values kept here.
void TLMScrollBar::ControlAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: DoScroll(TScrollCode::scLineUp); break;
    case QAbstractSlider::SliderSingleStepAdd: DoScroll(TScrollCode::scLineDown); break;
    case QAbstractSlider::SliderPageStepSub: DoScroll(TScrollCode::scPageUp); break;
    case QAbstractSlider::SliderPageStepAdd: DoScroll(TScrollCode::scPageDown); break;
    case QAbstractSlider::SliderToMinimum: DoScroll(TScrollCode::scTop); break;
    case QAbstractSlider::SliderToMaximum: DoScroll(TScrollCode::scBottom); break;
    case QAbstractSlider::SliderMove: DoScroll(TScrollCode::scTrack, FControl->sliderPosition()); break;
    default: return;
    }
    const QSignalBlocker block(FControl);
    FControl->setSliderPosition(FPosition);
}

} // namespace kredix
