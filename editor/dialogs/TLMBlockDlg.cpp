#include "editor/dialogs/TLMBlockDlg.h"

#include "editor/dialogs/BlockLibraryFile.h"
#include "editor/dialogs/TBlockForm.h"
#include "editor/lumera/TLumera.h"

#include <QComboBox>

namespace kredix {

TLMBlockDlg::TLMBlockDlg() : FForm(std::make_unique<TBlockForm>())
{
    FForm->OnLibrariesChanged = [this](int kind) { LibrariesChanged(kind); };
}

TLMBlockDlg::~TLMBlockDlg() = default;

// Made once, after the application, and never freed: it serves every editor of the process.
TLMBlockDlg& TLMBlockDlg::Shared()
{
    static TLMBlockDlg* const dialog = new TLMBlockDlg;
    return *dialog;
}

void TLMBlockDlg::LoadLibraries()
{
    if (!CadControl())
        return;
    FForm->SetBlockLibFolder(CadControl()->Document().BlockDirectory());
    QComboBox* libraries = FForm->ComboBox1();
    libraries->clear();
    for (const QString& file : blocklib::ListLibraries(FForm->BlockLibFolder()))
        libraries->addItem(blocklib::LibraryName(file), file);
    if (libraries->count() > 0) {
        libraries->setCurrentIndex(0);
        FForm->LoadLibrary();
    }
}

void TLMBlockDlg::LibrariesChanged(int kind)
{
    if (kind == 0 && CadControl())
        LoadLibraries();
}

void TLMBlockDlg::Execute()
{
    LoadLibraries();
    ShowForm(*FForm);
}

void TLMBlockDlg::Refresh()
{
    if (FForm->isVisible())
        LoadLibraries();
}

void TLMBlockDlg::SetPosition(int left, int top)
{
    FForm->move(left, top);
}

} // namespace kredix
