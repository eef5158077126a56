#include "model/services/TRichTextEditor.h"

namespace kredix {

namespace {

TRichTextEditor*& Installed()
{
    static TRichTextEditor* editor = nullptr;
    return editor;
}

} // namespace

TRichTextEditor* SetRichTextEditor(TRichTextEditor* editor)
{
    TRichTextEditor* previous = Installed();
    Installed() = editor;
    return previous;
}

bool EditRichText(QByteArray& rtf)
{
    TRichTextEditor* editor = Installed();
    if (!editor)
        return false;
    editor->Edit(rtf);
    return true;
}

} // namespace kredix
