#pragma once
// The first level of the canvas chain: a panel with a ruler across the top, a ruler down the
// left, a status panel along the bottom and a client box that the drawing box fills. It holds
// the zoom factor (pixels per millimetre) that the rulers and every conversion use, paints the
// rulers, marks the cursor on them, and keeps the registry of state broadcasters by command id.
//
// Ownership: the rulers, the status panel and the client box are Qt children of the panel;
// the panel owns every registered broadcaster and frees them with itself. Cursor marks are
// drawn in XOR into the rulers' images and redrawn after each ruler repaint, so the image
// always holds the mark at RulerMark.

#include "document/TCanvasPanel.h"
#include "document/TDragController.h"
#include "document/TLMPanelTypes.h"
#include "model/state/TEventEngine.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QKeyEvent;

namespace kredix {

// Command ids of the broadcasters this level registers.
constexpr int kRulerVisibleEngineId = 135;
constexpr int kRulerSystemEngineId = 143;
// The ruler strips' thickness and the status panel's height in pixels.
constexpr int kRulerSize = 30;
constexpr int kStatusPanelHeight = 22;

class TLMPanel : public QWidget, protected TDragTarget {
    Q_OBJECT
    Q_PROPERTY(bool RulerVisible READ RulerVisible WRITE SetRulerVisible)
    Q_PROPERTY(bool PanelVisible READ PanelVisible WRITE SetPanelVisible)
    Q_PROPERTY(kredix::TRulerSystem RulerSystem READ RulerSystem WRITE SetRulerSystem)
    Q_PROPERTY(kredix::TVertZero VerticalZero READ VerticalZero WRITE SetVerticalZero)
    Q_PROPERTY(kredix::THorzZero HorizontalZero READ HorizontalZero WRITE SetHorizontalZero)
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TLMPanel(QWidget* parent = nullptr);
    ~TLMPanel() override;

    bool RulerVisible() const { return FRulerVisible; }
    void SetRulerVisible(bool value);
    bool PanelVisible() const { return FPanelVisible; }
    void SetPanelVisible(bool value);
    TRulerSystem RulerSystem() const { return FRulerSystem; }
    void SetRulerSystem(TRulerSystem value);
    TVertZero VerticalZero() const { return FVerticalZero; }
    void SetVerticalZero(TVertZero value);
    THorzZero HorizontalZero() const { return FHorizontalZero; }
    void SetHorizontalZero(THorzZero value);

    double ZoomFactor() const { return FZoomFactor; }
    // Stores the zoom factor and repaints both rulers.
    void SetZoomFactor(double value);
    int TickMode() const { return FTickMode; }
    void SetRulerTickMode(int mode);
    // Screen position of the rulers' zero; unset until the first resize or surface repaint.
    std::optional<QPoint> RulerZero() const { return FRulerZero; }
    // Repaints only the ruler whose coordinate changed.
    void SetRulerZero(QPoint screenPoint);
    QPoint RulerMark() const { return FRulerMark; }
    // Moves the XOR cursor marks on the rulers to the screen point; (-50000, -50000) moves them
    // out of sight. With the rulers hidden only the point is stored.
    void TrackRulerCursor(QPoint screenPoint);

    // The modified flag; the drawing component keeps its document's flag here instead.
    virtual bool Modified() const { return FModified; }
    virtual void SetModified(bool value) { FModified = value; }
    bool RepaintEnabled() const { return FRepaintEnabled; }
    void SetRepaintEnabled(bool value) { FRepaintEnabled = value; }

    TRulerPanel* HorzRuler() const { return FHorzRuler; }
    TRulerPanel* VertRuler() const { return FVertRuler; }
    QFrame* StatusPanel() const { return FStatusPanel; }
    QWidget* ClientBox() const { return FClientBox; }

    // Repaints the top ruler and then the left ruler.
    void PaintRulers();

    // The registry of state broadcasters. Ids need not be unique; lookups find the first.
    TEventEngine* AddEventEngine(int id, int intValue, const QString& text, double number);
    TEventEngine* FindEventEngine(int id) const;
    // Subscribes the listener to the engine of the id (called at once and on every change);
    // nullptr when no engine has the id or the listener is empty.
    TEventItem* AddEventListener(int id, const void* data, TEventCode listener);
    // Unsubscribes and frees the item; nothing when the engine or the item is missing.
    void RemoveEventListener(int id, TEventItem* item);

    // Published for the application; nothing in the canvas chain fires them.
    TNotifyEvent OnZoomIn, OnZoomOut, OnZoomArea, OnZoomActualSize, OnZoomFitToWindow;

    // Hooks that descendants fill in.
    virtual void ZoomIn() {}
    virtual void ZoomOut() {}
    virtual void ZoomArea() {}
    virtual void ZoomActualSize() {}
    virtual void ZoomFitToWindow() {}
    // After every property change of the view and the document.
    virtual void StateChanged() {}
    // After VerticalZero or HorizontalZero is set.
    virtual void ZeroChanged() {}
    // True when the key was consumed.
    virtual bool KeyCommand(QKeyEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The rulers accept drags whose source is one of them.
    void DragOver(QObject* source, QPoint pos, TDragState state, bool& accept) override;
    void DragDrop(QObject*, QPoint) override {}
    bool IsRuler(const QObject* object) const { return object && (object == FHorzRuler || object == FVertRuler); }

private:
    void PaintTopRuler(TCanvasPanel* ruler);
    void PaintLeftRuler(TCanvasPanel* ruler);
    void DrawRulerMark(TRulerPanel* ruler, QPoint screenPoint);
    QPoint ZeroOnRuler(const QWidget* ruler) const;

    TRulerPanel* FHorzRuler;
    TRulerPanel* FVertRuler;
    QFrame* FStatusPanel;
    QWidget* FClientBox;
    bool FRulerVisible = true;
    bool FPanelVisible = true;
    TRulerSystem FRulerSystem = TRulerSystem::rsMetric;
    TVertZero FVerticalZero = TVertZero::vzBottom;
    THorzZero FHorizontalZero = THorzZero::vzLeft;
    double FZoomFactor = 4.0;
    int FTickMode = 2;
    std::optional<QPoint> FRulerZero;
    QPoint FRulerMark{-5000, -5000};
    bool FModified = false;
    bool FRepaintEnabled = false;
    std::vector<std::unique_ptr<TEventEngine>> FEventEngines; // in registration order
    TEventEngine* FRulerVisibleEngine;
    TEventEngine* FRulerSystemEngine;
};

} // namespace kredix
