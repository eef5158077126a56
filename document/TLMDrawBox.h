#pragma once
// The second level of the canvas chain: a view of one page. It places the surface and two
// scroll bars in the panel's client box, keeps the page size in millimetres and the zoom in
// percent, maps between surface pixels and page millimetres for any origin corner, draws page,
// shadow, grid and guides into SurfaceBitmap, lets guides be pulled from the rulers and picked
// up again, draws guide traces through the cursor, snaps to grid, guides and near points, and
// turns every surface mouse and drag event into a millimetre event (published OnSurface...
// event first, then the virtual hook).
//
// Images: SurfaceBitmap is the page picture a repaint builds; SavedSurface is kept for the
// document. ScreenImage is what the surface shows: ShowSurface copies SurfaceBitmap into it,
// and cursor feedback (traces, the guide preview line, later ghosts) is drawn on it in XOR,
// so drawing the same feedback twice removes it. paintEvent only shows ScreenImage.
//
// Page sizes and the grid step are kept within sane bounds: non-finite or non-positive values
// are refused, others clamped to [kMinPageMM, kMaxPageMM] and [kMinGridStepMM, kMaxGridStepMM].
// The grid is not drawn when its lines would be closer than kMinGridSpacingPx; grid snapping
// is arithmetic, so neither depends on how many grid lines the page holds.

#include "document/TDrawBoxTypes.h"
#include "document/TGuideLine.h"
#include "document/TLMPanel.h"
#include "document/TLMScrollBar.h"
#include "document/TPaintBoxExt.h"
#include "document/drawing/TPageSettings.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TCanvas.h"

#include <QImage>
#include <optional>
#include <vector>

namespace kredix {

// Command ids of the broadcasters this level registers.
constexpr int kGridsEngineId = 134;
constexpr int kGuidesVisibleEngineId = 136;
constexpr int kSnapToGridsEngineId = 137;
constexpr int kSnapToGuidesEngineId = 138;
constexpr int kSnapToNearPointEngineId = 139;
constexpr int kGridColorEngineId = 140;
constexpr int kGuideColorEngineId = 141;
constexpr int kGuideTraceEngineId = 142;
constexpr int kPageLayoutEngineId = 147;
constexpr int kPageOrientEngineId = 148;
constexpr int kBackGroundEngineId = 149;
constexpr int kPageColorEngineId = 152;

constexpr int kPageMargin = 5; // pixels between the surface edge and a scrolled page
constexpr double kSnapDistancePx = 12.0;
constexpr double kGuidePickMM = 2.0;
constexpr double kMinGridSpacingPx = 2.0;
constexpr int kTraceNone = -50000;
constexpr int kTraceParked = -25000;
constexpr int kScrollBarSize = 18;

class TLMDrawBox : public TLMPanel {
    Q_OBJECT
    Q_PROPERTY(int Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool GuidesVisible READ GuidesVisible WRITE SetGuidesVisible)
    Q_PROPERTY(int BackGround READ BackGround WRITE SetBackGround)
    Q_PROPERTY(int PageColor READ PageColor WRITE SetPageColor)
    Q_PROPERTY(bool Grids READ Grids WRITE SetGrids)
    Q_PROPERTY(int GridColor READ GridColor WRITE SetGridColor)
    Q_PROPERTY(int GuideColor READ GuideColor WRITE SetGuideColor)
    Q_PROPERTY(double GridStep READ GridStep WRITE SetGridStep)
    Q_PROPERTY(double WorkHeight READ WorkHeight WRITE SetWorkHeight)
    Q_PROPERTY(double WorkWidth READ WorkWidth WRITE SetWorkWidth)
    Q_PROPERTY(kredix::TPageLayout PageLayout READ PageLayout WRITE SetPageLayout)
    Q_PROPERTY(kredix::TPageOrient PageOrient READ PageOrient WRITE SetPageOrient)
    Q_PROPERTY(kredix::TGuideTraces GuideTrace READ GuideTrace WRITE SetGuideTrace)
    Q_PROPERTY(bool SnapToGuides READ SnapToGuides WRITE SetSnapToGuides)
    Q_PROPERTY(bool SnapToNearPoint READ SnapToNearPoint WRITE SetSnapToNearPoint)
    Q_PROPERTY(bool SnapToGrids READ SnapToGrids WRITE SetSnapToGrids)
    Q_PROPERTY(bool ScrollBars READ ScrollBars WRITE SetScrollBars)
public:
    explicit TLMDrawBox(QWidget* parent = nullptr);
    ~TLMDrawBox() override;

    // Grid lines inside a page side: trunc(work / step), less 1 when the last falls on the edge.
    static long long GridCount(double work, double step);

    // Published properties.
    int Scale() const { return FScale; }
    bool GuidesVisible() const { return FGuidesVisible; }
    void SetGuidesVisible(bool value);
    TColor BackGround() const { return FBackGround; }
    void SetBackGround(TColor value);
    TColor PageColor() const { return FPageColor; }
    void SetPageColor(TColor value);
    bool Grids() const { return FGrids; }
    void SetGrids(bool value);
    TColor GridColor() const { return FGridColor; }
    void SetGridColor(TColor value);
    TColor GuideColor() const { return FGuideColor; }
    void SetGuideColor(TColor value);
    double GridStep() const { return FGridStep; }
    void SetGridStep(double value);
    double WorkHeight() const { return FWorkHeight; }
    void SetWorkHeight(double value);
    double WorkWidth() const { return FWorkWidth; }
    void SetWorkWidth(double value);
    TPageLayout PageLayout() const { return FPageLayout; }
    void SetPageLayout(TPageLayout value);
    TPageOrient PageOrient() const { return FPageOrient; }
    void SetPageOrient(TPageOrient value);
    TGuideTraces GuideTrace() const { return FGuideTrace; }
    void SetGuideTrace(TGuideTraces value);
    bool SnapToGuides() const { return FSnapToGuides; }
    void SetSnapToGuides(bool value);
    bool SnapToNearPoint() const { return FSnapToNearPoint; }
    void SetSnapToNearPoint(bool value);
    bool SnapToGrids() const { return FSnapToGrids; }
    void SetSnapToGrids(bool value);
    bool ScrollBars() const { return FScrollBars; }
    void SetScrollBars(bool value);

    TMouseTraceEvent OnSurfaceTrace;
    TMousePushEvent OnSurfacePush;
    TMousePullEvent OnSurfacePull;
    TNotifyEvent OnSurfaceLeave;
    TNotifyEvent OnSurfaceClick;
    TNotifyEvent OnSurfaceDblClick;
    TDropDragEvent OnSurfaceDragDrop;
    TDragTraceEvent OnSurfaceDragOver;
    TDragEndEvent OnSurfaceDragEnd;
    TDragStartEvent OnSurfaceDragStart;
    TNotifyEvent OnScale;

    // View state.
    double BaseZoom() const { return kBaseZoom; }
    int PageLeft() const { return FPageLeft; }
    int PageTop() const { return FPageTop; }
    int PageWidthPx() const { return FPageWidthPx; }
    int PageHeightPx() const { return FPageHeightPx; }
    bool HorzBarVisible() const { return FHorzBarVisible; }
    bool VertBarVisible() const { return FVertBarVisible; }
    int TraceX() const { return FTraceX; }
    int TraceY() const { return FTraceY; }
    int DragGuideX() const { return FDragGuideX; }
    int DragGuideY() const { return FDragGuideY; }
    TToolKind ToolKind() const { return FToolKind; }
    const QString& ToolName() const { return FToolName; }

    std::vector<TGuideLine>& Guides() { return FGuides; }
    const std::vector<TGuideLine>& Guides() const { return FGuides; }

    TPaintBoxExt* Surface() const { return FSurface; }
    TLMScrollBar* HorzScrollBar() const { return FHorzScrollBar; }
    TLMScrollBar* VertScrollBar() const { return FVertScrollBar; }
    QImage& SurfaceBitmap() { return FSurfaceBitmap; }
    QImage& SavedSurface() { return FSavedSurface; }
    const QImage& ScreenImage() const { return FScreenImage; }
    QImage& ScreenImage() { return FScreenImage; }
    // Copies SurfaceBitmap to the screen image and schedules showing it.
    void ShowSurface();

    // Converters between surface pixels and page millimetres (see the .cpp for the formulas).
    void ScreenToWorld(double& x, double& y) const;
    void WorldToScreen(double& x, double& y) const;
    void PixelsToMM(double& v) const;
    void MMToPixels(double& v) const;

    // Zoom and view.
    virtual void SetScale(int value);
    void FitToWindow() { ZoomFitToWindow(); }
    // Frames the millimetre rectangle (Left, Top) - (Right, Bottom), corners in any order.
    void ZoomToRect(const TDoubleRect& r);
    void ZoomIn() override { SetScale(FScale + 10); }
    void ZoomOut() override { SetScale(FScale - 10); }
    void ZoomArea() override { SetTool(TToolKind::tkZoom, QString()); }
    void ZoomActualSize() override { SetScale(100); }
    void ZoomFitToWindow() override;
    void UpdatePageLayout();
    void DrawPageGridGuides(TCanvas& canvas) const;
    // XOR trace through (x, y) surface pixels on the screen image; kTraceNone only erases.
    void DrawGuideTrace(int x, int y);
    // Picks up the first guide within 2 mm and drags it from its ruler; nullopt when none.
    std::optional<double> PickGuide(double x, double y);
    // Starts a drag whose source is the surface (fires the drag-start event and hook).
    void BeginSurfaceDrag();

    // Extension points.
    virtual void SnapPoint(double& x, double& y);
    virtual void DoSnap(double& x, double& y);
    virtual void SurfacePush(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double, double) {}
    virtual void SurfaceTrace(QObject*, Qt::KeyboardModifiers, double, double) {}
    virtual void SurfacePull(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double, double) {}
    virtual void SurfaceDragDrop(QObject*, QObject*, double, double) {}
    virtual void SurfaceDragOver(QObject*, QObject*, double, double, TDragState, bool&) {}
    virtual void SurfaceDragEnd(QObject*, QObject*, double, double) {}
    virtual void SurfaceDragStart(QObject*, TDragObject*&) {}
    virtual void SurfaceClick(QObject*) {}
    virtual void SurfaceDblClick(QObject*) {}
    virtual void SurfaceLeave(QObject*) {}
    // Rebuilds SurfaceBitmap (background, page, grid, guides) and shows it.
    virtual void PaintSurface();
    // Repaints when RepaintEnabled; the document repaints its figures too.
    virtual void Refresh();
    virtual void ResetMouseState() {}
    // At the start of every relayout and after every scroll.
    virtual void ViewChanged() {}
    // Moves (x, y) onto a figure point near it; false when there is none.
    virtual bool FindNearPoint(double& x, double& y);
    virtual void SetTool(TToolKind kind, const QString& name);

protected:
    // Rebuilds SurfaceBitmap (background, page, grid, guides) without showing it.
    void PaintPage();

    // Surface handlers, in surface pixels.
    void BoxMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void BoxMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void BoxMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void BoxClick();
    void BoxDblClick();
    void BoxMouseLeave();
    void BoxDragOver(QObject* source, QPoint pos, TDragState state, bool& accept);
    void BoxDragDrop(QObject* source, QPoint pos);
    void BoxEndDrag(QWidget* target, QPoint globalPos);
    void ScrollBarChange();
    void SurfaceResize();

private:
    // Passes drags over the surface to BoxDragOver and BoxDragDrop.
    class TSurfaceTarget final : public TDragTarget {
    public:
        explicit TSurfaceTarget(TLMDrawBox* box) : FBox(box) {}
        void DragOver(QObject* source, QPoint pos, TDragState state, bool& accept) override
        {
            FBox->BoxDragOver(source, pos, state, accept);
        }
        void DragDrop(QObject* source, QPoint pos) override { FBox->BoxDragDrop(source, pos); }

    private:
        TLMDrawBox* FBox;
    };
    struct TAxisSnap;

    void BuildLayout();
    void RegisterEngines();
    void SetEngineState(int id, int state);
    void AfterPageChange();
    void Changed(int engineId, int state, bool repaint);
    double ViewMiddleOnPage(bool horizontal) const;
    void LayoutAxis(bool horizontal, double middle);
    void ShowBars();
    void DrawGrid(TCanvas& canvas) const;
    void DrawGuides(TCanvas& canvas) const;
    void DrawTraceShape(TCanvas& canvas, int x, int y) const;
    void MoveDragGuide(QObject* source, QPoint pos, bool erase);
    // The surface pixel pos in page millimetres, snapped: what every surface event reports.
    TDoublePoint SnappedWorld(QPoint pos);
    void SnapGridAxis(double v, double work, TAxisSnap& axis) const;
    int GridPixel(double mm, bool horizontal) const;

    std::unique_ptr<TSurfaceTarget> FSurfaceTarget;
    TPaintBoxExt* FSurface;
    QWidget* FHorzBarPanel;
    QWidget* FVertBarPanel;
    QWidget* FCornerPanel;
    TLMScrollBar* FHorzScrollBar;
    TLMScrollBar* FVertScrollBar;

    bool FScrollBars = true;
    int FTraceX = kTraceNone;
    int FTraceY = kTraceNone;
    int FDragGuideX = kTraceNone;
    int FDragGuideY = kTraceNone;
    bool FVertBarVisible = false;
    bool FHorzBarVisible = false;
    double FWorkHeight = 100.0;
    double FWorkWidth = 100.0;
    int FScale = 100;
    QSize FLaidOutSurface; // the surface's size at the last layout
    int FPageLeft = kPageMargin;
    int FPageTop = kPageMargin;
    int FPageWidthPx = 400;
    int FPageHeightPx = 400;
    bool FGuidesVisible = true;
    bool FGrids = true;
    TColor FBackGround = clWhite;
    TColor FGridColor = clSilver;
    TColor FGuideColor = clGreen;
    double FGridStep = 5.0;
    TPageOrient FPageOrient = TPageOrient::poPortrait;
    TPageLayout FPageLayout = TPageLayout::plCustom;
    TGuideTraces FGuideTrace = TGuideTraces::gtNone;
    bool FSnapToGuides = false;
    bool FSnapToNearPoint = false;
    bool FSnapToGrids = false;
    TToolKind FToolKind = TToolKind::tkSelect;
    QString FToolName;
    TColor FPageColor = clWhite;
    QImage FSavedSurface;
    QImage FSurfaceBitmap;
    QImage FScreenImage;
    std::vector<TGuideLine> FGuides; // in creation order
    bool FInLayout = false;
};

} // namespace kredix
