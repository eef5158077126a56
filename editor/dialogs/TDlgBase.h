#pragma once
// TDlgBase: the base of the tool-window components that work on the drawing of one editor
// component (CadControl). The link is checked: once the editor is gone the dialog has none, and
// its commands do nothing. The dialog components exist once per process (see each one's Shared).

#include <QObject>
#include <QPointer>

class QWidget;

namespace kredix {

class TLumera;

class TDlgBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    TLumera* CadControl() const { return FCadControl.data(); }
    // Stores the editor, then Refresh.
    void SetCadControl(TLumera* cadControl);

    // Brings the dialog up to date with the editor.
    virtual void Refresh() {}
    // Shows the dialog.
    virtual void Execute() {}
    // Moves the dialog's window.
    virtual void SetPosition(int, int) {}

protected:
    // Shows the component's form (a tool window it owns, made without a parent) as a tool window
    // of CadControl's window, raised.
    void ShowForm(QWidget& form) const;

private:
    QPointer<TLumera> FCadControl;
};

} // namespace kredix
