// Text outlines from the installed fonts: the stand-ins of the Windows faces, a face that is not
// installed, contours of letters with and without holes, the precision's range and its effect,
// the box of "H" against FreeType's own, how characters and blanks advance, and characters
// looked up as Windows-1250 bytes.

#include "platform/glyph/FontFileLookup.h"
#include "platform/glyph/TTTFToVectorConverter.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <cmath>

namespace kredix::glyph {
namespace {

TStrokeCollection Convert(const QString& face, const QString& text, int precision = 8, bool unicode = false)
{
    TTTFToVectorConverter converter;
    TFont font = converter.GetFont();
    font.Name = face;
    converter.SetFont(font);
    converter.SetPrecision(precision);
    converter.SetUnicode(unicode);
    std::optional<TStrokeCollection> strokes = converter.ConvertText(text);
    EXPECT_TRUE(strokes.has_value()) << face.toStdString();
    return strokes.value_or(TStrokeCollection{});
}

// The strokes moved left by dx.
std::vector<TStroke> Shifted(const std::vector<TStroke>& strokes, int dx, int contours = 0)
{
    std::vector<TStroke> moved = strokes;
    for (TStroke& s : moved) {
        s.X1 += dx;
        s.X2 += dx;
        s.Contour += contours;
    }
    return moved;
}

TEST(TTFToVectorConverterTest, WindowsFacesResolveToTheirInstalledStandIns)
{
    EXPECT_EQ(FindFontFile(QStringLiteral("Arial"), false, false).value().Family, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FindFontFile(QStringLiteral("tahoma"), false, false).value().Family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(FindFontFile(QStringLiteral("DejaVu Sans"), true, false).value().Family, QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(FindFontFile(QStringLiteral("Kredix No Such Face"), false, false).has_value());
    EXPECT_FALSE(FindFontFile(QString(), false, false).has_value());
}

TEST(TTFToVectorConverterTest, AFaceThatIsNotInstalledGivesNoStrokes)
{
    TTTFToVectorConverter converter;
    TFont font;
    font.Name = QStringLiteral("Kredix No Such Face");
    converter.SetFont(font);
    EXPECT_FALSE(converter.ConvertText(QStringLiteral("A")).has_value());
}

TEST(TTFToVectorConverterTest, NewConverterAndThePrecisionRange)
{
    TTTFToVectorConverter converter;
    EXPECT_EQ(converter.GetFont().Name, QStringLiteral("Arial"));
    EXPECT_EQ(converter.GetFont().Height, -37); // 28 points at 96 dpi
    EXPECT_EQ(converter.GetPrecision(), 8);
    EXPECT_FALSE(converter.GetUnicode());
    for (const int ignored : {0, 101, -5})
        converter.SetPrecision(ignored);
    EXPECT_EQ(converter.GetPrecision(), 8);
    converter.SetPrecision(1);
    EXPECT_EQ(converter.GetPrecision(), 1);
    converter.SetPrecision(100);
    EXPECT_EQ(converter.GetPrecision(), 100);
    ASSERT_TRUE(converter.ConvertText(QStringLiteral("x")).has_value());
    EXPECT_EQ(converter.GetFont().Height, -1365); // the converter's font keeps the render size
}

struct TLetterRow {
    const char* Face;
    const char* Text;
    int Contours;
};

// Outer outlines and holes are contours alike; the ogonek of "ą" is one more.
class LetterContoursTest : public ::testing::TestWithParam<TLetterRow> {};

// Each contour's strokes join end to start and return to the first stroke's start.
TEST_P(LetterContoursTest, ClosedContoursOfTheLetter)
{
    const TStrokeCollection strokes = Convert(QString::fromUtf8(GetParam().Face), QString::fromUtf8(GetParam().Text));
    EXPECT_EQ(strokes.ContourCount(), GetParam().Contours);
    const std::vector<TStroke>& all = strokes.Strokes();
    ASSERT_FALSE(all.empty());
    std::size_t first = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_FALSE(all[i].X1 == all[i].X2 && all[i].Y1 == all[i].Y2 && i + 1 < all.size()
                     && all[i + 1].Contour != all[i].Contour)
            << "a closing stroke of no length at " << i;
        const bool lastOfContour = i + 1 == all.size() || all[i + 1].Contour != all[i].Contour;
        const TStroke& next = lastOfContour ? all[first] : all[i + 1];
        ASSERT_EQ((std::pair{all[i].X2, all[i].Y2}), (std::pair{next.X1, next.Y1})) << "stroke " << i;
        if (lastOfContour) {
            EXPECT_EQ(all[first].Contour, all[i].Contour);
            first = i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, LetterContoursTest,
                         ::testing::Values(TLetterRow{"Arial", "O", 2}, TLetterRow{"Arial", "A", 2},
                                           TLetterRow{"Arial", "l", 1}, TLetterRow{"Arial", "B", 3},
                                           TLetterRow{"Tahoma", "O", 2}, TLetterRow{"Tahoma", "A", 2},
                                           TLetterRow{"Tahoma", "l", 1}, TLetterRow{"Arial", "Ol", 3},
                                           TLetterRow{"Arial", "AO", 4}, TLetterRow{"Tahoma", "ą", 3}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.Face) + "_";
                             for (const char c : std::string(info.param.Text))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : 'x';
                             return name;
                         });

TEST(TTFToVectorConverterTest, BoldAndItalicPickTheirOwnFaces)
{
    const auto boxOf = [](int weight, bool italic) {
        TTTFToVectorConverter converter;
        TFont font = converter.GetFont();
        font.Weight = weight;
        font.Italic = italic;
        converter.SetFont(font);
        return converter.ConvertText(QStringLiteral("l")).value().GetBounds();
    };
    const TRect regular = boxOf(400, false);
    const TRect bold = boxOf(700, false);
    const TRect italic = boxOf(400, true);
    EXPECT_GT(bold.Width(), regular.Width());
    EXPECT_GT(italic.Width(), regular.Width()); // the slanted stem spans more
    EXPECT_EQ(italic.Bottom, regular.Bottom);
}

TEST(TTFToVectorConverterTest, PrecisionSetsTheStrokesPerCurvedPiece)
{
    // "l" is straight: the precision changes nothing. Every piece of "O" is a quadratic: one
    // stroke each at precision 1, a hundred at 100.
    EXPECT_EQ(Convert(QStringLiteral("Arial"), QStringLiteral("l"), 1).Strokes(),
              Convert(QStringLiteral("Arial"), QStringLiteral("l"), 100).Strokes());
    const TStrokeCollection coarse = Convert(QStringLiteral("Arial"), QStringLiteral("O"), 1);
    const TStrokeCollection fine = Convert(QStringLiteral("Arial"), QStringLiteral("O"), 100);
    EXPECT_GT(coarse.Count(), 8);
    EXPECT_EQ(fine.Count(), 100 * coarse.Count());
    EXPECT_EQ(fine.ContourCount(), coarse.ContourCount());
    // The coarse outline runs through the on-curve points: its strokes' ends are among the fine ones.
    for (const TStroke& s : coarse.Strokes()) {
        const bool found = std::any_of(fine.Strokes().begin(), fine.Strokes().end(),
                                       [&](const TStroke& f) { return f.X2 == s.X2 && f.Y2 == s.Y2; });
        EXPECT_TRUE(found) << s.X2 << "," << s.Y2;
    }
}

TEST(TTFToVectorConverterTest, BoxOfHIsFreeTypesBoxInWholePixels)
{
    const std::optional<TFontFile> file = FindFontFile(QStringLiteral("Arial"), false, false);
    ASSERT_TRUE(file.has_value());
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, file->Path.constData(), file->Index, &face), 0);
    ASSERT_EQ(FT_Set_Char_Size(face, 0, 1024 * 64, 96, 96), 0);
    ASSERT_EQ(FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
    FT_BBox box;
    FT_Outline_Get_BBox(&face->glyph->outline, &box);
    const TRect expected{
        static_cast<int>(std::nearbyint(box.xMin / 64.0)), static_cast<int>(std::nearbyint(box.yMin / 64.0)),
        static_cast<int>(std::nearbyint(box.xMax / 64.0)), static_cast<int>(std::nearbyint(box.yMax / 64.0))};
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const TStrokeCollection strokes = Convert(QStringLiteral("Arial"), QStringLiteral("H"));
    EXPECT_EQ(strokes.GetBounds(), expected);
    EXPECT_EQ(strokes.ContourCount(), 1);
    // Liberation Sans's cap height of 1409/2048 em at 1365.33 pixels to the em, on the baseline.
    EXPECT_EQ(expected.Top, 0);
    EXPECT_NEAR(expected.Bottom, 939, 1);
}

TEST(TTFToVectorConverterTest, CharactersFollowAtTheRightEdgeOfTheirInkAndBlanksAtTheirCell)
{
    const QString arial = QStringLiteral("Arial");
    const TStrokeCollection l = Convert(arial, QStringLiteral("l"));
    const int ink = l.GetBounds().Right;
    const TStrokeCollection ll = Convert(arial, QStringLiteral("ll"));
    ASSERT_EQ(ll.Count(), 2 * l.Count());
    const std::vector<TStroke> second(ll.Strokes().begin() + l.Count(), ll.Strokes().end());
    EXPECT_EQ(second, Shifted(l.Strokes(), ink, 1));

    // The blank adds its cell advance: Liberation Sans's blank is 569/2048 em, 379 pixels.
    const TStrokeCollection spaced = Convert(arial, QStringLiteral("l l"));
    const std::vector<TStroke> after(spaced.Strokes().begin() + l.Count(), spaced.Strokes().end());
    EXPECT_EQ(after, Shifted(l.Strokes(), ink + 379, 1));
}

TEST(TTFToVectorConverterTest, BlanksAloneGiveAnEmptyCollection)
{
    for (const char* text : {"", " ", "   "}) {
        const TStrokeCollection strokes = Convert(QStringLiteral("Arial"), QString::fromLatin1(text));
        EXPECT_EQ(strokes.Count(), 0) << '"' << text << '"';
        EXPECT_EQ(strokes.GetBounds(), TRect{});
    }
}

TEST(TTFToVectorConverterTest, ByteCharactersGoThroughWindows1250)
{
    const QString tahoma = QStringLiteral("Tahoma");
    // A Polish letter is in the code page: the same glyph either way.
    EXPECT_EQ(Convert(tahoma, QStringLiteral("ż"), 4, false).Strokes(),
              Convert(tahoma, QStringLiteral("ż"), 4, true).Strokes());
    // A Cyrillic letter is not: as a byte character it becomes "?".
    const QString zhe = QStringLiteral("Ж");
    EXPECT_EQ(Convert(tahoma, zhe, 4, false).Strokes(), Convert(tahoma, QStringLiteral("?"), 4, true).Strokes());
    EXPECT_NE(Convert(tahoma, zhe, 4, true).Strokes(), Convert(tahoma, QStringLiteral("?"), 4, true).Strokes());
}

} // namespace
} // namespace kredix::glyph
