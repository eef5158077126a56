#pragma once
// TDrawingFileDialogs: the drawing dialogs of the running program, one open dialog and one save
// dialog with the preview pane of the drawing file, each made on first use and kept, so that its
// pane stays as the user left it. The program installs it into its prompt service at start-up;
// it owns both dialogs, which have no parent, and must live while the service may use it.

#include "platform/ui/TQtPromptService.h"

#include <memory>

namespace kredix {

class TLMOpenDialog;
class TLMSaveDialog;

class TDrawingFileDialogs final : public TDrawingDialogs {
public:
    TDrawingFileDialogs();
    ~TDrawingFileDialogs() override;

    QString Open(const TFileDialogRequest& request) override;
    QString Save(const TFileDialogRequest& request) override;

    // The dialogs once made; nullptr before.
    TLMOpenDialog* OpenDialog() const { return FOpen.get(); }
    TLMSaveDialog* SaveDialog() const { return FSave.get(); }

private:
    std::unique_ptr<TLMOpenDialog> FOpen;
    std::unique_ptr<TLMSaveDialog> FSave;
};

} // namespace kredix
