// TCDimLine. Its tags after the common ones: 93 flat, 94 text alignment, 95 end marks,
// 96 placement, 97 through line, 98 second leader (the flags 1 or 0). The older font-height
// tag 20 is not read.

#include "model/figures/dimensions/TCDimLine.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/TNumberFormat.h"
#include "platform/system/TRounding.h"

#include <cmath>

namespace kredix {

namespace {

constexpr int kMenuTags = 17;
constexpr double kMmPerMetre = 1000.0;
constexpr double kMmPerFoot = 10.0 * 2.54 * 12.0;

// v rounded to whole hundredths, halves to the even neighbour.
double Hundredths(double v)
{
    return RoundHalfEvenWhole(v * 100.0) / 100.0;
}

} // namespace

const TFigureClass& TCDimLine::Class()
{
    static const TDimLineClassOf<TCDimLine> descriptor(QStringLiteral("TCDimLine"));
    return descriptor;
}

void TCDimLine::Initialize()
{
    TDimLine::Initialize();
    SetPointCount(2);
    SetPrefix(QString(QChar(kDiameterSign)));
    FSecondLeader = true;
    FThroughLine = false;
    FFlat = true;
}

QString TCDimLine::ValueText(double length, int mapScale) const
{
    const bool inches = GetDrawing() && GetDrawing()->RulersInInches();
    const double real = length * mapScale;
    return inches ? FormatGeneral(Hundredths(real / kMmPerFoot)) + texts::DimFeet
                  : FormatGeneral(Hundredths(real / kMmPerMetre)) + texts::DimMetres;
}

double TCDimLine::MeasuredLength() const
{
    return PointDistance(GetPoint(1), GetPoint(2));
}

void TCDimLine::CentrePoint3(TDoublePoint candidate)
{
    SetBothPoints(*this, 3, CentredOnBisector(GetPoint(1), GetPoint(2), candidate));
}

// Two corner handles on each measured point and the centre handle at their middle, about which
// the figure turns.
void TCDimLine::CreateRotateHandles()
{
    if (!GetDrawing())
        return;
    const TDoublePoint p1 = GetPoint(1);
    const TDoublePoint p2 = GetPoint(2);
    for (int i = 1; i <= 4; ++i) {
        const TDoublePoint at = i <= 2 ? p1 : p2;
        AddHandle(THandleKind::hkRotationCorner, THandleShape::hsCircle, kRotationCornerColor, kHandleHalfSize, at.X,
                  at.Y, i);
    }
    SetRotationCentre(MidPoint(p1, p2));
    AddHandle(THandleKind::hkRotationCentre, THandleShape::hsRing, kRotationCentreColor, kHandleHalfSize,
              GetRotationCentre().X, GetRotationCentre().Y, kRotationCentreIndex);
}

bool TCDimLine::ClickStep(int n, double x, double y)
{
    SetPoint(n, {x, y});
    if (n != 2)
        return false;
    SetPoint(3, {x, y});
    return true;
}

std::unique_ptr<TFigure> TCDimLine::CreateGhost() const
{
    std::unique_ptr<TFigure> ghost = TDimLine::CreateGhost();
    ghost->SetRotationCentre(GetRotationCentre());
    return ghost;
}

void TCDimLine::DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const
{
    engine.DrawCDimension(GetPoint(1), GetPoint(2), style, region);
}

// The label takes the layer's text colour, grey on a grayed layer like every other colour.
void TCDimLine::CompleteStyle(TDimensionStyle& style, bool grayed) const
{
    style.Flat = FFlat;
    style.SecondLeader = FSecondLeader;
    style.ThroughLine = FThroughLine;
    const TLayer* layer = GetLayer();
    style.FontColor = grayed ? kGrayedColor : layer ? layer->GetTextColor() : clBlack;
}

void TCDimLine::CopyKindFields(TDimLine& target) const
{
    TDimLine::CopyKindFields(target);
    auto& circle = static_cast<TCDimLine&>(target);
    circle.FFlat = FFlat;
    circle.FThroughLine = FThroughLine;
    circle.FSecondLeader = FSecondLeader;
}

void TCDimLine::SaveKindTags(TRecordWriter& writer) const
{
    writer.WriteByteTag(kTagFlat, FFlat ? 1 : 0);
    writer.WriteByteTag(kTagTextAlign, GetTextAlign());
    writer.WriteByteTag(kTagEndStyle, GetEndStyle());
    writer.WriteByteTag(kTagPlacement, GetPlacement());
    writer.WriteByteTag(kTagThroughLine, FThroughLine ? 1 : 0);
    writer.WriteByteTag(kTagSecondLeader, FSecondLeader ? 1 : 0);
}

void TCDimLine::ReadKindTag(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagFlat: FFlat = field.AsByte() == 1; break;
    case kTagTextAlign: SetTextAlign(field.AsByte()); break;
    case kTagEndStyle: SetEndStyle(field.AsByte()); break;
    case kTagPlacement: SetPlacement(field.AsByte()); break;
    case kTagThroughLine: FThroughLine = field.AsByte() == 1; break;
    case kTagSecondLeader: FSecondLeader = field.AsByte() == 1; break;
    default: break;
    }
}

void TCDimLine::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    const int end = GetEndStyle();
    const int align = GetTextAlign();
    const int place = GetPlacement();
    AddMenuEntries(menu, nextTag,
                   {
                       {0, texts::DimEndStyleMenu, kInMenu, false},
                       {1, texts::DimNoEnd, 0, end == 0},
                       {2, texts::DimTick, 0, end == 1},
                       {3, texts::DimDot, 0, end == 2},
                       {4, texts::DimNickEnd, 0, end == 3},
                       {5, texts::DimAutolabel, kInMenu, GetAutoValue()},
                       {6, texts::DimTextPosition, kInMenu, false},
                       {7, texts::DimOnLineLower, 6, align == 0},
                       {8, texts::DimAboveLineLower, 6, align == 1},
                       {9, texts::DimBelowLineLower, 6, align == 2},
                       {10, texts::DimLabelPosition, kInMenu, false},
                       {11, texts::DimInsideLower, 10, place == 0},
                       {12, texts::DimLeftLower, 10, place == 1},
                       {13, texts::DimRightLower, 10, place == 2},
                       {14, texts::DimAlwaysHorizontalLower, kInMenu, FFlat},
                       {15, texts::DimInnerGuide, kInMenu, FThroughLine},
                       {16, texts::DimOuterGuide, kInMenu, FSecondLeader},
                   },
                   kMenuTags);
}

void TCDimLine::MenuCommand(int offset)
{
    if (offset >= 1 && offset <= 4)
        SetEndStyle(static_cast<std::uint8_t>(offset - 1));
    else if (offset == 5)
        SetAutoValue(!GetAutoValue());
    else if (offset >= 7 && offset <= 9)
        SetTextAlign(static_cast<std::uint8_t>(offset - 7));
    else if (offset >= 11 && offset <= 13)
        SetPlacement(static_cast<std::uint8_t>(offset - 11));
    else if (offset == 14)
        FFlat = !FFlat;
    else if (offset == 15)
        FThroughLine = !FThroughLine;
    else if (offset == 16)
        FSecondLeader = !FSecondLeader;
}

} // namespace kredix
