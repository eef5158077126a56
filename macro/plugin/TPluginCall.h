#pragma once
// What every exported plug-in function shares: the active drawing, the conversion of the C
// arguments, and the boundary that keeps errors out of the plug-in's frames.
//
// PluginCall runs one export's body against the active drawing. Without one, off the window thread,
// or after the running verb has already failed or was stopped, it returns the fallback without
// running the body. Each call first looks at the run watch (TRunWatch), so that a long verb shows
// the stop window as a macro does, and "Przerwij" stops it: that call and every later one of the
// verb return the fallback. An exception from the body is noted as the verb's error
// (TPluginVerbState.h) and the fallback is returned: nothing is thrown into the plug-in.

#include "document/drawing/TDrawingDocument.h"
#include "macro/machine/TRunWatch.h"
#include "macro/plugin/kredix_plugin.h"

#include <QString>

#include <exception>

namespace kredix {

class TLMDrawing;

namespace plugin {

// The drawing the exports act on, or nullptr (none, or called off the window thread, or the
// running verb has failed).
TDrawingDocument* CallableDrawing();
// Notes the exception being handled as the running verb's error, or as its stop when the user
// asked to stop.
void NoteCurrentException();

template <class R, class Body>
R PluginCall(R fallback, Body&& body) noexcept
{
    TDrawingDocument* drawing = CallableDrawing();
    if (drawing == nullptr)
        return fallback;
    try {
        TRunWatch::Poll();
        return body(*drawing);
    } catch (...) {
        NoteCurrentException();
        return fallback;
    }
}

template <class Body>
void PluginCall(Body&& body) noexcept
{
    PluginCall(0, [&](TDrawingDocument& drawing) {
        body(drawing);
        return 0;
    });
}

// The drawing component showing the document, or nullptr for a document without one.
TLMDrawing* ViewOf(TDrawingDocument& drawing);

// A text argument: UTF-8, NULL as an empty text.
QString TextArg(const char* text);
// A Boolean argument: only its low byte counts.
inline bool BoolArg(LmBool value)
{
    return (value & 0xFF) != 0;
}
inline LmBool BoolResult(bool value)
{
    return value ? 1 : 0;
}

// The figure of a handle when it lies in the drawing (at the top level), else nullptr.
TFigurePtr FigureArg(const TDrawingDocument& drawing, LmFigure handle);
// A figure's handle; 0 for none.
LmFigure FigureResult(const TFigure* figure);

// The selected figures in drawing order, as they are now: the document's selection list is only
// collected again when it repaints, and a plug-in asks right after it selected.
std::vector<TFigurePtr> SelectedFigures(const TDrawingDocument& drawing);
// The index-th selected figure; an index outside the selection raises the list error.
TFigurePtr SelectedFigure(const TDrawingDocument& drawing, std::int32_t index);

} // namespace plugin
} // namespace kredix
