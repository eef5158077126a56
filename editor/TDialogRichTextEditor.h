#pragma once
// The model's rich-text editing answered by the rich-text editor dialog; the program installs
// one with SetRichTextEditor at start-up.
//
// The dialog opens modally over Parent with the content. Closing it always keeps the edit; when
// the user changed nothing the content is left byte for byte as it came. Content that is not
// RTF is taken as plain Windows-1250 text; malformed RTF is reported in the error box and the
// editor starts with what could be read.

#include "model/services/TRichTextEditor.h"

class QWidget;

namespace kredix {

class TDialogRichTextEditor : public TRichTextEditor {
public:
    explicit TDialogRichTextEditor(QWidget* parent = nullptr) : FParent(parent) {}

    void Edit(QByteArray& rtf) override;

private:
    QWidget* FParent; // not owned
};

} // namespace kredix
