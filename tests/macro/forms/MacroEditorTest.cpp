// The macro editor window and its wrapper, built directly (the program opens neither).

#include "document/drawing/TLMDrawing.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/forms/TMacroForm.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::forms;

namespace {

void WriteMacro(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    QFile file(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(MacroEditor, ListsTheFoldersMacrosAndLoadsTheFirst)
{
    QTemporaryDir dir;
    WriteMacro(dir, "zebra.cmf", "begin end.");
    WriteMacro(dir, "alfa.cmf", "begin\r\n  Result := '\xb3\xf3\x64\x9f';\r\nend.");
    WriteMacro(dir, "notatka.txt", "nie makro");
    TLMMacroDlg dialog;
    dialog.SetMacroDirectory(dir.path());
    EXPECT_EQ(dialog.MacroDirectory(), dir.path() + QLatin1Char('/'));
    const TMacroForm& form = dialog.Form();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumera Macro Editor"));
    EXPECT_EQ(form.MacroDirectory(), dialog.MacroDirectory());
    EXPECT_FALSE(form.FileList()->isVisibleTo(const_cast<TMacroForm*>(&form)));
    ASSERT_EQ(form.MacroBox()->count(), 2);
    EXPECT_EQ(form.MacroBox()->itemText(0), QStringLiteral("alfa"));
    EXPECT_EQ(form.MacroBox()->itemText(1), QStringLiteral("zebra"));
    EXPECT_EQ(form.MacroBox()->currentIndex(), 0);
    EXPECT_EQ(form.MacroName(), QStringLiteral("alfa"));
    EXPECT_TRUE(form.Memo()->toPlainText().contains(QStringLiteral("łódź")));
}

TEST(MacroEditor, AFolderWithoutMacrosLeavesTheMemoAlone)
{
    QTemporaryDir dir;
    TLMMacroDlg dialog;
    dialog.Form().Memo()->setPlainText(QStringLiteral("stary"));
    dialog.SetMacroDirectory(dir.path() + QLatin1Char('/'));
    EXPECT_EQ(dialog.MacroDirectory(), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(dialog.Form().MacroBox()->count(), 0);
    EXPECT_EQ(dialog.Form().Memo()->toPlainText(), QStringLiteral("stary"));
}

TEST(MacroEditor, TheDrawingBecomesTheTargetOfTheMacroCommands)
{
    TLMDrawing drawing;
    TLMMacroDlg dialog;
    SetScriptDrawing(nullptr);
    dialog.SetDrawing(&drawing);
    EXPECT_EQ(dialog.Drawing(), &drawing);
    EXPECT_EQ(ScriptDrawing(), &drawing.Document());
}
