#include "editor/dialogs/TDlgBase.h"

#include "editor/lumera/TLumera.h"

namespace kredix {

void TDlgBase::SetCadControl(TLumera* cadControl)
{
    FCadControl = cadControl;
    Refresh();
}

} // namespace kredix
