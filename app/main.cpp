// Kdraw: the drawing editor.

#include "app/TDemoPage.h"
#include "editor/TDialogNumberPrompt.h"
#include "model/TNumberPrompt.h"
#include "platform/TApplication.h"
#include "platform/TDecimalSeparator.h"

int main(int argc, char** argv)
{
    kredix::TApplication app(argc, argv);
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::TDialogNumberPrompt numberPrompt;
    kredix::SetNumberPrompt(&numberPrompt);
    kdraw::TDemoPage window;
    window.show();
    return app.exec();
}
