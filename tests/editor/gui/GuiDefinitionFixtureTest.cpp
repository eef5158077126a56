// GUI definition files written by scripts/make_gui_fixtures.py from the file's layout: what the
// reader makes of them, and that saving gives the same bytes back. Glyph bitmaps that ImageMagick
// and netpbm wrote decode to the pixels ImageMagick reads from them, and ImageMagick reads the
// glyphs the writer writes to the pixels they had.

#include "editor/gui/TGuiDefinitionReader.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "tests/TestSupport.h"
#include "tests/editor/gui/GuiFileBytes.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

TGuiDefinition ReadFixtureDefinition(const QString& name)
{
    const QByteArray bytes = ReadFixture(QStringLiteral("gui/") + name);
    EXPECT_FALSE(bytes.isEmpty()) << qPrintable(name);
    const ExactRecord exact(bytes);
    return ReadGuiDefinition(exact.View());
}

// The pixels of a binary PPM (P6, maximum 255), as ImageMagick writes them; null when malformed.
QImage ReadPpm(const QByteArray& ppm)
{
    const QList<QByteArray> head = ppm.left(64).simplified().split(' ');
    if (head.size() < 4 || head[0] != "P6" || head[3] != "255")
        return {};
    const int width = head[1].toInt(), height = head[2].toInt();
    qsizetype at = 0;
    for (int fields = 0; fields < 4; ++fields) {
        while (at < ppm.size() && QChar::isSpace(ppm[at]))
            ++at;
        while (at < ppm.size() && !QChar::isSpace(ppm[at]))
            ++at;
    }
    ++at; // the one blank after the maximum
    if (ppm.size() - at != qsizetype(width) * height * 3)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const auto* p = reinterpret_cast<const uchar*>(ppm.constData() + at);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
            image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
    return image;
}

// The first pixel where the two images differ, as text; empty when they are equal.
std::string FirstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return "size differs";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1,%2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16)
                    .toStdString();
    return {};
}

QRgb ScriptGlyphPixel(int seed, int x, int y)
{
    return qRgb((x * 16 + seed * 40) % 256, (y * 16 + seed * 7) % 256, ((x + y) * 8 + seed * 90) % 256);
}

} // namespace

TEST(GuiDefinitionFixture, LoadAndSaveGiveTheSameBytes)
{
    for (const char* name : {"all-classes.gui", "missing-command.saved.gui"}) {
        const QByteArray bytes = ReadFixture(QStringLiteral("gui/") + QLatin1String(name));
        EXPECT_EQ(WriteGuiDefinition(ReadGuiDefinition(bytes)), bytes) << name;
    }
}

TEST(GuiDefinitionFixture, ItemsNamingMissingCommandsAreDroppedAndTheRestSaved)
{
    const TGuiDefinition definition = ReadFixtureDefinition(QStringLiteral("missing-command.gui"));
    ASSERT_EQ(definition.Commands.size(), 3u);
    const std::vector<TGuiItem>& list = definition.Commands[1].Items;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Command, 0);
    EXPECT_EQ(list[1].Command, 2);
    EXPECT_TRUE(list[1].BeginGroup);
    ASSERT_EQ(definition.Toolbars.at(0).Items.size(), 1u);
    EXPECT_EQ(definition.Toolbars[0].Items[0].Command, 2);
    EXPECT_EQ(definition.Commands[0].Group, -1); // names a group the file lacks
    EXPECT_EQ(definition.Commands[2].Group, 0);
    EXPECT_EQ(WriteGuiDefinition(definition), ReadFixture(QStringLiteral("gui/missing-command.saved.gui")));
}

TEST(GuiDefinitionFixture, EveryRegisteredClassIsReadWithItsOwnFields)
{
    const TGuiDefinition d = ReadFixtureDefinition(QStringLiteral("all-classes.gui"));
    EXPECT_TRUE(d.Enabled);
    EXPECT_TRUE(d.Customizable);
    EXPECT_EQ(d.Categories, QStringList({QStringLiteral("Plik"), QStringLiteral("Kolory"), QStringLiteral("Łódź")}));
    ASSERT_EQ(d.Commands.size(), 14u);
    for (int i = 0; i < kGuiCommandClassCount; ++i)
        EXPECT_EQ(d.Commands[i].Class, static_cast<TGuiCommandClass>(i)) << i;

    const TGuiCommand& color = d.Commands[1];
    EXPECT_EQ(color.Name, QStringLiteral("Kolor pióra"));
    EXPECT_EQ(color.Code, 92);
    EXPECT_EQ(color.Category, 2);
    EXPECT_EQ(color.Group, 1);
    ASSERT_EQ(d.Commands[0].Glyph.size(), QSize(16, 16));
    for (const QPoint p : {QPoint(0, 0), QPoint(15, 0), QPoint(3, 12)})
        EXPECT_EQ(d.Commands[0].Glyph.pixel(p), ScriptGlyphPixel(1, p.x(), p.y()));
    EXPECT_TRUE(d.Commands[2].Glyph.isNull());

    const TGuiOptionsFields& options = d.Commands[4].Options;
    EXPECT_EQ(options.Texts.size(), 3);
    EXPECT_EQ(options.Texts[2], QStringLiteral("Kreskowanie ukośne"));
    EXPECT_TRUE(options.ShowText);
    ASSERT_EQ(options.Pictures.size(), 3u);
    EXPECT_EQ(options.Pictures[2].size(), QSize(20, 16));
    EXPECT_EQ(options.Pictures[2].pixel(19, 15), ScriptGlyphPixel(12, 19, 15));

    const TGuiToolFields& tool = d.Commands[11].Tool;
    EXPECT_EQ(tool.ToolKind, 4);
    EXPECT_TRUE(tool.Down);
    EXPECT_EQ(tool.ToolArgument, QStringLiteral("TLine"));
    EXPECT_EQ(d.Commands[11].Group, 0);
    EXPECT_EQ(d.Commands[13].Code, -1);
}

TEST(GuiDefinitionFixture, ListItemsResolveLaterCommandsAndKeepTheirGlyphChoice)
{
    const TGuiDefinition d = ReadFixtureDefinition(QStringLiteral("all-classes.gui"));
    const std::vector<TGuiItem>& file = d.Commands[5].Items;
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[0].Command, 0);
    EXPECT_EQ(file[0].Caption, QStringLiteral("&Nowy"));
    EXPECT_EQ(file[1].Command, 11); // stored after the list
    EXPECT_TRUE(file[1].BeginGroup);
    EXPECT_TRUE(file[1].CustomGlyph);
    EXPECT_EQ(file[1].Glyph.pixel(0, 15), ScriptGlyphPixel(20, 0, 15));
    EXPECT_EQ(file[2].Command, 13);
    EXPECT_TRUE(file[2].CustomGlyph);
    EXPECT_TRUE(file[2].Glyph.isNull()); // CustomGlyph without a glyph: shown with none
    EXPECT_FALSE(file[3].CustomGlyph);
    ASSERT_EQ(d.Commands[12].Items.size(), 2u);
    EXPECT_EQ(d.Commands[12].Items[0].Command, 5); // a list holding a list

    ASSERT_EQ(d.Toolbars.size(), 4u);
    EXPECT_TRUE(d.Toolbars[0].MainMenu);
    EXPECT_FALSE(d.Toolbars[2].Visible);
    EXPECT_TRUE(d.Toolbars[2].EmbedRight);
    EXPECT_TRUE(d.Toolbars[3].EmbedLeft);
    const std::vector<TGuiItem>& bar = d.Toolbars[1].Items;
    ASSERT_EQ(bar.size(), 9u);
    EXPECT_EQ(bar[0].Glyph.size(), QSize(16, 15));
    EXPECT_TRUE(bar[1].CustomGlyph && bar[1].Glyph.isNull());
    EXPECT_TRUE(!bar[2].CustomGlyph && bar[2].Glyph.isNull());
    EXPECT_TRUE(bar[3].BeginGroup);
}

// The reader attaches nothing; it lists who listens to what, groups first, so that the binding
// step attaches the tool-change listeners only once every tool command is complete.
TEST(GuiDefinitionFixture, ListenersAreRecordedForAfterTheLoad)
{
    const TGuiDefinition d = ReadFixtureDefinition(QStringLiteral("all-classes.gui"));
    using K = TGuiListener::TKind;
    const std::vector<TGuiListener> expected = {
        {128, K::lkGroup, 0},  {92, K::lkCommand, 1}, {134, K::lkCommand, 2},  {95, K::lkCommand, 4},
        {96, K::lkCommand, 6}, {97, K::lkCommand, 7}, {100, K::lkCommand, 10}, {128, K::lkCommand, 11},
    };
    EXPECT_EQ(d.Listeners(), expected);
}

TEST(GuiDefinitionFixture, ThirdPartyGlyphsDecodeToImageMagicksPixels)
{
    const TGuiDefinition d = ReadFixtureDefinition(QStringLiteral("glyphs.gui"));
    ASSERT_EQ(d.Commands.size(), 11u);
    for (const TGuiCommand& command : d.Commands) {
        QString ppmName = command.Name;
        ppmName.replace(QLatin1String(".bmp"), QLatin1String(".ppm"));
        const QImage expected = ReadPpm(ReadFixture(QStringLiteral("gui/glyphs/") + ppmName));
        ASSERT_FALSE(expected.isNull()) << qPrintable(ppmName);
        EXPECT_EQ(FirstDifference(command.Glyph, expected), "") << qPrintable(command.Name);
    }
}

TEST(GuiDefinitionFixture, ImageMagickReadsTheGlyphsWeWrite)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
        GTEST_SKIP() << "ImageMagick (convert, identify) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QSize size : {QSize(16, 16), QSize(13, 11), QSize(1, 1), QSize(31, 3)}) {
        TGuiDefinition definition;
        definition.SetEnabled(true);
        TGuiCommand command;
        command.Name = QStringLiteral("G");
        command.Glyph = TestPattern(size.width(), size.height(), size.width());
        definition.Commands.push_back(command);
        const QByteArray file = WriteGuiDefinition(definition);
        // Enabled, Customizable, Categories, group count, command count, "TVantraCommand", "G",
        // code, category, EventId, group name, glyph flag: the glyph begins at byte 40 and the
        // toolbar count follows it.
        constexpr int glyphAt = 1 + 1 + 1 + 4 + 2 + 15 + 2 + 12 + 1 + 1;
        const QByteArray bmp = file.mid(glyphAt, file.size() - glyphAt - 1);
        ASSERT_EQ(bmp, Bmp24(command.Glyph));
        const QString bmpPath = dir.filePath(QStringLiteral("glyph.bmp"));
        QFile out(bmpPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bmp);
        out.close();
        QProcess process;
        process.start(convert, {bmpPath, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-")});
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(FirstDifference(ReadPpm(process.readAllStandardOutput()), command.Glyph), "")
            << size.width() << "x" << size.height();
    }
}
