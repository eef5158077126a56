#include "converter/core/ViewerEngine.h"

#include "platform/system/TRounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frezik {

using kredix::RoundHalfEven;

namespace {

constexpr double kDegree = 1 / 57.2957795131;
constexpr double kIsoAlpha = 0.9553164380543135;
constexpr std::size_t kStrokeRun = 4096;

// The smaller control side taken as at least 4 pixels, as every zoom step expects.
int AtLeast4(int v)
{
    return std::max(v, 4);
}

// Keeps the view's zoom and centre for "previous zoom".
void RememberZoom(TViewState& v)
{
    v.SavedHalfHeight = v.HalfHeight;
    v.SavedCenterX = v.CenterX;
    v.SavedCenterY = v.CenterY;
}

} // namespace

ViewerEngine::ViewerEngine()
{
    SetAngles(-70, 0, -20);
}

void ViewerEngine::SetCadType(int cadType)
{
    FCadType = (cadType < 1 || cadType > 4) ? 1 : cadType;
}

void ViewerEngine::AddLine3D(const TDPoint& from, const TDPoint& to)
{
    FStore.AddLine({from, to, FDrawColor, FCurrentLayer, FLineType});
}

void ViewerEngine::AddGuideLine3D(const TDPoint& from, const TDPoint& to)
{
    FStore.AddLine({from, to, FDrawColor, FCurrentLayer, FLineType, true});
}

// R = Rx(X) * Ry(Y) * Rz(Z).
void ViewerEngine::SetAngles(double x, double y, double z)
{
    FAngles = {x, y, z};
    const double cX = std::cos(x * kDegree), sX = std::sin(x * kDegree);
    const double cY = std::cos(y * kDegree), sY = std::sin(y * kDegree);
    const double cZ = std::cos(z * kDegree), sZ = std::sin(z * kDegree);
    FMatrix[0] = {cY * cZ, -cY * sZ, sY};
    FMatrix[1] = {sX * sY * cZ + cX * sZ, -sX * sY * sZ + cX * cZ, -sX * cY};
    FMatrix[2] = {-cX * sY * cZ + sX * sZ, cX * sY * sZ + sX * cZ, cX * cY};
}

void ViewerEngine::SetView(TDView view)
{
    switch (view) {
    case TDView::vTOP: SetAngles(0, 0, 0); break;
    case TDView::vFRONT: SetAngles(-90, 0, 0); break;
    case TDView::vSIDE: SetAngles(-90, 0, -90); break;
    case TDView::vISO:
        if (FView == TDView::vISO)
            FSavedIso = {-70, 0, -20};
        SetAngles(FSavedIso.X, FSavedIso.Y, FSavedIso.Z);
        break;
    default: return;
    }
    FView = view;
}

void ViewerEngine::SetRotation(double x, double y, double z)
{
    SetAngles(x, y, z);
    FView = TDView::vISO;
}

void ViewerEngine::DragRotate(int dx, int dy)
{
    auto norm360 = [](double a) {
        a = std::fmod(a, 360.0);
        return a < 0 ? a + 360 : a;
    };
    SetAngles(norm360(FAngles.X - dy / 8.0), norm360(FAngles.Y - dx / 8.0), FAngles.Z);
    if (FView == TDView::vISO)
        FSavedIso = FAngles;
}

// The model point in the current view's plane before scaling: X and Y in the top view, the first
// two rows of the rotation in the others.
TDPoint ViewerEngine::Rotated(const TDPoint& p) const
{
    if (FView == TDView::vTOP)
        return {p.X, p.Y, 0};
    return {FMatrix[0][0] * p.X + FMatrix[0][1] * p.Y + FMatrix[0][2] * p.Z,
            FMatrix[1][0] * p.X + FMatrix[1][1] * p.Y + FMatrix[1][2] * p.Z, 0};
}

QPoint ViewerEngine::Project(const TDPoint& p) const
{
    const TDPoint r = Rotated(p);
    const TViewState& v = Current();
    return {RoundHalfEven(r.X * v.ScaleX + v.OffsetX), RoundHalfEven(r.Y * v.ScaleY() + v.OffsetY)};
}

TDPoint ViewerEngine::PixelToModel(int px, int py) const
{
    const TViewState& v = Current();
    const double u = (px - v.OffsetX) / v.ScaleX;
    const double w = (py - v.OffsetY) / v.ScaleY();
    switch (FView) {
    case TDView::vFRONT: return {u, 0, w};
    case TDView::vSIDE: return {0, u, w};
    case TDView::vISO: {
        const double sa = std::sin(kIsoAlpha);
        return {sa * std::sin(30 * kDegree) * (u - w), sa * std::sin(60 * kDegree) * (u + w), 0};
    }
    default: return {u, w, 0};
    }
}

void ViewerEngine::SetViewScale(int width, int height)
{
    TViewState& v = CurrentState();
    v.HalfHeight = std::max(v.HalfHeight, kMinHalfHeight);
    v.ScaleX = (height / 2.0) / v.HalfHeight;
    v.OffsetX = width / 2 - RoundHalfEven(v.CenterX * v.ScaleX);
    v.OffsetY = height / 2 - RoundHalfEven(v.CenterY * v.ScaleY());
}

// Fits the drawing box into the current view as the view projects it: the eight corners of the
// box go through the current projection, and their extent fills nine tenths of the smaller
// control side, centred. A box without extent (one point, or nothing stored) keeps at least the
// smallest half-height. The stored box is only read.
void ViewerEngine::FitToBox(int width, int height)
{
    TViewState& v = CurrentState();
    RememberZoom(v);
    const TDrawingBox box = FStore.Box();
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const double x : {box.MinX, box.MaxX})
        for (const double y : {box.MinY, box.MaxY})
            for (const double z : {box.MinZ, box.MaxZ}) {
                const TDPoint r = Rotated({x, y, z});
                minX = std::min(minX, r.X);
                maxX = std::max(maxX, r.X);
                minY = std::min(minY, r.Y);
                maxY = std::max(maxY, r.Y);
            }
    const double extent = std::max(maxX - minX, maxY - minY);
    const int m = std::min(width, height);
    if (extent > 0)
        v.HalfHeight = extent * (height / 2.0) / (m - RoundHalfEven(m * 0.1));
    else
        v.HalfHeight = std::max({box.MaxX - box.MinX, box.MaxY - box.MinY, kMinHalfHeight});
    v.CenterX = (minX + maxX) / 2;
    v.CenterY = (minY + maxY) / 2;
}

void ViewerEngine::ViewZoom(int width, int height, TZoomMode mode)
{
    width = AtLeast4(width);
    height = AtLeast4(height);
    TViewState& v = CurrentState();
    switch (mode) {
    case TZoomMode::zmFit: FitToBox(width, height); break;
    case TZoomMode::zmPrevious:
        std::swap(v.HalfHeight, v.SavedHalfHeight);
        std::swap(v.CenterX, v.SavedCenterX);
        std::swap(v.CenterY, v.SavedCenterY);
        break;
    case TZoomMode::zmOut: v.HalfHeight *= 2; break;
    case TZoomMode::zmIn:
        v.HalfHeight /= 2;
        v.SavedHalfHeight = v.HalfHeight;
        break;
    default: return;
    }
    SetViewScale(width, height);
}

void ViewerEngine::ZoomViewToRect(int width, int height, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
        return;
    width = AtLeast4(width);
    height = AtLeast4(height);
    TViewState& v = CurrentState();
    RememberZoom(v);
    const double w = std::abs(static_cast<double>(x1) - x2);
    const double h = std::abs(static_cast<double>(y1) - y2);
    v.HalfHeight /= (h < w) ? width / w : height / h;
    v.HalfHeight = std::max(v.HalfHeight, kMinHalfHeight);
    v.CenterX += (RoundHalfEven(x1 + (x2 - x1) / 2.0) - width / 2) / v.ScaleX;
    v.CenterY += (RoundHalfEven(y1 + (y2 - y1) / 2.0) - height / 2) / v.ScaleY();
    SetViewScale(width, height);
}

void ViewerEngine::PanBy(int width, int height, int dx, int dy)
{
    TViewState& v = CurrentState();
    v.CenterX -= dx / v.ScaleX;
    v.CenterY -= dy / v.ScaleY();
    SetViewScale(AtLeast4(width), AtLeast4(height));
}

bool ViewerEngine::Selected(int slot, const EntityRecord& record, TDrawSelection selection) const
{
    if (record.Hidden)
        return false;
    switch (selection) {
    case TDrawSelection::dsAll: return true;
    case TDrawSelection::dsVisible: return FStore.IsLayerVisible(record.Layer);
    case TDrawSelection::dsClass2: return record.Class == 2;
    case TDrawSelection::dsClass5: return record.Class == 5;
    case TDrawSelection::dsQuickVisible: return slot <= kQuickSlots && FStore.IsLayerVisible(record.Layer);
    case TDrawSelection::dsVisibleDrawing: return !record.Guide && FStore.IsLayerVisible(record.Layer);
    }
    return false;
}

void ViewerEngine::ForEachStroke(TDrawSelection selection,
                                 const std::function<void(const EntityRecord&, const QLine&)>& sink) const
{
    const int last =
        selection == TDrawSelection::dsQuickVisible ? std::min(FStore.Count(), kQuickSlots) : FStore.Count();
    for (int slot = 1; slot <= last; ++slot) {
        const std::optional<EntityRecord> record = FStore.Entity(slot);
        if (record && Selected(slot, *record, selection))
            EntityStrokes(*record, sink);
    }
}

// Lines give one stroke, points a cross of two 10-pixel strokes, arcs a chain of chords.
void ViewerEngine::EntityStrokes(const EntityRecord& record,
                                 const std::function<void(const EntityRecord&, const QLine&)>& sink) const
{
    const auto& v = record.V;
    switch (record.Type) {
    case TEntityType::etLine: sink(record, QLine(Project({v[0], v[1], v[2]}), Project({v[3], v[4], v[5]}))); break;
    case TEntityType::etPoint: {
        const QPoint p = Project({v[0], v[1], v[2]});
        if (std::abs(p.x()) > 100000 || std::abs(p.y()) > 100000)
            break;
        sink(record, QLine(p.x() - 5, p.y(), p.x() + 5, p.y()));
        sink(record, QLine(p.x(), p.y() - 5, p.x(), p.y() + 5));
        break;
    }
    case TEntityType::etArc: {
        const double sweep = v[5] - v[4];
        const double length = std::abs(v[3] * 2 * M_PI) / (360 / std::max(std::abs(sweep), 1e-9));
        const int chords = std::clamp(static_cast<int>(std::min(length * Current().ScaleX, 1e6)) / 10, 10, 360);
        // Planes -2 and -1 are parallel to XZ and YZ through the centre; others are parallel to XY.
        auto at = [&](double angle) -> TDPoint {
            const double c = v[3] * std::cos(angle * kDegree), s = v[3] * std::sin(angle * kDegree);
            if (record.Plane == -2)
                return {v[0] + c, v[1], v[2] + s};
            if (record.Plane == -1)
                return {v[0], v[1] + c, v[2] + s};
            return {v[0] + c, v[1] + s, v[2]};
        };
        QPoint previous = Project(at(v[4]));
        for (int i = 1; i <= chords; ++i) {
            const QPoint next = Project(at(i == chords ? v[5] : v[4] + sweep * i / chords));
            sink(record, QLine(previous, next));
            previous = next;
        }
        break;
    }
    }
}

void ViewerEngine::FillBackground(QPainter& painter, int width, int height) const
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(0, 0, width, height, kredix::ToQColor(FBackgroundColor));
}

void ViewerEngine::RedrawView(QPainter& painter, int width, int height) const
{
    FillBackground(painter, width, height);
    DrawEntities(painter, TDrawSelection::dsVisible);
}

void ViewerEngine::DrawEntities(QPainter& painter, TDrawSelection selection) const
{
    auto screenColour = [this](const EntityRecord& record) -> TColor {
        switch (record.Class) {
        case 1: return kredix::clYellow;
        case 2: return kredix::clRed;
        case 3: return FBackgroundColor;
        case 5: return kredix::clFuchsia;
        case 7: return kredix::RGB(99, 0, 0);
        default: return record.Colour;
        }
    };
    auto penStyle = [](int lineType) {
        switch (lineType) {
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
        }
    };
    painter.setBrush(Qt::NoBrush);
    // Strokes go to the painter as polylines of one pen: a stroke that starts where the one
    // before it ended extends the polyline, and a point that repeats the last one is left out,
    // since a large drawing has many moves shorter than a pixel.
    std::vector<QPoint> polyline;
    polyline.reserve(kStrokeRun);
    TColor runColour = 0;
    int runLineType = -1;
    const auto flush = [&] {
        if (polyline.size() == 1)
            painter.drawPoint(polyline.front());
        else if (polyline.size() > 1)
            painter.drawPolyline(polyline.data(), int(polyline.size()));
        polyline.clear();
    };
    ForEachStroke(selection, [&](const EntityRecord& record, const QLine& line) {
        const TColor colour = screenColour(record);
        if (colour != runColour || record.LineType != runLineType) {
            flush();
            runColour = colour;
            runLineType = record.LineType;
            painter.setPen(QPen(kredix::ToQColor(colour), 0, penStyle(record.LineType)));
        }
        if (polyline.empty() || polyline.back() != line.p1() || polyline.size() >= kStrokeRun) {
            flush();
            polyline.push_back(line.p1());
        }
        if (polyline.back() != line.p2())
            polyline.push_back(line.p2());
    });
    flush();
}

void ViewerEngine::DrawAxes(QPainter& painter) const
{
    const TViewState& v = Current();
    const double c = std::max(std::abs(v.CenterX), std::abs(v.CenterY)) + v.HalfHeight;
    painter.setPen(QPen(kredix::ToQColor(kredix::clRed), 0, Qt::SolidLine));
    painter.drawLine(QLineF(Project({-c, 0, 0}), Project({c, 0, 0})));
    painter.drawLine(QLineF(Project({0, -c, 0}), Project({0, c, 0})));
    painter.drawLine(QLineF(Project({0, 0, -c}), Project({0, 0, c})));
}

} // namespace frezik
