#pragma once
// One end-to-end run of the two programs: a program folder of its own with copies of kdraw and
// the converter, the working folders, the test plug-in and a macro file; kdraw started twice on
// the same drawing with the driver library preloaded (the first run draws and quits saving, the
// second reopens, exports, hands off, runs the macro and the plug-in and lets the autosave fire).
// Every process is bounded in time and killed when it overruns. The drivers' logs
// ("driver-kdraw.log", "driver-frezik.log") and every file the runs wrote are in the output
// folder; with KREDIX_E2E_KEEP set the folders stay after the test and their path is printed.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

namespace kredix::e2e {

struct TProcessResult {
    bool Finished = false;
    int ExitCode = -1;
    QByteArray Output;
};

class TEndToEndRun {
public:
    TEndToEndRun();

    // Sets the folders up and runs kdraw twice; false when the folders could not be made.
    bool Run();

    QString ProgramFile(const QString& name) const { return FProgram + QLatin1Char('/') + name; }
    QString OutputFile(const QString& name) const { return FOutput + QLatin1Char('/') + name; }
    // The driver's log of a program ("kdraw" holds both runs).
    QStringList DriverLog(const QString& program) const;
    // What AddressSanitizer and UndefinedBehaviorSanitizer reported in any of the processes
    // (errors and leaks), empty when nothing.
    QString SanitizerReports() const;

    TProcessResult First;
    TProcessResult Second;
    // The converter the hand-off started had not ended by itself and was killed.
    bool ConverterKilled = false;

private:
    bool PrepareFolders();
    TProcessResult RunKdraw(const QString& run);
    // Waits for kdraw to end by itself; false when it overran its bound or its driver never
    // started.
    bool WaitForKdraw(QProcess& process, const QString& run) const;
    // Ends a converter the driver started and that has not ended by itself.
    void EndConverter();

    QTemporaryDir FRoot;
    QString FProgram;
    QString FOutput;
};

// A program's output and exit code, bounded by ms; the process is killed when it overruns.
TProcessResult RunProgram(const QString& program, const QStringList& arguments, int ms = 60000);

} // namespace kredix::e2e
