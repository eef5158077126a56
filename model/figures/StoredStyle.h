#pragma once
// The figures' style values as records and the document's style commands carry them: a 32-bit
// integer that is -1 while a figure has no value of its own, else the style's stored value. A
// stored value outside the style's range reads as no value (it draws as the unset style does).

#include "model/engine/TRowStyle.h"
#include "platform/canvas/TBrush.h"
#include "platform/canvas/TPen.h"

#include <cstdint>
#include <optional>

namespace kredix {

constexpr std::int32_t kNoStoredStyle = -1;

template <class TStyle>
constexpr TStyle kLastStoredStyle;
template <>
inline constexpr TPenStyle kLastStoredStyle<TPenStyle> = TPenStyle::psInsideFrame;
template <>
inline constexpr TBrushStyle kLastStoredStyle<TBrushStyle> = TBrushStyle::bsDiagCross;
template <>
inline constexpr TRowStyle kLastStoredStyle<TRowStyle> = TRowStyle::rsBothLight;

template <class TStyle>
constexpr std::optional<TStyle> StyleFromStored(std::int32_t value)
{
    if (value < 0 || value > static_cast<std::int32_t>(kLastStoredStyle<TStyle>))
        return std::nullopt;
    return static_cast<TStyle>(value);
}

template <class TStyle>
constexpr std::int32_t StoredStyle(std::optional<TStyle> style)
{
    return style ? static_cast<std::int32_t>(*style) : kNoStoredStyle;
}

} // namespace kredix
