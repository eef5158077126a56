#pragma once
// What the drawing command handlers share: the drawing component showing the script drawing
// (for the view's settings), the style snapshot of new figures and the result setters.

#include "document/drawing/TDrawingDocument.h"
#include "macro/TMacroTexts.h"
#include "macro/registry/TCommandCall.h"
#include "model/figures/basic/FigureSupport.h"

namespace kredix {

class TLMDrawing;

namespace DrawingCommands {

// The defaults a new figure takes.
struct TScriptStyle {
    TFigurePen Pen;
    TFigureBrush Brush;
    TRowStyle RowStyle = TRowStyle::rsNone;
};

// The script drawing of a call; a run error when there is none.
TDrawingDocument& DrawingOf(const TCommandCall& call);

// The drawing component that shows the drawing, or nullptr for a drawing without a window.
TLMDrawing* ViewOf(TDrawingDocument& drawing);

// The drawing's defaults as a new figure takes them.
TScriptStyle DefaultStyle(const TDrawingDocument& drawing);

inline void SetInt(TValue& result, std::int32_t value)
{
    result = TValue::Integer(value);
}
inline void SetNumber(TValue& result, double value)
{
    result = TValue::Double(value);
}
inline void SetBool(TValue& result, bool value)
{
    result = TValue::Boolean(value);
}
void SetText(TValue& result, const QString& value);

} // namespace DrawingCommands

} // namespace kredix
