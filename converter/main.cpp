// Frezik: the HPGL to G-code converter. Started on its own or by the drawing editor, which names
// the file to convert on the command line or in "toopen.txt" beside the program.

#include "converter/FrezikTexts.h"
#include "converter/TForm1.h"
#include "platform/TDecimalSeparator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(frezik::texts::kApplicationTitle);
    kredix::SetDecimalSeparatorFromSystemLocale();
    frezik::TForm1 form(QApplication::arguments().mid(1));
    form.show();
    return QApplication::exec();
}
