// The default styles, the drawing's font and the trigonometric functions.
//
// A style command sets the default for new figures and applies the value to the figures the
// user has selected, as one modify step; figures the running macro made (an arc is made
// selected) keep the style they were made with, so a run that sets a colour before each figure
// gives each figure the colour set before it.

#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"
#include "macro/commands/TDrawingCommands.h"
#include "macro/value/EValueError.h"
#include "platform/system/TRounding.h"

#include <cmath>

namespace kredix::DrawingCommands {

namespace {

// The SetStyleValue kinds of the style commands.
enum TStyleKind : int {
    skPenColor = 0,
    skPenWidth = 1,
    skBrushColor = 2,
    skPenStyle = 3,
    skBrushStyle = 4,
    skRowStyle = 5
};

constexpr int kMaxPenWidth = 1000;
constexpr int kLastPenStyle = int(TPenStyle::psInsideFrame);
constexpr int kLastBrushStyle = int(TBrushStyle::bsDiagCross);
constexpr int kLastRowStyle = int(TRowStyle::rsBothLight);
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
// Font sizes in points convert to pixel heights at the screen's 96 pixels per inch.
constexpr int kScreenPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kMaxFontSize = 1638;

// Without a selection only the default changes, so a run of style statements between figures
// stays linear however large the drawing is.
void ApplyStyle(TDrawingDocument& drawing, int kind, int value)
{
    std::vector<TFigurePtr> changed;
    if (drawing.HasSelection())
        for (const TFigurePtr& figure : drawing.Figures())
            if (figure->GetSelected() && !IsFigureMadeByRun(figure->GetHandle()))
                changed.push_back(figure);
    TModifyUndo step;
    if (!changed.empty()) {
        for (const TFigurePtr& figure : changed)
            drawing.AddFigureSnapshot(step, figure);
        for (const TFigurePtr& figure : changed) {
            figure->SetStyleValue(kind, value);
            if (drawing.OnFigureModify)
                drawing.OnFigureModify(*figure);
        }
        if (drawing.GetRecordUndo())
            drawing.AddUndoAction(std::move(step));
        drawing.Refresh();
    }
    drawing.StoreDefaultStyle(kind, value);
}

void SetStyle(const TCommandCall& call, int kind, std::int32_t value)
{
    ApplyStyle(DrawingOf(call), kind, value);
}

void SetFontBit(const TCommandCall& call, bool TFont::*field)
{
    const bool on = call.Bool(0);
    DrawingOf(call).Font().*field = on;
}

void GetFontBit(const TCommandCall& call, TValue& result, bool TFont::*field)
{
    SetBool(result, DrawingOf(call).Font().*field);
}

double Argument(const TCommandCall& call)
{
    return call.Number(0);
}

} // namespace

void SetPenColor(const TCommandCall& call, TValue&)
{
    SetStyle(call, skPenColor, call.Int(0));
}

void PenColor(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).GetDefaults().PenColor);
}

void SetPenWidth(const TCommandCall& call, TValue&)
{
    SetStyle(call, skPenWidth, call.Code(0, 0, kMaxPenWidth));
}

void PenWidth(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).GetDefaults().PenWidth);
}

void SetPenStyle(const TCommandCall& call, TValue&)
{
    SetStyle(call, skPenStyle, call.Code(0, 0, kLastPenStyle));
}

void PenStyle(const TCommandCall& call, TValue& result)
{
    SetInt(result, int(DrawingOf(call).GetDefaults().PenStyle));
}

void SetRowStyle(const TCommandCall& call, TValue&)
{
    SetStyle(call, skRowStyle, call.Code(0, 0, kLastRowStyle));
}

void RowStyle(const TCommandCall& call, TValue& result)
{
    SetInt(result, int(DrawingOf(call).GetDefaults().RowStyle));
}

void SetBrushColor(const TCommandCall& call, TValue&)
{
    SetStyle(call, skBrushColor, call.Int(0));
}

void BrushColor(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).GetDefaults().BrushColor);
}

void SetBrushStyle(const TCommandCall& call, TValue&)
{
    SetStyle(call, skBrushStyle, call.Code(0, 0, kLastBrushStyle));
}

void BrushStyle(const TCommandCall& call, TValue& result)
{
    SetInt(result, int(DrawingOf(call).GetDefaults().BrushStyle));
}

void SetFontName(const TCommandCall& call, TValue&)
{
    const QString name = call.Text(0);
    DrawingOf(call).Font().Name = name;
}

void FontName(const TCommandCall& call, TValue& result)
{
    SetText(result, DrawingOf(call).Font().Name);
}

// The size in points becomes a pixel height (negative: the character height without leading).
void SetFontSize(const TCommandCall& call, TValue&)
{
    const std::int32_t size = call.Code(0, -kMaxFontSize, kMaxFontSize);
    DrawingOf(call).Font().Height = -RoundHalfEven(double(size) * kScreenPixelsPerInch / kPointsPerInch);
}

void FontSize(const TCommandCall& call, TValue& result)
{
    SetInt(result, -RoundHalfEven(double(DrawingOf(call).Font().Height) * kPointsPerInch / kScreenPixelsPerInch));
}

void SetFontCharset(const TCommandCall& call, TValue&)
{
    const std::int32_t charset = call.Code(0, 0, 255);
    DrawingOf(call).Font().Charset = charset;
}

void SetFontBold(const TCommandCall& call, TValue&)
{
    const bool on = call.Bool(0);
    DrawingOf(call).Font().Weight = on ? kBoldWeight : kNormalWeight;
}

void FontBold(const TCommandCall& call, TValue& result)
{
    SetBool(result, DrawingOf(call).Font().Weight >= kBoldWeight);
}

void SetFontItalic(const TCommandCall& call, TValue&)
{
    SetFontBit(call, &TFont::Italic);
}

void FontItalic(const TCommandCall& call, TValue& result)
{
    GetFontBit(call, result, &TFont::Italic);
}

void SetFontUnderline(const TCommandCall& call, TValue&)
{
    SetFontBit(call, &TFont::Underline);
}

void FontUnderline(const TCommandCall& call, TValue& result)
{
    GetFontBit(call, result, &TFont::Underline);
}

void SetFontStrike(const TCommandCall& call, TValue&)
{
    SetFontBit(call, &TFont::StrikeOut);
}

void FontStrike(const TCommandCall& call, TValue& result)
{
    GetFontBit(call, result, &TFont::StrikeOut);
}

void Sin(const TCommandCall& call, TValue& result)
{
    SetNumber(result, std::sin(Argument(call)));
}

void Cos(const TCommandCall& call, TValue& result)
{
    SetNumber(result, std::cos(Argument(call)));
}

void Tan(const TCommandCall& call, TValue& result)
{
    SetNumber(result, std::tan(Argument(call)));
}

void Cotan(const TCommandCall& call, TValue& result)
{
    const double tangent = std::tan(Argument(call));
    if (tangent == 0)
        throw EValueError(EValueError::DivisionByZero);
    SetNumber(result, 1 / tangent);
}

} // namespace kredix::DrawingCommands
