#include "converter/TCadDraw.h"

#include "converter/ViewMetafile.h"
#include "converter/core/PreviewExport.h"
#include "platform/system/TRounding.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <utility>

namespace frezik {

namespace {

constexpr int kCopyMode = QPainter::CompositionMode_SourceOver;

// Engine pick-filter codes of the filters fPoints to fLineArc; fAll is 0.
constexpr std::array<std::pair<TDFilter, int>, 6> kFilterCodes{{
    {TDFilter::fPoints, 1},
    {TDFilter::fLines, 2},
    {TDFilter::fArcs, 3},
    {TDFilter::fPointLine, 10},
    {TDFilter::fPointArc, 11},
    {TDFilter::fLineArc, 8},
}};

} // namespace

TCadDraw::TCadDraw(ViewerEngine& engine, QWidget* parent) : QWidget(parent), FEngine(engine), FDrawMode(kCopyMode)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TCadDraw::~TCadDraw()
{
    FEngine.Store().Clear();
}

void TCadDraw::SetColor(TColor colour)
{
    FEngine.SetBackgroundColor(colour);
    Redraw();
}

void TCadDraw::SetView(TDView view)
{
    FEngine.SetView(view);
    DoChangeView();
    Redraw();
}

void TCadDraw::SetLineType(int lineType)
{
    FEngine.SetLineType(lineType);
    Redraw();
}

TDFilter TCadDraw::GetPickFilter() const
{
    for (const auto& [filter, code] : kFilterCodes)
        if (code == FEngine.GetPickFilterCode())
            return filter;
    return TDFilter::fAll;
}

void TCadDraw::SetPickFilter(TDFilter filter)
{
    FEngine.SetPickFilterCode(0);
    for (const auto& [known, code] : kFilterCodes)
        if (known == filter)
            FEngine.SetPickFilterCode(code);
}

void TCadDraw::SetMousePan(bool on)
{
    FEngine.SetMousePan(on);
    Redraw();
}

void TCadDraw::SetLayerVisible(int layer, bool visible)
{
    FEngine.Store().SetLayerVisible(layer, visible);
}

int TCadDraw::GetEntityCount() const
{
    return FEngine.Store().Count();
}

int TCadDraw::GetDrawingCount() const
{
    return FEngine.Store().DrawingCount();
}

void TCadDraw::Clear()
{
    FEngine.Store().Clear();
}

TDPoint TCadDraw::ScreenToWorld(int x, int y) const
{
    return FEngine.PixelToModel(x, y);
}

void TCadDraw::SetRotation(double x, double y, double z)
{
    FEngine.SetRotation(x, y, z);
    DoChangeView();
    Redraw();
}

void TCadDraw::Redraw()
{
    FQuickDrawing = false;
    update();
}

bool TCadDraw::SaveToFile(const QString& fileName, QString* error)
{
    return SaveDrawing(FEngine, fileName, error);
}

void TCadDraw::AddLine3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    FEngine.AddLine3D({x1, y1, z1}, {x2, y2, z2});
}

void TCadDraw::AddGuideLine3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    FEngine.AddGuideLine3D({x1, y1, z1}, {x2, y2, z2});
}

int TCadDraw::AddLines3D(const std::vector<TLineEntity>& lines)
{
    return FEngine.Store().AddLines(lines);
}

void TCadDraw::DrawAxes()
{
    FAxesPending = true;
    update();
}

void TCadDraw::ZoomWindow(int x1, int y1, int x2, int y2)
{
    FEngine.ZoomViewToRect(width(), height(), x1, y1, x2, y2);
    Redraw();
    DoZoom();
}

void TCadDraw::Zoom(TZoomMode mode)
{
    FEngine.ViewZoom(width(), height(), mode);
    Redraw();
    DoZoom();
}

void TCadDraw::ZoomExtents()
{
    FEngine.ViewZoom(width(), height(), TZoomMode::zmFit);
    Zoom(TZoomMode::zmFit);
}

void TCadDraw::ZoomIn()
{
    Zoom(TZoomMode::zmIn);
}
void TCadDraw::ZoomOut()
{
    Zoom(TZoomMode::zmOut);
}
void TCadDraw::ZoomPrevious()
{
    Zoom(TZoomMode::zmPrevious);
}

void TCadDraw::CopyAsMetafile()
{
    const int dpi = logicalDpiX();
    auto* data = new QMimeData;
    data->setData(QLatin1String(kEmfMimeType),
                  ViewToEmf(FEngine, TDrawSelection::dsVisibleDrawing, width(), height(), dpi));
    data->setData(QLatin1String(kWmfMimeType),
                  ViewToWmf(FEngine, TDrawSelection::dsVisibleDrawing, width(), height(), dpi));
    QApplication::clipboard()->setMimeData(data);
}

void TCadDraw::CopyAsBitmap()
{
    QImage image(width(), height(), QImage::Format_RGB32);
    QPainter painter(&image);
    FEngine.FillBackground(painter, width(), height());
    FEngine.DrawEntities(painter, TDrawSelection::dsVisibleDrawing);
    painter.end();
    QApplication::clipboard()->setImage(image);
}

void TCadDraw::DoZoom()
{
    const TViewState& v = FEngine.Current();
    emit OnZoom(v.HalfHeight, v.CenterX, v.CenterY);
}

void TCadDraw::DoChangeView()
{
    emit OnChangeView(FEngine.CurrentView());
}

void TCadDraw::DoPick(int elementNumber, TDPoint& nearEnd, TDPoint& farEnd, TDPoint& mid, TDPoint& closest)
{
    emit OnPick(elementNumber, nearEnd, farEnd, mid, closest);
}

void TCadDraw::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    FDrawMode = kCopyMode;
    FEngine.FillBackground(painter, width(), height());
    FEngine.DrawEntities(painter, FQuickDrawing ? TDrawSelection::dsQuickVisible : TDrawSelection::dsVisible);
    if (FAxesPending) {
        FEngine.DrawAxes(painter);
        FAxesPending = false;
    }
}

bool TCadDraw::IsPanGesture(const QMouseEvent& event) const
{
    const bool middle = event.buttons() == Qt::MiddleButton && event.modifiers() == Qt::NoModifier;
    const bool ctrlLeft = event.buttons() == Qt::LeftButton && event.modifiers() == Qt::ControlModifier;
    return (middle && FEngine.GetMousePan()) || ctrlLeft;
}

bool TCadDraw::IsRotateGesture(const QMouseEvent& event)
{
    return event.buttons() == Qt::LeftButton && event.modifiers() == Qt::AltModifier;
}

void TCadDraw::mousePressEvent(QMouseEvent* event)
{
    FPanning = false;
    FLast = kredix::RoundHalfEven(event->position());
    QWidget::mousePressEvent(event);
}

void TCadDraw::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = kredix::RoundHalfEven(event->position());
    if (IsPanGesture(*event)) {
        FEngine.PanBy(width(), height(), pos.x() - FLast.x(), pos.y() - FLast.y());
        FLast = pos;
        FPanning = true;
        FQuickDrawing = true;
        update();
    } else if (IsRotateGesture(*event)) {
        FEngine.DragRotate(FLast.x() - pos.x(), FLast.y() - pos.y());
        FLast = pos;
        FRotating = true;
        if (FEngine.CurrentView() != TDView::vTOP) {
            FQuickDrawing = true;
            update();
        }
        DoChangeView();
    } else {
        FPanning = false;
    }
    QWidget::mouseMoveEvent(event);
}

void TCadDraw::mouseReleaseEvent(QMouseEvent* event)
{
    if (FPanning || FRotating) {
        FPanning = false;
        FRotating = false;
        Redraw();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace frezik
