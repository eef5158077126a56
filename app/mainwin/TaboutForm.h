#pragma once
// TaboutForm: the about box, a borderless picture with the program's name, version and notices
// on it. A click on the picture closes it (the main window binds that click).
//
// The main window makes one per request and owns it.

#include <QDialog>
#include <QLabel>

#include <functional>

namespace kdraw {

// A picture that reports clicks.
class TClickImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class TaboutForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 404;

    explicit TaboutForm(QWidget* owner);

    TClickImage* Image1() const { return FImage; }
    QLabel* RxLabel1() const { return FLabel1; }
    QLabel* RxLabel2() const { return FLabel2; }

private:
    static QPixmap Picture();

    TClickImage* FImage;
    QLabel* FLabel1;
    QLabel* FLabel2;
};

// TLoadDialog: the loading notice, made at start and kept for the program's life.
class TLoadDialog : public QDialog {
    Q_OBJECT
public:
    explicit TLoadDialog(QWidget* owner);
};

} // namespace kdraw
