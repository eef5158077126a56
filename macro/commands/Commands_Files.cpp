// Files, blocks, printing and the clipboard. "Clear" deletes the figures of the active layer,
// or every figure when the active layer is the base layer.

#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"

namespace kredix::DrawingCommands {

namespace {

// A command whose drawing operation this program does not offer yet.
[[noreturn]] void Unavailable(const TCommandCall& call)
{
    call.Drawing();
    call.Fail(MacroText::NotAvailable);
}

} // namespace

void CopyToClipBoard(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void CutToClipBoard(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void PasteFromClipBoard(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void Clear(const TCommandCall& call, TValue&)
{
    TDrawingDocument& drawing = call.Drawing();
    drawing.Clear(drawing.ActiveLayer());
}

void SaveToFile(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void LoadFromFile(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void MakeSelectionBlock(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void InsertBlock(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void ExportAsWmf(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

void PrintDrawing(const TCommandCall& call, TValue&)
{
    Unavailable(call);
}

} // namespace kredix::DrawingCommands
