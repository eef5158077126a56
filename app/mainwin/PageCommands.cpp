#include "app/mainwin/PageCommands.h"

#include "app/mainwin/TKdrawSettings.h"
#include "document/drawing/TDrawingDocument.h"
#include "editor/TEditorTexts.h"
#include "editor/TfrmInput.h"
#include "platform/system/Exception.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TPlatformTexts.h"

namespace kdraw {

using kredix::TBrushStyle;
using kredix::TColor;
using kredix::TDrawingDocument;
using kredix::TPenStyle;

namespace {

constexpr TColor kNoColor = 0x1FFFFFFF;

// The last entry of the selection list, or nullptr.
const kredix::TFigure* LastSelected(const TDrawingDocument& drawing)
{
    if (!drawing.HasSelection() || drawing.Selection().empty())
        return nullptr;
    return drawing.Selection().back().get();
}

} // namespace

void ApplySwatch(TDrawingDocument& drawing, Qt::MouseButton button, TColor color, TBrushStyle brushBox,
                 TPenStyle penBox)
{
    const kredix::TUndoCommand command(drawing);
    if (button == Qt::LeftButton) {
        const TBrushStyle style = brushBox == TBrushStyle::bsClear ? TBrushStyle::bsSolid : brushBox;
        if (drawing.HasSelection()) {
            drawing.ModifySelection(skBrushColor, color);
            drawing.ModifySelection(skBrushStyle, int(style));
        } else {
            drawing.SetDefaultBrushColor(color);
        }
        drawing.SetDefaultBrushStyle(style);
    } else if (button == Qt::RightButton) {
        const TPenStyle style = penBox == TPenStyle::psClear ? TPenStyle::psSolid : penBox;
        if (drawing.HasSelection()) {
            drawing.ModifySelection(skPenColor, color);
            drawing.ModifySelection(skPenStyle, int(style));
        } else {
            drawing.SetDefaultPenColor(color);
        }
        drawing.SetDefaultPenStyle(style);
    }
}

void ApplyNoColor(TDrawingDocument& drawing, Qt::MouseButton button)
{
    const kredix::TUndoCommand command(drawing);
    if (button == Qt::LeftButton) {
        if (drawing.HasSelection()) {
            drawing.ModifySelection(skBrushColor, kNoColor);
            drawing.ModifySelection(skBrushStyle, int(TBrushStyle::bsClear));
        } else {
            drawing.SetDefaultBrushStyle(TBrushStyle::bsClear);
        }
        drawing.SetDefaultBrushColor(kNoColor);
    } else if (button == Qt::RightButton) {
        if (drawing.HasSelection()) {
            drawing.ModifySelection(skPenColor, kNoColor);
            drawing.ModifySelection(skPenStyle, int(TPenStyle::psClear));
        } else {
            drawing.SetDefaultPenStyle(TPenStyle::psClear);
        }
        drawing.SetDefaultPenColor(kNoColor);
    }
}

TScaleFactors ResizeFactors(const kredix::TDoubleRect& box, double width, double height)
{
    const double w = box.Right - box.Left;
    const double h = box.Bottom - box.Top;
    return {w != 0.0 ? width / w : 1.0, h != 0.0 ? height / h : 1.0};
}

kredix::TDoublePoint CentreOf(const kredix::TDoubleRect& box)
{
    return {(box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0};
}

void RotateAboutLast(TDrawingDocument& drawing, double degrees)
{
    if (const kredix::TFigure* last = LastSelected(drawing))
        drawing.RotateSelection(CentreOf(last->GetBoundsRect()), degrees);
}

void MoveLastTo(TDrawingDocument& drawing, double x, double y)
{
    if (const kredix::TFigure* last = LastSelected(drawing)) {
        const kredix::TDoublePoint p = last->GetPoint1();
        drawing.MoveSelection(x - p.X, y - p.Y);
        drawing.Refresh();
    }
}

void MoveSelectionBy(TDrawingDocument& drawing, double dx, double dy)
{
    if (!LastSelected(drawing))
        return;
    drawing.MoveSelection(dx, dy);
    drawing.Refresh();
}

std::optional<double> CustomPageSide(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<double> value = kredix::TfrmInput::ParseFloat(text);
    if (!value)
        throw kredix::Exception(kredix::texts::kNotAFloat.arg(kredix::QuotedText(text)));
    if (!TKdrawSettings::IsPageSide(*value))
        throw kredix::Exception(
            kredix::texts::NumberBoxRange.arg(TKdrawSettings::kMinPageSide).arg(TKdrawSettings::kMaxPageSide));
    return *value;
}

} // namespace kdraw
