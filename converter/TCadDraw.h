#pragma once
// The converter's 3-D viewer control. It keeps no drawing of its own: every property and
// operation reads or writes the viewer engine that its owner hands in and keeps alive for the
// control's life, so controls on one engine show the same drawing. Paints the whole view on every
// paint; while the mouse pans or rotates the view only the first 199 slots are drawn.

#include "converter/core/ViewerEngine.h"

#include <QMetaType>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace frezik {

class TCadDraw : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Color READ GetColor WRITE SetColor)
    Q_PROPERTY(int DrawColor READ GetDrawColor WRITE SetDrawColor)
    Q_PROPERTY(frezik::TDView View READ GetView WRITE SetView)
    Q_PROPERTY(int DrawMode READ GetDrawMode WRITE SetDrawMode)
    Q_PROPERTY(int LineType READ GetLineType WRITE SetLineType)
    Q_PROPERTY(frezik::TDFilter PickFilter READ GetPickFilter WRITE SetPickFilter)
    Q_PROPERTY(int CurrentLayer READ GetCurrentLayer WRITE SetCurrentLayer)
    Q_PROPERTY(int CadType READ GetCadType WRITE SetCadType)
    Q_PROPERTY(bool MousePan READ GetMousePan WRITE SetMousePan)
    Q_PROPERTY(bool MetricFlag READ GetMetricFlag WRITE SetMetricFlag)

public:
    TCadDraw(ViewerEngine& engine, QWidget* parent = nullptr);
    ~TCadDraw() override;

    ViewerEngine& Engine() const { return FEngine; }

    TColor GetColor() const { return FEngine.GetBackgroundColor(); }
    void SetColor(TColor colour);
    TColor GetDrawColor() const { return FEngine.GetDrawColor(); }
    void SetDrawColor(TColor colour) { FEngine.SetDrawColor(colour); }
    TDView GetView() const { return FEngine.CurrentView(); }
    void SetView(TDView view);
    // A QPainter::CompositionMode; every redraw sets it back to copy.
    int GetDrawMode() const { return FDrawMode; }
    void SetDrawMode(int mode) { FDrawMode = mode; }
    int GetLineType() const { return FEngine.GetLineType(); }
    void SetLineType(int lineType);
    TDFilter GetPickFilter() const;
    void SetPickFilter(TDFilter filter);
    int GetCurrentLayer() const { return FEngine.GetCurrentLayer(); }
    void SetCurrentLayer(int layer) { FEngine.SetCurrentLayer(layer); }
    int GetCadType() const { return FEngine.GetCadType(); }
    void SetCadType(int cadType) { FEngine.SetCadType(cadType); }
    bool GetMousePan() const { return FEngine.GetMousePan(); }
    void SetMousePan(bool on);
    // Whether the stored coordinates are millimetres; the IGES export declares its units by it.
    bool GetMetricFlag() const { return FEngine.GetMetricFlag(); }
    void SetMetricFlag(bool on) { FEngine.SetMetricFlag(on); }

    void SetLayerVisible(int layer, bool visible);
    int GetEntityCount() const;
    // The entities of the drawing, the guides left out.
    int GetDrawingCount() const;
    void Clear();
    TDPoint ScreenToWorld(int x, int y) const;
    void SetRotation(double x, double y, double z);
    void Redraw();
    // The preview in the format of `CadType`; false, the old file kept and the reason in error
    // when given, when it could not be written.
    bool SaveToFile(const QString& fileName, QString* error = nullptr);
    // Adds a line in the lowest free slot with `DrawColor`, `LineType` and `CurrentLayer`; no redraw.
    void AddLine3D(double x1, double y1, double z1, double x2, double y2, double z2);
    // The same as a guide: shown and fitted, never exported, copied or counted.
    void AddGuideLine3D(double x1, double y1, double z1, double x2, double y2, double z2);
    // Adds a batch of lines, each with its own colour, layer and line type; no redraw.
    // Returns how many were stored.
    int AddLines3D(const std::vector<TLineEntity>& lines);
    // The red axes, drawn over the next paint only.
    void DrawAxes();
    void ZoomWindow(int x1, int y1, int x2, int y2);
    void ZoomExtents();
    void ZoomIn();
    void ZoomOut();
    void ZoomPrevious();
    // The drawing on the visible layers, without guides, as vector pictures (EMF and WMF) or as a
    // bitmap of the control's size on the clipboard.
    void CopyAsMetafile();
    void CopyAsBitmap();

    void DoZoom();
    void DoChangeView();
    void DoPick(int elementNumber, TDPoint& nearEnd, TDPoint& farEnd, TDPoint& mid, TDPoint& closest);

signals:
    void OnPick(int elementNumber, frezik::TDPoint& nearEnd, frezik::TDPoint& farEnd, frezik::TDPoint& mid,
                frezik::TDPoint& closest);
    void OnZoom(double size, double centerX, double centerY);
    void OnChangeView(frezik::TDView newView);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Zoom(TZoomMode mode);
    bool IsPanGesture(const QMouseEvent& event) const;
    static bool IsRotateGesture(const QMouseEvent& event);

    ViewerEngine& FEngine; // not owned
    int FDrawMode;
    QPoint FLast;
    bool FPanning = false;
    bool FRotating = false;
    bool FQuickDrawing = false;
    bool FAxesPending = false;
};

} // namespace frezik

Q_DECLARE_METATYPE(frezik::TDView)
Q_DECLARE_METATYPE(frezik::TDFilter)
