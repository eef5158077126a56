#pragma once
// TForm: the window of a run-time form. A dialog whose events are properties of the event types
// (TFormEvents.h) so that the binder can hand them to script methods; the form fires them from
// Qt's events:
// - OnClick and OnDblClick on a left-button release and double click, OnMouseDown on a press;
// - OnShow, OnHide, OnActivate, OnDeactivate, OnResize and OnPaint from the events of their names;
// - OnClose when the form is asked to close, with the action (TCloseAction) the handler leaves:
//   caNone keeps it open, caHide hides it, caFree frees it, caMinimize minimises it;
// - OnKeyPress with the typed character before the dialog's own key handling, which then gets
//   the character the handler left (none: the key is swallowed);
// - the drag events through the program's drag controller: the form is a drop target, and with
//   DragMode 1 (automatic) a press starts a drag whose source is the form, or the TDragObject an
//   OnStartDrag handler supplies.
// OnCreate is fired by whoever builds the form, once it is loaded. An exception of a handler is
// shown in the error box and goes no further.
//
// Owns nothing but its Qt children (the components read from its form file, the script component
// and the event objects). Window thread only.

#include "document/TDragController.h"
#include "macro/forms/TFormEvents.h"

#include <QDialog>

namespace kredix::forms {

class TForm : public QDialog, private TDragTarget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int ModalResult READ GetModalResult WRITE SetModalResult)
    Q_PROPERTY(int DragMode READ GetDragMode WRITE SetDragMode)
    Q_PROPERTY(kredix::TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)
    Q_PROPERTY(kredix::TNotifyEvent OnDblClick READ GetOnDblClick WRITE SetOnDblClick)
    Q_PROPERTY(kredix::TNotifyEvent OnCreate READ GetOnCreate WRITE SetOnCreate)
    Q_PROPERTY(kredix::TNotifyEvent OnShow READ GetOnShow WRITE SetOnShow)
    Q_PROPERTY(kredix::TNotifyEvent OnHide READ GetOnHide WRITE SetOnHide)
    Q_PROPERTY(kredix::TNotifyEvent OnActivate READ GetOnActivate WRITE SetOnActivate)
    Q_PROPERTY(kredix::TNotifyEvent OnDeactivate READ GetOnDeactivate WRITE SetOnDeactivate)
    Q_PROPERTY(kredix::TNotifyEvent OnResize READ GetOnResize WRITE SetOnResize)
    Q_PROPERTY(kredix::TNotifyEvent OnPaint READ GetOnPaint WRITE SetOnPaint)
    Q_PROPERTY(kredix::forms::TCloseEvent OnClose READ GetOnClose WRITE SetOnClose)
    Q_PROPERTY(kredix::forms::TKeyPressEvent OnKeyPress READ GetOnKeyPress WRITE SetOnKeyPress)
    Q_PROPERTY(kredix::forms::TMouseEvent OnMouseDown READ GetOnMouseDown WRITE SetOnMouseDown)
    Q_PROPERTY(kredix::forms::TDragDropEvent OnDragDrop READ GetOnDragDrop WRITE SetOnDragDrop)
    Q_PROPERTY(kredix::forms::TDragOverEvent OnDragOver READ GetOnDragOver WRITE SetOnDragOver)
    Q_PROPERTY(kredix::forms::TEndDragEvent OnEndDrag READ GetOnEndDrag WRITE SetOnEndDrag)
    Q_PROPERTY(kredix::forms::TStartDragEvent OnStartDrag READ GetOnStartDrag WRITE SetOnStartDrag)

public:
    // The modal result of closing a modal form without one.
    static constexpr int mrCancel = 2;
    static constexpr int dmAutomatic = 1;
    static constexpr int kDefaultWidth = 320;
    static constexpr int kDefaultHeight = 240;

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // A result other than 0 closes a form shown modally, which then returns it.
    int GetModalResult() const { return FModalResult; }
    void SetModalResult(int value);
    int GetDragMode() const { return FDragMode; }
    void SetDragMode(int value) { FDragMode = value; }

    // Shows the form modally; the modal result (mrCancel when it was closed without one).
    int ShowModal();
    // Fires OnStartDrag and starts a drag through the drag controller; OnEndDrag follows its end.
    void BeginDrag();

    // Property accessors of the events below.
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnClick)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnDblClick)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnCreate)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnShow)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnHide)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnActivate)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnDeactivate)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnResize)
    KREDIX_EVENT_PROPERTY(TNotifyEvent, OnPaint)
    KREDIX_EVENT_PROPERTY(TCloseEvent, OnClose)
    KREDIX_EVENT_PROPERTY(TKeyPressEvent, OnKeyPress)
    KREDIX_EVENT_PROPERTY(TMouseEvent, OnMouseDown)
    KREDIX_EVENT_PROPERTY(TDragDropEvent, OnDragDrop)
    KREDIX_EVENT_PROPERTY(TDragOverEvent, OnDragOver)
    KREDIX_EVENT_PROPERTY(TEndDragEvent, OnEndDrag)
    KREDIX_EVENT_PROPERTY(TStartDragEvent, OnStartDrag)

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StandOnAskingWindow();
    void DragOver(QObject* source, QPoint pos, TDragState state, bool& accept) override;
    void DragDrop(QObject* source, QPoint pos) override;
    void Fire(const TNotifyEvent& event);
    // The action OnClose leaves (caHide without a handler).
    int CloseAction();
    // The character OnKeyPress leaves for the typed one.
    QChar KeyPress(QChar key);

    int FModalResult = 0;
    int FDragMode = 0;
};

} // namespace kredix::forms
