#pragma once
// The logical font of a canvas, described as the window system describes one. Height in device
// pixels: negative is the character (em) height, positive the cell height (ascent + descent),
// 0 a default size. Width is the average character width in pixels (0: the face's own).
// Angle is the escapement in tenths of a degree, counter-clockwise on the screen. Weight runs
// from 100 (thin) to 900 (black), 400 normal, 700 bold (0 counts as 400).

#include "platform/canvas/TColor.h"

#include <QString>

namespace kredix {

constexpr int kDefaultCharset = 1;

struct TFont {
    QString Name = QStringLiteral("Arial");
    int Height = -13;
    int Width = 0;
    int Angle = 0;
    int Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = kDefaultCharset;
    TColor Color = clBlack;

    friend bool operator==(const TFont&, const TFont&) = default;
};

} // namespace kredix
