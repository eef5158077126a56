// TText: construction, measuring, drawing, transforms, handle drags, the context menu and the
// record.
//
// Class part of the record, after "BaseEnd":
//   180 text, 181 face name, 21 colour, 220 ratio, 221 height, 222 spacing,
//   90 bold, 91 italic, 92 struck out, 93 underlined (each a byte 1, written only when set)
// Older writers gave the height as 20, a 32-bit integer in tenths of a millimetre.

#include "model/figures/content/TText.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/TModPoint.h"
#include "model/figures/content/ContentTexts.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "model/services/InputQuery.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"

namespace kredix {

namespace {

constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kSpacingHandleIndex = 4;
// The letter-spacing handle: red, a triangle pointing right.
constexpr TColor kSpacingHandleColor = clRed;

class TTextClass : public TFigureClassOf<TText> {
public:
    TTextClass() : TFigureClassOf(QStringLiteral("TText")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skBox; }

    // A temporary text: empty, height 1, ratio 1, no face, no layer, not real, no drawing.
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TText::Create({}, x, y, 1.0, 1.0, {}, 0, clBlack, nullptr, 0, nullptr);
    }

    // Asks for the text; the new text takes the drawing's default height, ratio and font.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        QString entry;
        if (!InputQueryText(texts::TextCaption, texts::TextCreatePrompt, entry))
            return nullptr;
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        const TDoublePoint at = temp.GetPoint(1);
        std::unique_ptr<TText> text =
            TText::Create(entry, at.X, at.Y, defaults.TextHeight, defaults.TextRatio, defaults.Font.Name,
                          defaults.Font.Charset, defaults.Font.Color, layer, 1, drawing);
        TFont font = text->GetFont();
        font.Weight = defaults.Font.Weight;
        font.Italic = defaults.Font.Italic;
        font.Underline = defaults.Font.Underline;
        font.StrikeOut = defaults.Font.StrikeOut;
        text->SetFont(font);
        return text;
    }
};

// The direction in which the width runs (+1 or -1 along X) and in which the height runs from
// the reading direction's top (the sign of the Y step), by the figure's zero corners.
double WidthSign(const TFigure& figure)
{
    return figure.GetHorizontalZero() == 1 ? -1.0 : 1.0;
}

double HeightSign(const TFigure& figure)
{
    return figure.GetVerticalZero() == 1 ? -1.0 : 1.0;
}

} // namespace

const TFigureClass& TText::Class()
{
    static const TTextClass descriptor;
    return descriptor;
}

std::unique_ptr<TText> TText::Create(const QString& text, double x, double y, double height, double ratio,
                                     const QString& fontName, int charset, TColor color, TLayer* layer,
                                     std::uint8_t real, TFigureHost* drawing)
{
    std::unique_ptr<TText> figure = Make<TText>(layer, real, drawing);
    figure->FColor = color;
    figure->FText = BoundedText(text);
    figure->FFont.Charset = charset;
    figure->FFont.Name = fontName;
    figure->FFont.Color = color;
    figure->FHeight = height;
    figure->FRatio = ratio;
    figure->SetChanged(true);
    for (int i = 1; i <= 4; ++i) {
        figure->SetBasePoint(i, {x, y});
        figure->SetPoint(i, {x, y});
    }
    if (drawing) {
        figure->MeasureBox();
        figure->UpdateBox();
        // The first draw measures again and rebuilds the box.
        figure->SetChanged(true);
    }
    return figure;
}

QString TText::BoundedText(const QString& text)
{
    if (text.size() <= kMaxTextLength)
        return text;
    Prompts().ShowMessage(texts::TextTooLong.arg(text.size()).arg(kMaxTextLength));
    qsizetype kept = kMaxTextLength;
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept);
}

void TText::Initialize()
{
    FFont = TFont();
    SetPointCount(4);
    SetAngle2(0.0);
    FSpacing = 0.0;
}

// --- Font style ------------------------------------------------------------------------------------

std::uint8_t TText::FontStyle() const
{
    std::uint8_t style = 0;
    if (FFont.Weight >= kBoldWeight)
        style |= kStyleBold;
    if (FFont.Italic)
        style |= kStyleItalic;
    if (FFont.Underline)
        style |= kStyleUnderline;
    if (FFont.StrikeOut)
        style |= kStyleStrikeOut;
    return style;
}

void TText::SetFontStyle(std::uint8_t style)
{
    FFont.Weight = (style & kStyleBold) ? kBoldWeight : kNormalWeight;
    FFont.Italic = (style & kStyleItalic) != 0;
    FFont.Underline = (style & kStyleUnderline) != 0;
    FFont.StrikeOut = (style & kStyleStrikeOut) != 0;
}

void TText::SetStyleBit(std::uint8_t bit, bool on)
{
    SetFontStyle(on ? FontStyle() | bit : FontStyle() & ~bit);
}

// --- The box -----------------------------------------------------------------------------------------

void TText::MeasureBox()
{
    const QSizeF size = TLMDrawEngine::MeasureText(FText, FFont, FHeight, FRatio, FSpacing);
    FBoxWidth = size.width();
    FBoxHeight = size.height();
}

void TText::UpdateBox()
{
    const double sx = WidthSign(*this);
    const double sy = HeightSign(*this);
    const TDoublePoint p1 = GetPoint(1);
    const double angle = GetAngle2();
    SetPoint(2, RotatePoint(p1, {p1.X + sx * FBoxWidth, p1.Y}, angle));
    SetPoint(3, RotatePoint(p1, {p1.X + sx * FBoxWidth, p1.Y - sy * FBoxHeight}, angle));
    SetPoint(4, RotatePoint(p1, {p1.X, p1.Y - sy * FBoxHeight}, angle));
    for (int i = 1; i <= 4; ++i)
        SetBasePoint(i, GetPoint(i));
    // The next rotation starts again from the current points.
    SetRotationCentre({-1000.0, -1000.0});
}

void TText::UpdateAngle()
{
    SetAngle2(AngleBetween(GetPoint(1), GetPoint(2)));
}

// --- Handles -----------------------------------------------------------------------------------------

void TText::CreateHandles()
{
    TFigure::CreateHandles();
    if (GetHandles().size() == 4) {
        const TDoublePoint at = MidPoint(GetPoint(2), GetPoint(3));
        AddHandle(THandleKind::hkBox, THandleShape::hsTriangle, kSpacingHandleColor, kHandleHalfSize, at.X, at.Y,
                  kSpacingHandleIndex);
        return;
    }
    for (const TModPointRef& ref : GetHandles())
        if (TModPoint* handle = ref.Get(); handle && handle->Index == kSpacingHandleIndex) {
            handle->Shape = THandleShape::hsTriangle;
            handle->Color = kSpacingHandleColor;
        }
}

void TText::DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState shift)
{
    const double w0 = PointDistance(GetPoint(1), GetPoint(2));
    TFigure::DragHandle(drawing, handle, ghost, x, y, shift);
    ApplyHandleDrag(handle.Index, w0);
}

// The dragged box becomes text properties; the next draw measures the text again and rebuilds
// the box from point 1. A change that would be shared out over no letters (the spacing of a
// single letter, the width of no letters) leaves that property as it was.
void TText::ApplyHandleDrag(int index, double w0)
{
    const double w = PointDistance(GetPoint(1), GetPoint(2));
    const double h = PointDistance(GetPoint(2), GetPoint(3));
    const double n = static_cast<double>(FText.size());
    const auto absoluteRatio = [&] {
        if (n > 0)
            FRatio = -((w - (n - 1) * FSpacing) / n);
    };
    switch (index) {
    case kSpacingHandleIndex:
        if (n == 0)
            FSpacing = 0.0;
        else if (n > 1)
            FSpacing += (w - w0) / (n - 1);
        break;
    case 2:
    case 6:
        FHeight = h;
        absoluteRatio();
        break;
    case 8: absoluteRatio(); break;
    default:
        FHeight = h;
        FRatio = 0.0;
        break;
    }
}

// --- Content and text values -------------------------------------------------------------------------

bool TText::EditContent()
{
    QString entry = FText;
    if (!InputQueryText(texts::TextCaption, texts::TextEditPrompt, entry))
        return false;
    FText = BoundedText(entry);
    SetChanged(true);
    return true;
}

bool TText::SetTextValue(std::uint8_t kind, const QString& text, double number, std::uint8_t value, std::uint8_t flag)
{
    switch (kind) {
    case 6: FText = BoundedText(text); break;
    case 7: FFont.Name = text; break;
    case 8: FHeight = number; break;
    case 9: FFont.Charset = RoundHalfEven(number); break;
    case 10:
        FColor = RoundHalfEven(number);
        FFont.Color = FColor;
        return true;
    case 11: SetFontStyle(value); break;
    case 12: SetStyleBit(kStyleBold, flag != 0); break;
    case 13: SetStyleBit(kStyleItalic, flag != 0); break;
    case 14: SetStyleBit(kStyleUnderline, flag != 0); break;
    case 15: SetStyleBit(kStyleStrikeOut, flag != 0); break;
    default: return true;
    }
    SetChanged(true);
    return true;
}

// --- Transforms --------------------------------------------------------------------------------------

void TText::Rotate(TDoublePoint centre, double angle)
{
    TFigure::Rotate(centre, angle);
    UpdateAngle();
}

// The anchor moves to its mirror image; the text keeps its reading direction and angle.
void TText::Mirror(TDoublePoint a, TDoublePoint b)
{
    TFigure::Mirror(a, b);
    UpdateBox();
}

void TText::Scale(TDoublePoint centre, double sx, double sy)
{
    TFigure::Scale(centre, sx, sy);
    FHeight *= sy;
    SetChanged(true);
}

bool TText::HitTest(double x, double y) const
{
    return PtInRegion(x, y);
}

std::unique_ptr<TFigure> TText::Clone() const
{
    const TDoublePoint at = GetBasePoint(1);
    std::unique_ptr<TText> copy = Create(FText, at.X, at.Y, FHeight, FRatio, FFont.Name, FFont.Charset, FFont.Color,
                                         GetLayer(), GetReal(), GetDrawing());
    copy->SetPoint(1, GetPoint(1));
    for (int i = 2; i <= 4; ++i) {
        copy->SetPoint(i, GetPoint(i));
        copy->SetBasePoint(i, GetBasePoint(i));
    }
    copy->SetAngle2(GetAngle2());
    copy->FHeight = FHeight;
    copy->FSpacing = FSpacing;
    copy->SetFontStyle(FontStyle());
    copy->SetRotationCentre(GetRotationCentre());
    copy->FColor = FColor;
    copy->SetAngle(GetAngle());
    return copy;
}

// --- Drawing -----------------------------------------------------------------------------------------

void TText::Draw(TLMDrawEngine& engine, bool grayed)
{
    TColor color = FColor;
    if (color == clLayerColor)
        if (const TLayer* layer = GetLayer())
            color = layer->GetTextColor();
    TFont font = FFont;
    font.Color = grayed ? kGrayedColor : color;
    TCanvas& canvas = engine.GetCanvas();
    canvas.SetPenColor(clBlack);
    if (GetReal() == 0) {
        DrawGhostBox(engine);
        return;
    }
    // The world's angle turns the other way on a screen whose Y runs against the world's.
    double y1 = 100.0;
    double x1 = 0.0;
    double y2 = 200.0;
    double x2 = 0.0;
    engine.WorldToScreen(x1, y1);
    engine.WorldToScreen(x2, y2);
    const double screenSign = y2 > y1 ? 1.0 : -1.0;
    canvas.SetPenMode(TPenMode::pmCopy);
    const TDoublePoint anchor = GetPoint(1);
    engine.DrawText(FText, font, anchor.X, anchor.Y, screenSign * GetAngle2(), FHeight, FRatio, FSpacing);
    if (GetReal() != 1)
        return;
    if (GetChanged()) {
        MeasureBox();
        UpdateBox();
        SetChanged(false);
    }
    FreeRegion();
    TDoublePointArr corners = GetFirstPoints(4);
    RegionRef() = engine.PolygonRegion(corners);
}

// A ghost shows its box: green, dashed, in XOR.
void TText::DrawGhostBox(TLMDrawEngine& engine)
{
    engine.GetCanvas().SetPenMode(TPenMode::pmXor);
    TDoublePointArr corners = GetFirstPoints(4);
    engine.DrawPolygon(corners, {kGhostPenColor, 1, TPenStyle::psDash}, {clBlack, TBrushStyle::bsSolid}, RegionRef());
}

bool TText::ClickStep(int, double, double)
{
    return true;
}

// --- Context menu --------------------------------------------------------------------------------------

void TText::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    SetMenuBase(nextTag);
    menu.Add(texts::TextSpacingItem, nextTag);
    menu.Add(texts::TextStandardSpacingItem, nextTag + 1);
    nextTag += 2;
}

void TText::PopupCommand(int tag)
{
    switch (tag - GetMenuBase()) {
    case 0: InputQueryFloat(texts::TextSpacingItem, texts::TextSpacingPrompt, FSpacing); break;
    case 1: FSpacing = 0.0; break;
    default: break;
    }
    SetChanged(true);
}

// --- Record --------------------------------------------------------------------------------------------

void TText::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteStringTag(kTagText, FText);
    writer.WriteStringTag(kTagFontName, FFont.Name);
    writer.WriteIntTag(kTagColor, FColor);
    writer.WriteDoubleTag(kTagRatio, FRatio);
    writer.WriteDoubleTag(kTagHeight, FHeight);
    writer.WriteDoubleTag(kTagSpacing, FSpacing);
    const std::uint8_t style = FontStyle();
    if (style & kStyleBold)
        writer.WriteByteTag(kTagBold, 1);
    if (style & kStyleItalic)
        writer.WriteByteTag(kTagItalic, 1);
    if (style & kStyleStrikeOut)
        writer.WriteByteTag(kTagStrikeOut, 1);
    if (style & kStyleUnderline)
        writer.WriteByteTag(kTagUnderline, 1);
}

void TText::ResetClassProperties()
{
    SetFontStyle(0);
}

void TText::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagOldHeight: FHeight = field.AsInt() / 10.0; break;
    case kTagColor: FColor = field.AsInt(); break;
    // A style tag sets its bit whatever its byte holds.
    case kTagBold: SetStyleBit(kStyleBold, true); break;
    case kTagItalic: SetStyleBit(kStyleItalic, true); break;
    case kTagStrikeOut: SetStyleBit(kStyleStrikeOut, true); break;
    case kTagUnderline: SetStyleBit(kStyleUnderline, true); break;
    case kTagText: FText = BoundedText(field.AsString()); break;
    case kTagFontName: FFont.Name = field.AsString(); break;
    case kTagRatio: FRatio = field.AsDouble(); break;
    case kTagHeight: FHeight = field.AsDouble(); break;
    case kTagSpacing: FSpacing = field.AsDouble(); break;
    default: break;
    }
}

} // namespace kredix
