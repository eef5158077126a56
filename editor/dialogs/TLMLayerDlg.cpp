#include "editor/dialogs/TLMLayerDlg.h"

#include "editor/dialogs/DialogTexts.h"
#include "editor/dialogs/TLayerD.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TPromptService.h"

#include <QLabel>
#include <QTableWidget>

namespace kredix {

namespace {

// The drawing refreshes the grid with every repaint: a cell is written only when it changes.
void SetCellText(QTableWidget& grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid.item(row, column)) {
        if (item->text() != text)
            item->setText(text);
        return;
    }
    grid.setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

TLMLayerDlg::TLMLayerDlg() : FForm(std::make_unique<TLayerD>())
{
    FForm->OnLayerCommand = [this](int kind, const QString& text, int index) { LayerCommand(kind, text, index); };
}

TLMLayerDlg::~TLMLayerDlg() = default;

// Made once, after the application, and never freed: it serves every editor of the process.
TLMLayerDlg& TLMLayerDlg::Shared()
{
    static TLMLayerDlg* const dialog = new TLMLayerDlg;
    return *dialog;
}

void TLMLayerDlg::LayerCommand(int kind, const QString& text, int index)
{
    if (!CadControl())
        return;
    bool refresh = false;
    {
        TUndoCommand command(CadControl()->Document());
        refresh = RunLayerCommand(kind, text, index);
    }
    if (refresh)
        RefreshGrid();
}

// False only where the grid is not refreshed.
bool TLMLayerDlg::RunLayerCommand(int kind, const QString& text, int index)
{
    TDrawingDocument& doc = CadControl()->Document();
    const bool onLayer = index >= 0 && index < doc.GetLayerCount();
    switch (kind) {
    case TLayerD::kNewLayer: doc.NewLayer(text); break;
    case TLayerD::kDeleteLayer:
        if (Prompts().ConfirmDefaultNo(texts::kDeleteLayerQuestion))
            doc.DeleteLayerWithNbr(doc.ActiveLayer());
        break;
    case TLayerD::kMergeVisible: doc.MergeVisibleLayers(); break;
    case TLayerD::kMergeAll: doc.MergeAllLayers(); break;
    case TLayerD::kGrayInactive: doc.ExGrayLayer(doc.ActiveLayer()); break;
    case TLayerD::kHideInactive: doc.ExHideLayer(doc.ActiveLayer()); break;
    case TLayerD::kSetActive:
        if (onLayer)
            doc.SetActiveLayer(index);
        break;
    case TLayerD::kToggleVisible:
        if (onLayer && doc.GetLayerInfo(index).Visible)
            doc.HideLayer(index);
        else if (onLayer)
            doc.ShowLayer(index);
        break;
    case TLayerD::kToggleGrayed: {
        const TLayerInfo info = doc.GetLayerInfo(index);
        if (!onLayer || !info.Visible)
            return !onLayer;
        if (info.Grayed)
            doc.ShowLayer(index);
        else
            doc.GrayLayer(index);
        break;
    }
    case TLayerD::kShowAll: doc.ShowAllLayers(); break;
    default: break;
    }
    return true;
}

void TLMLayerDlg::RefreshGrid()
{
    if (FBusy || !CadControl())
        return;
    FBusy = true;
    const TDrawingDocument& doc = CadControl()->Document();
    QTableWidget* grid = FForm->Grid();
    const int count = doc.GetLayerCount();
    grid->setRowCount(count);
    FForm->ActiveLabel()->setText(doc.GetLayerInfo(doc.ActiveLayer()).Name);
    for (int row = 0; row < count; ++row) {
        const TLayerInfo info = doc.GetLayerInfo(row);
        SetCellText(*grid, row, 0, QStringLiteral(" ") + info.Name);
        SetCellText(*grid, row, 1, info.Visible ? QStringLiteral(" V") : QString());
        SetCellText(*grid, row, 2, info.Grayed ? QStringLiteral(" F") : QString());
    }
    FBusy = false;
}

void TLMLayerDlg::Execute()
{
    RefreshGrid();
    ShowForm(*FForm);
}

void TLMLayerDlg::Refresh()
{
    if (GetVisible())
        RefreshGrid();
}

void TLMLayerDlg::SetPosition(int left, int top)
{
    FForm->move(left, top);
}

void TLMLayerDlg::Hide()
{
    FForm->hide();
}

bool TLMLayerDlg::GetVisible() const
{
    return FForm->isVisible();
}

} // namespace kredix
