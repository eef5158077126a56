// Kdraw: the drawing editor.

#include "app/TDemoPage.h"
#include "platform/TDecimalSeparator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kredix::SetDecimalSeparatorFromSystemLocale();
    kdraw::TDemoPage window;
    window.show();
    return app.exec();
}
