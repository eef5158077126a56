#include "document/dialogs/TDrawingFileDialogs.h"

#include "document/dialogs/TLMOpenDialog.h"

namespace kredix {

TDrawingFileDialogs::TDrawingFileDialogs() = default;

TDrawingFileDialogs::~TDrawingFileDialogs() = default;

QString TDrawingFileDialogs::Open(const TFileDialogRequest& request)
{
    if (!FOpen)
        FOpen = std::make_unique<TLMOpenDialog>();
    return FOpen->ShowFor(request, QFileDialog::AcceptOpen);
}

QString TDrawingFileDialogs::Save(const TFileDialogRequest& request)
{
    if (!FSave)
        FSave = std::make_unique<TLMSaveDialog>();
    return FSave->ShowFor(request, QFileDialog::AcceptSave);
}

} // namespace kredix
