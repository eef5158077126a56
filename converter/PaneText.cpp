#include "converter/PaneText.h"

#include "platform/system/TTextCodec.h"

#include <Qsci/qsciscintilla.h>

namespace frezik {

namespace {

// Appends without an undo record and without change notifications: the editor's handling of
// those costs time in proportion to the whole text on every append.
void AppendQuietly(QsciScintilla& pane, std::string_view utf8)
{
    const long events = pane.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
    const long collecting = pane.SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION);
    pane.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
    pane.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    pane.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.data());
    pane.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, collecting);
    pane.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, events);
}

} // namespace

void SetPaneText(QsciScintilla& pane, const QByteArray& utf8)
{
    pane.clear();
    AppendQuietly(pane, std::string_view(utf8.constData(), std::size_t(utf8.size())));
    pane.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    pane.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
}

void ClearPane(QsciScintilla& pane)
{
    SetPaneText(pane, {});
}

bool PaneChanged(const QsciScintilla& pane)
{
    return pane.isModified() && pane.length() > 0;
}

void ReservePaneText(QsciScintilla& pane, qsizetype bytes)
{
    pane.SendScintilla(QsciScintillaBase::SCI_ALLOCATE, static_cast<unsigned long>(bytes + 1));
}

void AppendPaneText(QsciScintilla& pane, std::string_view utf8)
{
    AppendQuietly(pane, utf8);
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

QByteArray LineBytes(const QString& line)
{
    return kredix::ToCp1250(line) + "\r\n";
}

QByteArray LinesBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += LineBytes(line);
    return bytes;
}

} // namespace frezik
