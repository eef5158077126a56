// links: kredix_converter
// The whole converter window on a generated 1,000,000-line HPGL file named on the command line:
// first activation loads the file into the HPGL pane, converts it on the worker, fills the
// G-code pane and the viewer. Runs on the offscreen platform.

#include "converter/TForm1.h"
#include "platform/system/TScriptedPromptService.h"

#include <Qsci/qsciscintilla.h>

#include <QEventLoop>
#include <QFile>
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

void BM_WindowLoadsConvertsAndFills(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = WriteDrawing(dir);
    // No message box is expected; one would be recorded as a failure instead of blocking.
    kredix::TScriptedPromptService prompts;
    const kredix::TPromptServiceScope promptScope(prompts);
    int gcodeLines = 0;
    for (auto _ : state) {
        frezik::TForm1 form({path}, dir.path());
        QEventLoop loop;
        QObject::connect(&form, &frezik::TForm1::ConversionEnded, &loop, &QEventLoop::quit);
        form.show();
        form.FormActivate();
        if (form.IsConverting())
            loop.exec();
        gcodeLines = form.RAHLEditor1()->lines();
        benchmark::DoNotOptimize(form.CadDraw1()->GetEntityCount());
    }
    if (!prompts.Failures().isEmpty())
        state.SkipWithError(qPrintable(prompts.Failures().constFirst()));
    state.counters["gcode_lines"] = gcodeLines;
    state.counters["lines/s"] = benchmark::Counter(double(state.iterations()) * kLines, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WindowLoadsConvertsAndFills)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
