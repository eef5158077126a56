#pragma once
// Text measurement for canvas fonts, and the one mapping from a logical font (TFont) to a Qt
// font. Fonts are sized in device pixels, so the results hold at any device resolution: they
// are the sizes the text has on the canvas that uses the font. Stateless.

#include "platform/canvas/TFont.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace kredix {

// The window system's text metrics of a font, in whole pixels.
struct TTextMetrics {
    int Height = 0; // cell height: Ascent + Descent
    int Ascent = 0;
    int Descent = 0;
    int InternalLeading = 0; // cell height minus the character (em) height
    int ExternalLeading = 0;
    int AveCharWidth = 0;
    int MaxCharWidth = 0;

    friend bool operator==(const TTextMetrics&, const TTextMetrics&) = default;
};

class TFontMetrics {
public:
    // The Qt font for a logical font; characterExtra pixels follow every character.
    static QFont ToQFont(const TFont& font, int characterExtra = 0);
    static TTextMetrics Metrics(const TFont& font);
    // Width and cell height of one line of text, unrotated, including characterExtra after
    // every character (the last one too).
    static QSize TextExtent(const TFont& font, const QString& text, int characterExtra = 0);

    // Character (em) height used when a font asks for height 0.
    static constexpr int kDefaultEmHeight = 13;

private:
    static int EmHeight(const TFont& font, const QFont& face);
};

} // namespace kredix
