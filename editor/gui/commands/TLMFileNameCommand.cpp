#include "editor/gui/commands/TLMFileNameCommand.h"

#include "editor/lumera/TLumera.h"

namespace kredix {

void TLMFileNameCommand::Execute(QWidget*)
{
    if (Editor() != nullptr)
        Editor()->CommandParameters().File = FFileName;
    if (!RunCode())
        return;
    if (Group() != nullptr)
        GroupRadioClick();
}

} // namespace kredix
