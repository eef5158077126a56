// Kdraw: the drawing editor.

#include "editor/TDialogNumberPrompt.h"
#include "model/TNumberPrompt.h"
#include "platform/TDecimalSeparator.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kredix::SetDecimalSeparatorFromSystemLocale();
    kredix::TDialogNumberPrompt numberPrompt;
    kredix::SetNumberPrompt(&numberPrompt);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kredix"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
