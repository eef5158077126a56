#pragma once
// TEditorWindow: the window of kdraw until its main window exists: the editor component
// (Lumera1) filling a plain window, with a menu of its commands, the title showing the drawing's
// file name, and block names dragged from the block palette inserted where they are dropped.
// Closing the window is the exit command: it asks to save a modified drawing first.

#include <QMainWindow>

class QKeySequence;
class QMenu;

namespace kredix {
class TLumera;
}

namespace kdraw {

class TEditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TEditorWindow(QWidget* parent = nullptr);

    kredix::TLumera* Lumera1() const { return FLumera; }
    // The menu command with this caption, or nullptr.
    QAction* Command(const QString& caption) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildFileAndEditMenus();
    void BuildToolMenu();
    void BuildChangeMenus();
    QAction* AddCommand(QMenu* menu, const QString& caption, int code, const QKeySequence& keys);
    void AcceptBlockDrops();
    void ShowTitle();

    kredix::TLumera* FLumera;
};

} // namespace kdraw
