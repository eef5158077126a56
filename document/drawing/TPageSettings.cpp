#include "document/drawing/TPageSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kredix {

namespace {

struct TPageRow {
    double Width;
    double Height;
};

// Portrait sizes of plA0 .. plLetter in millimetres.
constexpr TPageRow kPageTable[] = {
    {841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}, {148, 210},
    {105, 148},  {250, 353}, {176, 250}, {279, 431}, {215, 279},
};

std::optional<double> SaneValue(double value, double lo, double hi)
{
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    return std::clamp(value, lo, hi);
}

// The enumeration value of a stored number, or nothing outside 0 .. last.
template <class TEnum>
std::optional<TEnum> EnumOf(double value, TEnum last)
{
    if (!(value >= 0 && value <= static_cast<double>(last)))
        return std::nullopt;
    return static_cast<TEnum>(static_cast<int>(value));
}

void ApplyLayout(TPageSettings& settings, TPageLayout layout)
{
    settings.PageLayout = layout;
    double w = 0, h = 0;
    if (!PortraitPageSize(layout, w, h))
        return;
    if (settings.PageOrient == TPageOrient::poLandscape)
        std::swap(w, h);
    settings.WorkWidth = w;
    settings.WorkHeight = h;
}

// The page turns so that its longer side lies as the orientation says.
void ApplyOrient(TPageSettings& settings, TPageOrient orient)
{
    settings.PageOrient = orient;
    const bool portrait = orient == TPageOrient::poPortrait;
    if ((portrait && settings.WorkWidth > settings.WorkHeight)
        || (!portrait && settings.WorkHeight > settings.WorkWidth))
        std::swap(settings.WorkWidth, settings.WorkHeight);
}

// A size set by itself makes the page a custom one, turned as its sides lie (a square one counts
// as landscape), as the drawing box's size setters do.
void ApplySize(TPageSettings& settings, double TPageSettings::*side, double value)
{
    const std::optional<double> size = SanePageSize(value);
    if (!size)
        return;
    settings.*side = *size;
    settings.PageLayout = TPageLayout::plCustom;
    settings.PageOrient = settings.WorkWidth < settings.WorkHeight ? TPageOrient::poPortrait : TPageOrient::poLandscape;
}

// The colour a stored number names, clamped to 32 bits; the old colour for a value that is no number.
TColor ColorOf(double value, TColor old)
{
    if (std::isnan(value))
        return old;
    return static_cast<TColor>(static_cast<std::int32_t>(std::clamp(value, -2147483648.0, 2147483647.0)));
}

} // namespace

bool PortraitPageSize(TPageLayout layout, double& width, double& height)
{
    const auto index = static_cast<std::size_t>(layout);
    if (index >= std::size(kPageTable))
        return false;
    width = kPageTable[index].Width;
    height = kPageTable[index].Height;
    return true;
}

std::optional<double> SanePageSize(double value)
{
    return SaneValue(value, kMinPageMM, kMaxPageMM);
}

std::optional<double> SaneGridStep(double value)
{
    return SaneValue(value, kMinGridStepMM, kMaxGridStepMM);
}

void SetPageField(TPageSettings& s, TPageField field, double value)
{
    switch (field) {
    case TPageField::BackGround: s.BackGround = ColorOf(value, s.BackGround); break;
    case TPageField::GridColor: s.GridColor = ColorOf(value, s.GridColor); break;
    case TPageField::GuideColor: s.GuideColor = ColorOf(value, s.GuideColor); break;
    case TPageField::PageColor: s.PageColor = ColorOf(value, s.PageColor); break;
    case TPageField::GridStep: s.GridStep = SaneGridStep(value).value_or(s.GridStep); break;
    case TPageField::WorkWidth: ApplySize(s, &TPageSettings::WorkWidth, value); break;
    case TPageField::WorkHeight: ApplySize(s, &TPageSettings::WorkHeight, value); break;
    case TPageField::Scale:
        if (value >= kMinScale && value <= kMaxScale)
            s.Scale = static_cast<int>(value);
        break;
    case TPageField::PageLayout:
        if (const auto layout = EnumOf(value, TPageLayout::plCustom))
            ApplyLayout(s, *layout);
        break;
    case TPageField::PageOrient:
        if (const auto orient = EnumOf(value, TPageOrient::poPortrait))
            ApplyOrient(s, *orient);
        break;
    case TPageField::VerticalZero: s.VerticalZero = EnumOf(value, TVertZero::vzTop).value_or(s.VerticalZero); break;
    case TPageField::HorizontalZero:
        s.HorizontalZero = EnumOf(value, THorzZero::vzRight).value_or(s.HorizontalZero);
        break;
    case TPageField::RulerSystem:
        s.RulerSystem = EnumOf(value, TRulerSystem::rsWhitworth).value_or(s.RulerSystem);
        break;
    }
}

} // namespace kredix
