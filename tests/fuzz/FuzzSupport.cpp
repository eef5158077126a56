#include "tests/fuzz/FuzzSupport.h"

#include "platform/system/TDecimalSeparator.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace kredix::fuzz {

void Require(bool condition, const char* promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

namespace {

// Qt's warnings about odd fonts or images would flood the fuzzer's output; critical and fatal
// messages still go out.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

} // namespace kredix::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(kredix::fuzz::QuietMessages);
    static QGuiApplication application(*argc, *argv);
    kredix::SetDecimalSeparator(QLatin1Char('.'));
    return 0;
}

// Leaks inside system libraries that our code cannot free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libfreetype\nleak:libdbus\nleak:libglib\nleak:libQt6Gui\nleak:libQt6Core\n";
}
