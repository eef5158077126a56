// TDimLine: defaults, label text, handles, creation, drags, region and bounds, drawing and the
// common tags of the record.
//
// Class part of the record, after "BaseEnd": 180 caption, 181 prefix, 182 suffix, 183 font name,
// 220 font height, 90 bold, 91 italic, 92 automatic value (each 1 or 0), then the kind's tags.
// Record strings are Windows-1250, which has no diameter sign: the sign is stored as the byte
// 0xD8 (its code in the Western code page, which every stored dimension uses for it) and read
// back from it, so the letter that byte stands for in Windows-1250 cannot appear in a label.

#include "model/figures/dimensions/TDimLine.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "model/services/InputQuery.h"
#include "platform/system/TNumberFormat.h"
#include "platform/system/TRounding.h"

#include <cmath>

namespace kredix {

namespace {

// The letter that the byte 0xD8 is in Windows-1250.
constexpr char16_t kStoredDiameterSign = u'\u0158';

QString ToStoredText(QString text)
{
    return text.replace(QChar(TDimLine::kDiameterSign), QChar(kStoredDiameterSign));
}

QString FromStoredText(QString text)
{
    return text.replace(QChar(kStoredDiameterSign), QChar(TDimLine::kDiameterSign));
}

} // namespace

std::unique_ptr<TDimLine> TDimLine::Create(const TFigureClass& kind, TLayer* layer, std::uint8_t real,
                                           TFigureHost* drawing)
{
    return std::unique_ptr<TDimLine>(static_cast<TDimLine*>(kind.Create(layer, real, drawing).release()));
}

void TDimLine::Initialize()
{
    SetPointCount(3);
    FCaption.clear();
    FPrefix.clear();
    FSuffix.clear();
    FAutoValue = true;
    FTextAlign = 1;
    FFontName = QStringLiteral("Courier New");
    FFontHeight = 6.0;
    FBold = false;
    FItalic = false;
    FEndStyle = 1;
    FPlacement = 0;
    FMapScale = GetDrawing() ? GetDrawing()->GetMapScale() : 1;
}

// --- Label ---------------------------------------------------------------------------------------------

int TDimLine::CurrentMapScale() const
{
    return GetDrawing() ? GetDrawing()->GetMapScale() : FMapScale;
}

QString TDimLine::LabelText() const
{
    if (GetReal() != 1)
        return {};
    if (!FAutoValue)
        return FCaption;
    return FPrefix + ValueText(MeasuredLength(), CurrentMapScale()) + FSuffix;
}

// The length at the map scale, a tenth of a millimetre per unit: whole values without decimals,
// others with one.
QString TDimLine::ValueText(double length, int mapScale) const
{
    const double value = length * mapScale / 100.0;
    return FormatFixed(value, value == std::trunc(value) ? 0 : 1);
}

// --- Handles and creation --------------------------------------------------------------------------------

void TDimLine::CreateHandles()
{
    for (int i = 1; i <= 3; ++i) {
        const TDoublePoint p = GetPoint(i);
        AddHandle(THandleKind::hkLineEnd, THandleShape::hsSquare, kEditHandleColor, kHandleHalfSize, p.X, p.Y, i);
    }
}

bool TDimLine::ClickStep(int n, double x, double y)
{
    SetPoint(n, {x, y});
    return n == 3;
}

void TDimLine::MoveStep(int n, double x, double y)
{
    if (n == 1) {
        SetPoint(2, {x, y});
        SetPoint(3, {x, y});
    } else if (n == 2) {
        SetPoint(3, {x, y});
    }
}

std::unique_ptr<TFigure> TDimLine::CreateGhost() const
{
    std::unique_ptr<TDimLine> ghost = Create(GetClass(), nullptr, 0, nullptr);
    for (int i = 1; i <= 3; ++i)
        SetBothPoints(*ghost, i, GetPoint(i));
    ghost->SetPenColor(kGhostPenColor);
    ghost->FEndStyle = FEndStyle;
    ghost->FPlacement = FPlacement;
    return ghost;
}

bool TDimLine::DragHandleGhost(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    ghost.SetPoint(handle.Index, {x, y});
    return false;
}

void TDimLine::DragHandle(TFigureHost*, TModPoint& handle, TFigure& ghost, double x, double y, TShiftState)
{
    if (handle.Index == 3) {
        CentrePoint3({x, y});
    } else if (handle.Index == 1 || handle.Index == 2) {
        SetBothPoints(*this, handle.Index, {x, y});
        CentrePoint3(GetPoint(3));
        if (const auto* dimension = dynamic_cast<const TDimLine*>(&ghost))
            FPlacement = dimension->FPlacement;
    }
    FreeRegion();
    SetChanged(true);
}

// --- Region, bounds, hit test ----------------------------------------------------------------------------

TRegion TDimLine::HitRegion() const
{
    if (GetRegion().IsPresent())
        return GetRegion();
    TLMDrawEngine* engine = DrawingEngine();
    if (!engine || !engine->HasConverters())
        return {};
    // The engine's own canvas draws nothing: the dimension is laid out for its region only.
    TCanvas& canvas = engine->GetCanvas();
    engine->SetCanvas(nullptr);
    TRegion region;
    TDimensionStyle style = StyleOf(LineColor(false));
    style.Text = LabelText();
    CompleteStyle(style, false);
    DrawDimension(*engine, style, region);
    engine->SetCanvas(&canvas);
    return region;
}

void TDimLine::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    const TRegion region = HitRegion();
    const TLMDrawEngine* engine = DrawingEngine();
    if (engine && region.IsReal() && !region.IsEmpty()) {
        const TRect box = region.Bounds();
        double x1 = box.Left;
        double y1 = box.Top;
        double x2 = box.Right;
        double y2 = box.Bottom;
        engine->ScreenToWorld(x1, y1);
        engine->ScreenToWorld(x2, y2);
        maxX = std::max(x1, x2);
        maxY = std::max(y1, y2);
        minX = std::min(x1, x2);
        minY = std::min(y1, y2);
        return;
    }
    // Without an engine: the box of the points.
    maxX = minX = GetPoint(1).X;
    maxY = minY = GetPoint(1).Y;
    for (int i = 2; i <= DimensionPoints(); ++i) {
        const TDoublePoint p = GetPoint(i);
        maxX = std::max(maxX, p.X);
        maxY = std::max(maxY, p.Y);
        minX = std::min(minX, p.X);
        minY = std::min(minY, p.Y);
    }
}

bool TDimLine::HitTest(double x, double y) const
{
    if (!GetDrawing())
        return false;
    const TDoublePoint device = ToDevice({x, y});
    return HitRegion().Contains(RoundHalfEven(device.X), RoundHalfEven(device.Y));
}

// --- Drawing ---------------------------------------------------------------------------------------------

TColor TDimLine::LineColor(bool grayed) const
{
    return ResolvedStroke(*this, grayed).Color;
}

TDimensionStyle TDimLine::StyleOf(TColor color) const
{
    TDimensionStyle style;
    style.FontName = FFontName;
    style.FontStyle = (FBold ? TDimensionStyle::kBold : 0) | (FItalic ? TDimensionStyle::kItalic : 0);
    style.Color = color;
    style.FontColor = color;
    style.FontHeight = FFontHeight;
    style.Placement = FPlacement;
    style.TextAlign = FTextAlign;
    style.EndStyle = FEndStyle;
    return style;
}

void TDimLine::Draw(TLMDrawEngine& engine, bool grayed)
{
    engine.GetCanvas().SetPenMode(GetReal() != 0 ? TPenMode::pmCopy : TPenMode::pmXor);
    FMapScale = CurrentMapScale();
    TDimensionStyle style = StyleOf(LineColor(grayed));
    style.Text = LabelText();
    CompleteStyle(style, grayed);
    // Ghosts, drawn at every mouse move, build no region.
    if (GetReal() == 0 && RegionRef().IsNone())
        RegionRef() = TRegion::Placeholder();
    DrawDimension(engine, style, RegionRef());
}

// --- Clone -----------------------------------------------------------------------------------------------

void TDimLine::CopyKindFields(TDimLine& target) const
{
    target.FCaption = FCaption;
    target.FPrefix = FPrefix;
    target.FSuffix = FSuffix;
    target.FAutoValue = FAutoValue;
    target.FTextAlign = FTextAlign;
    target.FFontName = FFontName;
    target.FFontHeight = FFontHeight;
    target.FBold = FBold;
    target.FItalic = FItalic;
    target.FEndStyle = FEndStyle;
    target.FPlacement = FPlacement;
    target.FMapScale = FMapScale;
}

std::unique_ptr<TFigure> TDimLine::Clone() const
{
    std::unique_ptr<TDimLine> copy = Create(GetClass(), GetLayer(), GetReal(), GetDrawing());
    CopyKindFields(*copy);
    CopyBaseTo(*copy);
    return copy;
}

// --- Menu ------------------------------------------------------------------------------------------------

void TDimLine::PopupCommand(int tag)
{
    MenuCommand(tag - GetMenuBase());
    FreeRegion();
    SetChanged(true);
}

void TDimLine::AskCaption()
{
    InputQueryText(texts::DimCaptionTitle, texts::DimCaptionPrompt, FCaption);
}

void TDimLine::SaveLinearTags(TRecordWriter& writer, std::uint8_t firstTag) const
{
    writer.WriteByteTag(firstTag, GetTextAlign());
    writer.WriteByteTag(firstTag + 1, GetEndStyle());
    writer.WriteByteTag(firstTag + 2, GetPlacement());
}

bool TDimLine::ReadLinearTag(const TRecordField& field, std::uint8_t firstTag)
{
    if (field.Tag == firstTag)
        SetTextAlign(field.AsByte());
    else if (field.Tag == firstTag + 1)
        SetEndStyle(field.AsByte());
    else if (field.Tag == firstTag + 2)
        SetPlacement(field.AsByte());
    else
        return false;
    return true;
}

bool TDimLine::LinearMenuCommand(int offset)
{
    if (offset >= 1 && offset <= 4)
        FEndStyle = static_cast<std::uint8_t>(offset - 1);
    else if (offset == 5)
        FAutoValue = !FAutoValue;
    else if (offset == 6)
        AskCaption();
    else if (offset >= 8 && offset <= 10)
        FTextAlign = static_cast<std::uint8_t>(offset - 8);
    else
        return false;
    return true;
}

void TDimLine::AddMenuEntries(TMenuItem& menu, int& nextTag, std::initializer_list<TMenuEntry> entries, int tagCount)
{
    SetMenuBase(nextTag);
    for (const TMenuEntry& entry : entries) {
        TMenuItem* parent = &menu;
        if (entry.Parent != kInMenu)
            for (TMenuItem& item : menu.Items)
                if (item.Tag == nextTag + entry.Parent)
                    parent = &item;
        parent->Add(entry.Caption, nextTag + entry.Offset, entry.Checked);
    }
    nextTag += tagCount;
}

void TDimLine::AddLinearMenu(TMenuItem& menu, int& nextTag, const QString& placementMenu,
                             const std::array<const QString*, 7>& placements)
{
    constexpr int kLinearMenuTags = 19;
    const int end = GetEndStyle();
    const int align = GetTextAlign();
    const int place = GetPlacement();
    AddMenuEntries(menu, nextTag,
                   {
                       {0, texts::DimEndStyleMenu, kInMenu, false},
                       {1, texts::DimNoEnd, 0, end == 0},
                       {2, texts::DimArrow, 0, end == 1},
                       {3, texts::DimDot, 0, end == 2},
                       {4, texts::DimTick, 0, end == 3},
                       {5, texts::DimShowCaption, kInMenu, !GetAutoValue()},
                       {6, texts::DimCaptionText, kInMenu, false},
                       {7, texts::DimTextPosition, kInMenu, false},
                       {8, texts::DimOnLine, 7, align == 0},
                       {9, texts::DimAboveLine, 7, align == 1},
                       {10, texts::DimBelowLine, 7, align == 2},
                       {11, placementMenu, kInMenu, false},
                       {12, *placements[0], 11, place == 0},
                       {13, *placements[1], 11, place == 1},
                       {14, *placements[2], 11, place == 2},
                       {15, *placements[3], 11, place == 3},
                       {16, *placements[4], 11, place == 4},
                       {17, *placements[5], 11, place == 5},
                       {18, *placements[6], 11, place == 6},
                   },
                   kLinearMenuTags);
}

// --- Record ----------------------------------------------------------------------------------------------

void TDimLine::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteStringTag(kTagCaption, ToStoredText(FCaption));
    writer.WriteStringTag(kTagPrefix, ToStoredText(FPrefix));
    writer.WriteStringTag(kTagSuffix, ToStoredText(FSuffix));
    writer.WriteStringTag(kTagFontName, FFontName);
    writer.WriteDoubleTag(kTagFontHeight, FFontHeight);
    writer.WriteByteTag(kTagBold, FBold ? 1 : 0);
    writer.WriteByteTag(kTagItalic, FItalic ? 1 : 0);
    writer.WriteByteTag(kTagAutoValue, FAutoValue ? 1 : 0);
    SaveKindTags(writer);
}

void TDimLine::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagCaption: FCaption = FromStoredText(field.AsString()); return;
    case kTagPrefix: FPrefix = FromStoredText(field.AsString()); return;
    case kTagSuffix: FSuffix = FromStoredText(field.AsString()); return;
    case kTagFontName: FFontName = field.AsString(); return;
    case kTagFontHeight: FFontHeight = field.AsDouble(); return;
    case kTagBold: FBold = field.AsByte() == 1; return;
    case kTagItalic: FItalic = field.AsByte() == 1; return;
    case kTagAutoValue: FAutoValue = field.AsByte() == 1; return;
    case kTagOldFontHeight:
        if (ReadsOldFontHeight())
            FFontHeight = field.AsInt() / 10.0;
        return;
    default: ReadKindTag(field); return;
    }
}

} // namespace kredix
