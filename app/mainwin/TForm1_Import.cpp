// Import of plotter and DXF files, the TrueType and letter-block text tools and the polygon
// operations, as the main window starts them.

#include "app/booleans/PolygonCommands.h"
#include "app/import/ImportCommands.h"
#include "app/import/TDXFform.h"
#include "app/import/TProgressForm.h"
#include "app/mainwin/TForm1.h"
#include "app/text/TForm2.h"
#include "app/text/TForm3.h"
#include "app/text/TextCommands.h"
#include "editor/lumera/TLumera.h"

#include <QActionGroup>
#include <QDoubleSpinBox>

namespace kdraw {

void TForm1::ReleaseTools()
{
    if (QActionGroup* group = FGroups.value(int(TBindGroup::bgTools))) {
        for (QAction* action : group->actions())
            action->setChecked(false);
    }
}

void TForm1::ImportClick(int)
{
    Odkliknij();
    ImportDrawing(FLumera->Document(), {FSpin[3]->value(), FSpin[4]->value()}, *FDxfForm, FProgressForm);
}

void TForm1::TrueTypeTextClick(int)
{
    ReleaseTools();
    if (!FForm3->Execute())
        return;
    FLumera->SetTool(kredix::TToolKind::tkSelect, QString());
    WriteTrueTypeText(FLumera->Document(), FForm3->Request(), FProgressForm);
    FLumera->Refresh();
}

void TForm1::LetterBlockTextClick(int)
{
    ReleaseTools();
    FLumera->Document().DeSelectAll(0);
    if (!FForm2->Execute())
        return;
    WriteLetterBlockText(FLumera->Document(), FForm2->Request());
    FLumera->Refresh();
}

void TForm1::PolygonOperationClick(int operation)
{
    static const QStringView kButtons[] = {u"UnionButton", u"IntersectButton", u"DifferenceButton", u"XORButton"};
    if (operation >= 0 && operation < int(std::size(kButtons)))
        UnionButtonClick(FLumera->Document(), kButtons[operation]);
}

} // namespace kdraw
