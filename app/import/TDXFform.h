#pragma once
// TDXFform: "Odczyt pliku DXF", the DXF import's options: the units the drawing was written in
// ("Metryczny", "Calowy" or "Stopowy": millimetres, inches or feet) and the scale in percent (1 to 1000, step 10).
// "Wykonaj" (or Enter) goes on with the values shown; "Anuluj", Escape and the window's close button cancel the
// import and put back the values it had before it was shown. The main window makes one for the program's life, so
// the choices stay from one import to the next.

#include "app/import/TDxfOptionsDialog.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;
class QPushButton;

namespace kdraw {

class TDXFform : public QDialog, public TDxfOptionsDialog {
    Q_OBJECT
public:
    explicit TDXFform(QWidget* parent = nullptr);

    std::optional<TDxfImportOptions> Execute(std::optional<kredix::TDxfUnit> headerUnits) override;

    // The options the controls show.
    TDxfImportOptions Options() const;

    QRadioButton* Metryczny() const { return FMetryczny; }
    QRadioButton* Calowy() const { return FCalowy; }
    QRadioButton* Stopowy() const { return FStopowy; }
    QSpinBox* Skala() const { return FSkala; }
    QPushButton* Button1() const { return FButton1; }
    QPushButton* Button2() const { return FButton2; }

private:
    QRadioButton* UnitButton(kredix::TDxfUnit unit) const;
    void ShowOptions(const TDxfImportOptions& options);

    QRadioButton* FMetryczny;
    QRadioButton* FCalowy;
    QRadioButton* FStopowy;
    QSpinBox* FSkala;
    QPushButton* FButton1;
    QPushButton* FButton2;
};

} // namespace kdraw
