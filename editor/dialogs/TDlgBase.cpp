#include "editor/dialogs/TDlgBase.h"

#include "editor/lumera/TLumera.h"

#include <QWindow>

namespace kredix {

void TDlgBase::SetCadControl(TLumera* cadControl)
{
    FCadControl = cadControl;
    Refresh();
}

// The form is made transient for the editor's window before it is mapped. Without that the window
// system sees a tool window of no window of the program (Qt names its hidden group leader instead),
// and a window manager may take it for a window of its own and hand it the focus whenever it
// activates a prompt asked from it; the modal prompt hands the focus straight back, and the two
// pass it to and fro for as long as the prompt is up, taking no key or click.
void TDlgBase::ShowForm(QWidget& form) const
{
    QWidget* owner = CadControl() ? CadControl()->window() : nullptr;
    form.winId();
    if (owner && owner->windowHandle())
        form.windowHandle()->setTransientParent(owner->windowHandle());
    form.show();
    form.raise();
}

} // namespace kredix
