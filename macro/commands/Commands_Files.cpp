// Files, blocks, printing and the clipboard. "Clear" deletes the figures of the active layer,
// or every figure when the active layer is the base layer.

#include "document/print/TPrinterTarget.h"
#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"

#include <QFileInfo>

namespace kredix::DrawingCommands {

void CopyToClipBoard(const TCommandCall& call, TValue&)
{
    DrawingOf(call).CopyToClipBoard();
}

void CutToClipBoard(const TCommandCall& call, TValue&)
{
    DrawingOf(call).CutToClipBoard();
}

void PasteFromClipBoard(const TCommandCall& call, TValue&)
{
    TDrawingDocument& drawing = DrawingOf(call);
    drawing.PasteFromClipBoard(drawing.ActiveLayer());
}

void Clear(const TCommandCall& call, TValue&)
{
    TDrawingDocument& drawing = DrawingOf(call);
    drawing.Clear(drawing.ActiveLayer());
}

// A copy, unless it is the file the window holds the drawing under.
void SaveToFile(const TCommandCall& call, TValue&)
{
    const QString fileName = call.Text(0);
    DrawingOf(call).SaveCopyToFile(fileName);
}

// The file's layers replace the drawing's and its figures come after the drawing's own, as a part
// of the run's undo step; the drawing is then modified.
void LoadFromFile(const TCommandCall& call, TValue&)
{
    const QString fileName = call.Text(0);
    DrawingOf(call).LoadFromFile(fileName);
}

void MakeSelectionBlock(const TCommandCall& call, TValue&)
{
    const QString fileName = call.Text(0);
    DrawingOf(call).MakeSelectionBlock(fileName);
}

// The file as named or, when there is none, in the block folder; nothing when neither exists.
void InsertBlock(const TCommandCall& call, TValue&)
{
    const QString fileName = call.Text(0);
    const double x = call.Number(1), y = call.Number(2);
    TDrawingDocument& drawing = DrawingOf(call);
    const QString inFolder = drawing.BlockDirectory() + fileName;
    const QString found = QFileInfo::exists(fileName) ? fileName : QFileInfo::exists(inFolder) ? inFolder : QString();
    if (!found.isEmpty())
        drawing.InsertBlockwithFileName(drawing.ActiveLayer(), found, x, y);
}

void ExportAsWmf(const TCommandCall& call, TValue&)
{
    const QString fileName = call.Text(0);
    DrawingOf(call).ExportAsWmf(fileName);
}

// On the program's printer, with the job title "Wydruk".
void PrintDrawing(const TCommandCall& call, TValue&)
{
    const QString title = QStringLiteral("Wydruk");
    TDrawingDocument& drawing = DrawingOf(call);
    TPrinterTarget target(DrawingPrinter());
    drawing.PrintDrawing(target, title);
}

} // namespace kredix::DrawingCommands
