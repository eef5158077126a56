#pragma once
// The rich-text editor that the rich-text figure opens on its content. The model shows no
// dialogs: it calls the process-wide editor that the editor component installs at start-up
// (its rich-text dialog); tests install a fake. The installed editor is not owned here; whoever
// installs it keeps it alive while it is installed.

#include <QByteArray>

namespace kredix {

class TRichTextEditor {
public:
    virtual ~TRichTextEditor() = default;
    // Shows the editor modally over the content (Rich Text Format). However the editor is
    // closed, the content it shows then is written back into rtf.
    virtual void Edit(QByteArray& rtf) = 0;
};

// Installs editor (nullptr: none) and returns the previous one.
TRichTextEditor* SetRichTextEditor(TRichTextEditor* editor);
// Edits rtf with the installed editor; false, leaving rtf as it is, when none is installed.
bool EditRichText(QByteArray& rtf);

} // namespace kredix
