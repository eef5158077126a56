#include "macro/commands/CommandSupport.h"

#include "document/drawing/TLMDrawing.h"
#include "document/drawing/TScriptComponent.h"
#include "platform/system/TTextCodec.h"

namespace kredix::DrawingCommands {

TDrawingDocument& DrawingOf(const TCommandCall& call)
{
    TDrawingDocument* drawing = ScriptDrawing();
    if (drawing == nullptr)
        call.Fail(MacroText::NoScriptDrawing);
    return *drawing;
}

TLMDrawing* ViewOf(TDrawingDocument& drawing)
{
    return dynamic_cast<TLMDrawing*>(drawing.View());
}

TScriptStyle DefaultStyle(const TDrawingDocument& drawing)
{
    const TFigureDefaults& defaults = drawing.GetDefaults();
    return TScriptStyle{DefaultPen(defaults), DefaultBrush(defaults), defaults.RowStyle};
}

void SetText(TValue& result, const QString& value)
{
    const QByteArray bytes = ToCp1250(value);
    result = TValue::Text(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace kredix::DrawingCommands
