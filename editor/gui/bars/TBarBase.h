#pragma once
// TBarBase: a toolbar bound to an editor, the bar a GUI definition docks into its host window and
// the base of any toolbar that follows an editor. Setting CadControl stores the editor, calls
// UpdateControls (when there is one) and then CadChanged; both hooks do nothing here. The editor
// is a checked link: a destroyed editor is forgotten. Tag is the number of the toolbar definition
// the bar was built from (-1 for none).

#include "editor/lumera/TLumera.h"

#include <QPointer>
#include <QToolBar>

namespace kredix {

class TBarBase : public QToolBar {
    Q_OBJECT
public:
    explicit TBarBase(QWidget* parent = nullptr);

    TLumera* CadControl() const { return FCadControl; }
    void SetCadControl(TLumera* editor);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    virtual void CadChanged(TLumera*) {}
    virtual void UpdateControls() {}

private:
    QPointer<TLumera> FCadControl;
    int FTag = -1;
};

} // namespace kredix
