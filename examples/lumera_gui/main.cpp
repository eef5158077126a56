// The GUI definition example: a drawing editor whose menus and toolbars come from "GUI.Dat" in
// the program's folder, with the macros of "makra" and the plug-ins of "wtyczki" beside it.

#include "editor/TEditorPromptService.h"
#include "examples/lumera_gui/TGuiExampleWindow.h"
#include "macro/StartMacroLanguage.h"
#include "model/formula/FormulaRandom.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/ui/TApplication.h"

int main(int argc, char** argv)
{
    kredix::TApplication app(argc, argv);
    app.LoadPolishTranslations();
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::StartFormulaUnit();
    kredix::StartMacroLanguage();
    kredix::TEditorPromptService prompts;
    kredix::SetPromptService(&prompts);
    kredix::example::TGuiExampleWindow window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
