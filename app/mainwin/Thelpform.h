#pragma once
// Thelpform: the help window. It shows one of the program's HTML help pages (from "pomoc" beside
// the program) in a browser pane with a history, and two buttons at the right end of its bottom
// panel go back and forward through the pages visited. Every activation loads the page again.
//
// The main window makes one per request and owns it.

#include <QDialog>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace kdraw {

class Thelpform : public QDialog {
    Q_OBJECT
public:
    explicit Thelpform(QWidget* owner);

    // The page shown at every activation.
    void SetPagePath(const QString& path) { FPagePath = path; }
    const QString& PagePath() const { return FPagePath; }

    QTextBrowser* FrameViewer1() const { return FViewer; }
    QWidget* Panel1() const { return FPanel1; }
    QPushButton* Button2() const { return FBack; }
    QPushButton* Button3() const { return FForward; }

    // The page loads again (as every activation does).
    void FormActivate();
    void Button2Click();
    void Button3Click();
    // Keeps both buttons at the right end of the bottom panel.
    void Panel1Resize();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString FPagePath;
    QWidget* FPanel1;
    QTextBrowser* FViewer;
    QPushButton* FBack;
    QPushButton* FForward;
};

} // namespace kdraw
