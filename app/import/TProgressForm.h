#pragma once
// TProgressForm: the progress window of the long commands (the import, the TrueType text): a
// caption and one progress bar, shown without blocking. Setting the position only stores it;
// the bar follows on a timer, so a command may report every line without repainting for each.
// It repaints when the window's events are processed (the macro compiler lets them run between
// tokens). The main window keeps one for the program's life.

#include <QDialog>
#include <QTimer>

class QProgressBar;

namespace kdraw {

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRepaintMs = 100;

    explicit TProgressForm(QWidget* parent = nullptr);

    // Shows the window with the caption, the bar from 0 to maximum at 0.
    void Start(const QString& caption, int maximum);
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetMaximum(int maximum);
    void SetPosition(int position) { FPosition = position; }
    int Position() const { return FPosition; }
    int Maximum() const { return FMaximum; }
    // Closes the window; the bar stops following.
    void Finish();

    QProgressBar* ProgressBar1() const { return FBar; }

private:
    void ShowPosition();

    QProgressBar* FBar;
    QTimer FTimer;
    int FPosition = 0;
    int FMaximum = 0;
};

} // namespace kdraw
