#pragma once
// One of the window's two text panes (HPGL and G-code): an editor whose document keeps no style
// bytes beside the text, since neither pane colours its text, so a pane of a million lines holds
// its text once. It opens no context menu: the editor's own one has only English captions. Owned by
// the window as a child.

#include <Qsci/qsciscintilla.h>

namespace frezik {

class TPane : public QsciScintilla {
    Q_OBJECT
public:
    explicit TPane(QWidget* parent = nullptr);
    // Puts the editor's own document back before the editor goes, as the editor expects.
    ~TPane() override;

private:
    void* FOwnDocument; // the editor's first document, kept alive until then
};

} // namespace frezik
