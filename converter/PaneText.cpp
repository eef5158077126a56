#include "converter/PaneText.h"

#include <Qsci/qsciscintilla.h>

namespace frezik {

void SetPaneText(QsciScintilla& pane, const QByteArray& utf8)
{
    pane.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    pane.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    pane.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.constData());
    pane.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    pane.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
}

void AppendPaneText(QsciScintilla& pane, std::string_view utf8)
{
    const bool collecting = pane.SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION) != 0;
    pane.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    pane.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.data());
    pane.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, collecting ? 1L : 0L);
}

QByteArray PaneText(const QsciScintilla& pane)
{
    const long length = pane.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (length <= 0)
        return {};
    const auto* data =
        static_cast<const char*>(pane.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(data, length);
}

QStringList PaneLines(const QsciScintilla& pane)
{
    const QByteArray text = PaneText(pane);
    if (text.isEmpty())
        return {};
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

} // namespace frezik
