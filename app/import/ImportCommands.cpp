#include "app/import/ImportCommands.h"

#include "app/import/DxfToMacro.h"
#include "app/import/EImportError.h"
#include "app/import/GeneratedText.h"
#include "app/import/ImportTexts.h"
#include "app/import/PltToMacro.h"
#include "app/import/TProgressForm.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/services/InputQuery.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPromptService.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <climits>

namespace kdraw {

using namespace kredix;

namespace {

std::string_view TextOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// Lines ended by LF; a break at the very end starts no line.
int LineCount(const QByteArray& bytes)
{
    const qsizetype lines = bytes.count('\n') + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
    return int(std::min<qsizetype>(lines, INT_MAX));
}

int AskPlotterUnits()
{
    int units = kDefaultPlotterUnits;
    InputQueryInteger(texts::kPltUnitsCaption, texts::kPltUnitsPrompt, units);
    return units;
}

std::string DxfText(std::string_view text, TDxfOptionsDialog& dxfDialog, TProgressForm* progress, int lines)
{
    const TDxfImportOptions options = dxfDialog.Execute(DxfHeaderMetric(text));
    if (progress)
        progress->Start(texts::kReadingVectors, lines);
    return DxfToMacro(text, options);
}

std::string PltText(std::string_view text, TProgressForm* progress, int lines)
{
    const int units = AskPlotterUnits();
    if (progress)
        progress->Start(texts::kReadingVectors, lines);
    return PltToMacro(text, units);
}

} // namespace

TImportKind ImportKindOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (suffix == QLatin1String("PLT"))
        return TImportKind::ikPlt;
    if (suffix == QLatin1String("DXF"))
        return TImportKind::ikDxf;
    return TImportKind::ikNone;
}

QByteArray ReadImportFile(const QString& fileName)
{
    QByteArray bytes;
    QString reason;
    if (!kredix::ReadFileSafely(fileName, bytes, &reason, kMaxImportFileSize))
        throw EImportError(kredix::CannotReadFileMessage(fileName, reason));
    return bytes;
}

std::string ImportFileText(const QString& fileName, TDxfOptionsDialog& dxfDialog, TProgressForm* progress)
{
    const TImportKind kind = ImportKindOf(fileName);
    if (kind == TImportKind::ikNone)
        return {};
    const QByteArray bytes = ReadImportFile(fileName);
    const int lines = LineCount(bytes);
    std::string text = kind == TImportKind::ikPlt ? PltText(TextOf(bytes), progress, lines)
                                                  : DxfText(TextOf(bytes), dxfDialog, progress, lines);
    if (progress)
        progress->SetPosition(lines);
    return text;
}

// Nothing selected stays selected, so that the colour statements of the text set the colours of
// what it draws and recolour nothing else.
std::vector<TFigurePtr> PlaceImportedText(TDrawingDocument& drawing, std::string_view text, TDoublePoint target)
{
    const TUndoCommand command(drawing);
    drawing.DeSelectAll(0);
    const std::vector<TFigurePtr> drawn = RunGeneratedText(drawing, text);
    drawing.DeSelectAll(0);
    if (!drawn.empty()) {
        drawing.SelectFigures(drawn);
        double maxX = 0.0, maxY = 0.0, minX = 0.0, minY = 0.0;
        drawing.GetSelectionBounds(maxX, maxY, minX, minY);
        drawing.MoveSelection(target.X - minX, target.Y - minY);
    }
    drawing.Refresh();
    return drawn;
}

std::vector<TFigurePtr> ImportDrawingFile(TDrawingDocument& drawing, const QString& fileName, TDoublePoint target,
                                          TDxfOptionsDialog& dxfDialog, TProgressForm* progress)
{
    const auto closeProgress = qScopeGuard([progress] {
        if (progress)
            progress->Finish();
    });
    const std::string text = ImportFileText(fileName, dxfDialog, progress);
    if (text.empty())
        return {};
    if (progress)
        progress->SetCaption(texts::kCreatingFigures);
    return PlaceImportedText(drawing, text, target);
}

void ImportDrawing(TDrawingDocument& drawing, TDoublePoint target, TDxfOptionsDialog& dxfDialog,
                   TProgressForm* progress)
{
    TFileDialogRequest request;
    request.Filter = texts::kImportFilter;
    const QString fileName = Prompts().OpenFile(request);
    if (!fileName.isEmpty())
        ImportDrawingFile(drawing, fileName, target, dxfDialog, progress);
}

} // namespace kdraw
