// TLumera: access to the shared layer and block library dialogs. Each editor that shows one makes
// itself the dialog's editor first.

#include "editor/lumera/TLumera.h"

#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/dialogs/TLMLayerDlg.h"

namespace kredix {

void TLumera::ShowLayerDialog()
{
    TLMLayerDlg& dialog = TLMLayerDlg::Shared();
    dialog.SetCadControl(this);
    dialog.Execute();
}

bool TLumera::SetLayerDialogVisible(bool visible)
{
    TLMLayerDlg& dialog = TLMLayerDlg::Shared();
    if (visible)
        dialog.Execute();
    else
        dialog.Hide();
    return dialog.GetVisible();
}

void TLumera::SetLayerDialogPos(int left, int top)
{
    TLMLayerDlg::Shared().SetPosition(left, top);
}

void TLumera::RefreshLayerDialog()
{
    TLMLayerDlg& dialog = TLMLayerDlg::Shared();
    if (dialog.CadControl() == this)
        dialog.Refresh();
}

void TLumera::ShowBlockDialog()
{
    TLMBlockDlg& dialog = TLMBlockDlg::Shared();
    dialog.SetCadControl(this);
    dialog.Execute();
}

void TLumera::SetBlockDialogPos(int left, int top)
{
    TLMBlockDlg::Shared().SetPosition(left, top);
}

// The program has no macro dialog.
void TLumera::ShowMacroDialog() {}

} // namespace kredix
