#pragma once
// TLMLayerDlg: the layer dialog component. It owns its form (TLayerD), runs the form's layer
// commands on the drawing of its editor (CadControl) and fills the form's grid from the
// drawing's layers. One component exists per process (Shared), made on first use once the
// application exists and kept until the process ends; every editor that shows it first makes
// itself the CadControl. Without a CadControl the commands do nothing and the grid stays as it is.

#include "editor/dialogs/TDlgBase.h"

#include <memory>

namespace kredix {

class TLayerD;

class TLMLayerDlg : public TDlgBase {
    Q_OBJECT
public:
    TLMLayerDlg();
    ~TLMLayerDlg() override;

    // The process's layer dialog.
    static TLMLayerDlg& Shared();

    // Runs one command (see TLayerD's kinds) on CadControl's drawing and refreshes the grid,
    // except after a grayed switch on a hidden layer, which changes nothing.
    void LayerCommand(int kind, const QString& text, int index);
    // Fills the grid and the active layer's label; not within itself.
    void RefreshGrid();

    void Execute() override;
    // RefreshGrid only while the form is shown.
    void Refresh() override;
    void SetPosition(int left, int top) override;
    void Hide();
    bool GetVisible() const;

    TLayerD* Form() const { return FForm.get(); }

private:
    bool RunLayerCommand(int kind, const QString& text, int index);

    std::unique_ptr<TLayerD> FForm;
    bool FBusy = false;
};

} // namespace kredix
