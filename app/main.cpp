// Kdraw: the drawing editor.

#include "platform/TDecimalSeparator.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kredix::SetDecimalSeparatorFromSystemLocale();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kredix"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
