// links: kredix_app kredix_macro kredix_macro_forms kredix_lm_exports
// Makrolin loops of 10,000 steps on a drawing shown in a drawing component (so that every repaint a
// command asks for costs what it costs on screen): drawing 10,000 circles; then, on those circles,
// selecting each by a point and moving it, and selecting each by a point and deleting it. The same
// select-and-move loop runs twice more through the other doors of script runs: as the OnClick method
// of a run-time form, and as a plug-in verb calling lmDeSelectAll, lmSelectByPoint and
// lmMoveSelection. The select-and-move and select-and-delete loops run once more from kdraw's
// command line "Wpisz polecenie" in its main window shown, as a macro file the typed statement
// runs ("RunMacro('...')"), since a statement there declares no variables. Each loop's
// milliseconds are reported as a counter (circles10k_ms, move10k_ms, delete10k_ms,
// event_move10k_ms, verb_move10k_ms, command_line_move10k_ms, command_line_delete10k_ms).

#include "app/mainwin/TForm1.h"
#include "bench/main/SideBySide.h"
#include "document/drawing/TLMDrawing.h"
#include "document/drawing/TScriptComponent.h"
#include "editor/lumera/TLumera.h"
#include "macro/StartMacroLanguage.h"
#include "macro/forms/TForm.h"
#include "macro/forms/TScriptForms.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <functional>
#include <memory>

using namespace kredix;

namespace {

constexpr int kSteps = 10000;

// Circle i of a 100 x 100 grid: centre (10 + 2.5 (i mod 100), 10 + 2.5 (i div 100)), radius 1.
const QString& CircleLoop()
{
    static const QString text =
        QStringLiteral(
            "var i: Integer; begin for i := 0 to %1 do Okrag(10 + (i mod 100) * 2.5, 10 + (i div 100) * 2.5, 1); "
            "NicNieWybieraj; end.")
            .arg(kSteps - 1);
    return text;
}

// Each circle in turn picked by the point on its right edge, then acted on.
QString StepLoop(const char* action)
{
    return QStringLiteral("var i: Integer; x, y: Double; begin for i := 0 to %1 do begin "
                          "x := 11 + (i mod 100) * 2.5; y := 10 + (i div 100) * 2.5; "
                          "NicNieWybieraj; WybierzwPunkcie(x, y, false); %2 end; end.")
        .arg(kSteps - 1)
        .arg(QLatin1String(action));
}

std::unique_ptr<TLMDrawing> NewView()
{
    auto view = std::make_unique<TLMDrawing>();
    view->resize(1280, 800);
    return view;
}

// The milliseconds of run on a new view; with circles, the grid of circles is drawn first,
// untimed.
double MillisecondsOf(const std::function<void(TDrawingDocument&)>& run, bool circles)
{
    StartMacroLanguage();
    const std::unique_ptr<TLMDrawing> view = NewView();
    if (circles)
        view->Document().RunMacroText(CircleLoop());
    const double seconds = timing::SecondsOf([&] { run(view->Document()); });
    benchmark::DoNotOptimize(view->Document().Figures().size());
    ForgetDrawingTargets(&view->Document());
    return seconds * 1000;
}

void TimeRun(benchmark::State& state, const std::function<void(TDrawingDocument&)>& run, const char* counter)
{
    double total = 0;
    for (auto _ : state) {
        const double ms = MillisecondsOf(run, true);
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    state.counters[counter] = total / double(state.iterations());
}

void TimeLoop(benchmark::State& state, const QString& loop, bool circles, const char* counter)
{
    double total = 0;
    for (auto _ : state) {
        const double ms = MillisecondsOf([&](TDrawingDocument& drawing) { drawing.RunMacroText(loop); }, circles);
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    state.counters[counter] = total / double(state.iterations());
}

// The form "Form2" of the form fixture, whose OnClick method runs the select-and-move loop.
const char* const kFormScript = R"(type
  TForm2 = class(TForm)
    procedure Form1Click(Sender: TObject);
  end;

var
  i: Integer;
  x, y: Double;

procedure TForm2.Form1Click(Sender: TObject);
begin
  for i := 0 to %1 do begin
    x := 11 + (i mod 100) * 2.5; y := 10 + (i div 100) * 2.5;
    NicNieWybieraj; WybierzwPunkcie(x, y, false); PrzesunZaznaczone(0, 0.5);
  end;
end;

begin
end.
)";

// The form file and its script in a folder of their own.
class TLoopForm {
public:
    TLoopForm()
    {
        QFile::copy(QStringLiteral(KREDIX_FORM_FIXTURE), FormFile());
        QFile script(FDir.filePath(QStringLiteral("form2.pas")));
        if (script.open(QIODevice::WriteOnly))
            script.write(QString::fromLatin1(kFormScript).arg(kSteps - 1).toLatin1());
    }
    QString FormFile() const { return FDir.filePath(QStringLiteral("form2.frm")); }

private:
    QTemporaryDir FDir;
};

// The event's run, clicked as the form's OnClick.
void ClickLoopForm(TDrawingDocument& drawing, const TLoopForm& files)
{
    SetScriptDrawing(&drawing);
    const std::unique_ptr<forms::TForm> form(forms::RunFormFile(files.FormFile()));
    form->GetOnClick()(form.get());
}

// The verb "Pętla" of the export test plug-in, set to kSteps steps.
void RunLoopVerb(TDrawingDocument& drawing)
{
    drawing.SetPluginDirectory(QStringLiteral(KREDIX_BENCH_PLUGIN_DIR));
    drawing.LoadPlugins();
    static void* const library = dlopen(KREDIX_BENCH_PLUGIN_DIR "/export_plugin.lme", RTLD_NOW);
    static const auto setSteps = reinterpret_cast<void (*)(std::int32_t)>(dlsym(library, "TestSetSteps"));
    setSteps(kSteps);
    drawing.ExecutePluginVerb(0, 7);
}

// The loop typed into the command line of kdraw's main window, shown, over the grid of circles
// drawn first (untimed): the statement runs the loop's macro file.
double CommandLineMilliseconds(const QString& loop)
{
    StartMacroLanguage();
    QTemporaryDir programFolder;
    const QString file = programFolder.filePath(QStringLiteral("petla.cmf"));
    QFile macro(file);
    if (!macro.open(QIODevice::WriteOnly))
        return 0;
    macro.write(loop.toLatin1());
    macro.close();
    kdraw::TForm1Options options;
    options.ProgramFolder = programFolder.path();
    kdraw::TForm1 window(std::move(options));
    window.resize(1280, 800);
    window.show();
    window.FormActivate();
    QApplication::processEvents();
    TDrawingDocument& drawing = window.Lumera1()->Document();
    drawing.RunMacroText(CircleLoop());
    QApplication::processEvents();
    window.Edit971()->setText(QStringLiteral("RunMacro('%1')").arg(file));
    const double seconds = timing::SecondsOf([&] {
        emit window.Edit971()->returnPressed();
        QApplication::processEvents();
    });
    benchmark::DoNotOptimize(drawing.Figures().size());
    ForgetDrawingTargets(&drawing);
    return seconds * 1000;
}

void TimeCommandLine(benchmark::State& state, const QString& loop, const char* counter)
{
    double total = 0;
    for (auto _ : state) {
        const double ms = CommandLineMilliseconds(loop);
        state.SetIterationTime(ms / 1000);
        total += ms;
    }
    state.counters[counter] = total / double(state.iterations());
}

void BM_CircleLoop10k(benchmark::State& state)
{
    TimeLoop(state, CircleLoop(), false, "circles10k_ms");
}
BENCHMARK(BM_CircleLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_MoveLoop10k(benchmark::State& state)
{
    TimeLoop(state, StepLoop("PrzesunZaznaczone(0, 0.5);"), true, "move10k_ms");
}
BENCHMARK(BM_MoveLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_DeleteLoop10k(benchmark::State& state)
{
    TimeLoop(state, StepLoop("Usun;"), true, "delete10k_ms");
}
BENCHMARK(BM_DeleteLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_EventMoveLoop10k(benchmark::State& state)
{
    forms::StartScriptForms();
    const TLoopForm files;
    TimeRun(
        state, [&](TDrawingDocument& drawing) { ClickLoopForm(drawing, files); }, "event_move10k_ms");
}
BENCHMARK(BM_EventMoveLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_VerbMoveLoop10k(benchmark::State& state)
{
    TimeRun(state, RunLoopVerb, "verb_move10k_ms");
}
BENCHMARK(BM_VerbMoveLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_CommandLineMoveLoop10k(benchmark::State& state)
{
    TimeCommandLine(state, StepLoop("PrzesunZaznaczone(0, 0.5);"), "command_line_move10k_ms");
}
BENCHMARK(BM_CommandLineMoveLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_CommandLineDeleteLoop10k(benchmark::State& state)
{
    TimeCommandLine(state, StepLoop("Usun;"), "command_line_delete10k_ms");
}
BENCHMARK(BM_CommandLineDeleteLoop10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
