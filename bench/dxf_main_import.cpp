// links: kredix_app
// The main window's import of a DXF file (Ctrl+I, "Importuj rysunek") beside the document's own
// DXF import of the same file of 100,000 entities (bench/DxfBenchFile.h). The main window's import
// is the whole command after the file dialog: reading the file, translating it into macro text,
// compiling and running the text, and moving what it drew to the transform bar's point, as one
// undo step. MainImportAgainstDocument times both in one run and reports their ratio;
// MainImportGrowth times the main window's import alone at 12,500 to 100,000 entities, so that its
// times show how it grows with the file. MainImportNesting times the main window's import of a
// nesting sheet, 11,000 rounded squares as light-weight polylines with bulges, written by ezdxf
// (scripts/make_import_fixtures.py --nesting) when the benchmark starts (the document's own DXF
// import reads no light-weight polylines, so it is no peer here). MainWindowImportNesting imports the same sheet as the
// user does, with Ctrl+I in kdraw's window shown at 1200 by 900 pixels: the file chosen, the DXF options confirmed, the
// figures drawn, selected with their handles and shown. The drawings and windows are made and
// freed outside the timed part.
// The main window's import names the texts and insertions it passes over in one message, which
// the scripted prompt service answers; any other question or report fails the benchmark.

#include "DxfBenchFile.h"
#include "app/import/ImportCommands.h"
#include "app/import/TDXFform.h"
#include "app/mainwin/TForm1.h"
#include "bench/main/SideBySide.h"
#include "document/drawing/TDrawingDocument.h"
#include "document/dxf/DxfTexts.h"
#include "document/import/TDxfImport.h"
#include "editor/lumera/TLumera.h"
#include "macro/StartMacroLanguage.h"
#include "platform/system/TScriptedPromptService.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace kredix;
using namespace kredix::bench;

namespace {

class TMetricAnswer : public kdraw::TDxfOptionsDialog {
public:
    std::optional<kdraw::TDxfImportOptions> Execute(std::optional<kredix::TDxfUnit>) override
    {
        return kdraw::TDxfImportOptions{};
    }
};

std::unique_ptr<TDrawingDocument> NewDrawing()
{
    auto drawing = std::make_unique<TDrawingDocument>();
    drawing->SetPageFrame({0, 0, 297.0, 210.0});
    return drawing;
}

// The file written once into a temporary folder that lives as long as the program.
QString FileOf(int entities, const QByteArray& bytes)
{
    static QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("rysunek%1.dxf").arg(entities));
    if (!QFile::exists(name)) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
    }
    return name;
}

// The nesting sheet written by ezdxf into the temporary folder; empty when it could not be written.
QString NestingSheet()
{
    static QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("nesting.dxf"));
    if (!QFile::exists(name)) {
        QProcess script;
        script.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(KREDIX_SOURCE_DIR "/scripts/make_import_fixtures.py"), QStringLiteral("--nesting"), name});
        if (!script.waitForFinished(-1) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return {};
    }
    return name;
}

// The main window's import into a new drawing; the figures it drew.
std::size_t MainImport(const QString& fileName, TScriptedPromptService& prompts, double& seconds)
{
    TMetricAnswer options;
    std::unique_ptr<TDrawingDocument> drawing = NewDrawing();
    prompts.AnswerMessage(TModalResult::mrOk);
    std::size_t figures = 0;
    seconds = timing::SecondsOf([&] {
        figures = kdraw::ImportDrawingFile(*drawing, fileName, {10.0, 10.0}, options).size();
    });
    return figures;
}

// Every request was the message that names what the main window's import passed over.
bool OnlyPassedOverNamed(const TScriptedPromptService& prompts)
{
    for (const TPromptRecord& request : prompts.Requests())
        if (request.Kind != TPromptKind::pkMessage || request.Caption != dxftext::SkippedCaption)
            return false;
    return prompts.AllAnswered();
}

double DocumentImport(const QByteArray& bytes)
{
    std::unique_ptr<TDrawingDocument> drawing = NewDrawing();
    return timing::SecondsOf([&] { ImportDXFData(*drawing, bytes, true, true); });
}

void BM_MainImportGrowth(benchmark::State& state)
{
    StartMacroLanguage();
    const int entities = int(state.range(0));
    const QByteArray bytes = MakeFile(entities);
    const QString fileName = FileOf(entities, bytes);
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    std::size_t figures = 0;
    for (auto _ : state) {
        double seconds = 0.0;
        figures = MainImport(fileName, prompts, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["figures"] = double(figures);
    state.counters["us_per_entity"] = benchmark::Counter(double(state.iterations()) * entities,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * bytes.size());
    if (!OnlyPassedOverNamed(prompts))
        state.SkipWithError("the import asked or reported something else");
}
BENCHMARK(BM_MainImportGrowth)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(kEntities)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_MainImportAgainstDocument(benchmark::State& state)
{
    StartMacroLanguage();
    const QByteArray& bytes = File();
    const QString fileName = FileOf(kEntities, bytes);
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    timing::TSideBySide sideBySide;
    for (auto _ : state) {
        double mainSeconds = 0.0;
        MainImport(fileName, prompts, mainSeconds);
        sideBySide.Add(mainSeconds, DocumentImport(bytes));
    }
    sideBySide.Report(state, "main_import", "document_import", "main_per_document");
    if (!OnlyPassedOverNamed(prompts))
        state.SkipWithError("an import asked or reported something else");
}
BENCHMARK(BM_MainImportAgainstDocument)->Iterations(5)->Unit(benchmark::kMillisecond);

// Times importOnce(file, prompts, figures) over the nesting sheet, which must draw all 11,000
// squares and leave the prompts as clean says.
template <class Import, class Clean>
void TimeNestingImport(benchmark::State& state, const char* counter, Import importOnce, Clean clean)
{
    StartMacroLanguage();
    const QString fileName = NestingSheet();
    if (fileName.isEmpty()) {
        state.SkipWithError("ezdxf could not write the nesting sheet (python3-ezdxf)");
        return;
    }
    TScriptedPromptService prompts;
    TPromptServiceScope scope(prompts);
    std::size_t figures = 0;
    double total = 0.0;
    for (auto _ : state) {
        const double seconds = importOnce(fileName, prompts, figures);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["figures"] = double(figures);
    state.counters[counter] = total * 1e3 / double(state.iterations());
    if (!clean(prompts) || figures != 11000)
        state.SkipWithError("the import asked or reported something else, or drew another number of figures");
}

void BM_MainImportNesting(benchmark::State& state)
{
    const auto importOnce = [](const QString& fileName, TScriptedPromptService&, std::size_t& figures) {
        TMetricAnswer options;
        std::unique_ptr<TDrawingDocument> drawing = NewDrawing();
        return timing::SecondsOf([&] {
            figures = kdraw::ImportDrawingFile(*drawing, fileName, {10.0, 10.0}, options).size();
        });
    };
    TimeNestingImport(state, "nesting_ms", importOnce,
                      [](const TScriptedPromptService& prompts) { return prompts.Requests().empty(); });
}
BENCHMARK(BM_MainImportNesting)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ctrl+I in a new kdraw window, shown, on its own program folder: the scripted prompt service
// names the file, the DXF options dialog is confirmed as it opens; timed until the window has
// handled the events the import left.
double WindowImport(const QString& fileName, TScriptedPromptService& prompts, std::size_t& figures)
{
    QTemporaryDir programFolder;
    kdraw::TForm1Options options;
    options.ProgramFolder = programFolder.path();
    kdraw::TForm1 window(std::move(options));
    window.resize(1200, 900);
    window.show();
    window.FormActivate();
    QApplication::processEvents();
    prompts.AnswerFile(fileName);
    const double seconds = timing::SecondsOf([&] {
        QTimer::singleShot(0, &window, [&window] {
            if (auto* dialog = window.findChild<kdraw::TDXFform*>())
                dialog->Button1()->click();
        });
        window.Action(QStringLiteral("Import1"))->trigger();
        QApplication::processEvents();
    });
    figures = window.Lumera1()->Document().Figures().size();
    return seconds;
}

void BM_MainWindowImportNesting(benchmark::State& state)
{
    TimeNestingImport(state, "window_nesting_ms", WindowImport,
                      [](const TScriptedPromptService& prompts) { return prompts.AllAnswered(); });
}
BENCHMARK(BM_MainWindowImportNesting)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
