// The DXF export: hand-made fixtures, extents from every selected figure, the same bytes whatever
// the decimal separator, and every export read back by ezdxf from Debian.

#include "tests/app/export/ExportTestSupport.h"

#include "app/export/DxfWriter.h"
#include "platform/system/TDecimalSeparator.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

using namespace kdraw;
using namespace kdraw::test;
using namespace kredix;

namespace {

constexpr double kInch = 25.4;

void DrawEveryEntity(TFigures& f)
{
    f.Other(QStringLiteral("TText"), {-3 * kInch, -3 * kInch}, {4 * kInch, 3 * kInch}); // extents only
    f.Vertex({0.1 * kInch, 0.2 * kInch}, clRed);
    f.Circle({kInch, kInch}, kInch / 2, clGreen);
    f.Rectangle({0, 0}, {2 * kInch, kInch}, clBlue);
    f.Polyline({{0, 0}, {kInch, 0}, {kInch, -kInch}}, false, clYellow);
    f.Arc({0, 0}, kInch, 0, 90, clNavy);
    f.Ellipse({0, 0}, {2 * kInch, 0}, {0, kInch}, clPurple);
    f.Star({kInch, kInch}, kInch / 2); // writes nothing
}

std::string Dxf(const TFigures& figures, const QString& fileName = {}, int segments = 0)
{
    TExportSettings settings;
    if (segments != 0)
        settings.SetSegmentCount(segments);
    return DxfText(figures.List(), settings, fileName);
}

} // namespace

TEST(DxfExport, BlackLineFixture)
{
    TFigures figures;
    figures.Line({0, 0}, {25.4, 50.8});
    EXPECT_EQ(Dxf(figures), Fixture(QStringLiteral("black-line.dxf")));
}

TEST(DxfExport, EveryEntityFixture)
{
    TFigures figures;
    DrawEveryEntity(figures);
    const std::string text = Dxf(figures, QString::fromUtf8("c:/Rysunki/żółw Ąb.lmd"), 4);
    EXPECT_EQ(text, Fixture(QStringLiteral("every-entity.dxf")));
}

// Numbers never follow the program's decimal separator or the C locale.
TEST(DxfExport, SameBytesWithACommaAsDecimalSeparator)
{
    TFigures figures;
    DrawEveryEntity(figures);
    const std::string before = Dxf(figures, {}, 4);
    const QChar separator = DecimalSeparator();
    const QLocale locale;
    SetDecimalSeparator(QLatin1Char(','));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const char* cLocale = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    const std::string after = Dxf(figures, {}, 4);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(locale);
    SetDecimalSeparator(separator);
    EXPECT_EQ(after, before) << (cLocale ? "" : "(no Polish C locale here)");
    EXPECT_EQ(before.find(','), std::string::npos);
}

TEST(DxfExport, SelectionOfTextsOnlyGivesTheirExtentsAndNoEntity)
{
    TFigures figures;
    figures.Other(QStringLiteral("TText"), {-25.4, 0}, {0, 12.7});
    figures.Other(QStringLiteral("TRichText"), {0, 0}, {50.8, 25.4});
    figures.Line({100, 100}, {200, 200});
    figures.Unselected();
    const QList<QByteArray> lines = CrLfLines(Dxf(figures));
    const QList<QByteArray> expected = {"  0", "SECTION",      "  2", "HEADER",  "  9", "$ACADVER",  "  1", "AC1006",
                                        "  9", "$MEASUREMENT", " 70", "     0",  "  9", "$INSUNITS", " 70", "     1",
                                        "  9", "$EXTMIN",      " 10", "-1.0000", " 20", "0.0000",    "  9", "$EXTMAX",
                                        " 10", "2.0000",       " 20", "1.0000",  "  0", "ENDSEC",    "  0", "SECTION",
                                        "  2", "ENTITIES",     "  0", "ENDSEC",  "  0", "EOF"};
    EXPECT_EQ(lines, expected);
}

TEST(DxfExport, FourDecimalsHalvesAwayFromZero)
{
    struct TCase {
        double Millimetres;
        const char* Text;
    };
    // 0.00127 mm is five hundred-thousandths of an inch.
    const TCase cases[] = {{10, "0.3937"},     {-10, "-0.3937"},     {0.00127, "0.0001"}, {-0.00127, "-0.0001"},
                           {-0.001, "0.0000"}, {2540.0, "100.0000"}, {0.0, "0.0000"},     {-25.4 * 1.5, "-1.5000"}};
    for (const TCase& c : cases) {
        TFigures figures;
        figures.Vertex({c.Millimetres, 0});
        const QList<QByteArray> lines = CrLfLines(Dxf(figures));
        ASSERT_GT(lines.size(), 43);
        EXPECT_EQ(lines[41].toStdString(), c.Text) << c.Millimetres; // X of the point
    }
}

TEST(DxfExport, ColourTable)
{
    const std::pair<TColor, int> cases[] = {{clBlack, 39}, {clRed, 20},     {clGreen, 114}, {clYellow, 2},
                                            {clNavy, 184}, {clPurple, 230}, {clBlue, 150},  {clLayerColor, 0},
                                            {clMaroon, 0}, {clAqua, 0},     {clWhite, 0}};
    for (const auto& [color, number] : cases)
        EXPECT_EQ(DxfColor(color), number) << color;
}

TEST(DxfExport, PolylineWithoutPointsIsLeftOut)
{
    TFigures figures;
    figures.Polyline({{1, 1}}, false);
    const QList<QByteArray> lines = CrLfLines(Dxf(figures));
    EXPECT_FALSE(lines.contains("POLYLINE"));
    EXPECT_EQ(lines.mid(lines.size() - 4), (QList<QByteArray>{"  0", "ENDSEC", "  0", "EOF"}));
}

namespace {

class DxfThirdPartyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
            GTEST_SKIP() << "/usr/bin/python3 is not installed";
        ASSERT_TRUE(Dir.isValid());
    }

    // What ezdxf reads from the text, one line per item (see read_export_dxf.py).
    std::vector<std::string> Read(const std::string& text)
    {
        std::vector<std::string> lines;
        for (const QByteArray& line : ReadLines(text))
            lines.push_back(line.toStdString());
        return lines;
    }

    QList<QByteArray> ReadLines(const std::string& text)
    {
        const QString path = Dir.filePath(QStringLiteral("rysunek.dxf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(text.data(), qint64(text.size()));
        file.close();
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(KREDIX_FIXTURES_DIR "/../app/export/read_export_dxf.py"), path});
        if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
            ADD_FAILURE() << reader.readAllStandardError().constData();
            return {};
        }
        return reader.readAllStandardOutput().trimmed().split('\n');
    }

    QTemporaryDir Dir;
};

} // namespace

TEST_F(DxfThirdPartyTest, ReadsEveryEntityKind)
{
    TFigures figures;
    DrawEveryEntity(figures);
    const std::vector<std::string> expected = {
        "VERSION AC1009",
        "MEASUREMENT 0",
        "INSUNITS 1",
        "EXTMIN -3.0000,-3.0000",
        "EXTMAX 4.0000,3.0000",
        "POINT WARSTWA_1 20 0.1000,0.2000",
        "CIRCLE WARSTWA_1 114 1.0000,1.0000 0.5000",
        "POLYLINE WARSTWA_1 150 closed 0.0000,0.0000 2.0000,0.0000 2.0000,1.0000 0.0000,1.0000",
        "POLYLINE WARSTWA_1 2 open 0.0000,0.0000 1.0000,0.0000 1.0000,-1.0000",
        "POLYLINE WARSTWA_1 184 open 1.0000,0.0000 0.9239,0.3827 0.7071,0.7071 0.3827,0.9239 0.0000,1.0000",
        "POLYLINE WARSTWA_1 230 open -2.0000,0.0000 0.0000,1.0000 2.0000,0.0000 0.0000,-1.0000 -2.0000,0.0000",
        "AUDIT 0"};
    EXPECT_EQ(Read(Dxf(figures, QString::fromUtf8("c:/Rysunki/żółw Ąb.lmd"), 4)), expected);
}

TEST_F(DxfThirdPartyTest, ReadsTheBlackLineAndAnEmptySelection)
{
    TFigures line;
    line.Line({0, 0}, {25.4, 50.8});
    EXPECT_EQ(Read(Dxf(line)), (std::vector<std::string>{"VERSION AC1009", "MEASUREMENT 0", "INSUNITS 1",
                                                         "EXTMIN 0.0000,0.0000", "EXTMAX 1.0000,2.0000",
                                                         "LINE WARSTWA_1 39 0.0000,0.0000 1.0000,2.0000", "AUDIT 0"}));
    TFigures texts;
    texts.Other(QStringLiteral("TText"), {-25.4, 0}, {0, 12.7});
    EXPECT_EQ(Read(Dxf(texts)), (std::vector<std::string>{"VERSION AC1009", "MEASUREMENT 0", "INSUNITS 1",
                                                          "EXTMIN -1.0000,0.0000", "EXTMAX 0.0000,0.5000", "AUDIT 0"}));
}

// Curved polylines flatten into many vertices; each comes back within the four decimals.
TEST_F(DxfThirdPartyTest, ReadsFlattenedCurvesAndTheCircleSamples)
{
    TFigures figures;
    auto& polyline = static_cast<TPolyline&>(figures.Polyline({{0, 0}, {30, -10}, {60, 0}, {60, 30}}, true, clBlue));
    polyline.SetSegmentKind(1, TPlSegment::kBezier);
    polyline.SetSegmentKind(3, TPlSegment::kArc);
    figures.Arc({-20, 10}, 7.5, 300, 45, clRed);
    const QList<QByteArray> read = ReadLines(Dxf(figures));
    ASSERT_EQ(read.size(), 5 + 2 + 1);
    EXPECT_TRUE(read[5].startsWith("POLYLINE WARSTWA_1 150 closed 0.0000,0.0000 ")) << read[5].constData();
    EXPECT_GT(read[5].count(' '), 50);
    // 101 points of the arc, from 300 degrees round to 45.
    const QList<QByteArray> arc = read[6].split(' ');
    ASSERT_EQ(arc.size(), 4 + 101);
    // From the end back to the start: (-20 + 5.3033, 10 + 5.3033) and (-20 + 3.75, 10 - 6.4952), in inches.
    EXPECT_EQ(arc[4].toStdString(), "-0.5786,0.6025");
    EXPECT_EQ(arc.last().toStdString(), "-0.6398,0.1380");
    EXPECT_EQ(read.last(), "AUDIT 0");
}
