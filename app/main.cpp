// Kdraw: the drawing editor.

#include "app/TDemoPage.h"
#include "editor/TEditorPromptService.h"
#include "platform/TApplication.h"
#include "platform/TDecimalSeparator.h"

int main(int argc, char** argv)
{
    kredix::TApplication app(argc, argv);
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::TEditorPromptService prompts;
    kredix::SetPromptService(&prompts);
    kdraw::TDemoPage window;
    window.show();
    return app.exec();
}
