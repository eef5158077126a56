// The plug-in host with libraries built for the tests (TestPlugin.c): loading a folder, names,
// verbs, "Init" on every load, a verb run on a drawing through a function this program exports,
// files that are no plug-ins skipped with a message, and a library without "DoVerb" kept without
// verbs.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "document/plugins/PluginTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The function the test plug-in finds through the host module: a line on the active drawing.
extern "C" __attribute__((visibility("default"))) std::int32_t kredixTestLine(double x1, double y1, double x2,
                                                                              double y2)
{
    kredix::TDrawingDocument* drawing = kredix::ActiveDrawing();
    return drawing ? drawing->Line(0, {x1, y1}, {x2, y2}, {}, {}, false) : -1;
}

namespace kredix {
namespace {

const QString kBuilt = QStringLiteral(KREDIX_TEST_PLUGINS_DIR);

class PluginHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Copy(QStringLiteral("kredix_test_plugin.lme"), QStringLiteral("beta.lme"));
        Copy(QStringLiteral("kredix_test_plugin.lme"), QStringLiteral("alfa.lme"));
        Copy(QStringLiteral("kredix_test_plugin_noverb.lme"), QStringLiteral("gamma.lme"));
        Copy(QStringLiteral("kredix_test_plugin.lme"), QStringLiteral("notatki.txt"));
        QFile broken(Folder.filePath(QStringLiteral("zepsuty.lme")));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("to nie jest biblioteka");
        broken.close();
        Drawing.SetPluginDirectory(Folder.path() + QLatin1Char('/'));
    }

    void Copy(const QString& built, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(QDir(kBuilt).filePath(built), Folder.filePath(name))) << name.toStdString();
    }

    // Loads with the one warning the broken file gives.
    void Load()
    {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        Drawing.LoadPlugins();
        ASSERT_TRUE(prompts.AllAnswered());
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_TRUE(prompts.Requests()[0].Text.startsWith(
            texts::kPluginNotLoaded.arg(QStringLiteral("zepsuty.lme"), QString()).trimmed()));
    }

    int InitCount(const QString& name) const
    {
        QLibrary library(Folder.filePath(name));
        const auto count = reinterpret_cast<int (*)()>(library.resolve("TestInitCount"));
        return count ? count() : -1;
    }

    QTemporaryDir Folder;
    TDrawingDocument Drawing;
};

TEST_F(PluginHostTest, LoadsThePluginsInNameOrderAndCallsInitOnEveryLoad)
{
    Load();
    QStringList names;
    Drawing.GetPluginNames(&names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("alfa"), QStringLiteral("beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(InitCount(QStringLiteral("alfa.lme")), 1);
    EXPECT_EQ(InitCount(QStringLiteral("gamma.lme")), 1);
    Load();
    names.clear();
    Drawing.GetPluginNames(&names);
    EXPECT_EQ(names.size(), 3);
    for (const char* name : {"alfa.lme", "beta.lme", "gamma.lme"})
        EXPECT_EQ(InitCount(QLatin1String(name)), 2) << name;
}

TEST_F(PluginHostTest, VerbsComeFromTheLibraryAndAnIndexOutsideTheListEmptiesThem)
{
    Load();
    QString verbs = QStringLiteral("stare");
    Drawing.GetPluginVerbs(1, verbs);
    EXPECT_EQ(verbs, QStringLiteral("Linia\nDwie linie\n"));
    // gamma's "GetVerbs" offers verbs that, without "DoVerb", nothing could run.
    for (int index : {-1, 2, 3}) {
        verbs = QStringLiteral("stare");
        Drawing.GetPluginVerbs(index, verbs);
        EXPECT_TRUE(verbs.isEmpty()) << index;
    }
}

TEST_F(PluginHostTest, AVerbDrawsOnTheDrawingAsOneUndoStep)
{
    Load();
    TDrawingDocument other;
    SetActiveDrawing(&other);
    Drawing.SetModified(false);
    Drawing.ExecutePluginVerb(0, 1);
    EXPECT_EQ(ActiveDrawing(), &Drawing);
    ASSERT_EQ(Drawing.Figures().size(), 2u);
    EXPECT_EQ(Drawing.Figures()[1]->GetPoint(2), (TDoublePoint{50, 10}));
    EXPECT_TRUE(Drawing.Modified());
    EXPECT_TRUE(other.Figures().empty());
    EXPECT_EQ(Drawing.UndoList().Count(), 1);
    Drawing.Undo();
    EXPECT_TRUE(Drawing.Figures().empty());
}

// An index past the last plug-in does nothing; a plug-in without "DoVerb" (gamma) only makes the
// drawing the target.
TEST_F(PluginHostTest, AnIndexPastTheLastPluginOrALibraryWithoutDoVerbChangesNothing)
{
    Load();
    Drawing.SetModified(false);
    Drawing.ExecutePluginVerb(3, 0);
    Drawing.ExecutePluginVerb(-1, 0);
    TDrawingDocument other;
    SetActiveDrawing(&other);
    Drawing.ExecutePluginVerb(2, 0);
    EXPECT_EQ(ActiveDrawing(), &Drawing);
    EXPECT_TRUE(Drawing.Figures().empty());
    EXPECT_FALSE(Drawing.Modified());
    EXPECT_EQ(Drawing.UndoList().Count(), 0);
    ForgetDrawingTargets(&Drawing);
}

TEST(PluginHostFolderTest, WithoutAFolderNothingIsLoaded)
{
    TDrawingDocument drawing;
    drawing.LoadPlugins();
    QStringList names;
    drawing.GetPluginNames(&names);
    EXPECT_TRUE(names.isEmpty());
    QString verbs = QStringLiteral("stare");
    drawing.GetPluginVerbs(0, verbs);
    EXPECT_TRUE(verbs.isEmpty());
}

} // namespace
} // namespace kredix
