#include "app/import/ImportCommands.h"

#include "app/import/DxfToMacro.h"
#include "app/import/EImportError.h"
#include "app/import/GeneratedText.h"
#include "app/import/ImportTexts.h"
#include "app/import/PltToMacro.h"
#include "app/import/TProgressForm.h"
#include "document/drawing/TDrawingDocument.h"
#include "document/dxf/DxfTexts.h"
#include "model/figures/TMoveGroup.h"
#include "model/services/InputQuery.h"
#include "platform/system/TPromptService.h"

#include <QScopeGuard>

#include <algorithm>
#include <climits>
#include <cmath>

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

// The least X and the least Y (the top of the bounds) of the figures' bounds.
TDoublePoint LowerLeftOf(const std::vector<TFigurePtr>& figures)
{
    TDoublePoint corner = {INFINITY, INFINITY};
    for (const TFigurePtr& figure : figures) {
        const TDoubleRect box = figure->GetBoundsRect();
        corner = {std::min(corner.X, box.Left), std::min(corner.Y, box.Top)};
    }
    return corner;
}

// The units answered; none when the question was cancelled.
std::optional<int> AskPlotterUnits()
{
    int units = kDefaultPlotterUnits;
    if (!InputQueryInteger(texts::kPltUnitsCaption, texts::kPltUnitsPrompt, units))
        return std::nullopt;
    return units;
}

std::optional<TImportText> DxfText(std::string_view text, TDxfOptionsDialog& dxfDialog, TProgressForm* progress,
                                   int lines)
{
    const std::optional<TDxfImportOptions> options = dxfDialog.Execute(DxfHeaderUnits(text));
    if (!options)
        return std::nullopt;
    if (progress)
        progress->Start(texts::kReadingVectors, lines);
    TDxfTranslation translation = DxfToMacro(text, *options);
    return TImportText{std::move(translation.Text), TImportKind::ikDxf, std::move(translation.Skipped)};
}

std::optional<TImportText> PltText(std::string_view text, TProgressForm* progress, int lines)
{
    const std::optional<int> units = AskPlotterUnits();
    if (!units)
        return std::nullopt;
    if (progress)
        progress->Start(texts::kReadingVectors, lines);
    return TImportText{PltToMacro(text, *units), TImportKind::ikPlt, {}};
}

// The kind the name gives, else the kind the text holds; a file of neither kind is refused.
TImportKind KindToRead(const QString& fileName, std::string_view text)
{
    TImportKind kind = ImportKindOf(fileName);
    if (kind == TImportKind::ikNone)
        kind = ImportKindOfText(text);
    if (kind == TImportKind::ikNone)
        throw EImportError(texts::kNeitherHpglNorDxf);
    return kind;
}

// The document's DXF import tells the same things in the same boxes, naming the file when
// nothing was drawn.
void TellWhatWasPassedOver(const QString& fileName, const TSkippedEntities& skipped, bool drewNothing)
{
    const QString notice = skipped.Notice(drewNothing);
    if (notice.isEmpty())
        return;
    if (drewNothing)
        Prompts().MessageBox(FileFaultMessage(fileName, notice), dxftext::ReadErrorCaption, TMsgDlgType::mtWarning,
                             mbOKOnly);
    else
        Prompts().MessageBox(notice, dxftext::SkippedCaption, TMsgDlgType::mtInformation, mbOKOnly);
}

void TellNothingWasDrawn(const QString& fileName)
{
    Prompts().MessageBox(FileFaultMessage(fileName, texts::kPltNothingDrawn), texts::kPltReadErrorCaption,
                         TMsgDlgType::mtWarning, mbOKOnly);
}

} // namespace

QByteArray ReadImportFile(const QString& fileName)
{
    TImportFile file = ReadFileToImport(fileName);
    if (!file.IsRead())
        throw EImportError(file.Fault);
    return std::move(file.Bytes);
}

// A fault of the file's text is raised with the file named.
std::optional<TImportText> ImportFileText(const QString& fileName, TDxfOptionsDialog& dxfDialog,
                                          TProgressForm* progress)
{
    const QByteArray bytes = ReadImportFile(fileName);
    const int lines = LineCount(bytes);
    std::optional<TImportText> text;
    try {
        text = KindToRead(fileName, TextOf(bytes)) == TImportKind::ikPlt
                   ? PltText(TextOf(bytes), progress, lines)
                   : DxfText(TextOf(bytes), dxfDialog, progress, lines);
    } catch (const EImportError& fault) {
        throw fault.InFile(fileName);
    }
    if (progress && text)
        progress->SetPosition(lines);
    return text;
}

// Nothing selected stays selected, so that the colour statements of the text set the colours of
// what it draws and recolour nothing else. The drawn figures are new to the command, whose insert
// step puts them back as they end up, so they move before they are selected and without a step
// of their own; the drawing repaints once, at the end.
std::vector<TFigurePtr> PlaceImportedText(TDrawingDocument& drawing, std::string_view text, TDoublePoint target)
{
    const TRefreshHold hold(drawing);
    const TUndoCommand command(drawing);
    drawing.DeSelectAll(0);
    const std::vector<TFigurePtr> drawn = RunGeneratedText(drawing, text);
    drawing.DeSelectAll(0);
    if (!drawn.empty()) {
        const TDoublePoint corner = LowerLeftOf(drawn);
        std::vector<TFigure*> figures;
        figures.reserve(drawn.size());
        for (const TFigurePtr& figure : drawn)
            figures.push_back(figure.get());
        MoveFigures(figures, target.X - corner.X, target.Y - corner.Y);
        drawing.SelectFigures(drawn);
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
    const std::optional<TImportText> text = ImportFileText(fileName, dxfDialog, progress);
    if (!text)
        return {};
    if (progress)
        progress->SetCaption(texts::kCreatingFigures);
    std::vector<TFigurePtr> drawn = PlaceImportedText(drawing, text->Text, target);
    if (progress)
        progress->Finish();
    if (text->Kind == TImportKind::ikDxf)
        TellWhatWasPassedOver(fileName, text->Skipped, drawn.empty());
    else if (drawn.empty())
        TellNothingWasDrawn(fileName);
    return drawn;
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
