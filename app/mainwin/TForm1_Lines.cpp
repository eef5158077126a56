// The four line-style boxes of the toolbar "Linie i wypelnienia": pen style, pen width, brush
// style and line ends of new figures, or of the selected ones.

#include "app/mainwin/TForm1.h"
#include "editor/combos/TBrushStyleCombo.h"
#include "editor/combos/TPenStyleCombo.h"
#include "editor/combos/TPenWidthCombo.h"
#include "editor/combos/TRowCombo.h"
#include "editor/lumera/TLumera.h"
#include "platform/ui/TErrorBox.h"

#include <QToolBar>

namespace kdraw {

void TForm1::BuildLineStyleBoxes()
{
    QToolBar* bar = Toolbar(QStringLiteral("LineToolbar"));
    FStyleBoxes[0] = new kredix::TPenStyleCombo(bar);
    FStyleBoxes[1] = new kredix::TPenWidthCombo(bar);
    FStyleBoxes[2] = new kredix::TBrushStyleCombo(bar);
    FStyleBoxes[3] = new kredix::TRowCombo(bar);
    const int initial[] = {0, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        kredix::TStyleCombo* box = FStyleBoxes[i];
        box->setFixedWidth(121);
        box->setCurrentIndex(initial[i]);
        bar->addWidget(box);
        // Connected after the initial choice, so that choosing it changes no default.
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, box] { kredix::GuardedCall([&] { StyleComboChange(box); }); });
    }
}

void TForm1::StyleComboChange(kredix::TStyleCombo* box)
{
    kredix::TDrawingDocument& drawing = FLumera->Document();
    if (auto* pen = qobject_cast<kredix::TPenStyleCombo*>(box))
        drawing.SetDefaultPenStyle(kredix::TPenStyle(pen->GetPenStyle()));
    else if (qobject_cast<kredix::TPenWidthCombo*>(box))
        drawing.SetDefaultPenWidth(box->currentIndex() + 1);
    else if (auto* brush = qobject_cast<kredix::TBrushStyleCombo*>(box))
        drawing.SetDefaultBrushStyle(kredix::TBrushStyle(brush->GetBrushStyle()));
    else if (auto* row = qobject_cast<kredix::TRowCombo*>(box))
        drawing.SetDefaultRowStyle(kredix::TRowStyle(row->GetRowStyle()));
}

// The styles the swatches of the palette use: the boxes' styles.
kredix::TBrushStyle TForm1::BrushBoxStyle() const
{
    return kredix::TBrushStyle(static_cast<kredix::TBrushStyleCombo*>(FStyleBoxes[2])->GetBrushStyle());
}

kredix::TPenStyle TForm1::PenBoxStyle() const
{
    return kredix::TPenStyle(static_cast<kredix::TPenStyleCombo*>(FStyleBoxes[0])->GetPenStyle());
}

} // namespace kdraw
