#include "platform/glyph/TTTFToVectorConverter.h"

#include "platform/glyph/FontFileLookup.h"
#include "platform/glyph/TOutlineStroker.h"
#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>
#include <memory>
#include <vector>

namespace kredix::glyph {

namespace {

// Past this advance the next glyph's coordinates could leave the 32-bit range: the text ends.
constexpr int kMaxAdvance = 1 << 30;

struct TLibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct TFaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using TLibraryPtr = std::unique_ptr<FT_LibraryRec_, TLibraryDeleter>;
using TFacePtr = std::unique_ptr<FT_FaceRec_, TFaceDeleter>;

// The face of the font file at the render size, or nothing when it cannot be opened.
TFacePtr OpenFace(FT_Library library, const TFontFile& file)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.Path.constData(), file.Index, &face) != 0)
        return nullptr;
    TFacePtr owned(face);
    const FT_F26Dot6 height = FT_F26Dot6(TTTFToVectorConverter::kRenderPoints) * 64;
    if (FT_Set_Char_Size(face, 0, height, TTTFToVectorConverter::kRenderDpi, TTTFToVectorConverter::kRenderDpi) != 0)
        return nullptr;
    return owned;
}

// The character codes looked up: each code point, or each Windows-1250 byte as the character
// it stands for.
std::vector<char32_t> CharacterCodes(const QString& text, bool unicode)
{
    std::vector<char32_t> codes;
    if (unicode) {
        for (const char32_t code : text.toUcs4())
            codes.push_back(code);
        return codes;
    }
    const QString bytes = FromCp1250(ToCp1250(text));
    codes.reserve(static_cast<std::size_t>(bytes.size()));
    for (const QChar c : bytes)
        codes.push_back(c.unicode());
    return codes;
}

// The right edge of the glyph's ink in whole pixels: its black box starts at the floor of its
// left edge and is as wide as needed to reach the ceiling of its right edge.
int InkRightEdge(const FT_Outline& outline)
{
    FT_BBox box;
    FT_Outline_Get_BBox(const_cast<FT_Outline*>(&outline), &box);
    return static_cast<int>(std::ceil(box.xMax / 64.0));
}

} // namespace

TTTFToVectorConverter::TTTFToVectorConverter()
{
    FFont.Name = QStringLiteral("Arial");
    FFont.Height = HeightOfPoints(28);
}

int TTTFToVectorConverter::HeightOfPoints(int points)
{
    return -RoundHalfEven(points * static_cast<double>(kRenderDpi) / 72.0);
}

void TTTFToVectorConverter::SetPrecision(int precision)
{
    if (precision >= kMinPrecision && precision <= kMaxPrecision)
        FPrecision = precision;
}

std::optional<TStrokeCollection> TTTFToVectorConverter::ConvertText(const QString& text)
{
    const std::optional<TFontFile> file = FindFontFile(FFont.Name, FFont.Weight >= 700, FFont.Italic);
    if (!file)
        return std::nullopt;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return std::nullopt;
    const TLibraryPtr ownedLibrary(library);
    const TFacePtr face = OpenFace(library, *file);
    if (!face)
        return std::nullopt;
    FFont.Height = HeightOfPoints(kRenderPoints);

    TStrokeCollection strokes;
    TOutlineStroker stroker(strokes, FPrecision);
    int advance = 0;
    for (const char32_t code : CharacterCodes(text, FUnicode)) {
        if (advance > kMaxAdvance)
            break;
        const FT_UInt glyph = FT_Get_Char_Index(face.get(), code);
        if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            break;
        const FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            break;
        if (slot->outline.n_points == 0) {
            advance += RoundHalfEven(slot->advance.x / 64.0);
            continue;
        }
        stroker.SetAdvance(advance);
        stroker.AddOutline(slot->outline);
        advance += InkRightEdge(slot->outline);
    }
    return strokes;
}

} // namespace kredix::glyph
