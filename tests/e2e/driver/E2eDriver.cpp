// The end-to-end driver: a library the outer test preloads into kdraw (and, through the
// environment it passes on, into the converter that kdraw starts). It adds nothing to the
// programs: once the program's event loop runs, it plays the user's script for the program and
// the run named in the environment, with the window system's mouse and key events.
//
// KREDIX_E2E_OUTPUT: the folder of the outer test's inputs and outputs (the driver does nothing
// without it); KREDIX_E2E_RUN: "first" or "second" run of kdraw.

#include "tests/e2e/driver/DriverScripts.h"
#include "tests/e2e/driver/DriverSupport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kredix::e2e {
namespace {

void PlayScript(const QString& program, const TDriverPaths& paths)
{
    const QString run = qEnvironmentVariable("KREDIX_E2E_RUN");
    if (program == QLatin1String("frezik"))
        RunFrezik(paths);
    else if (run == QLatin1String("first"))
        RunKdrawFirst(paths);
    else if (run == QLatin1String("second"))
        RunKdrawSecond(paths);
    else
        Fail(QStringLiteral("no script for ") + program + QLatin1Char(' ') + run);
}

void StartDriver()
{
    const QString output = qEnvironmentVariable("KREDIX_E2E_OUTPUT");
    if (output.isEmpty())
        return;
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QString program = executable.fileName();
    const TDriverPaths paths{output, executable.absolutePath()};
    OpenLog(output + QStringLiteral("/driver-") + program + QStringLiteral(".log"));
    Log(QStringLiteral("start %1 %2 pid %3")
            .arg(program, qEnvironmentVariable("KREDIX_E2E_RUN"))
            .arg(QCoreApplication::applicationPid()));
    // Widgets exist only once the program's own start-up has run: the script starts from its
    // event loop.
    QMetaObject::invokeMethod(
        qApp,
        [program, paths] {
            StartDialogWatch();
            PlayScript(program, paths);
        },
        Qt::QueuedConnection);
}

} // namespace
} // namespace kredix::e2e

using kredix::e2e::StartDriver;
Q_COREAPP_STARTUP_FUNCTION(StartDriver)
