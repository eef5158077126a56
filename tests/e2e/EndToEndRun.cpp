#include "tests/e2e/EndToEndRun.h"

#include "tests/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace kredix::e2e {

namespace {

// Bound of one kdraw run: under the sanitizers on two cores a run takes some ten seconds. A
// driver that has not started its log within the shorter bound is not there to end the run.
constexpr int kKdrawMilliseconds = 180000;
constexpr int kDriverStartMilliseconds = 60000;

bool CopyExecutable(const QString& from, const QString& to)
{
    return QFile::copy(from, to)
           && QFile::setPermissions(to, QFile::permissions(to) | QFile::ExeOwner | QFile::ExeUser);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The macro of "makra": a line along the page's foot drawn in red, then the page written as an EMF.
QByteArray MacroText(const QString& emfPath)
{
    return QStringLiteral("var h: Integer;\r\n"
                          "begin\r\n"
                          "  SetPenColor(clRed);\r\n"
                          "  h := Linia(10, 190, 280, 190);\r\n"
                          "  ExportujWmf('%1');\r\n"
                          "end.\r\n")
        .arg(emfPath)
        .toUtf8();
}

// A process that still runs: one that has ended but waits to be reaped (its parent, kdraw, is
// gone) counts as ended.
bool IsRunning(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name >= 0 && fields.mid(name + 2, 1) != "Z";
}

} // namespace

TProcessResult RunProgram(const QString& program, const QStringList& arguments, int ms)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    TProcessResult result;
    if (!process.waitForStarted(ms))
        return result;
    result.Finished = process.waitForFinished(ms);
    if (!result.Finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = process.readAll();
    return result;
}

TEndToEndRun::TEndToEndRun()
    : FProgram(FRoot.filePath(QStringLiteral("program"))), FOutput(FRoot.filePath(QStringLiteral("output")))
{
    // KREDIX_E2E_KEEP keeps the folders (logs, drawings, exports) for a look after a failure.
    if (qEnvironmentVariableIsSet("KREDIX_E2E_KEEP")) {
        FRoot.setAutoRemove(false);
        std::printf("end-to-end folders kept in %s\n", qPrintable(FRoot.path()));
    }
}

bool TEndToEndRun::PrepareFolders()
{
    const QDir root(FRoot.path());
    for (const char* folder : {"program/makra", "program/addons", "output", "home", "runtime", "sanitizer"}) {
        if (!root.mkpath(QString::fromLatin1(folder)))
            return false;
    }
    QFile::setPermissions(FRoot.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return CopyExecutable(QStringLiteral(KREDIX_E2E_KDRAW), ProgramFile(QStringLiteral("kdraw")))
           && CopyExecutable(QStringLiteral(KREDIX_E2E_FREZIK), ProgramFile(QStringLiteral("frezik")))
           && QFile::copy(QStringLiteral(KREDIX_E2E_PLUGIN), ProgramFile(QStringLiteral("addons/export_plugin.lme")))
           && WriteFile(ProgramFile(QStringLiteral("makra/e2e.cmf")),
                        MacroText(OutputFile(QStringLiteral("eksport.emf"))))
           && WriteFile(OutputFile(QStringLiteral("rysunek.lmd")),
                        kredix::test::ReadFixture(QStringLiteral("drawing/page.lmd")))
           && WriteFile(OutputFile(QStringLiteral("import.dxf")),
                        kredix::test::ReadFixture(QStringLiteral("import/ezdxf-r12.dxf")))
           && WriteFile(OutputFile(QStringLiteral("import.plt")),
                        kredix::test::ReadFixture(QStringLiteral("import/colors.hp")));
}

bool TEndToEndRun::WaitForKdraw(QProcess& process, const QString& run) const
{
    QElapsedTimer clock;
    clock.start();
    const QString started = QStringLiteral("start kdraw ") + run;
    while (!process.waitForFinished(500)) {
        if (clock.elapsed() > kKdrawMilliseconds)
            return false;
        const bool driverStarted = std::ranges::any_of(DriverLog(QStringLiteral("kdraw")),
                                                       [&](const QString& line) { return line.startsWith(started); });
        if (!driverStarted && clock.elapsed() > kDriverStartMilliseconds)
            return false;
    }
    return true;
}

TProcessResult TEndToEndRun::RunKdraw(const QString& run)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KREDIX_E2E_DRIVER));
    // The driver is loaded ahead of the sanitizer's run-time, which then must not insist on
    // coming first.
    // Reports of the sanitizers go to files, so that the converter's are seen too.
    const QString reports = FRoot.filePath(QStringLiteral("sanitizer/"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                           + QStringLiteral(":verify_asan_link_order=0:log_path=")
                                                           + reports + QStringLiteral("asan"));
    environment.insert(QStringLiteral("UBSAN_OPTIONS"), environment.value(QStringLiteral("UBSAN_OPTIONS"))
                                                            + QStringLiteral(":log_path=") + reports
                                                            + QStringLiteral("ubsan"));
    // Its own settings, runtime folder (the single-copy lock) and home: nothing is shared with
    // other programs running at the same time.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRoot.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("HOME"), FRoot.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FRoot.filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("KREDIX_E2E_OUTPUT"), FOutput);
    environment.insert(QStringLiteral("KREDIX_E2E_RUN"), run);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(FOutput);
    process.start(ProgramFile(QStringLiteral("kdraw")), {OutputFile(QStringLiteral("rysunek.lmd"))});
    TProcessResult result;
    if (!process.waitForStarted(30000))
        return result;
    result.Finished = WaitForKdraw(process, run);
    if (!result.Finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    result.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = process.readAll();
    return result;
}

void TEndToEndRun::EndConverter()
{
    static const QRegularExpression start(QStringLiteral("^start frezik .*pid (\\d+)$"));
    for (const QString& line : DriverLog(QStringLiteral("frezik"))) {
        const QRegularExpressionMatch match = start.match(line);
        if (!match.hasMatch())
            continue;
        const pid_t pid = pid_t(match.captured(1).toLongLong());
        for (int wait = 0; wait < 100 && IsRunning(pid); ++wait)
            QThread::msleep(100);
        if (IsRunning(pid)) {
            ::kill(pid, SIGKILL);
            ConverterKilled = true;
        }
    }
}

bool TEndToEndRun::Run()
{
    if (!FRoot.isValid() || !PrepareFolders())
        return false;
    First = RunKdraw(QStringLiteral("first"));
    Second = RunKdraw(QStringLiteral("second"));
    EndConverter();
    return true;
}

QString TEndToEndRun::SanitizerReports() const
{
    QString reports;
    const QDir folder(FRoot.filePath(QStringLiteral("sanitizer")));
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            reports += name + QLatin1Char('\n') + QString::fromUtf8(file.readAll());
    }
    return reports;
}

QStringList TEndToEndRun::DriverLog(const QString& program) const
{
    QFile file(OutputFile(QStringLiteral("driver-") + program + QStringLiteral(".log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace kredix::e2e
