// links: kredix_macro kredix_macro_forms
// A runaway loop stopped by the user: a command-line loop of `Okrag(...)` runs on a shown drawing
// that selects each new figure (as kdraw's does); it draws 100,000 circles and then runs on without
// drawing, and after two seconds, as in a user's try, the stop is asked for as "Przerwij" asks for
// it. The count bounds the memory: a fast build draws a million circles a second. Measured:
// the milliseconds from the stop to the information "Przerwano wykonywanie ..." with the drawing
// painted (stop_ms), beside the floor of painting the same drawing once (paint_ms), as
// stop_per_paint; the circles the loop drew; the peak memory of the process (peak_MB) and how much
// the loop and its stop added to the memory in use before (grown_MB).

#include "bench/main/SideBySide.h"
#include "document/drawing/TLMDrawing.h"
#include "macro/StartMacroLanguage.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/TScriptedPromptService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <memory>

using namespace kredix;

namespace {

using TClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLoopLength{2000};
// How long each look at the stopper lets window events run, as the stop window does.
constexpr int kEventsMilliseconds = 5;

const QString kLoop =
    QStringLiteral("var i: Integer; begin for i := 1 to 100000 do Okrag(100, 100, 20); while 1 = 1 do begin end; end.");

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

// The user at the stop window: lets window events run at each look, as the window does, and asks
// for the stop once the loop has run its length.
class TUserStopping final : public TRunStopper {
public:
    void RunsBegan() override { FBegan = TClock::now(); }
    void Poll(const QString&) override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kEventsMilliseconds);
        if (TRunWatch::StopRequested() || TClock::now() - FBegan < kLoopLength)
            return;
        StoppedAt = TClock::now();
        TRunWatch::RequestStop();
    }
    void RunsEnded() override {}

    TClock::time_point StoppedAt;

private:
    TClock::time_point FBegan;
};

// The information of the stop: the moment it is asked.
class TReportClock final : public TScriptedPromptService {
public:
    TModalResult Message(const TMessageRequest& request) override
    {
        ReportedAt = TClock::now();
        return TScriptedPromptService::Message(request);
    }

    TClock::time_point ReportedAt;
};

void BM_StoppedLoop(benchmark::State& state)
{
    StartMacroLanguage();
    timing::TSideBySide sides;
    double circles = 0;
    double grown = 0;
    for (auto _ : state) {
        const double before = StatusMegabytes("VmRSS");
        auto view = std::make_unique<TLMDrawing>();
        view->resize(1280, 800);
        // As in kdraw: every new figure is selected.
        view->Document().SetAutoSelect(true);
        view->show();
        QCoreApplication::processEvents();
        TUserStopping user;
        TRunStopper* const previous = TRunWatch::SetStopper(&user);
        TReportClock prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        {
            const TPromptServiceScope scope(prompts);
            view->Document().RunMacroText(kLoop);
            // The drawing as the user sees it once the information is up.
            view->repaint();
        }
        const double stopSeconds = std::chrono::duration<double>(TClock::now() - user.StoppedAt).count();
        TRunWatch::SetStopper(previous);
        grown = std::max(grown, StatusMegabytes("VmHWM") - before);
        circles = double(view->Document().Figures().size());
        // The floor: the drawing's own painting of the figures the loop left, shown.
        sides.Add(stopSeconds, timing::SecondsOf([&] {
                      view->Refresh();
                      view->repaint();
                  }));
        benchmark::DoNotOptimize(prompts.ReportedAt);
        state.SetIterationTime(stopSeconds);
    }
    sides.Report(state, "stop", "paint");
    state.counters["circles"] = circles;
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
    state.counters["grown_MB"] = grown;
}
BENCHMARK(BM_StoppedLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
