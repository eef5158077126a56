// Kdraw: the drawing editor.

#include "app/TDrawBoxDemo.h"
#include "editor/TDialogNumberPrompt.h"
#include "model/TNumberPrompt.h"
#include "platform/TDecimalSeparator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::TDialogNumberPrompt numberPrompt;
    kredix::SetNumberPrompt(&numberPrompt);
    kdraw::TDrawBoxDemo window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
