#include "converter/TPane.h"

namespace frezik {

TPane::TPane(QWidget* parent) : QsciScintilla(parent), FOwnDocument(SendScintillaPtrResult(SCI_GETDOCPOINTER))
{
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, FOwnDocument);
    const long plain = SendScintilla(SCI_CREATEDOCUMENT, 0UL, long(SC_DOCUMENTOPTION_STYLES_NONE));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, plain);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, plain);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

TPane::~TPane()
{
    SendScintilla(SCI_SETDOCPOINTER, 0UL, FOwnDocument);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, FOwnDocument);
}

} // namespace frezik
