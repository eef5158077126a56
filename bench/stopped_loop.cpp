// links: kredix_app kredix_lm_exports
// A runaway loop stopped by the user, through each door a run comes by, in kdraw's main window
// shown (where every new figure is selected): a statement typed into "Wpisz polecenie", the macro
// pane's "Uruchom" and a verb of a plug-in. Each loop draws
// 100,000 circles and then runs on without drawing; two seconds after it began, as in a user's
// try, the stop is asked for as "Przerwij" asks for it. The count bounds the memory: a fast build
// draws a million circles a second. One more run from the command line draws a million circles
// before it is stopped. Measured for each: the milliseconds from the stop to the information
// "Przerwano wykonywanie ..." with the drawing painted (stop_ms), beside the floor of painting the
// same drawing once (paint_ms), as stop_per_paint; the circles the loop drew; the peak memory of
// the process up to the stop (peak_before_stop_MB) and up to the information (peak_MB); and the
// memory the loop's drawing holds a circle once the information is up (bytes_per_circle).

#include "app/mainwin/TForm1.h"
#include "bench/main/SideBySide.h"
#include "document/drawing/TScriptComponent.h"
#include "editor/lumera/TLumera.h"
#include "macro/StartMacroLanguage.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/TScriptedPromptService.h"

#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <memory>

using namespace kredix;

namespace {

using TClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLoopLength{2000};
// How long each look at the stopper lets window events run, as the stop window does.
constexpr int kEventsMilliseconds = 5;
constexpr int kCircles = 100000;
constexpr int kMillion = 1000000;

// The loop as a whole macro: circles, then on without drawing.
QString LoopProgram(int circles)
{
    return QStringLiteral("var i: Integer;\r\nbegin\r\n  for i := 1 to %1 do Okrag(100, 100, 20);\r\n"
                          "  while 1 = 1 do begin end;\r\nend.")
        .arg(circles);
}

// A line of /proc/self/status in megabytes: "VmHWM" the peak, "VmRSS" what is in use now.
double StatusMegabytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// The peak memory starts again from what is in use now.
void ResetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The user at the stop window: lets window events run at each look, as the window does, and asks
// for the stop once the loop has run its length and drawn its circles.
class TUserStopping final : public TRunStopper {
public:
    TUserStopping(const TDrawingDocument& drawing, std::size_t circles) : FDrawing(drawing), FCircles(circles) {}

    void RunsBegan() override { FBegan = TClock::now(); }
    void Poll(const QString&) override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsMilliseconds);
        if (TRunWatch::StopRequested() || TClock::now() - FBegan < kLoopLength || FDrawing.Figures().size() < FCircles)
            return;
        PeakBeforeStop = StatusMegabytes("VmHWM");
        StoppedAt = TClock::now();
        TRunWatch::RequestStop();
    }
    void RunsEnded() override {}

    TClock::time_point StoppedAt;
    double PeakBeforeStop = 0;

private:
    const TDrawingDocument& FDrawing;
    std::size_t FCircles;
    TClock::time_point FBegan;
};

// The doors, each starting the loop in the window as the user does.
void TypeIntoCommandLine(kdraw::TForm1& window, int circles)
{
    // The command line takes statements only: the loop counts by the handles of its circles,
    // which follow the handle of a circle made just before (and left in the drawing).
    TDrawingDocument& drawing = window.Lumera1()->Document();
    const std::int32_t probe = drawing.Circle(0, {0, 0}, 1, TFigurePen{}, TFigureBrush{}, false);
    window.Edit971()->setText(QStringLiteral("repeat until Okrag(100, 100, 20) >= %1; while true do begin end;")
                                  .arg(qint64(probe) + circles));
    emit window.Edit971()->returnPressed();
}

void RunFromMacroPane(kdraw::TForm1& window, int circles)
{
    window.RAHLEditor1()->setText(LoopProgram(circles));
    window.Action(QStringLiteral("RunMacro"))->trigger();
}

// The verb "Okręgi" of the export test plug-in, set to draw circles circles.
void RunPluginVerb(kdraw::TForm1& window, int circles)
{
    TDrawingDocument& drawing = window.Lumera1()->Document();
    drawing.SetPluginDirectory(QStringLiteral(KREDIX_BENCH_PLUGIN_DIR));
    drawing.LoadPlugins();
    static void* const library = dlopen(KREDIX_BENCH_PLUGIN_DIR "/export_plugin.lme", RTLD_NOW);
    static const auto setSteps = reinterpret_cast<void (*)(std::int32_t)>(dlsym(library, "TestSetSteps"));
    setSteps(circles);
    drawing.ExecutePluginVerb(0, 11);
}

using TDoor = std::function<void(kdraw::TForm1&, int)>;

void StoppedLoop(benchmark::State& state, const TDoor& door, int circles)
{
    StartMacroLanguage();
    timing::TSideBySide sides;
    double drawn = 0;
    double peakBefore = 0;
    double peak = 0;
    double bytesPerCircle = 0;
    for (auto _ : state) {
        QTemporaryDir programFolder;
        kdraw::TForm1Options options;
        options.ProgramFolder = programFolder.path();
        kdraw::TForm1 window(std::move(options));
        window.resize(1280, 800);
        window.show();
        window.FormActivate();
        QApplication::processEvents();
        TDrawingDocument& drawing = window.Lumera1()->Document();
        const double before = StatusMegabytes("VmRSS");
        ResetPeakMemory();
        TUserStopping user(drawing, std::size_t(circles));
        TRunStopper* const previous = TRunWatch::SetStopper(&user);
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        TClock::time_point reported;
        {
            const TPromptServiceScope scope(prompts);
            door(window, circles);
            // The drawing as the user sees it once the information is up.
            window.repaint();
            QApplication::processEvents();
            reported = TClock::now();
        }
        const double stopSeconds = std::chrono::duration<double>(reported - user.StoppedAt).count();
        TRunWatch::SetStopper(previous);
        drawn = double(drawing.Figures().size());
        peakBefore = std::max(peakBefore, user.PeakBeforeStop);
        peak = std::max(peak, StatusMegabytes("VmHWM"));
        bytesPerCircle = (StatusMegabytes("VmRSS") - before) * 1024 * 1024 / std::max(drawn, 1.0);
        // The floor: the drawing's own painting of the figures the loop left, shown.
        sides.Add(stopSeconds, timing::SecondsOf([&] {
                      drawing.Refresh();
                      window.Lumera1()->repaint();
                  }));
        state.SetIterationTime(stopSeconds);
        ForgetDrawingTargets(&drawing);
    }
    sides.Report(state, "stop", "paint");
    state.counters["circles"] = drawn;
    state.counters["peak_before_stop_MB"] = peakBefore;
    state.counters["peak_MB"] = peak;
    state.counters["bytes_per_circle"] = bytesPerCircle;
}

void BM_StoppedLoop_CommandLine(benchmark::State& state)
{
    StoppedLoop(state, TypeIntoCommandLine, kCircles);
}
BENCHMARK(BM_StoppedLoop_CommandLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_StoppedLoop_MacroPane(benchmark::State& state)
{
    StoppedLoop(state, RunFromMacroPane, kCircles);
}
BENCHMARK(BM_StoppedLoop_MacroPane)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_StoppedLoop_PluginVerb(benchmark::State& state)
{
    StoppedLoop(state, RunPluginVerb, kCircles);
}
BENCHMARK(BM_StoppedLoop_PluginVerb)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_StoppedLoop_CommandLineMillion(benchmark::State& state)
{
    StoppedLoop(state, TypeIntoCommandLine, kMillion);
}
BENCHMARK(BM_StoppedLoop_CommandLineMillion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
