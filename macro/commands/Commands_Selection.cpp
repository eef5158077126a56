// The selection commands: selecting, ordering and transforming the selected figures as a whole.
// Codes that pick an order, an alignment or a property are checked: a code outside its range is
// a run error, never an index past a table.

#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"
#include "macro/value/TValueOps.h"

#include <numbers>

namespace kredix::DrawingCommands {

namespace {

constexpr int kLastOrder = 3;
constexpr int kLastAlignment = 4;
constexpr int kPenStyleProperty = 3;
constexpr int kBrushStyleProperty = 4;
constexpr int kRowStyleProperty = 5;
constexpr int kLastStyleProperty = 5;
constexpr int kFirstTextProperty = 6;
constexpr int kLastTextProperty = 15;
constexpr int kFontStyleProperty = 11;
constexpr int kFirstFontSwitch = 12;

// Scales the selection about the lower-left corner of its bounds.
void ScaleFromCorner(TDrawingDocument& drawing, double sx, double sy)
{
    const TDoubleRect rect = drawing.GetSelectionRect();
    drawing.ScaleSelection(TDoublePoint{rect.Left, rect.Bottom}, sx, sy);
}

TDoubleRect AreaOf(const TCommandCall& call)
{
    return TDoubleRect{call.Number(0), call.Number(1), call.Number(2), call.Number(3)};
}

} // namespace

void SelectAll(const TCommandCall& call, TValue&)
{
    DrawingOf(call).SelectAll(0);
}

void DeSelectAll(const TCommandCall& call, TValue&)
{
    DrawingOf(call).DeSelectAll(0);
}

void InvertSelection(const TCommandCall& call, TValue&)
{
    DrawingOf(call).InvertSelection();
}

void GroupSelection(const TCommandCall& call, TValue&)
{
    DrawingOf(call).GroupSelection();
}

void UnGroupSelection(const TCommandCall& call, TValue&)
{
    DrawingOf(call).UnGroupSelection();
}

void RemoveSelection(const TCommandCall& call, TValue&)
{
    DrawingOf(call).RemoveSelection();
}

void OrderSelection(const TCommandCall& call, TValue&)
{
    const std::int32_t order = call.Code(0, 0, kLastOrder);
    DrawingOf(call).OrderSelection(order);
}

void InvertArcsOfSelection(const TCommandCall& call, TValue&)
{
    DrawingOf(call).InvertArcsOfSelection();
}

void FlipImagesOfSelection(const TCommandCall& call, TValue&)
{
    const std::int32_t direction = call.Int(0);
    DrawingOf(call).FlipImagesOfSelection(direction);
}

void ConvertPolyLinetoBezier(const TCommandCall& call, TValue&)
{
    DrawingOf(call).ConvertToBezier();
}

void SelectByPoint(const TCommandCall& call, TValue& result)
{
    const double x = call.Number(0), y = call.Number(1);
    const bool toggle = call.Bool(2);
    TDrawingDocument& drawing = DrawingOf(call);
    SetBool(result, drawing.SelectByPoint(drawing.ActiveLayer(), toggle, x, y));
}

void SelectWithInArea(const TCommandCall& call, TValue& result)
{
    const TDoubleRect area = AreaOf(call);
    const bool add = call.Bool(4);
    TDrawingDocument& drawing = DrawingOf(call);
    SetBool(result, drawing.SelectWithInArea(drawing.ActiveLayer(), area, add));
}

void GetSelectionRectTop(const TCommandCall& call, TValue& result)
{
    SetNumber(result, DrawingOf(call).GetSelectionRect().Top);
}

void GetSelectionRectBottom(const TCommandCall& call, TValue& result)
{
    SetNumber(result, DrawingOf(call).GetSelectionRect().Bottom);
}

void GetSelectionRectLeft(const TCommandCall& call, TValue& result)
{
    SetNumber(result, DrawingOf(call).GetSelectionRect().Left);
}

void GetSelectionRectRight(const TCommandCall& call, TValue& result)
{
    SetNumber(result, DrawingOf(call).GetSelectionRect().Right);
}

void RotateSelection(const TCommandCall& call, TValue&)
{
    const double angle = call.FiniteNumber(0);
    const TDoublePoint centre{call.FiniteNumber(1), call.FiniteNumber(2)};
    DrawingOf(call).RotateSelection(centre, angle);
}

void MirrorSelection(const TCommandCall& call, TValue&)
{
    const TDoublePoint a{call.FiniteNumber(0), call.FiniteNumber(1)};
    const TDoublePoint b{call.FiniteNumber(2), call.FiniteNumber(3)};
    DrawingOf(call).MirrorSelection(a, b, false);
}

void ScaleSelection(const TCommandCall& call, TValue&)
{
    const double sx = call.FiniteNumber(0), sy = call.FiniteNumber(1);
    ScaleFromCorner(DrawingOf(call), sx, sy);
}

void ScaleSelectionByFactor(const TCommandCall& call, TValue&)
{
    TValue factor = call.Arg(0);
    ValueOps::RealDiv(factor, TValue::Integer(100));
    const double f = ValueOps::ToDouble(factor);
    if (!std::isfinite(f))
        call.FailRange();
    ScaleFromCorner(DrawingOf(call), f, f);
}

void MoveSelection(const TCommandCall& call, TValue&)
{
    const double dx = call.FiniteNumber(0), dy = call.FiniteNumber(1);
    DrawingOf(call).MoveSelection(dx, dy);
}

void DuplicateSelection(const TCommandCall& call, TValue&)
{
    const double dx = call.FiniteNumber(0), dy = call.FiniteNumber(1);
    DrawingOf(call).DuplicateSelection(dx, dy);
}

void ArrayRectSelection(const TCommandCall& call, TValue&)
{
    const double dx = call.FiniteNumber(0), dy = call.FiniteNumber(1);
    const std::int32_t columns = call.Int(2), rows = call.Int(3);
    DrawingOf(call).ArrayRectSelection(columns, rows, dx, dy);
}

// The angle in degrees becomes radians as angle * 2 * pi / 360, in that order.
void ArrayPolarSelection(const TCommandCall& call, TValue&)
{
    const TDoublePoint centre{call.FiniteNumber(0), call.FiniteNumber(1)};
    TValue angle = call.Arg(2);
    ValueOps::Mul(angle, TValue::Integer(2));
    ValueOps::Mul(angle, TValue::Double(std::numbers::pi));
    ValueOps::RealDiv(angle, TValue::Integer(360));
    const double radians = ValueOps::ToDouble(angle);
    if (!std::isfinite(radians))
        call.FailRange();
    DrawingOf(call).ArrayPolarSelection(centre, radians);
}

void AlignSelection(const TCommandCall& call, TValue&)
{
    const std::int32_t first = call.Code(0, 0, kLastAlignment);
    const std::int32_t second = call.Code(1, 0, kLastAlignment);
    DrawingOf(call).AlignSelection(first, second);
}

// Colours and widths take any value; a style (properties 3 pen, 4 brush, 5 line ends) one of its
// codes.
void ModifySelection(const TCommandCall& call, TValue&)
{
    const std::int32_t property = call.Code(0, 0, kLastStyleProperty);
    const std::int32_t value = property == kPenStyleProperty     ? call.Code(1, 0, int(TPenStyle::psInsideFrame))
                               : property == kBrushStyleProperty ? call.Code(1, 0, int(TBrushStyle::bsDiagCross))
                               : property == kRowStyleProperty   ? call.Code(1, 0, int(TRowStyle::rsBothLight))
                                                                 : call.Int(1);
    DrawingOf(call).ModifySelection(property, value);
}

// Property 11 takes the style bits of the four flags (bold 1, italic 2, underline 4, strike-out
// 8); properties 12 to 15 switch their style on for a number other than 0 and off for 0.
void ModifyTextAndFont(const TCommandCall& call, TValue&)
{
    const std::int32_t property = call.Code(0, kFirstTextProperty, kLastTextProperty);
    const double number = call.Number(1);
    const QString text = call.Text(2);
    std::uint8_t style = 0;
    if (ValueOps::Equal(call.Arg(0), TValue::Integer(kFontStyleProperty)))
        style = std::uint8_t((call.Bool(3) ? 1 : 0) | (call.Bool(4) ? 2 : 0) | (call.Bool(5) ? 4 : 0)
                             | (call.Bool(6) ? 8 : 0));
    const bool on = property >= kFirstFontSwitch && number != 0;
    DrawingOf(call).ModifyTextAndFont(std::uint8_t(property), text, number, style, on ? 1 : 0);
}

} // namespace kredix::DrawingCommands
