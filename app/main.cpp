// Kdraw: the drawing editor.

#include "app/window/TEditorWindow.h"
#include "editor/TDialogRichTextEditor.h"
#include "editor/TEditorPromptService.h"
#include "macro/StartMacroLanguage.h"
#include "macro/forms/TScriptForms.h"
#include "model/formula/FormulaRandom.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/ui/TApplication.h"

int main(int argc, char** argv)
{
    kredix::TApplication app(argc, argv);
    app.LoadPolishTranslations();
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::StartFormulaUnit();
    kredix::forms::StartScriptForms();
    kredix::StartMacroLanguage();
    kredix::TEditorPromptService prompts;
    kredix::SetPromptService(&prompts);
    kredix::TDialogRichTextEditor richTextEditor;
    kredix::SetRichTextEditor(&richTextEditor);
    kdraw::TEditorWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
