// Macro files and the command line: ".cmf" read with LF or CR LF and written with CR LF in
// Windows-1250, a round trip, hostile files refused, and the program a statement makes.

#include "app/mainwin/MacroText.h"
#include "platform/system/Exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

class MacroTextTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        const QString path = FFolder.filePath("m.cmf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir FFolder;
};

TEST_F(MacroTextTest, ReadsEitherLineEnding)
{
    const QStringList expected{"begin", "  line(0,0,10,10);", "", "end."};
    EXPECT_EQ(ReadMacroFile(Write("begin\n  line(0,0,10,10);\n\nend.\n")), expected);
    EXPECT_EQ(ReadMacroFile(Write("begin\r\n  line(0,0,10,10);\r\n\r\nend.\r\n")), expected);
    EXPECT_EQ(ReadMacroFile(Write("begin\r\n  line(0,0,10,10);\n\r\nend.")), expected);
    EXPECT_EQ(ReadMacroFile(Write("")), QStringList());
}

TEST_F(MacroTextTest, RoundTripWritesCrLfInWindows1250)
{
    const QStringList lines{"begin", "  Komentarz('zażółć');", "", "refresh;", "end."};
    const QString path = FFolder.filePath("r.cmf");
    WriteMacroFile(path, lines);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("begin\r\n  Komentarz('za\xbf\xf3\xb3\xe6');\r\n\r\nrefresh;\r\nend.\r\n"));
    EXPECT_EQ(ReadMacroFile(path), lines);
}

TEST_F(MacroTextTest, MissingOrUnwritableFilesThrow)
{
    EXPECT_THROW(ReadMacroFile(FFolder.filePath("none.cmf")), kredix::Exception);
    EXPECT_THROW(WriteMacroFile(FFolder.filePath("no/such/folder.cmf"), {"x"}), kredix::Exception);
    EXPECT_THROW(ReadMacroFile(FFolder.path()), kredix::Exception);
}

TEST_F(MacroTextTest, OversizedFileIsRefused)
{
    const QString path = FFolder.filePath("big.cmf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxMacroFileSize + 1));
    file.close();
    EXPECT_THROW(ReadMacroFile(path), kredix::Exception);
}

struct TStatementRow {
    const char* Typed;
    const char* Statement; // nullptr: nothing runs
};

class CommandLineTest : public ::testing::TestWithParam<TStatementRow> {};

TEST_P(CommandLineTest, WrapsTheStatement)
{
    const QStringList program = CommandLineProgram(QString::fromUtf8(GetParam().Typed));
    if (!GetParam().Statement) {
        EXPECT_TRUE(program.isEmpty());
        return;
    }
    EXPECT_EQ(program, (QStringList{"begin", QString::fromUtf8(GetParam().Statement), "refresh;", "end."}));
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest,
                         ::testing::Values(TStatementRow{"", nullptr},
                                           TStatementRow{"line(0,0,10,10)", "line(0,0,10,10);"},
                                           TStatementRow{"a(1); b(2);", "a(1); b(2);"},
                                           TStatementRow{"a(1); b(2)", "a(1); b(2)"}, TStatementRow{" ", " ;"}));

TEST(MacroText, NewMacroIsTheFourLineTemplate)
{
    EXPECT_EQ(NewMacroTemplate(), (QStringList{"begin", "", "refresh;", "end."}));
}

} // namespace
} // namespace kdraw
