// links: kredix_converter
// The whole converter window on a generated 1,000,000-line HPGL file named on the command line:
// first activation reads the file on a worker and fills the HPGL pane in pieces with progress,
// converts it on the conversion worker meanwhile, fills the G-code pane and the viewer, and the
// viewer is painted. Beside it, in the same run, hp2xx from
// Debian converts the same file to G-code on its own ("hp2xx -m nc"), as a process; the counters
// give its time, the ratio of ours to it, and the peak memory of this process. Runs on the
// offscreen platform.

#include "converter/TForm1.h"
#include "platform/system/TScriptedPromptService.h"

#include <Qsci/qsciscintilla.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kLines = 1000000;

// Polylines of pens 1 to 8 as the drawing editor writes them, one command per line.
QString WriteDrawing(const QTemporaryDir& dir)
{
    QByteArray hpgl = "IN;\r\n";
    hpgl.reserve(kLines * 16);
    int line = 1;
    for (int figure = 0; line < kLines - 1; ++figure) {
        hpgl += "SP" + QByteArray::number(figure % 8 + 1) + ";\r\n";
        hpgl += "PU" + QByteArray::number(figure % 4000) + ' ' + QByteArray::number(figure % 3000) + ";\r\n";
        line += 2;
        for (int k = 0; k < 20 && line < kLines - 1; ++k, ++line)
            hpgl += "PD" + QByteArray::number(figure % 4000 + k * 37) + ' ' + QByteArray::number(figure % 3000 + k * 11)
                    + ";\r\n";
    }
    hpgl += "SP0;\r\n";
    const QString path = dir.filePath(QStringLiteral("drawing.plt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hpgl) != hpgl.size())
        std::abort();
    return path;
}

// Milliseconds hp2xx takes to convert `path` to G-code, or a negative number when it is missing.
double Hp2xxMilliseconds(const QTemporaryDir& dir, const QString& path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("hp2xx"));
    if (program.isEmpty())
        return -1;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("nc"), QStringLiteral("-f"),
                            dir.filePath(QStringLiteral("hp2xx.nc")), path});
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The peak resident memory of this process so far, in megabytes.
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

void BM_WindowLoadsConvertsAndFills(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = WriteDrawing(dir);
    // No message box is expected; one would be recorded as a failure instead of blocking.
    kredix::TScriptedPromptService prompts;
    const kredix::TPromptServiceScope promptScope(prompts);
    int gcodeLines = 0;
    double oursMs = 0;
    double hp2xxMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        frezik::TForm1 form({path}, dir.path());
        QEventLoop loop;
        QObject::connect(&form, &frezik::TForm1::ConversionEnded, &loop, &QEventLoop::quit);
        form.show();
        form.FormActivate();
        if (form.IsConverting())
            loop.exec();
        form.CadDraw1()->repaint();
        oursMs += double(timer.nsecsElapsed()) / 1e6;
        gcodeLines = form.RAHLEditor1()->lines();
        benchmark::DoNotOptimize(form.CadDraw1()->GetEntityCount());
        state.PauseTiming();
        hp2xxMs += Hp2xxMilliseconds(dir, path);
        state.ResumeTiming();
    }
    if (!prompts.Failures().isEmpty())
        state.SkipWithError(qPrintable(prompts.Failures().constFirst()));
    const double runs = double(state.iterations());
    state.counters["gcode_lines"] = gcodeLines;
    state.counters["ours_ms"] = oursMs / runs;
    state.counters["hp2xx_ms"] = hp2xxMs / runs;
    state.counters["ours_per_hp2xx"] = hp2xxMs > 0 ? oursMs / hp2xxMs : -1;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WindowLoadsConvertsAndFills)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
