#include "converter/core/PreviewExport.h"
#include "converter/core/TIgesWriter.h"

#include "tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frezik;

namespace {

void AddLine(TEntityStore& store, TDPoint a, TDPoint b, int layer = 1, TColor colour = kredix::clLime)
{
    store.AddLine({a, b, colour, layer, 0});
}

QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

} // namespace

TEST(PreviewExport, FormatCoord)
{
    const std::pair<double, const char*> rows[] = {
        {12.5, "12.5"},
        {3, "3.0"},
        {0.25, ".25"},
        {-0.25, "-.25"},
        {0, ".0"},
        {10000, "10000.0"},
        {-1234.56789, "-1234.5679"},
        {0.00004, ".0"},
        {123456789012345.5, "123456789012345.5"},
    };
    QLocale::setDefault(QLocale(QLocale::Polish));
    for (const auto& [value, text] : rows)
        EXPECT_EQ(FormatCoord(value), QLatin1String(text)) << value;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ZeroPad(42), QStringLiteral("0000042"));
}

TEST(PreviewExport, ColourTables)
{
    EXPECT_EQ(ColorToDxfColor(kredix::clBlack), 0);
    EXPECT_EQ(ColorToDxfColor(kredix::clSilver), 15);
    EXPECT_EQ(ColorToIgesColor(kredix::clNavy), 4);
    EXPECT_EQ(ColorToPaletteIndex(kredix::clRed), 12);
    EXPECT_EQ(ColorToDxfColor(kredix::RGB(254, 116, 40)), 3);
    EXPECT_EQ(ColorToIgesColor(kredix::RGB(1, 2, 3)), 3);
}

TEST(PreviewExport, DxfOfEmptyStoreAndOneLine)
{
    TEntityStore store;
    EXPECT_EQ(DxfText(store), QByteArray("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    AddLine(store, {0, 0, 0}, {10, 20, 0});
    const QList<QByteArray> lines = Lines(DxfText(store));
    const QList<QByteArray> entity = lines.mid(5, 18);
    const QList<QByteArray> expected = QByteArray("LINE 8 1 10 .0 20 .0 30 .0 11 10.0 21 20.0 31 .0 62 3 0").split(' ');
    EXPECT_EQ(entity, expected);
}

TEST(PreviewExport, DxfIsReadBackByAThirdPartyReader)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "/usr/bin/python3 is not installed";
    TEntityStore store;
    AddLine(store, {0, 0, 0}, {10, 20, 0}, 1);
    AddLine(store, {10, 20, 0}, {-5.5, 7.25, -1.5}, 2, kredix::clBlue);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("podgląd.dxf"));
    ASSERT_TRUE(SaveDxf(store, path));

    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KREDIX_FIXTURES_DIR "/../converter/core/read_dxf.py"), path});
    ASSERT_TRUE(reader.waitForFinished(60000));
    const QByteArray err = reader.readAllStandardError();
    ASSERT_EQ(reader.exitCode(), 0) << err.constData();
    const QList<QByteArray> out = reader.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(out.size(), 2) << err.constData();
    EXPECT_EQ(out[0], "LINE 1 3 0 0 0 10 20 0");
    EXPECT_EQ(out[1], "LINE 2 5 10 20 0 -5.5 7.25 -1.5");
}

TEST(PreviewExport, SaveFailsForAFolderThatDoesNotExist)
{
    TEntityStore store;
    EXPECT_FALSE(SaveDxf(store, QStringLiteral("/nonexistent-folder/x.dxf")));
    EXPECT_FALSE(SaveIges(store, QStringLiteral("/nonexistent-folder/x.igs"), true));
}

TEST(PreviewExport, IgesOfEmptyStore)
{
    TEntityStore store;
    const QList<QByteArray> lines = Lines(TIgesWriter(store, false).Text(QStringLiteral("a.igs")));
    ASSERT_EQ(lines.size(), 7); // S, two G, two D and one P for entity 124, T
    EXPECT_TRUE(lines[1].startsWith("1H,,1H;,,,6HFREZIK,1H1,16,8,24,8,56,,1.,1,4HINCH,1,0.01,"));
    EXPECT_EQ(lines.last(), TIgesWriter::Record("S0000001G0000002D0000002P0000001", "T0000001").chopped(2));
}

TEST(PreviewExport, IgesGoldenFileInMillimetres)
{
    TEntityStore store;
    AddLine(store, {0, 0, 0}, {10, 20, 0});
    AddLine(store, {10, 20, 0}, {10, 20, -1.5}, 2, kredix::clWhite);
    const QByteArray text = TIgesWriter(store, true).Text(QStringLiteral("/tmp/podglad.igs"));
    EXPECT_EQ(text, kredix::test::ReadFixture(QStringLiteral("iges/two-lines-mm.igs")));
}

TEST(PreviewExport, IgesWrapsLongRecordsOntoContinuationLines)
{
    TEntityStore store;
    store.AddLine({{-1234.5678, -2345.6789, -3456.7891}, {-4567.8912, -5678.9123, -6789.1234}, 0, 2, 0});
    const QString longName = QStringLiteral("/home/operator/") + QString(90, QLatin1Char('x')) + QStringLiteral(".igs");
    const QList<QByteArray> lines = Lines(TIgesWriter(store, false).Text(longName));
    for (const QByteArray& line : lines)
        EXPECT_EQ(line.size(), 80) << line.constData();
    // The start text is split over two records and comes back whole.
    EXPECT_EQ(lines[0].left(72) + lines[1].left(72).trimmed(), longName.toLatin1());
    EXPECT_TRUE(lines[1].endsWith("S0000002"));
    // The parameter data of the line needs two records, both pointing at its directory entry.
    const QByteArray p1 = lines[lines.size() - 3];
    const QByteArray p2 = lines[lines.size() - 2];
    EXPECT_TRUE(p1.endsWith("      3P0000002"));
    EXPECT_TRUE(p2.endsWith("      3P0000003"));
    const QByteArray data = p1.left(64).trimmed() + p2.left(64).trimmed();
    EXPECT_EQ(data, "110,-1234.5678,-2345.6789,-3456.7891,-4567.8912,-5678.9123,-6789.1234;");
    // The directory entry counts both parameter lines and puts the layer into the level field.
    const QByteArray d2 = lines[lines.size() - 5];
    EXPECT_EQ(d2.mid(24, 8), "       2");
    EXPECT_EQ(d2.mid(32, 8), "       0");
    EXPECT_EQ(lines[lines.size() - 6].mid(32, 8), "       2");
    EXPECT_EQ(lines.last().left(32), "S0000002G0000002D0000004P0000003");
}

TEST(PreviewExport, SaveDrawingFollowsTheExportCode)
{
    ViewerEngine engine;
    AddLine(engine.Store(), {0, 0, 0}, {10, 20, 0});
    QTemporaryDir dir;
    const std::pair<int, QByteArray> rows[] = {
        {kCadTypeDxf, "  0\r\nSECTION"}, {kCadTypeIges, "/"}, {1, "LINE   .0,.0,.0,10.0,20.0,.0,10,1,0,1\r\n"}};
    for (const auto& [cadType, head] : rows) {
        engine.SetCadType(cadType);
        const QString path = dir.filePath(QStringLiteral("out%1").arg(cadType));
        ASSERT_TRUE(SaveDrawing(engine, path));
        EXPECT_EQ(engine.GetLastExportFile(), path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(head)) << cadType;
    }
}

// Guide lines (the axes figure) are shown but are no part of the drawing: every export writes
// the drawing alone, and the drawing's count leaves them out.
TEST(PreviewExport, GuidesStayOutOfEveryExport)
{
    TEntityStore drawingOnly;
    AddLine(drawingOnly, {1, 2, 0}, {3, 4, 0});
    TEntityStore withGuides;
    withGuides.AddLine({{0, 0, 0}, {100, 0, 0}, kredix::clSilver, 1, 2, true});
    AddLine(withGuides, {1, 2, 0}, {3, 4, 0});
    withGuides.AddLine({{0, 0, 0}, {0, 0, 100}, kredix::clSilver, 1, 2, true});

    EXPECT_EQ(withGuides.Count(), 3);
    EXPECT_EQ(withGuides.DrawingCount(), 1);
    EXPECT_EQ(DxfText(withGuides), DxfText(drawingOnly));
    EXPECT_EQ(NativeText(withGuides), NativeText(drawingOnly));
    EXPECT_EQ(TIgesWriter(withGuides, true).Text(QStringLiteral("a.igs")),
              TIgesWriter(drawingOnly, true).Text(QStringLiteral("a.igs")));

    ViewerEngine engine;
    engine.AddGuideLine3D({0, 0, 0}, {100, 0, 0});
    engine.AddLine3D({1, 2, 0}, {3, 4, 0});
    engine.ViewZoom(200, 100, TZoomMode::zmFit);
    int shown = 0;
    int copied = 0;
    engine.ForEachStroke(TDrawSelection::dsVisible, [&shown](const EntityRecord&, const QLine&) { ++shown; });
    engine.ForEachStroke(TDrawSelection::dsVisibleDrawing,
                         [&copied](const EntityRecord& record, const QLine&) { copied += record.Guide ? 100 : 1; });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(copied, 1);
    engine.Store().Clear();
    EXPECT_EQ(engine.Store().DrawingCount(), 0);
}
