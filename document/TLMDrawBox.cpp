// Construction, property setters, zoom and page layout of the drawing box.

#include "document/TLMDrawBox.h"

#include "document/RulerTicks.h"
#include "platform/system/TRounding.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

// The zoom tool's cursor: a magnifying glass with its hot spot in the lens.
QCursor ZoomCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(2, 2, 16, 16);
    painter.drawLine(16, 16, 28, 28);
    painter.drawLine(6, 10, 14, 10);
    painter.drawLine(10, 6, 10, 14);
    painter.end();
    return QCursor(pixmap, 10, 10);
}

QWidget* BarPanel(QWidget* parent, TLMScrollBar* bar)
{
    auto* panel = new QWidget(parent);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    if (bar)
        layout->addWidget(bar);
    return panel;
}

} // namespace

TLMDrawBox::TLMDrawBox(QWidget* parent)
    : TLMPanel(parent)
    , FSurfaceTarget(std::make_unique<TSurfaceTarget>(this))
    , FSurface(new TPaintBoxExt(ClientBox()))
    , FHorzScrollBar(new TLMScrollBar(TScrollBarKind::sbHorizontal))
    , FVertScrollBar(new TLMScrollBar(TScrollBarKind::sbVertical))
{
    BuildLayout();
    SetZoomFactor(kBaseZoom);
    RegisterEngines();
    TDragController::Instance().AddTarget(FSurface, FSurfaceTarget.get());
}

TLMDrawBox::~TLMDrawBox()
{
    TDragController::Instance().RemoveTarget(FSurface);
}

void TLMDrawBox::BuildLayout()
{
    FHorzBarPanel = BarPanel(ClientBox(), FHorzScrollBar);
    FVertBarPanel = BarPanel(ClientBox(), FVertScrollBar);
    FCornerPanel = BarPanel(ClientBox(), nullptr);
    FHorzBarPanel->setFixedHeight(kScrollBarSize);
    FVertBarPanel->setFixedWidth(kScrollBarSize);
    FCornerPanel->setFixedSize(kScrollBarSize, kScrollBarSize);
    for (QWidget* w : {FHorzBarPanel, FVertBarPanel, FCornerPanel})
        w->hide();
    auto* grid = new QGridLayout(ClientBox());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(FSurface, 0, 0);
    grid->addWidget(FVertBarPanel, 0, 1);
    grid->addWidget(FHorzBarPanel, 1, 0);
    grid->addWidget(FCornerPanel, 1, 1);
    FSurface->OnPaint = [this](QPainter& p) { p.drawImage(0, 0, FScreenImage); };
    FSurface->OnResize = [this] { SurfaceResize(); };
    FSurface->OnMouseDown = [this](auto b, auto s, int x, int y) { BoxMouseDown(b, s, x, y); };
    FSurface->OnMouseUp = [this](auto b, auto s, int x, int y) { BoxMouseUp(b, s, x, y); };
    FSurface->OnMouseMove = [this](auto s, int x, int y) { BoxMouseMove(s, x, y); };
    FSurface->OnClick = [this] { BoxClick(); };
    FSurface->OnDblClick = [this] { BoxDblClick(); };
    FSurface->OnMouseLeave = [this] { BoxMouseLeave(); };
    for (TLMScrollBar* bar : {FHorzScrollBar, FVertScrollBar}) {
        bar->OnChange = [this] { ScrollBarChange(); };
        bar->setFocusPolicy(Qt::NoFocus);
    }
}

void TLMDrawBox::RegisterEngines()
{
    const struct {
        int Id;
        int State;
    } engines[] = {
        {kGridsEngineId, 1},
        {kGuidesVisibleEngineId, 1},
        {kSnapToGridsEngineId, 0},
        {kSnapToGuidesEngineId, 0},
        {kSnapToNearPointEngineId, 0},
        {kGridColorEngineId, clSilver},
        {kGuideColorEngineId, clGreen},
        {kBackGroundEngineId, clWhite},
        {kPageColorEngineId, clWhite},
        {kGuideTraceEngineId, 0},
        {kPageLayoutEngineId, 11},
        {kPageOrientEngineId, 1},
    };
    for (const auto& e : engines)
        AddEventEngine(e.Id, e.State, QString(), 0);
}

void TLMDrawBox::SetEngineState(int id, int state)
{
    if (TEventEngine* engine = FindEventEngine(id))
        engine->SetState(state);
}

// The tail shared by the setters: repaint, broadcast, mark modified, tell the descendants.
void TLMDrawBox::Changed(int engineId, int state, bool repaint)
{
    if (repaint)
        PaintSurface();
    if (engineId)
        SetEngineState(engineId, state);
    SetModified(true);
    StateChanged();
}

void TLMDrawBox::SetBackGround(TColor value)
{
    FBackGround = value;
    Changed(kBackGroundEngineId, value, true);
}

void TLMDrawBox::SetGuidesVisible(bool value)
{
    FGuidesVisible = value;
    Changed(kGuidesVisibleEngineId, value, true);
}

void TLMDrawBox::SetGrids(bool value)
{
    FGrids = value;
    Changed(kGridsEngineId, value, true);
}

void TLMDrawBox::SetGridColor(TColor value)
{
    FGridColor = value;
    Changed(kGridColorEngineId, value, true);
}

void TLMDrawBox::SetGridStep(double value)
{
    const std::optional<double> step = SaneGridStep(value);
    if (!step)
        return;
    FGridStep = *step;
    Changed(0, 0, true);
}

void TLMDrawBox::SetGuideTrace(TGuideTraces value)
{
    FGuideTrace = value;
    Changed(kGuideTraceEngineId, static_cast<int>(value), true);
}

void TLMDrawBox::SetGuideColor(TColor value)
{
    FGuideColor = value;
    Changed(kGuideColorEngineId, value, true);
}

void TLMDrawBox::SetPageColor(TColor value)
{
    FPageColor = value;
    Changed(kPageColorEngineId, value, true);
}

void TLMDrawBox::SetSnapToNearPoint(bool value)
{
    FSnapToNearPoint = value;
    Changed(kSnapToNearPointEngineId, value, false);
}

void TLMDrawBox::SetSnapToGuides(bool value)
{
    FSnapToGuides = value;
    Changed(kSnapToGuidesEngineId, value, false);
}

void TLMDrawBox::SetSnapToGrids(bool value)
{
    FSnapToGrids = value;
    Changed(kSnapToGridsEngineId, value, false);
}

void TLMDrawBox::AfterPageChange()
{
    UpdatePageLayout();
    PaintSurface();
}

void TLMDrawBox::SetPageLayout(TPageLayout value)
{
    FPageLayout = std::min(value, TPageLayout::plCustom);
    double w = 0;
    double h = 0;
    if (PortraitPageSize(FPageLayout, w, h)) {
        if (FPageOrient == TPageOrient::poLandscape)
            std::swap(w, h);
        FWorkWidth = w;
        FWorkHeight = h;
    }
    AfterPageChange();
    Changed(kPageLayoutEngineId, static_cast<int>(FPageLayout), false);
}

void TLMDrawBox::SetPageOrient(TPageOrient value)
{
    FPageOrient = value;
    const bool portrait = value == TPageOrient::poPortrait;
    if ((portrait && FWorkWidth > FWorkHeight) || (!portrait && FWorkHeight > FWorkWidth))
        std::swap(FWorkWidth, FWorkHeight);
    AfterPageChange();
    Changed(kPageOrientEngineId, static_cast<int>(value), false);
}

void TLMDrawBox::SetWorkWidth(double value)
{
    const std::optional<double> width = SanePageSize(value);
    if (!width)
        return;
    FWorkWidth = *width;
    FPageLayout = TPageLayout::plCustom;
    FPageOrient = FWorkWidth < FWorkHeight ? TPageOrient::poPortrait : TPageOrient::poLandscape;
    AfterPageChange();
    Changed(0, 0, false);
}

void TLMDrawBox::SetWorkHeight(double value)
{
    const std::optional<double> height = SanePageSize(value);
    if (!height)
        return;
    FWorkHeight = *height;
    FPageLayout = TPageLayout::plCustom;
    FPageOrient = FWorkHeight > FWorkWidth ? TPageOrient::poPortrait : TPageOrient::poLandscape;
    AfterPageChange();
    Changed(0, 0, false);
}

void TLMDrawBox::SetScrollBars(bool value)
{
    if (value == FScrollBars)
        return;
    FScrollBars = value;
    AfterPageChange();
    StateChanged();
}

void TLMDrawBox::SetScale(int value)
{
    if (value < kMinScale || value > kMaxScale)
        return;
    FScale = value;
    SetZoomFactor(value / 100.0 * kBaseZoom);
    UpdatePageLayout();
    if (RepaintEnabled())
        PaintSurface();
    if (OnScale)
        OnScale(this);
    StateChanged();
}

// The whole page fits, so no scroll bar will be shown: the page is measured against the client
// area the surface fills without them, and fitting from a zoomed view with its scroll bars gives
// the same scale as fitting again.
void TLMDrawBox::ZoomFitToWindow()
{
    const double sx = RoundHalfEven(ClientBox()->width() / (kBaseZoom * FWorkWidth) * 100) - 1;
    const double sy = RoundHalfEven(ClientBox()->height() / (kBaseZoom * FWorkHeight) * 100) - 1;
    SetScale(RoundHalfEven(std::min(sx, sy)));
}

void TLMDrawBox::ZoomToRect(const TDoubleRect& r)
{
    const double w = std::abs(r.Left - r.Right);
    const double h = std::abs(r.Top - r.Bottom);
    if (!std::isfinite(w) || !std::isfinite(h) || (w <= 0 && h <= 0))
        return;
    const bool wasEnabled = RepaintEnabled();
    SetRepaintEnabled(false);
    const double sx = w > 0 ? (ClientBox()->width() - 35) / (kBaseZoom * w) : HUGE_VAL;
    const double sy = h > 0 ? (ClientBox()->height() - 35) / (kBaseZoom * h) : HUGE_VAL;
    SetScale(RoundHalfEven(std::min(sx, sy) * 100));
    const double z = ZoomFactor();
    if (FHorzBarVisible) {
        const double left =
            HorizontalZero() == THorzZero::vzLeft ? std::min(r.Left, r.Right) : FWorkWidth - std::max(r.Left, r.Right);
        FHorzScrollBar->SetPosition(RoundHalfEven(z * left));
    }
    if (FVertBarVisible) {
        const double top =
            VerticalZero() == TVertZero::vzTop ? std::min(r.Top, r.Bottom) : FWorkHeight - std::max(r.Top, r.Bottom);
        FVertScrollBar->SetPosition(RoundHalfEven(z * top));
    }
    SetRepaintEnabled(wasEnabled);
    Refresh();
}

// Where the middle of the surface (of the size it had then) lies on one axis of the page as laid
// out last, as a fraction of the page's extent in pixels (0 before the first layout).
double TLMDrawBox::ViewMiddleOnPage(bool horizontal) const
{
    const int surface = horizontal ? FLaidOutSurface.width() : FLaidOutSurface.height();
    const int pagePx = horizontal ? FPageWidthPx : FPageHeightPx;
    const bool barVisible = horizontal ? FHorzBarVisible : FVertBarVisible;
    const TLMScrollBar* bar = horizontal ? FHorzScrollBar : FVertScrollBar;
    const int origin = barVisible ? kPageMargin - bar->Position() : (horizontal ? FPageLeft : FPageTop);
    return pagePx > 0 ? (surface / 2.0 - origin) / pagePx : 0.0;
}

// One axis of the layout: centre a page smaller than the surface, else show its scroll bar,
// scrolled so that the point at middle (a fraction of the page) stays in the middle of the
// surface: zooming and resizing keep what the user was looking at.
void TLMDrawBox::LayoutAxis(bool horizontal, double middle)
{
    const double z = ZoomFactor();
    const int surface = horizontal ? FSurface->width() : FSurface->height();
    const int pagePx = horizontal ? FPageWidthPx : FPageHeightPx;
    int& origin = horizontal ? FPageLeft : FPageTop;
    bool& barVisible = horizontal ? FHorzBarVisible : FVertBarVisible;
    TLMScrollBar* bar = horizontal ? FHorzScrollBar : FVertScrollBar;
    if (pagePx < surface) {
        origin = (surface - pagePx) / 2;
        barVisible = false;
        return;
    }
    barVisible = FScrollBars;
    if (!FScrollBars)
        return;
    const double position = kPageMargin + middle * pagePx - surface / 2.0;
    bar->SetParams(RoundHalfEven(std::clamp(position, 0.0, double(pagePx) + 2 * kPageMargin)), 0,
                   pagePx + 2 * kPageMargin, std::max(0, surface));
    bar->SetSmallChange(RoundHalfEven(5 * z));
    bar->SetLargeChange(RoundHalfEven(20 * z));
}

void TLMDrawBox::ShowBars()
{
    FHorzBarPanel->setVisible(FHorzBarVisible);
    FVertBarPanel->setVisible(FVertBarVisible);
    FCornerPanel->setVisible(FHorzBarVisible && FVertBarVisible);
}

void TLMDrawBox::UpdatePageLayout()
{
    if (FInLayout)
        return;
    FInLayout = true;
    ViewChanged();
    const double middleX = ViewMiddleOnPage(true);
    const double middleY = ViewMiddleOnPage(false);
    const double z = ZoomFactor();
    FPageLeft = kPageMargin;
    FPageTop = kPageMargin;
    FPageWidthPx = RoundHalfEven(z * FWorkWidth);
    FPageHeightPx = RoundHalfEven(z * FWorkHeight);
    LayoutAxis(true, middleX);
    LayoutAxis(false, middleY);
    FLaidOutSurface = FSurface->size();
    ShowBars();
    SetRulerTickMode(ChooseTickMode(z, RulerSystem()));
    FInLayout = false;
}

void TLMDrawBox::Refresh()
{
    if (RepaintEnabled())
        PaintSurface();
}

bool TLMDrawBox::FindNearPoint(double&, double&)
{
    return false;
}

void TLMDrawBox::SetTool(TToolKind kind, const QString& name)
{
    FToolName = name;
    FToolKind = kind;
    if (kind == TToolKind::tkSelect)
        FSurface->setCursor(Qt::ArrowCursor);
    else if (kind == TToolKind::tkZoom)
        FSurface->setCursor(ZoomCursor());
    else
        FSurface->setCursor(Qt::CrossCursor);
    StateChanged();
}

} // namespace kredix
