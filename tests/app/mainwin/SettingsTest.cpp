// The editor's settings on a temporary program folder: defaults without any file, page sizes
// and hostile settings files, the folder list, the recent list and the command-line drawing.

#include "app/mainwin/TKdrawSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace kdraw {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(FFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString& name)
    {
        QFile file(FFolder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Path(const QString& name) const { return FFolder.filePath(name); }

    QTemporaryDir FFolder;
    TKdrawSettings FSettings{FFolder.path()};
};

TEST_F(SettingsTest, NoFilesGiveTheDefaultsAndTheWorkingFoldersAreMade)
{
    const TPageSize page = FSettings.ReadPageSize();
    EXPECT_EQ(page.Width, 297.0);
    EXPECT_EQ(page.Height, 210.0);
    const TFolderList folders = FSettings.ReadFolderList();
    EXPECT_EQ(folders.BlockFolder, Path("bloki/"));
    EXPECT_EQ(folders.PluginFolder, Path("addons/"));
    EXPECT_EQ(folders.MacroFolder, Path("makra/"));
    EXPECT_EQ(folders.PictureFolder, Path("tekstury/"));
    for (const QString& name : FSettings.ReadRecentFiles())
        EXPECT_TRUE(name.isEmpty());

    FSettings.MakeWorkingFolders();
    for (const char* name : {"tekstury", "bloki", "rysunki", "makra"})
        EXPECT_TRUE(QDir(Path(QLatin1String(name))).exists()) << name;
    EXPECT_FALSE(QDir(Path("addons")).exists());
    EXPECT_FALSE(QFile::exists(Path("Kredix.ini"))) << "reading writes nothing";
}

struct TPageRow {
    const char* Ini;
    double Width;
    double Height;
};

class PageSizeTest : public SettingsTest, public ::testing::WithParamInterface<TPageRow> {};

TEST_P(PageSizeTest, EachBadSideTakesItsDefault)
{
    WriteFile("Kredix.ini", GetParam().Ini);
    const TPageSize page = FSettings.ReadPageSize();
    EXPECT_EQ(page.Width, GetParam().Width);
    EXPECT_EQ(page.Height, GetParam().Height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageSizeTest,
    ::testing::Values(TPageRow{"[SETUP]\r\nW=3500\r\nH=3000\r\n", 3500, 3000},
                      TPageRow{"[setup]\nw=420.5\nh=297\n", 420.5, 297}, TPageRow{"[SETUP]\nW=0\nH=-20\n", 297, 210},
                      TPageRow{"[SETUP]\nW=nan\nH=inf\n", 297, 210}, TPageRow{"[SETUP]\nW=1e300\nH=99999\n", 297, 210},
                      TPageRow{"[SETUP]\nW=abc\nH=12mm\n", 297, 210},
                      TPageRow{"[SETUP]\nW=9.99\nH=25000\n", 297, 25000}, TPageRow{"W=500\n[OTHER]\nH=500\n", 297, 210},
                      TPageRow{"\xff\xfe[SETUP\n=\n\n", 297, 210}));

TEST_F(SettingsTest, SavedPageSizeReadsBackAndKeepsOtherSections)
{
    WriteFile("Kredix.ini", "[PLOT]\r\nPort=2\r\n");
    ASSERT_TRUE(FSettings.SavePageSize(420, 297.5));
    const TPageSize page = FSettings.ReadPageSize();
    EXPECT_EQ(page.Width, 420.0);
    EXPECT_EQ(page.Height, 297.5);
    EXPECT_TRUE(ReadFile("Kredix.ini").startsWith("[PLOT]\r\nPort=2\r\n"));
}

struct TFolderRow {
    const char* Name;
    QByteArray Cfg;
    TFolderList (*Expected)(const TKdrawSettings&);
};

class FolderListTest : public SettingsTest, public ::testing::WithParamInterface<TFolderRow> {};

TEST_P(FolderListTest, EachMissingLineTakesItsDefault)
{
    WriteFile("kredix.cfg", GetParam().Cfg);
    EXPECT_EQ(FSettings.ReadFolderList(), GetParam().Expected(FSettings));
}

TFolderList Custom(const TKdrawSettings&)
{
    return {"/b/", "/p/", "/m/", "/t/"};
}
TFolderList Short(const TKdrawSettings& s)
{
    TFolderList d = s.DefaultFolders();
    d.BlockFolder = "/b/";
    d.PluginFolder = "/p/";
    return d;
}
TFolderList Defaults(const TKdrawSettings& s)
{
    return s.DefaultFolders();
}
TFolderList Gap(const TKdrawSettings& s)
{
    TFolderList d = s.DefaultFolders();
    d.BlockFolder = "/b/";
    d.MacroFolder = "/Makra Moje/";
    return d;
}

INSTANTIATE_TEST_SUITE_P(Table, FolderListTest,
                         ::testing::Values(TFolderRow{"lf", "/b/\n/p/\n/m/\n/t/\n", Custom},
                                           TFolderRow{"crlf", "/b/\r\n/p/\r\n/m/\r\n/t/\r\n", Custom},
                                           TFolderRow{"extra lines", "/b/\n/p/\n/m/\n/t/\n/x/\n", Custom},
                                           TFolderRow{"no last newline", "/b/\n/p/\n/m/\n/t/", Custom},
                                           TFolderRow{"two lines", "/b/\r\n/p/", Short},
                                           TFolderRow{"empty", "", Defaults},
                                           TFolderRow{"gap, case kept", "/b/\n\n/Makra Moje/\n", Gap}),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.Name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(','));
                             return name.toStdString();
                         });

TEST_F(SettingsTest, FolderListIsWindows1250)
{
    WriteFile("kredix.cfg", "/bloki\xb9/\n");
    EXPECT_EQ(FSettings.ReadFolderList().BlockFolder, QStringLiteral("/blokią/"));
}

TEST_F(SettingsTest, RecentListKeepsPlacesOneToThreeAndPushesTheRest)
{
    const auto set = [&](const char* bytes) { WriteFile("Kredix.ini", bytes); };
    const auto list = [&] {
        const auto files = FSettings.ReadRecentFiles();
        return QStringList(files.begin(), files.end()).join(QLatin1Char(','));
    };
    const char* abcd = "[Pliki]\r\nPlik1=A\r\nPlik2=B\r\nPlik3=C\r\nPlik4=D\r\n";
    set(abcd);
    ASSERT_TRUE(FSettings.AddRecentFile("B"));
    EXPECT_EQ(list(), "A,B,C,D");
    EXPECT_EQ(ReadFile("Kredix.ini"), QByteArray(abcd)) << "nothing written";
    ASSERT_TRUE(FSettings.AddRecentFile("D"));
    EXPECT_EQ(list(), "D,A,B,C");
    set(abcd);
    ASSERT_TRUE(FSettings.AddRecentFile("E"));
    EXPECT_EQ(list(), "E,A,B,C");
    QFile::remove(Path("Kredix.ini"));
    ASSERT_TRUE(FSettings.AddRecentFile("/home/u/rysunek ą.lmd"));
    EXPECT_EQ(list(), QStringLiteral("/home/u/rysunek ą.lmd,,,"));
}

TEST_F(SettingsTest, CommandLineDrawingNeedsAFolderTheExactExtensionAndTheFile)
{
    WriteFile("plan.lmd", "x");
    WriteFile("PLAN.LMD", "x");
    const QString longName = QString(300, QLatin1Char('d')) + ".lmd";
    QDir(FFolder.path()).mkpath(QString(200, QLatin1Char('f')));
    const QString longPath = Path(QString(200, QLatin1Char('f')) + "/" + longName.right(200));
    {
        QFile file(longPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_GT(longPath.size(), 255);
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({Path("plan.lmd")}), Path("plan.lmd"));
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({longPath, "second"}), longPath) << "the whole path is used";
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({Path("PLAN.LMD")}), std::nullopt);
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({Path("missing.lmd")}), std::nullopt);
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({"plan.lmd"}), std::nullopt);
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({}), std::nullopt);
    EXPECT_EQ(TKdrawSettings::CommandLineDrawing({FFolder.path()}), std::nullopt);
}

} // namespace
} // namespace kdraw
