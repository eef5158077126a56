#pragma once
// TLMBlockDlg: the block library dialog component. It owns its form (TBlockForm) and loads the
// libraries of its editor's block folder into it. One component exists per process (Shared),
// made on first use once the application exists and kept until the process ends; every editor
// that shows it first makes itself the CadControl.

#include "editor/dialogs/TDlgBase.h"

#include <memory>

namespace kredix {

class TBlockForm;

class TLMBlockDlg : public TDlgBase {
    Q_OBJECT
public:
    TLMBlockDlg();
    ~TLMBlockDlg() override;

    // The process's block library dialog.
    static TLMBlockDlg& Shared();

    // Lists the libraries of CadControl's block folder and opens the first; nothing without one.
    void LoadLibraries();
    // Kind 0: the libraries changed and are listed again.
    void LibrariesChanged(int kind);

    void Execute() override;
    // LoadLibraries only while the form is shown.
    void Refresh() override;
    void SetPosition(int left, int top) override;

    TBlockForm* Form() const { return FForm.get(); }

private:
    std::unique_ptr<TBlockForm> FForm;
};

} // namespace kredix
