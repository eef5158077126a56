// Frezik: the HPGL to G-code converter. Started on its own or by the drawing editor, which names
// the file to convert on the command line or in "toopen.txt" beside the program.

#include "converter/FrezikTexts.h"
#include "converter/TForm1.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TQtPromptService.h"

int main(int argc, char* argv[])
{
    kredix::TApplication app(argc, argv);
    app.LoadPolishTranslations();
    kredix::TApplication::setApplicationName(frezik::texts::kApplicationTitle);
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::TQtPromptService prompts;
    const kredix::TPromptServiceScope promptScope(prompts);
    frezik::TForm1 form(kredix::TApplication::arguments().mid(1));
    form.show();
    form.activateWindow();
    return kredix::TApplication::exec();
}
