#include "platform/canvas/TFontMetrics.h"

#include "platform/system/TRounding.h"

#include <QFontMetricsF>
#include <algorithm>

namespace kredix {

namespace {

// Size at which a face's proportions are measured for turning cell heights into em heights.
constexpr int kReferenceEm = 256;
// Bounds the pixel size and stretch handed to Qt for any logical font.
constexpr int kMaxEmHeight = 1 << 15;
constexpr int kMaxStretch = 4000;

QFont FaceWithoutSize(const TFont& font)
{
    QFont face(font.Name);
    face.setWeight(QFont::Weight(font.Weight <= 0 ? 400 : std::clamp(font.Weight, 1, 1000)));
    face.setItalic(font.Italic);
    face.setUnderline(font.Underline);
    face.setStrikeOut(font.StrikeOut);
    face.setKerning(false);
    return face;
}

} // namespace

int TFontMetrics::EmHeight(const TFont& font, const QFont& face)
{
    if (font.Height == 0)
        return kDefaultEmHeight;
    if (font.Height < 0)
        return std::clamp(-static_cast<long long>(font.Height), 1LL, static_cast<long long>(kMaxEmHeight));
    QFont reference(face);
    reference.setPixelSize(kReferenceEm);
    const QFontMetricsF m(reference);
    const double cell = m.ascent() + m.descent();
    // In doubles: a cell of millions of pixels (a huge text at a high zoom) times the reference size
    // is beyond int.
    const double em = cell > 0 ? static_cast<double>(font.Height) * kReferenceEm / cell : font.Height;
    return std::clamp(RoundHalfEven(em), 1, kMaxEmHeight);
}

QFont TFontMetrics::ToQFont(const TFont& font, int characterExtra)
{
    QFont face = FaceWithoutSize(font);
    face.setPixelSize(EmHeight(font, face));
    if (font.Width > 0) {
        const double natural = QFontMetricsF(face).averageCharWidth();
        if (natural > 0)
            face.setStretch(std::clamp(RoundHalfEven(100.0 * font.Width / natural), 1, kMaxStretch));
    }
    if (characterExtra != 0)
        face.setLetterSpacing(QFont::AbsoluteSpacing, characterExtra);
    return face;
}

TTextMetrics TFontMetrics::Metrics(const TFont& font)
{
    const QFont face = ToQFont(font);
    const QFontMetricsF m(face);
    TTextMetrics t;
    t.Ascent = RoundHalfEven(m.ascent());
    t.Descent = RoundHalfEven(m.descent());
    t.Height = t.Ascent + t.Descent;
    t.InternalLeading = std::max(0, t.Height - face.pixelSize());
    t.ExternalLeading = std::max(0, RoundHalfEven(m.leading()));
    t.AveCharWidth = RoundHalfEven(m.averageCharWidth());
    t.MaxCharWidth = RoundHalfEven(m.maxWidth());
    return t;
}

QSize TFontMetrics::TextExtent(const TFont& font, const QString& text, int characterExtra)
{
    const QFont face = ToQFont(font, characterExtra);
    const QFontMetricsF m(face);
    return QSize(RoundHalfEven(m.horizontalAdvance(text)), RoundHalfEven(m.ascent()) + RoundHalfEven(m.descent()));
}

} // namespace kredix
