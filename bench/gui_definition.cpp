// links: kredix_editor
// Loading a GUI definition file of 1,000 commands with 16 x 16 glyphs (ten toolbars of 100 items
// and a main menu of ten command lists holding them), beside reading the same file's bytes.
// LoadAgainstRead times both in one run and reports their ratio; saving is measured too.

#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TGuiDefinitionWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

using namespace kredix;

namespace {

constexpr int kBars = 10;
constexpr int kCommandsPerBar = 100;

QImage Glyph(int seed)
{
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb((x * 16 + seed) % 256, (y * 16 + seed * 3) % 256, (seed * 7) % 256));
    return image;
}

TGuiItem ItemOf(int command, const QString& caption)
{
    TGuiItem item;
    item.Command = command;
    item.Caption = caption;
    return item;
}

// Ten bars, each of 100 commands of the twelve classes in turn (the lists among them hold
// nothing), and a main menu whose ten lists each hold one bar's commands.
TGuiDefinition MakeDefinition()
{
    TGuiDefinition d;
    d.SetEnabled(true);
    d.Categories = {QStringLiteral("Plik"), QStringLiteral("Rysuj"), QStringLiteral("Widok")};
    d.Groups = {{QStringLiteral("Narzędzia"), 128}, {QStringLiteral("Kolory"), 0}};
    TGuiToolbar menu;
    menu.Name = QStringLiteral("Menu główne");
    menu.MainMenu = true;
    for (int bar = 0; bar < kBars; ++bar) {
        TGuiToolbar toolbar;
        toolbar.Name = QStringLiteral("Pasek %1").arg(bar);
        TGuiCommand list;
        list.Class = TGuiCommandClass::ccCommandList;
        list.Name = QStringLiteral("Lista %1").arg(bar);
        for (int i = 0; i < kCommandsPerBar; ++i) {
            const int n = bar * kCommandsPerBar + i;
            TGuiCommand command;
            command.Class = static_cast<TGuiCommandClass>(n % kGuiCommandClassCount);
            command.Name = QStringLiteral("Polecenie %1").arg(n);
            command.Code = n;
            command.Category = bar;
            command.EventId = n % 3 == 0 ? 90 + n % 50 : 0;
            command.Group = n % 5 == 0 ? n % 2 : -1;
            command.Glyph = Glyph(n);
            if (command.Class == TGuiCommandClass::ccToolCommand)
                command.Tool = {4, false, QStringLiteral("TLine")};
            if (command.Class == TGuiCommandClass::ccOptionsCommand)
                command.Options = {{QStringLiteral("Pełne"), QStringLiteral("Puste")}, true, {Glyph(n), Glyph(n + 1)}};
            const int index = static_cast<int>(d.Commands.size());
            d.Commands.push_back(command);
            toolbar.Items.push_back(ItemOf(index, command.Name));
            list.Items.push_back(ItemOf(index, command.Name));
        }
        d.Toolbars.push_back(toolbar);
        menu.Items.push_back(ItemOf(static_cast<int>(d.Commands.size()), list.Name));
        d.Commands.push_back(list);
    }
    d.Toolbars.insert(d.Toolbars.begin(), menu);
    return d;
}

// The file, written once into a folder that lives as long as the program.
const QString& FilePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(kDefaultGuiFileName);
        SaveGuiDefinitionFile(p, MakeDefinition());
        return p;
    }();
    return path;
}

qsizetype ReadBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().size();
}

std::size_t Load(const QString& path)
{
    TGuiDefinition definition;
    LoadGuiDefinitionFile(path, definition);
    return definition.Commands.size();
}

void BM_GuiFileBytes(benchmark::State& state)
{
    const QString& path = FilePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBytes(path));
    state.SetBytesProcessed(state.iterations() * ReadBytes(path));
}
BENCHMARK(BM_GuiFileBytes)->Unit(benchmark::kMicrosecond);

void BM_GuiDefinitionLoad(benchmark::State& state)
{
    const QString& path = FilePath();
    if (Load(path) != kBars * (kCommandsPerBar + 1))
        state.SkipWithError("the file did not load");
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(path));
    state.SetBytesProcessed(state.iterations() * ReadBytes(path));
}
BENCHMARK(BM_GuiDefinitionLoad)->Unit(benchmark::kMicrosecond);

void BM_GuiDefinitionLoadAgainstRead(benchmark::State& state)
{
    const QString& path = FilePath();
    double read = 0;
    double load = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadBytes(path));
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Load(path));
        const auto t2 = std::chrono::steady_clock::now();
        read += std::chrono::duration<double>(t1 - t0).count();
        load += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["load/read"] = load / read;
}
BENCHMARK(BM_GuiDefinitionLoadAgainstRead)->Unit(benchmark::kMicrosecond);

void BM_GuiDefinitionSave(benchmark::State& state)
{
    const TGuiDefinition definition = MakeDefinition();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGuiDefinition(definition).size());
}
BENCHMARK(BM_GuiDefinitionSave)->Unit(benchmark::kMicrosecond);

} // namespace
