#pragma once
// The viewer engine behind a `TCadDraw`: the entity store, the four views with their own zoom and
// pan, the rotation of the front, side and angled views, the projection of model points into
// control pixels, drawing, fitting and zooming, and the settings that new entities and the
// exports take. The converter's window owns one and hands it to its viewer and its exports.
// Used on the window thread only.

#include "converter/core/TEntityStore.h"

#include <QByteArray>
#include <QLine>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QPainter;

namespace frezik {

// Zoom and pan of one view. Scale Y is always -scale X, so model Y grows upwards.
struct TViewState {
    int OffsetX = 10;
    int OffsetY = 10;
    double ScaleX = 1;
    double CenterX = 0;
    double CenterY = 0;
    double HalfHeight = 10;
    double SavedHalfHeight = 10;
    double SavedCenterX = 0;
    double SavedCenterY = 0;

    double ScaleY() const { return -ScaleX; }
};

// What `DrawEntities` draws.
enum class TDrawSelection : int {
    dsAll = 0,           // every entity
    dsVisible = 1,       // entities on visible layers
    dsClass2 = 2,        // entities of class 2
    dsClass5 = 3,        // entities of class 5
    dsQuickVisible = 4,  // entities on visible layers in slots 1 to 199 (while the mouse drags)
    dsVisibleDrawing = 5 // entities on visible layers that are no guides (the clipboard copies)
};

// `ViewZoom` modes.
enum class TZoomMode : int { zmFit = 0, zmPrevious = 2, zmOut = 3, zmIn = 4 };

class ViewerEngine {
public:
    static constexpr double kMinHalfHeight = 0.04;
    static constexpr int kQuickSlots = 199;

    ViewerEngine();

    TEntityStore& Store() { return FStore; }
    const TEntityStore& Store() const { return FStore; }

    // Views and rotation.
    TDView CurrentView() const { return FView; }
    void SetView(TDView view);
    void SetRotation(double x, double y, double z);
    TDPoint Angles() const { return FAngles; }
    TDPoint SavedIsoAngles() const { return FSavedIso; }
    // The mouse rotation step, with (dx, dy) = last pointer position minus the new one.
    void DragRotate(int dx, int dy);
    const TViewState& ViewState(TDView view) const { return FViews[Index(view)]; }
    const TViewState& Current() const { return FViews[Index(FView)]; }

    // Projection and its inverse for the current view.
    QPoint Project(const TDPoint& p) const;
    TDPoint PixelToModel(int px, int py) const;

    // Zoom and pan of the current view; width and height are the control's, at least 4 each.
    void ViewZoom(int width, int height, TZoomMode mode);
    void ZoomViewToRect(int width, int height, int x1, int y1, int x2, int y2);
    // Moves the current view's centre as the pointer moved by (dx, dy) pixels.
    void PanBy(int width, int height, int dx, int dy);

    // Drawing onto a painter of the given size.
    void RedrawView(QPainter& painter, int width, int height) const;
    void FillBackground(QPainter& painter, int width, int height) const;
    void DrawEntities(QPainter& painter, TDrawSelection selection) const;
    void DrawAxes(QPainter& painter) const;
    // Calls `sink` with each projected stroke, in control pixels, of the selected entities, in slot order.
    void ForEachStroke(TDrawSelection selection,
                       const std::function<void(const EntityRecord&, const QLine&)>& sink) const;

    // Settings of new entities, the background, picking and the exports.
    TColor GetBackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor colour) { FBackgroundColor = colour; }
    TColor GetDrawColor() const { return FDrawColor; }
    void SetDrawColor(TColor colour) { FDrawColor = colour; }
    int GetCurrentLayer() const { return FCurrentLayer; }
    void SetCurrentLayer(int layer) { FCurrentLayer = layer; }
    int GetLineType() const { return FLineType; }
    void SetLineType(int lineType) { FLineType = lineType; }
    int GetPickFilterCode() const { return FPickFilterCode; }
    void SetPickFilterCode(int code) { FPickFilterCode = code; }
    // The export format code: 2 DXF, 3 IGES, 1 and 4 the native text; any other value is stored as 1.
    int GetCadType() const { return FCadType; }
    void SetCadType(int cadType);
    bool GetMousePan() const { return FMousePan; }
    void SetMousePan(bool on) { FMousePan = on; }
    // Whether the stored coordinates are millimetres; the IGES export declares its units by it.
    bool GetMetricFlag() const { return FMetricFlag; }
    void SetMetricFlag(bool on) { FMetricFlag = on; }
    const QString& GetLastExportFile() const { return FLastExportFile; }
    void SetLastExportFile(const QString& fileName) { FLastExportFile = fileName; }
    // A line in the lowest free slot with the draw colour, line type and current layer.
    void AddLine3D(const TDPoint& from, const TDPoint& to);
    // The same as a guide: shown and fitted, never exported, copied or counted.
    void AddGuideLine3D(const TDPoint& from, const TDPoint& to);

private:
    static int Index(TDView view) { return static_cast<int>(view) - 1; }
    TViewState& CurrentState() { return FViews[Index(FView)]; }
    void SetAngles(double x, double y, double z);
    void SetViewScale(int width, int height);
    void FitToBox(int width, int height);
    TDPoint Rotated(const TDPoint& p) const;
    bool Selected(int slot, const EntityRecord& record, TDrawSelection selection) const;
    void EntityStrokes(const EntityRecord& record,
                       const std::function<void(const EntityRecord&, const QLine&)>& sink) const;

    TEntityStore FStore;
    std::array<TViewState, 4> FViews{};
    TDView FView = TDView::vTOP;
    TDPoint FAngles{-70, 0, -20};
    TDPoint FSavedIso{-70, 0, -20};
    std::array<std::array<double, 3>, 3> FMatrix{};
    TColor FBackgroundColor = kredix::clBlack;
    TColor FDrawColor = kredix::clLime;
    int FCurrentLayer = 1;
    int FLineType = 0;
    int FPickFilterCode = 0;
    int FCadType = 1;
    bool FMousePan = true;
    bool FMetricFlag = false;
    QString FLastExportFile;
};

} // namespace frezik
