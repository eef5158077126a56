// links: kredix_app
// Start-up of the drawing editor to its first painted frame, beside a minimal Qt main window
// doing the same. Each start is a fresh process (this program run again in a child mode, on the
// offscreen platform, with its own temporary program and runtime folders): the child makes the
// window as kdraw's main does (one-copy lock, macro language, prompt service, TForm1 on the program folder,
// maximized, first activation) and ends at the first paint of the drawing surface; the minimal
// child shows a QMainWindow with a central widget and ends at that widget's first paint. Both
// children load the same executable, so the difference is the editor's own start-up work.
// The children run inside the benchmark function of the program started again. Reported: the median of 20 starts of
// each, and their ratio.

#include "app/mainwin/TForm1.h"
#include "editor/TEditorPromptService.h"
#include "editor/lumera/TLumera.h"
#include "macro/StartMacroLanguage.h"
#include "macro/forms/TScriptForms.h"
#include "model/formula/FormulaRandom.h"
#include "platform/system/TSingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kStarts = 20;
const char* const kChildVariable = "KREDIX_BENCH_START_CHILD";

// Ends the application at the first paint of the watched widget.
class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

int RunEditorChild()
{
    const QTemporaryDir program;
    const kredix::TSingleInstance instance(QStringLiteral("Kredix"), program.path());
    if (!instance.IsFirst())
        return 1;
    kredix::StartFormulaUnit();
    kredix::forms::StartScriptForms();
    kredix::StartMacroLanguage();
    kredix::TEditorPromptService prompts;
    kredix::SetPromptService(&prompts);
    kdraw::TForm1Options options;
    options.ProgramFolder = program.path();
    kdraw::TForm1 window(std::move(options));
    const TFirstPaint watch(window.Lumera1()->Surface());
    window.showMaximized();
    window.FormActivate();
    return QCoreApplication::exec();
}

int RunMinimalChild()
{
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    const TFirstPaint watch(central);
    window.showMaximized();
    return QCoreApplication::exec();
}

// Milliseconds from starting a child until it ended.
double StartMilliseconds(const char* mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        std::abort();
    return double(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The child runs inside this benchmark, in the program the benchmark started again.
void BM_StartToFirstPaint(benchmark::State& state)
{
    if (const char* mode = std::getenv(kChildVariable))
        std::exit(std::strcmp(mode, "kdraw") == 0 ? RunEditorChild() : RunMinimalChild());
    double editor = 0;
    double minimal = 0;
    for (auto _ : state) {
        std::vector<double> editorStarts;
        std::vector<double> minimalStarts;
        for (int i = 0; i < kStarts; ++i) {
            editorStarts.push_back(StartMilliseconds("kdraw"));
            minimalStarts.push_back(StartMilliseconds("minimal"));
        }
        editor = Median(editorStarts);
        minimal = Median(minimalStarts);
        state.SetIterationTime(editor / 1000.0);
    }
    state.counters["kdraw_median_ms"] = editor;
    state.counters["minimal_median_ms"] = minimal;
    state.counters["ratio"] = editor / minimal;
}

BENCHMARK(BM_StartToFirstPaint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
