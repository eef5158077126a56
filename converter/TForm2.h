#pragma once
// The converter's about box: a picture, a few lines of text and a link to the program's web page.
// Created at start by the program beside the main window, which shows it modally.

#include <QDialog>

namespace frezik {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace frezik
