// Kdraw: the drawing editor. One copy runs at a time: a second one ends at once, without a window
// or a message.

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TForm1.h"
#include "app/mainwin/TaboutForm.h"
#include "document/dialogs/TDrawingFileDialogs.h"
#include "editor/TDialogRichTextEditor.h"
#include "editor/TEditorPromptService.h"
#include "macro/StartMacroLanguage.h"
#include "macro/forms/TScriptForms.h"
#include "model/formula/FormulaRandom.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TSingleInstance.h"
#include "platform/ui/TApplication.h"

int main(int argc, char** argv)
{
    kredix::TApplication app(argc, argv);
    const kredix::TSingleInstance instance(kdraw::texts::kApplicationTitle);
    if (!instance.IsFirst())
        return 0;
    QApplication::setApplicationName(kdraw::texts::kApplicationTitle);
    app.LoadPolishTranslations();
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::StartFormulaUnit();
    kredix::forms::StartScriptForms();
    kredix::StartMacroLanguage();
    kredix::TDrawingFileDialogs drawingDialogs;
    kredix::TEditorPromptService prompts;
    prompts.SetDrawingDialogs(&drawingDialogs);
    kredix::SetPromptService(&prompts);
    kredix::TDialogRichTextEditor richTextEditor;
    kredix::SetRichTextEditor(&richTextEditor);
    kdraw::TForm1Options options;
    options.ProgramFolder = QCoreApplication::applicationDirPath();
    options.Arguments = QCoreApplication::arguments().mid(1);
    kdraw::TForm1 window(std::move(options));
    // The loading notice lives as long as the program; nothing shows it.
    new kdraw::TLoadDialog(&window);
    window.showMaximized();
    return app.exec();
}
