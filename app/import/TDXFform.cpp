#include "app/import/TDXFform.h"

#include "app/import/ImportTexts.h"
#include "platform/ui/TNumberBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kdraw {

namespace {

constexpr int kMinScale = 1;
constexpr int kMaxScale = 1000;
constexpr int kScaleStep = 10;
constexpr int kDefaultScale = 100;

} // namespace

TDXFform::TDXFform(QWidget* parent)
    : QDialog(parent)
    , FMetryczny(new QRadioButton(texts::kDxfMetric))
    , FCalowy(new QRadioButton(texts::kDxfInches))
    , FStopowy(new QRadioButton(texts::kDxfFeet))
    , FSkala(new kredix::TWholeNumberBox)
    , FButton1(new QPushButton(texts::kExecute))
{
    setObjectName(QStringLiteral("DXFform"));
    setWindowTitle(texts::kDxfFormCaption);
    FMetryczny->setObjectName(QStringLiteral("Metryczny"));
    FCalowy->setObjectName(QStringLiteral("Calowy"));
    FStopowy->setObjectName(QStringLiteral("Stopowy"));
    FSkala->setObjectName(QStringLiteral("Skala"));
    FButton1->setObjectName(QStringLiteral("Button1"));
    FMetryczny->setChecked(true);
    FSkala->setRange(kMinScale, kMaxScale);
    FSkala->setSingleStep(kScaleStep);
    FSkala->setValue(kDefaultScale);
    FButton1->setDefault(true);

    auto* units = new QGroupBox(texts::kDxfUnitsGroup);
    auto* unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(FMetryczny);
    unitsLayout->addWidget(FCalowy);
    unitsLayout->addWidget(FStopowy);
    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel(texts::kDxfScale));
    scale->addWidget(FSkala);
    scale->addWidget(new QLabel(texts::kDxfPercent));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(units);
    layout->addLayout(scale);
    layout->addWidget(FButton1);
    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
}

TDxfImportOptions TDXFform::Execute(std::optional<kredix::TDxfUnit> headerUnits)
{
    if (headerUnits)
        UnitButton(*headerUnits)->setChecked(true);
    exec();
    return Options();
}

QRadioButton* TDXFform::UnitButton(kredix::TDxfUnit unit) const
{
    switch (unit) {
    case kredix::TDxfUnit::duInch: return FCalowy;
    case kredix::TDxfUnit::duFoot: return FStopowy;
    case kredix::TDxfUnit::duMillimetre: return FMetryczny;
    }
    return FMetryczny;
}

TDxfImportOptions TDXFform::Options() const
{
    for (const kredix::TDxfUnit unit : {kredix::TDxfUnit::duInch, kredix::TDxfUnit::duFoot})
        if (UnitButton(unit)->isChecked())
            return {unit, FSkala->value()};
    return {kredix::TDxfUnit::duMillimetre, FSkala->value()};
}

} // namespace kdraw
