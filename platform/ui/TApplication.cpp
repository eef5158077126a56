#include "platform/ui/TApplication.h"

#include "platform/ui/TErrorBox.h"

#include <QLibraryInfo>

namespace kredix {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    GuardedCall([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void TApplication::LoadPolishTranslations()
{
    if (FTranslator.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&FTranslator);
}

} // namespace kredix
