// TDrawingDocument: running macro text through the drawing's script component.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TScriptComponent.h"
#include "platform/system/TTextCodec.h"

#include <QFile>
#include <QRegularExpression>

namespace kredix {

namespace {

QStringList SplitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A text that ends with a line break has no empty line after it.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void TDrawingDocument::RunScript(const QStringList& lines)
{
    SetScriptDrawing(this);
    TScriptComponent& script = ScriptComponent();
    script.SetScript(lines);
    script.Compile(QStringLiteral("Self"));
    script.Run();
    SetModified(true);
}

void TDrawingDocument::RunMacroFile(const QString& fileName)
{
    SetScriptDrawing(this);
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    RunScript(SplitLines(FromCp1250(file.readAll())));
}

void TDrawingDocument::RunMacro(const QStringList& lines)
{
    RunScript(lines);
}

void TDrawingDocument::RunMacroText(const QString& text)
{
    RunScript(SplitLines(text));
}

} // namespace kredix
