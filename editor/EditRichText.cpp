#include "editor/EditRichText.h"

#include "editor/TfrmRichEdit.h"
#include "platform/TPromptService.h"

namespace kredix {

bool EditRichText(QByteArray& rtf, QWidget* parent)
{
    TfrmRichEdit dialog(parent);
    QString error;
    if (!dialog.SetRtf(rtf, &error))
        Prompts().ShowError(error);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.IsModified())
        rtf = dialog.Rtf();
    return true;
}

} // namespace kredix
