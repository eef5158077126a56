// Saving a GUI definition: what the file cannot hold is refused before anything is written, an
// old file stays as it was, and an options command short of pictures is padded so the file
// still reads.

#include "editor/gui/EGuiDefinitionError.h"
#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TGuiDefinitionReader.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "tests/TestSupport.h"
#include "tests/editor/gui/GuiFileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace kredix;
using namespace kredix::test;

namespace {

TGuiDefinition EnabledDefinition()
{
    TGuiDefinition definition;
    definition.SetEnabled(true);
    return definition;
}

TGuiCommand Command(const QString& name, TGuiCommandClass commandClass = TGuiCommandClass::ccVantraCommand)
{
    TGuiCommand command;
    command.Class = commandClass;
    command.Name = name;
    command.Code = 7;
    return command;
}

TGuiItem ItemOf(int command)
{
    TGuiItem item;
    item.Command = command;
    return item;
}

struct TRefusalCase {
    const char* Name;
    std::function<void(TGuiDefinition&)> Spoil;
    TGuiFault Fault;
    const char* Field;
};

void PrintTo(const TRefusalCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A definition with one plain command, one list and one toolbar, which each case spoils.
TGuiDefinition SmallDefinition()
{
    TGuiDefinition d = EnabledDefinition();
    d.Commands.push_back(Command(QStringLiteral("A")));
    d.Commands.push_back(Command(QStringLiteral("L"), TGuiCommandClass::ccCommandList));
    d.Toolbars.push_back({});
    return d;
}

const TRefusalCase kRefusals[] = {
    {"CommandsPast65535", [](TGuiDefinition& d) { d.Commands.resize(65536, Command(QStringLiteral("C"))); },
     TGuiFault::gfTooMany, "command count"},
    {"GroupsPast65535", [](TGuiDefinition& d) { d.Groups.resize(65536); }, TGuiFault::gfTooMany, "group count"},
    {"ToolbarsPast255", [](TGuiDefinition& d) { d.Toolbars.resize(256); }, TGuiFault::gfTooMany, "toolbar count"},
    {"ToolbarItemsPast255", [](TGuiDefinition& d) { d.Toolbars[0].Items.resize(256, ItemOf(0)); }, TGuiFault::gfTooMany,
     "toolbar[0].item count"},
    {"ListHoldingItself", [](TGuiDefinition& d) { d.Commands[1].Items.push_back(ItemOf(1)); }, TGuiFault::gfListCycle,
     "command[1].item[0].command name"},
    {"ItemOfNoCommand", [](TGuiDefinition& d) { d.Toolbars[0].Items.push_back(ItemOf(2)); }, TGuiFault::gfBadReference,
     "toolbar[0].item[0].command name"},
    {"GroupOfNoGroup", [](TGuiDefinition& d) { d.Commands[0].Group = 0; }, TGuiFault::gfBadReference,
     "command[0].group name"},
    {"ItemsOfAPlainCommand", [](TGuiDefinition& d) { d.Commands[0].Items.push_back(ItemOf(0)); },
     TGuiFault::gfBadReference, "command[0].item count"},
    {"NameWithNul",
     [](TGuiDefinition& d) { d.Commands[0].Name = QStringLiteral("A") + QChar(0) + QStringLiteral("B"); },
     TGuiFault::gfUnstorableText, "command[0].name"},
    {"OptionTextWithLineBreak",
     [](TGuiDefinition& d) {
         d.Commands[0].Class = TGuiCommandClass::ccOptionsCommand;
         d.Commands[0].Options.Texts = {QStringLiteral("a\rb")};
     },
     TGuiFault::gfUnstorableText, "command[0].option texts"},
    {"CategoryWithLineBreak", [](TGuiDefinition& d) { d.Categories = {QStringLiteral("a\nb")}; },
     TGuiFault::gfUnstorableText, "Categories"},
    {"GlyphLargerThanTheReaderTakes",
     [](TGuiDefinition& d) { d.Commands[0].Glyph = QImage(8192, 4097, QImage::Format_Mono); }, TGuiFault::gfTooMany,
     "command[0].glyph"},
};

class GuiDefinitionRefusal : public ::testing::TestWithParam<TRefusalCase> {};

} // namespace

TEST_P(GuiDefinitionRefusal, RefusesWhatTheFileCannotHold)
{
    TGuiDefinition definition = SmallDefinition();
    GetParam().Spoil(definition);
    try {
        WriteGuiDefinition(definition);
        FAIL() << "saved";
    } catch (const EGuiDefinitionError& error) {
        EXPECT_EQ(error.Fault(), GetParam().Fault) << qPrintable(error.Message());
        EXPECT_EQ(error.Field(), QLatin1String(GetParam().Field));
        EXPECT_EQ(error.Offset(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GuiDefinitionRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<TRefusalCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(GuiDefinitionWriter, TheLargestCountsStillSaveAndLoad)
{
    TGuiDefinition d = EnabledDefinition();
    d.Commands.resize(65535, Command(QStringLiteral("C")));
    d.Groups.resize(65535);
    d.Toolbars.resize(255);
    d.Toolbars[0].Items.resize(255, ItemOf(0));
    const QByteArray bytes = WriteGuiDefinition(d);
    const TGuiDefinition back = ReadGuiDefinition(bytes);
    EXPECT_EQ(back.Commands.size(), 65535u);
    EXPECT_EQ(back.Groups.size(), 65535u);
    EXPECT_EQ(back.Toolbars.size(), 255u);
    EXPECT_EQ(back.Toolbars[0].Items.size(), 255u);
    EXPECT_EQ(WriteGuiDefinition(back), bytes);
}

TEST(GuiDefinitionWriter, ARefusedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(kDefaultGuiFileName);
    const QByteArray old = ReadFixture(QStringLiteral("gui/all-classes.gui"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    TGuiDefinition tooMany = EnabledDefinition();
    tooMany.Toolbars.resize(256);
    EXPECT_THROW(SaveGuiDefinitionFile(path, tooMany), EGuiDefinitionError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kDefaultGuiFileName});

    TGuiDefinition loaded;
    ASSERT_TRUE(LoadGuiDefinitionFile(path, loaded));
    loaded.Toolbars.pop_back();
    SaveGuiDefinitionFile(path, loaded);
    TGuiDefinition again;
    ASSERT_TRUE(LoadGuiDefinitionFile(path, again));
    EXPECT_EQ(again.Toolbars.size(), 3u);
}

TEST(GuiDefinitionWriter, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("brak/GUI.Dat"));
    EXPECT_THROW(SaveGuiDefinitionFile(path, EnabledDefinition()), Exception);
}

TEST(GuiDefinitionWriter, MissingOptionPicturesArePaddedAndExtraOnesNotStored)
{
    TGuiDefinition d = EnabledDefinition();
    TGuiCommand options = Command(QStringLiteral("O"), TGuiCommandClass::ccOptionsCommand);
    options.Options.Texts = {QStringLiteral("jeden"), QStringLiteral("dwa"), QStringLiteral("trzy")};
    options.Options.Pictures = {TestPattern(24, 16)};
    d.Commands.push_back(options);
    const TGuiDefinition back = ReadGuiDefinition(WriteGuiDefinition(d));
    const TGuiOptionsFields& read = back.Commands.at(0).Options;
    EXPECT_EQ(read.Texts, options.Options.Texts);
    ASSERT_EQ(read.Pictures.size(), 3u);
    EXPECT_EQ(read.Pictures[0], TestPattern(24, 16));
    EXPECT_EQ(read.Pictures[2].size(), QSize(24, 16));
    EXPECT_EQ(read.Pictures[2].pixel(5, 5), qRgb(255, 255, 255));

    d.Commands[0].Options.Pictures.assign(5, TestPattern(8, 8));
    EXPECT_EQ(ReadGuiDefinition(WriteGuiDefinition(d)).Commands[0].Options.Pictures.size(), 3u);
    d.Commands[0].Options.Pictures.clear();
    EXPECT_EQ(ReadGuiDefinition(WriteGuiDefinition(d)).Commands[0].Options.Pictures.at(1).size(), QSize(16, 16));
}

TEST(GuiDefinitionWriter, ADisabledDefinitionIsWrittenEmptyAndReadStopsAfterItsFirstByte)
{
    TGuiDefinition d = ReadGuiDefinition(ReadFixture(QStringLiteral("gui/all-classes.gui")));
    d.Enabled = false;
    const QByteArray empty("\0\0\0\0\0\0\0\0\0\0", 10);
    EXPECT_EQ(WriteGuiDefinition(d), empty);
    const TGuiDefinition read = ReadGuiDefinition(QByteArray("\0\xFF\xFF garbage", 11));
    EXPECT_FALSE(read.Enabled);
    EXPECT_TRUE(read.Commands.empty() && read.Groups.empty() && read.Toolbars.empty());
    EXPECT_EQ(WriteGuiDefinition(read), empty);
}

TEST(GuiDefinitionWriter, ItemsTakeCodeAndNameFromTheirCommandAndStoreOnlyACustomGlyph)
{
    TGuiDefinition d = EnabledDefinition();
    d.Commands.push_back(Command(QStringLiteral("Łuk")));
    TGuiToolbar bar;
    TGuiItem plain = ItemOf(0);
    plain.Caption = QStringLiteral("Ł");
    plain.Glyph = TestPattern(2, 2); // not custom: the command's glyph is shown, nothing stored
    bar.Items.push_back(plain);
    d.Toolbars.push_back(bar);
    TGuiBytes expected;
    expected.Head().U16(1).Command("TVantraCommand", QStringLiteral("Łuk"), 7).Byte(1).Str({});
    expected.Flag(true).Flag(false).Flag(false).Flag(false).Byte(1);
    expected.I32(7).Str(QStringLiteral("Łuk")).Str(QStringLiteral("Ł")).Flag(false).Flag(false).Flag(false);
    EXPECT_EQ(WriteGuiDefinition(d), expected.Bytes());
}

TEST(GuiDefinitionFileName, ARelativeNameLivesInTheProgramFolder)
{
    EXPECT_EQ(GuiDefinitionPath(kDefaultGuiFileName, QStringLiteral("/opt/kredix")),
              QStringLiteral("/opt/kredix/GUI.Dat"));
    EXPECT_EQ(GuiDefinitionPath(QStringLiteral("/etc/gui.dat"), QStringLiteral("/opt/kredix")),
              QStringLiteral("/etc/gui.dat"));
    EXPECT_EQ(GuiDefinitionPath(QStringLiteral("gui.dat")),
              QDir(QCoreApplication::applicationDirPath()).filePath("gui.dat"));
}
