#pragma once
// TDecisInput: the small dialog "Wybierz sposób pracy:" that asks whether a drawing handed to
// the converter is to be drawn or cut, and for cutting whether closed outlines overlap and
// corners are sharpened, with their distances. The program reaches it only behind a switch that
// is always off; it is built and tested on its own.

#include "app/export/CuttingPath.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

namespace kdraw {

class TDecisInput : public QDialog {
    Q_OBJECT
public:
    static constexpr double kMinDistance = 0.1;
    static constexpr double kMaxDistance = 10.0;

    explicit TDecisInput(QWidget* parent = nullptr);

    bool Cutting() const;
    // The options chosen; a distance outside 0.1 to 10 becomes 1.0 for the overlap and 0.4 for
    // the corners.
    TCuttingOptions CuttingOptions() const;

    QRadioButton* Draw() const { return FDraw; }
    QRadioButton* Cut() const { return FCut; }
    QCheckBox* DoClose() const { return FDoClose; }
    QCheckBox* DoAngle() const { return FDoAngle; }
    QDoubleSpinBox* ClosePLTSpin() const { return FClosePLTSpin; }
    QDoubleSpinBox* AnglePLTSpin() const { return FAnglePLTSpin; }

private:
    void WorkKindChanged();

    QRadioButton* FDraw = nullptr;
    QRadioButton* FCut = nullptr;
    QCheckBox* FDoClose = nullptr;
    QCheckBox* FDoAngle = nullptr;
    QDoubleSpinBox* FClosePLTSpin = nullptr;
    QDoubleSpinBox* FAnglePLTSpin = nullptr;
};

} // namespace kdraw
