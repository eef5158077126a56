#include "macro/forms/TForm.h"

#include "document/drawing/TScriptRunStep.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TErrorBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace kredix::forms {

namespace {

constexpr QChar kEscape(27);

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return int(modifiers.toInt() >> 25);
}

} // namespace

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    // The size of a form whose file gives none.
    resize(kDefaultWidth, kDefaultHeight);
    TDragController::Instance().AddTarget(this, this);
}

TForm::~TForm()
{
    TDragController::Instance().RemoveTarget(this);
}

void TForm::SetModalResult(int value)
{
    FModalResult = value;
    if (value != 0 && isModal() && isVisible())
        done(value);
}

int TForm::ShowModal()
{
    FModalResult = 0;
    // A run that shows its form modally waits for the user meanwhile: the form's events run on
    // their own.
    const TRunWait wait(QStringLiteral("Form\n") + objectName());
    exec();
    return FModalResult == 0 ? mrCancel : FModalResult;
}

void TForm::Fire(const TNotifyEvent& event)
{
    if (event)
        GuardedCall([&] { event(this); });
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        GuardedCall(
            [&] { OnMouseDown.Method(this, int(event->button()), ShiftOf(event->modifiers()), at.x(), at.y()); });
    }
    if (FDragMode == dmAutomatic && event->button() == Qt::LeftButton)
        BeginDrag();
    QDialog::mousePressEvent(event);
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Fire(OnClick);
    QDialog::mouseReleaseEvent(event);
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Fire(OnDblClick);
    QDialog::mouseDoubleClickEvent(event);
}

QChar TForm::KeyPress(QChar key)
{
    if (OnKeyPress)
        GuardedCall([&] { OnKeyPress.Method(this, key); });
    return key;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyPress || event->text().isEmpty()) {
        QDialog::keyPressEvent(event);
        return;
    }
    const QChar typed = event->text().at(0);
    const QChar key = KeyPress(typed);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == typed) {
        QDialog::keyPressEvent(event);
        return;
    }
    const int code = key == kEscape ? Qt::Key_Escape : int(key.toUpper().unicode());
    QKeyEvent replaced(QEvent::KeyPress, code, event->modifiers(), QString(key));
    QDialog::keyPressEvent(&replaced);
}

int TForm::CloseAction()
{
    int action = caHide;
    if (OnClose)
        GuardedCall([&] { OnClose.Method(this, action); });
    return action;
}

void TForm::closeEvent(QCloseEvent* event)
{
    switch (CloseAction()) {
    case caNone: event->ignore(); return;
    case caMinimize:
        event->ignore();
        showMinimized();
        return;
    case caFree:
        event->accept();
        deleteLater();
        break;
    default: event->accept(); break;
    }
    if (FModalResult == 0)
        FModalResult = mrCancel;
}

void TForm::showEvent(QShowEvent* event)
{
    StandOnAskingWindow();
    QDialog::showEvent(event);
    Fire(OnShow);
}

// A form made without a parent is made transient for the window it was asked from before it is
// mapped. Without that the window system sees a dialog of no window of the program (Qt names its
// hidden group leader instead), and a window manager may hand it the focus whenever it activates a
// modal window over it, such as the stop window of a long event method: the stop window hands the
// focus straight back, the two pass it to and fro, and neither is painted nor takes a click.
void TForm::StandOnAskingWindow()
{
    if (parentWidget() || !windowHandle() || windowHandle()->transientParent())
        return;
    QWidget* owner = TApplication::AskingWindow();
    if (owner && owner->window() != this && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
}

void TForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    Fire(OnHide);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Fire(OnResize);
}

void TForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    Fire(OnPaint);
}

void TForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        Fire(isActiveWindow() ? OnActivate : OnDeactivate);
}

void TForm::BeginDrag()
{
    QObject* dragObject = nullptr;
    if (OnStartDrag)
        GuardedCall([&] { OnStartDrag.Method(this, dragObject); });
    QObject* source = qobject_cast<TDragObject*>(dragObject);
    const QPointer<TForm> self(this);
    TDragController::Instance().BeginDrag(source ? source : this, [self](QWidget* target, QPoint globalPos) {
        if (!self || !self->OnEndDrag)
            return;
        const QPoint at = self->mapFromGlobal(globalPos);
        GuardedCall([&] { self->OnEndDrag.Method(self, target, at.x(), at.y()); });
    });
}

void TForm::DragOver(QObject* source, QPoint pos, TDragState state, bool& accept)
{
    if (!OnDragOver)
        return;
    // A target with a handler accepts unless the handler says otherwise.
    accept = true;
    GuardedCall([&] { OnDragOver.Method(this, source, pos.x(), pos.y(), int(state), accept); });
}

void TForm::DragDrop(QObject* source, QPoint pos)
{
    if (OnDragDrop)
        GuardedCall([&] { OnDragDrop.Method(this, source, pos.x(), pos.y()); });
}

} // namespace kredix::forms
