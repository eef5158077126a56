// TDrawingDocument: running macro text through the drawing's script component.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TScriptComponent.h"
#include "platform/system/QuotedText.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TTextCodec.h"

#include <QFileInfo>

namespace kredix {

namespace {

// The lines of a text broken by CR LF, LF or CR. A text that ends with a line break has no empty
// line after it.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(QString(data + start, i - start));
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size || lines.isEmpty())
        lines.append(QString(data + start, size - start));
    return lines;
}

// What a run of macro text is called in its run errors: its first line that is more than "begin",
// quoted.
QString RunNameOf(const QStringList& lines)
{
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty() || text.compare(QLatin1String("begin"), Qt::CaseInsensitive) == 0)
            continue;
        return QuotedText(text);
    }
    return QString();
}

} // namespace

// The script component's run passes the door of script runs (RunScriptStep): it is one undo step,
// also when it fails part-way, holds the repaints until it ends (or the macro asks for "refresh")
// and ends with one, so that the drawing shows what the macro left also when it failed or was
// stopped. Each operation it runs marks its own changes.
void TDrawingDocument::RunScript(const QStringList& lines, const QString& runName)
{
    SetScriptDrawing(this);
    TScriptComponent& script = ScriptComponent();
    script.SetScript(lines);
    script.SetRunName(runName);
    script.Compile(QStringLiteral("Self"));
    script.Run();
}

// A missing file is skipped; one that is there but cannot be read (a pipe, a folder, no
// permission) says why.
void TDrawingDocument::RunMacroFile(const QString& fileName)
{
    SetScriptDrawing(this);
    QByteArray bytes;
    QString reason;
    if (!ReadFileSafely(fileName, bytes, &reason)) {
        if (QFileInfo::exists(fileName))
            Prompts().ShowError(CannotReadFileMessage(fileName, reason));
        return;
    }
    RunScript(SplitLines(FromCp1250(bytes)), fileName);
}

void TDrawingDocument::RunMacro(const QStringList& lines)
{
    RunScript(lines, RunNameOf(lines));
}

void TDrawingDocument::RunMacroText(const QString& text)
{
    const QStringList lines = SplitLines(text);
    RunScript(lines, RunNameOf(lines));
}

} // namespace kredix
