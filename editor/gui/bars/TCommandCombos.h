#pragma once
// The combo boxes that show style and text-size commands: one per style combo of the editor
// (brush, pen, row and pen width) and an editable text-size box. They act on the user's choice
// only (QComboBox::activated and textActivated), never when the command shows its state in them,
// and keep no link to their command: the command connects to those signals.

#include "editor/combos/TBrushStyleCombo.h"
#include "editor/combos/TPenStyleCombo.h"
#include "editor/combos/TPenWidthCombo.h"
#include "editor/combos/TRowCombo.h"

#include <QComboBox>

namespace kredix {

class TBSCommandCombo : public TBrushStyleCombo {
    Q_OBJECT
public:
    using TBrushStyleCombo::TBrushStyleCombo;
};

class TPSCommandCombo : public TPenStyleCombo {
    Q_OBJECT
public:
    using TPenStyleCombo::TPenStyleCombo;
};

class TRSCommandCombo : public TRowCombo {
    Q_OBJECT
public:
    using TRowCombo::TRowCombo;
};

class TPWCommandCombo : public TPenWidthCombo {
    Q_OBJECT
public:
    using TPenWidthCombo::TPenWidthCombo;
};

// Editable, with the sizes "4" to "40".
class TTextSizeCommandCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TTextSizeCommandCombo(QWidget* owner = nullptr);
};

} // namespace kredix
