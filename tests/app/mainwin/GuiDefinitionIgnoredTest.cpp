// kdraw attaches no GUI definition to its editor: definition files in its program folder, under
// the editor's own name "GUI.Dat" (a valid one, whose menu and bar would show) and as "gui.dat"
// (a broken one, whose reading would report an error), are neither read nor written from
// start-up to close.

#include "app/mainwin/TForm1.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TScriptedPromptService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace kdraw {
namespace {

// A definition with a main menu entry and a bar of one command, named so that they stand out.
QByteArray ForeignDefinition()
{
    kredix::TGuiDefinition definition;
    definition.SetEnabled(true);
    kredix::TGuiCommand command;
    command.Name = QStringLiteral("Obce polecenie");
    command.Code = -1;
    definition.Commands.push_back(command);
    kredix::TGuiToolbar menu;
    menu.Name = QStringLiteral("Obce menu");
    menu.MainMenu = true;
    menu.Items.push_back({0, QStringLiteral("Obca pozycja"), false, false, {}});
    kredix::TGuiToolbar bar;
    bar.Name = QStringLiteral("Obcy pasek");
    bar.Items.push_back({0, QStringLiteral("Obcy przycisk"), false, false, {}});
    definition.Toolbars = {menu, bar};
    return kredix::WriteGuiDefinition(definition);
}

struct TFileState {
    QByteArray Bytes;
    QDateTime Modified;

    bool operator==(const TFileState&) const = default;
};

TFileState StateOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return {file.readAll(), QFileInfo(path).lastModified()};
}

TEST(GuiDefinitionIgnored, DefinitionFilesBesideKdrawAreNeitherReadNorWritten)
{
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    QTemporaryDir folder;
    const QString valid = folder.filePath(QStringLiteral("GUI.Dat"));
    const QString broken = folder.filePath(QStringLiteral("gui.dat"));
    for (const auto& [path, bytes] :
         {std::pair{valid, ForeignDefinition()}, std::pair{broken, QByteArray("\x01\x00\x07", 3)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const TFileState validBefore = StateOf(valid);
    const TFileState brokenBefore = StateOf(broken);

    TForm1Options options;
    options.ProgramFolder = folder.path();
    auto window = std::make_unique<TForm1>(std::move(options));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->FormActivate();
    QCoreApplication::processEvents();

    EXPECT_EQ(window->Lumera1()->GetGUI(), nullptr);
    for (const QToolBar* bar : window->findChildren<QToolBar*>())
        EXPECT_NE(bar->windowTitle(), QStringLiteral("Obcy pasek"));
    for (const QAction* entry : window->menuBar()->actions())
        EXPECT_NE(entry->text(), QStringLiteral("Obca pozycja"));
    EXPECT_TRUE(window->close());
    window.reset();

    EXPECT_TRUE(prompts.Failures().isEmpty()) << prompts.Failures().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(StateOf(valid) == validBefore);
    EXPECT_TRUE(StateOf(broken) == brokenBefore);
    const QStringList definitions = QDir(folder.path()).entryList({QStringLiteral("*.dat*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(definitions, (QStringList{QStringLiteral("GUI.Dat"), QStringLiteral("gui.dat")}));
}

} // namespace
} // namespace kdraw
