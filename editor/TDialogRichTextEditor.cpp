#include "editor/TDialogRichTextEditor.h"

#include "editor/TfrmRichEdit.h"
#include "platform/system/TPromptService.h"

namespace kredix {

void TDialogRichTextEditor::Edit(QByteArray& rtf)
{
    TfrmRichEdit dialog(FParent);
    QString error;
    if (!dialog.SetRtf(rtf, &error))
        Prompts().ShowError(error);
    dialog.exec();
    if (dialog.IsModified())
        rtf = dialog.Rtf();
}

} // namespace kredix
