// The commands of the editor's folders over real folders and plug-in libraries: block and macro
// commands made once per file, plug-in lists with one command per verb looked up in the
// plug-in's own list, verbs past the numbered ones left out, and a plug-in that went leaving no
// verb, button or menu entry.

#include "tests/editor/gui/GuiTestSupport.h"

#include "editor/gui/commands/TLMFileNameCommand.h"
#include "editor/gui/commands/TToolCommand.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<QString, int>> gVerbRuns;

} // namespace

// What the test plug-ins call when one of their verbs runs.
extern "C" __attribute__((visibility("default"))) void kredixGuiTestVerb(const char* plugin, std::int32_t verb)
{
    gVerbRuns.emplace_back(QString::fromLatin1(plugin), verb);
}

namespace kredix::test {
namespace {

const QString kBuilt = QStringLiteral(KREDIX_GUI_TEST_PLUGINS_DIR);

// A folder path as the editor takes it: ending with the separator.
QString FolderOf(const QTemporaryDir& dir)
{
    return dir.path() + QLatin1Char('/');
}

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Copies the built plug-ins into folder under the given names.
void Install(const QTemporaryDir& folder, const std::vector<std::pair<const char*, const char*>>& plugins)
{
    for (const auto& [built, name] : plugins)
        ASSERT_TRUE(QFile::copy(kBuilt + QLatin1Char('/') + QLatin1String(built) + QStringLiteral(".lme"),
                                folder.filePath(QLatin1String(name) + QStringLiteral(".lme"))));
}

class Folders : public GuiEditors {
public:
    Folders()
    {
        QImage strip(160, 128, QImage::Format_RGB32);
        for (int column = 0; column < 10; ++column)
            for (int row = 0; row < 8; ++row)
                for (int x = 0; x < 16; ++x)
                    for (int y = 0; y < 16; ++y)
                        strip.setPixelColor(column * 16 + x, row * 16 + y, QColor(column * 20, row * 30, 7));
        Gui.SetIconStrip(strip);
        gVerbRuns.clear();
    }

    TCommandList* List(const QString& name) { return dynamic_cast<TCommandList*>(Gui.FindCommand(name)); }
    static QStringList NamesOf(const std::vector<TVantraCommand*>& commands)
    {
        QStringList names;
        for (const TVantraCommand* command : commands)
            names << command->Name();
        return names;
    }
};

TEST_F(Folders, BlockAndMacroFilesGetOneCommandEachHoweverOftenTheFoldersAreSet)
{
    QTemporaryDir blocks;
    QTemporaryDir macros;
    for (const char* name : {"a.lmb", "b.lmb", "notes.txt"})
        Touch(blocks.filePath(QLatin1String(name)));
    Touch(macros.filePath(QStringLiteral("c.cmf")));
    auto* kept = Make<TToolCommand>(TGuiCommandClass::ccToolCommand, QStringLiteral("a.lmb"), 0);
    TCommandInstance* keptButton = OnBar(kept);

    for (int round = 0; round < 2; ++round) {
        E.SetBlockDirectory(FolderOf(blocks));
        E.SetMacroDirectory(FolderOf(macros));
    }

    ASSERT_EQ(Gui.Commands().size(), 3u);
    EXPECT_EQ(Gui.FindCommand(QStringLiteral("a.lmb")), kept);
    EXPECT_EQ(kept->ToolArgument(), blocks.filePath(QStringLiteral("a.lmb")));
    EXPECT_EQ(kept->Instances(), std::vector<TCommandInstance*>{keptButton});
    auto* block = dynamic_cast<TToolCommand*>(Gui.FindCommand(QStringLiteral("b.lmb")));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->ToolKind(), static_cast<std::uint8_t>(TToolKind::tkInsertBlockFile));
    EXPECT_EQ(block->ToolArgument(), blocks.filePath(QStringLiteral("b.lmb")));
    EXPECT_EQ(block->Code(), 128);
    EXPECT_EQ(block->Category(), 11);
    EXPECT_EQ(block->Glyph(), Gui.IconFromStrip(6, 7));
    auto* macro = dynamic_cast<TLMFileNameCommand*>(Gui.FindCommand(QStringLiteral("c.cmf")));
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->FileName(), macros.filePath(QStringLiteral("c.cmf")));
    EXPECT_EQ(macro->Code(), dcRunMacroFile);
    EXPECT_EQ(macro->Category(), 10);
    EXPECT_EQ(macro->Glyph(), Gui.IconFromStrip(10, 8));
    EXPECT_EQ(macro->Glyph().pixelColor(0, 0), QColor(180, 210, 7));

    TCommandInstance* button = OnBar(block);
    Build();
    QTest::mouseClick(button->Control(), Qt::LeftButton);
    EXPECT_EQ(E.ToolKind(), TToolKind::tkInsertBlockFile);
    EXPECT_EQ(E.ToolName(), blocks.filePath(QStringLiteral("b.lmb")));
}

TEST_F(Folders, EachPluginsVerbsAreCommandsOfItsOwnList)
{
    QTemporaryDir plugins;
    Install(plugins, {{"alpha", "alfa"}, {"beta", "beta"}});
    for (int round = 0; round < 2; ++round)
        E.SetPluginDirectory(FolderOf(plugins));

    ASSERT_EQ(Gui.Commands().size(), 6u) << "two lists and two verbs each, made once";
    TCommandList* alfa = List(QStringLiteral("alfa"));
    TCommandList* beta = List(QStringLiteral("beta"));
    ASSERT_TRUE(alfa && beta);
    EXPECT_EQ(NamesOf(alfa->Members()), (QStringList{QStringLiteral("Linia"), QStringLiteral("Wspolny")}));
    EXPECT_EQ(NamesOf(beta->Members()), (QStringList{QStringLiteral("Wspolny"), QStringLiteral("Kolo")}));
    EXPECT_NE(alfa->Members()[1], beta->Members()[0]) << "a verb named like another plug-in's is its own command";
    EXPECT_EQ(alfa->Code(), 162);
    EXPECT_EQ(alfa->Members()[1]->Number(), 1002);
    EXPECT_EQ(beta->Members()[0]->Number(), 2001);
    EXPECT_EQ(beta->Members()[1]->Number(), 2002);
    EXPECT_EQ(beta->Members()[1]->Code(), dcPluginVerb);

    OnBar(alfa);
    OnBar(beta);
    Build();
    beta->Items()[0]->MenuItem()->trigger();
    alfa->Items()[1]->MenuItem()->trigger();
    alfa->Items()[0]->MenuItem()->trigger();
    EXPECT_EQ(gVerbRuns, (std::vector<std::pair<QString, int>>{
                             {QStringLiteral("beta"), 0}, {QStringLiteral("alpha"), 1}, {QStringLiteral("alpha"), 0}}));
}

TEST_F(Folders, APluginThatWentLeavesNoVerbButtonOrMenuEntry)
{
    QTemporaryDir both;
    QTemporaryDir one;
    Install(both, {{"alpha", "alfa"}, {"beta", "beta"}});
    Install(one, {{"alpha", "alfa"}});
    E.SetPluginDirectory(FolderOf(both));
    TCommandList* beta = List(QStringLiteral("beta"));
    ASSERT_NE(beta, nullptr);
    OnBar(List(QStringLiteral("alfa")));
    OnBar(beta);
    OnBar(beta->Members()[1]);
    InMenu(beta);
    InMenu(beta->Members()[0]);
    Build();
    auto* bar = qobject_cast<QToolBar*>(Gui.Toolbars()[0]->Component.data());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 3);
    TCommandList* menu = List(QStringLiteral("Menu"));
    QMenu* submenu = menu->Instances().front()->MenuItem()->menu();
    ASSERT_EQ(submenu->actions().size(), 2);

    E.SetPluginDirectory(FolderOf(one));
    FlushDeletions();

    EXPECT_EQ(NamesOf([&] {
                  std::vector<TVantraCommand*> all;
                  for (const auto& command : Gui.Commands())
                      all.push_back(command.get());
                  return all;
              }()),
              (QStringList{QStringLiteral("alfa"), QStringLiteral("Linia"), QStringLiteral("Wspolny"),
                           QStringLiteral("Menu")}));
    EXPECT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(Gui.Toolbars()[0]->Items.size(), 1u);
    EXPECT_TRUE(menu->Members().empty());
    EXPECT_TRUE(submenu->actions().isEmpty());
    EXPECT_EQ(Gui.SaveDefinition().FindListCycle(), std::nullopt);
    Gui.SaveToStream();
}

TEST_F(Folders, ABuiltListShowsThePluginsVerbsAfterTheyChanged)
{
    QTemporaryDir before;
    QTemporaryDir after;
    Install(before, {{"alpha", "alfa"}});
    Install(after, {{"beta", "alfa"}});
    E.SetPluginDirectory(FolderOf(before));
    TCommandList* list = List(QStringLiteral("alfa"));
    TVantraCommand* shared = list->Members()[1];
    OnBar(list);
    Build();
    ASSERT_EQ(list->PopupMenu()->actions().size(), 2);

    E.SetPluginDirectory(FolderOf(after));
    FlushDeletions();

    EXPECT_EQ(NamesOf(list->Members()), (QStringList{QStringLiteral("Wspolny"), QStringLiteral("Kolo")}));
    EXPECT_EQ(list->Members()[0], shared) << "a verb that stays keeps its command";
    EXPECT_EQ(shared->Number(), 1001);
    QStringList shown;
    for (QAction* entry : list->PopupMenu()->actions())
        shown << entry->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Wspolny"), QStringLiteral("Kolo")}));
    list->PopupMenu()->actions().back()->trigger();
    EXPECT_EQ(gVerbRuns, (std::vector<std::pair<QString, int>>{{QStringLiteral("beta"), 1}}));
}

TEST_F(Folders, VerbsPastTheNumberedOnesGetNoCommand)
{
    QTemporaryDir plugins;
    Install(plugins, {{"many", "a_many"}, {"alpha", "b_alfa"}});
    E.SetPluginDirectory(FolderOf(plugins));

    TCommandList* many = List(QStringLiteral("a_many"));
    ASSERT_NE(many, nullptr);
    ASSERT_EQ(many->Members().size(), 999u);
    EXPECT_EQ(many->Members().back()->Name(), QStringLiteral("V998"));
    EXPECT_EQ(many->Members().back()->Number(), 1999);
    EXPECT_EQ(Gui.FindCommand(QStringLiteral("V999")), nullptr);
    EXPECT_EQ(List(QStringLiteral("b_alfa"))->Members()[0]->Number(), 2001);

    many->Members().back()->Execute(nullptr);
    List(QStringLiteral("b_alfa"))->Members()[0]->Execute(nullptr);
    EXPECT_EQ(gVerbRuns,
              (std::vector<std::pair<QString, int>>{{QStringLiteral("many"), 998}, {QStringLiteral("alpha"), 0}}));
}

} // namespace
} // namespace kredix::test
