#include "editor/gui/bars/TCommandCombos.h"

namespace kredix {

TTextSizeCommandCombo::TTextSizeCommandCombo(QWidget* owner) : QComboBox(owner)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (const char* size : {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
                             "14", "15", "20", "22", "24", "28", "30", "36", "38", "40"})
        addItem(QString::fromLatin1(size));
}

} // namespace kredix
