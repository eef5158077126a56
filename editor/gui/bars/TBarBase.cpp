#include "editor/gui/bars/TBarBase.h"

#include "editor/lumera/TLumera.h"

namespace kredix {

TBarBase::TBarBase(QWidget* parent) : QToolBar(parent) {}

void TBarBase::SetCadControl(TLumera* editor)
{
    FCadControl = editor;
    if (editor != nullptr)
        UpdateControls();
    CadChanged(editor);
}

} // namespace kredix
