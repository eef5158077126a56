// Exported plug-in functions 94 to 104, 106 to 108, 110 and 123 to 125, 128 and 129: files and
// streams, export and printing, imports, the clipboard, lookups, macros and commands.

#include "document/drawing/TLMDrawing.h"
#include "document/import/TDxfImport.h"
#include "macro/plugin/TPluginCall.h"
#include "macro/plugin/TPluginStream.h"

using namespace kredix;
using namespace kredix::plugin;

namespace {

template <class Body>
void OnDrawing(Body&& body)
{
    PluginCall(std::forward<Body>(body));
}

// Printing and commands belong to the window showing the drawing; without one they do nothing.
template <class Body>
void OnView(Body&& body)
{
    PluginCall([&](TDrawingDocument& drawing) {
        if (TLMDrawing* view = ViewOf(drawing))
            body(*view);
    });
}

} // namespace

extern "C" {

void lmSaveToFile(int32_t, const char* fileName)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { d.SaveCopyToFile(name); });
}

void lmLoadFromFile(const char* fileName)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { d.LoadFromFile(name); });
}

void lmLoadFromStream(FILE* stream)
{
    OnDrawing([&](TDrawingDocument& d) {
        const QByteArray bytes = ReadRestOfStream(stream);
        d.MergeStream(bytes);
    });
}

void lmSaveToStream(FILE* stream)
{
    OnDrawing([&](TDrawingDocument& d) {
        QByteArray bytes;
        d.SaveToStream(bytes);
        WriteToStream(stream, bytes);
    });
}

void lmInsertBlockwithFileName(int32_t layer, const char* fileName, double x, double y)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { d.InsertBlockwithFileName(layer, name, x, y); });
}

LmFigure lmInsertBlockFromStream(int32_t layer, FILE* stream, double x, double y)
{
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) {
        const QByteArray bytes = ReadRestOfStream(stream);
        return FigureResult(d.InsertBlockFromStream(layer, bytes, x, y).get());
    });
}

void lmExportAsWmf(const char* fileName)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { d.ExportAsWmf(name); });
}

void lmSaveAsBitmap(const char* fileName)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { d.SaveAsBitmap(name); });
}

void lmPrintDrawing(const char* title)
{
    const QString text = TextArg(title);
    OnView([&](TLMDrawing& view) { view.PrintDrawing(text); });
}

void lmPrintByTiling(const char* title, double tileWidth, double tileHeight)
{
    const QString text = TextArg(title);
    OnView([&](TLMDrawing& view) { view.PrintByTiling(text, tileWidth, tileHeight); });
}

void lmImportDXF(const char* fileName, LmBool layerPerDXFLayer, LmBool importPoints)
{
    const QString name = TextArg(fileName);
    OnDrawing([&](TDrawingDocument& d) { ImportDXF(d, name, BoolArg(layerPerDXFLayer), BoolArg(importPoints)); });
}

void lmCopyToClipBoard(void)
{
    OnDrawing([](TDrawingDocument& d) { d.CopyToClipBoard(); });
}

void lmCutToClipBoard(void)
{
    OnDrawing([](TDrawingDocument& d) { d.CutToClipBoard(); });
}

void lmPasteFromClipBoard(int32_t layer)
{
    OnDrawing([&](TDrawingDocument& d) { d.PasteFromClipBoard(layer); });
}

LmFigure lmFindFigureByName(const char* name)
{
    const QString text = TextArg(name);
    return PluginCall(LmFigure(0), [&](TDrawingDocument& d) { return FigureResult(d.FindFigureByName(text)); });
}

void lmRunMacro(const char* source)
{
    const QString text = TextArg(source);
    OnDrawing([&](TDrawingDocument& d) { d.RunMacroText(text); });
}

void lmPrintPreview(void)
{
    OnView([](TLMDrawing& view) { view.PrintPreview(); });
}

int32_t lmCountBlock(const char* name)
{
    const QString text = TextArg(name);
    return PluginCall(0, [&](TDrawingDocument& d) { return d.CountBlock(text); });
}

void lmShowPropertyWindow(void)
{
    OnDrawing([](TDrawingDocument&) {});
}

void lmExecuteTBCommand(int32_t command)
{
    OnView([&](TLMDrawing& view) { view.DoCommand(static_cast<TDrawCommand>(command)); });
}

} // extern "C"
