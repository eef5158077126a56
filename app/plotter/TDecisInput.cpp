#include "app/plotter/TDecisInput.h"

#include "app/plotter/PlotterTexts.h"
#include "platform/ui/TNumberBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kdraw {

namespace {

QDoubleSpinBox* DistanceField(double value, QWidget* parent)
{
    auto* field = new kredix::TNumberBox(parent);
    field->setRange(TDecisInput::kMinDistance, TDecisInput::kMaxDistance);
    field->setSingleStep(0.1);
    field->setDecimals(1);
    field->setValue(value);
    return field;
}

double DistanceOr(double value, double fallback)
{
    return value >= TDecisInput::kMinDistance && value <= TDecisInput::kMaxDistance ? value : fallback;
}

} // namespace

TDecisInput::TDecisInput(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(texts::kDecisionCaption);
    auto* group = new QGroupBox(texts::kWorkKind, this);
    auto* form = new QFormLayout(group);
    FDraw = new QRadioButton(texts::kDraw, group);
    FCut = new QRadioButton(texts::kCut, group);
    FCut->setChecked(true);
    form->addRow(FDraw);
    form->addRow(FCut);
    FDoClose = new QCheckBox(texts::kDoClose, group);
    FDoClose->setChecked(true);
    FClosePLTSpin = DistanceField(1.0, group);
    form->addRow(FDoClose, FClosePLTSpin);
    FDoAngle = new QCheckBox(texts::kDoAngle, group);
    FDoAngle->setChecked(true);
    FAnglePLTSpin = DistanceField(0.4, group);
    form->addRow(FDoAngle, FAnglePLTSpin);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(texts::kOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(texts::kDecisCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FDraw, &QRadioButton::toggled, this, &TDecisInput::WorkKindChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void TDecisInput::WorkKindChanged()
{
    FDoClose->setEnabled(FCut->isChecked());
    FDoAngle->setEnabled(FCut->isChecked());
}

bool TDecisInput::Cutting() const
{
    return FCut->isChecked();
}

TCuttingOptions TDecisInput::CuttingOptions() const
{
    return {FDoClose->isChecked(), DistanceOr(FClosePLTSpin->value(), 1.0), FDoAngle->isChecked(),
            DistanceOr(FAnglePLTSpin->value(), 0.4)};
}

} // namespace kdraw
