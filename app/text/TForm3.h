#pragma once
// TForm3: "Konwersja napisów na krzywe", the TrueType text's options: the font (scalable fonts
// only), bold and italic, the size in millimetres (3 to 1000), the precision (1 to 100) and the
// text (at most 60 characters), with a preview of the text's first character in the chosen face.
// "Wykonaj" and the Enter key in the text close it; "Anuluj" closes it cancelled. The main window
// makes one for the program's life, so the values stay from one use to the next.

#include "app/text/TextCommands.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kdraw {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Shows the dialog modally; false when it was cancelled ("Anuluj" or Escape).
    bool Execute();
    // The command's values as the controls show them.
    TTrueTypeText Request() const;

    QFontComboBox* FontComboBox1() const { return FFontComboBox1; }
    QCheckBox* Bold() const { return FBold; }
    QCheckBox* Italic() const { return FItalic; }
    QDoubleSpinBox* Size() const { return FSize; }
    QSpinBox* Precyzja() const { return FPrecyzja; }
    QLineEdit* Litera() const { return FLitera; }
    QLabel* Label1() const { return FLabel1; }
    QPushButton* Button1() const { return FButton1; }
    QPushButton* Button2() const { return FButton2; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LiteraChange();

    QFontComboBox* FFontComboBox1;
    QCheckBox* FBold;
    QCheckBox* FItalic;
    QDoubleSpinBox* FSize;
    QSpinBox* FPrecyzja;
    QLineEdit* FLitera;
    QLabel* FLabel1;
    QPushButton* FButton1;
    QPushButton* FButton2;
};

} // namespace kdraw
