#include "app/import/TDXFform.h"

#include "app/import/ImportTexts.h"
#include "app/text/TextTexts.h"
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
    , FButton2(new QPushButton(texts::kCancel))
{
    setObjectName(QStringLiteral("DXFform"));
    setWindowTitle(texts::kDxfFormCaption);
    FMetryczny->setObjectName(QStringLiteral("Metryczny"));
    FCalowy->setObjectName(QStringLiteral("Calowy"));
    FStopowy->setObjectName(QStringLiteral("Stopowy"));
    FSkala->setObjectName(QStringLiteral("Skala"));
    FButton1->setObjectName(QStringLiteral("Button1"));
    FButton2->setObjectName(QStringLiteral("Button2"));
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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FButton1);
    buttons->addWidget(FButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(units);
    layout->addLayout(scale);
    layout->addLayout(buttons);
    connect(FButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButton2, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<TDxfImportOptions> TDXFform::Execute(std::optional<kredix::TDxfUnit> headerUnits)
{
    const TDxfImportOptions before = Options();
    if (headerUnits)
        UnitButton(*headerUnits)->setChecked(true);
    // Each showing starts on "Wykonaj", so Enter executes even after "Anuluj" was clicked last time.
    FButton1->setFocus();
    if (exec() == QDialog::Accepted)
        return Options();
    ShowOptions(before);
    return std::nullopt;
}

void TDXFform::ShowOptions(const TDxfImportOptions& options)
{
    UnitButton(options.Units)->setChecked(true);
    FSkala->setValue(options.ScalePercent);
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
