#pragma once
// The application object of both programs. Every event delivery runs guarded: an exception
// thrown by an event handler or by a slot called from it is shown in the error box and the
// event loop goes on, as it must never see an exception.

#include <QApplication>
#include <QTranslator>

namespace kredix {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows Qt's own dialog texts (file, print and input dialogs) in Polish, as the programs'
    // own texts are. Does nothing where the translation files are not installed.
    void LoadPolishTranslations();

private:
    QTranslator FTranslator;
};

} // namespace kredix
