#pragma once
// TForm2: "Tekst z liter jednoprzebiegowych", the letter-block text's values: where the text
// starts (X, Y), the prefix of the letter files' names, the gap between letters, the width of a
// blank, and the text. "Wykonaj" and Enter in the text close it; "Anuluj" closes it cancelled.
// The main window makes one for the program's life, so the values stay from one use to the next.

#include "app/text/TextCommands.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace kdraw {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The range of the number boxes, in millimetres.
    static constexpr double kMaxMillimetres = 10000.0;

    explicit TForm2(QWidget* parent = nullptr);

    // Shows the dialog modally; false when it was cancelled ("Anuluj" or Escape).
    bool Execute();
    TLetterBlockText Request() const;

    QDoubleSpinBox* XPosition() const { return FXPosition; }
    QDoubleSpinBox* YPosition() const { return FYPosition; }
    QLineEdit* PrefixEdit() const { return FPrefixEdit; }
    QDoubleSpinBox* DeltaEdit() const { return FDeltaEdit; }
    QDoubleSpinBox* Spacja() const { return FSpacja; }
    QLineEdit* TextEdit() const { return FTextEdit; }
    QPushButton* Button1() const { return FButton1; }
    QPushButton* Button2() const { return FButton2; }

private:
    QDoubleSpinBox* FXPosition;
    QDoubleSpinBox* FYPosition;
    QLineEdit* FPrefixEdit;
    QDoubleSpinBox* FDeltaEdit;
    QDoubleSpinBox* FSpacja;
    QLineEdit* FTextEdit;
    QPushButton* FButton1;
    QPushButton* FButton2;
};

} // namespace kdraw
