// links: kredix_editor
// Loading a GUI definition file of 1,000 commands with 16 x 16 glyphs (ten toolbars of 100 items
// and a main menu of ten command lists holding them), beside reading the same file's bytes.
// LoadAgainstRead times both side by side and reports the median ratio; saving is measured too.
// Then loading and building the file into a window for an editor, beside making the same widgets
// straight with Qt (a window with ten toolbars and a menu bar of ten menus, each of 100 entries
// made as the commands' classes show them: tool buttons with icons or combo boxes on the bars,
// actions with icons and the submenus of colour grids, options and lists in the menus; from the
// file's bytes and the glyphs already in memory);
// LoadAndBuildAgainstQt times both side by side and reports the median ratio of building (up to
// the shown window) and, apart, of taking the window down again.

#include "bench/main/SideBySide.h"
#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TCadInterface.h"
#include "editor/gui/TGuiDefinitionWriter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidgetAction>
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
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { benchmark::DoNotOptimize(Load(path)); },
                        [&] { benchmark::DoNotOptimize(ReadBytes(path)); });
    sideBySide.Report(state, "load", "read", "load/read");
}
BENCHMARK(BM_GuiDefinitionLoadAgainstRead)->Unit(benchmark::kMicrosecond)->MinTime(timing::kSideBySideSeconds);

// Every command's glyph, in the order of the file's commands.
const std::vector<QImage>& Glyphs()
{
    static const std::vector<QImage> glyphs = [] {
        std::vector<QImage> images;
        for (const TGuiCommand& command : MakeDefinition().Commands)
            images.push_back(command.Glyph);
        return images;
    }();
    return glyphs;
}

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// Seconds spent building a window and then taking it down.
struct TBuildTimes {
    double Build = 0;
    double Teardown = 0;

    TBuildTimes& operator+=(const TBuildTimes& other)
    {
        Build += other.Build;
        Teardown += other.Teardown;
        return *this;
    }
};

// Whatever was disposed of is deleted, as the event loop would.
void DeleteDisposed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A combo box on a bar, of count entries; the style lists draw their entries through a delegate,
// the text sizes are editable.
void AddCombo(QToolBar& bar, int count, bool delegate, bool editable)
{
    auto* combo = new QComboBox(&bar);
    if (delegate)
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    combo->setEditable(editable);
    for (int i = 0; i < count; ++i)
        combo->addItem(QString::number(i));
    bar.addWidget(combo);
}

// A bar entry as the command's class shows it: a combo box for the four style classes and the
// text size (of as many entries as theirs), a tool button with the glyph for the others.
void AddBarEntry(QToolBar& bar, TGuiCommandClass commandClass, const QIcon& icon, const QString& name)
{
    switch (commandClass) {
    case TGuiCommandClass::ccBrushStyleCommand: AddCombo(bar, 8, true, false); break;
    case TGuiCommandClass::ccPenStyleCommand: AddCombo(bar, 6, true, false); break;
    case TGuiCommandClass::ccRowStyleCommand: AddCombo(bar, 7, true, false); break;
    case TGuiCommandClass::ccPenWidthCommand: AddCombo(bar, 10, true, false); break;
    case TGuiCommandClass::ccTextSizeCommand: AddCombo(bar, 20, false, true); break;
    default: bar.addAction(icon, name); break;
    }
}

// A submenu holding a widget, and count actions before it.
QMenu* WidgetSubmenu(QMenu& owner, int count)
{
    auto* submenu = new QMenu(&owner);
    for (int i = 0; i < count; ++i)
        submenu->addAction(QString());
    auto* holder = new QWidgetAction(submenu);
    holder->setDefaultWidget(new QWidget);
    submenu->addAction(holder);
    return submenu;
}

// A menu entry as the command's class shows it: an action with the glyph, opening the 50 cells of
// a colour grid, an options list or a command list's (empty) menu.
void AddMenuEntry(QMenu& menu, TGuiCommandClass commandClass, const QIcon& icon, const QString& name)
{
    QAction* action = menu.addAction(icon, name);
    switch (commandClass) {
    case TGuiCommandClass::ccColorCommand: action->setMenu(WidgetSubmenu(menu, 50)); break;
    case TGuiCommandClass::ccOptionsCommand: action->setMenu(WidgetSubmenu(menu, 0)); break;
    case TGuiCommandClass::ccCommandList: action->setMenu(new QMenu(&menu)); break;
    default: break;
    }
}

// The same window made straight with Qt: the file's bytes read, then ten toolbars of 100 entries
// and a menu bar of ten menus of 100 entries, each entry the widget its class shows, shown.
TBuildTimes BuildStraight(const QString& path)
{
    const std::vector<QImage>& glyphs = Glyphs();
    const auto start = TClock::now();
    double build = 0;
    {
        benchmark::DoNotOptimize(ReadBytes(path));
        QMainWindow window;
        auto* menuBar = new QMenuBar(&window);
        window.setMenuBar(menuBar);
        for (int bar = 0; bar < kBars; ++bar) {
            QToolBar* toolbar = window.addToolBar(QStringLiteral("Pasek %1").arg(bar));
            QMenu* menu = menuBar->addMenu(QStringLiteral("Lista %1").arg(bar));
            for (int i = 0; i < kCommandsPerBar; ++i) {
                const int n = bar * kCommandsPerBar + i;
                const auto commandClass = static_cast<TGuiCommandClass>(n % kGuiCommandClassCount);
                const QIcon icon(QPixmap::fromImage(glyphs[std::size_t(bar * (kCommandsPerBar + 1) + i)]));
                const QString name = QStringLiteral("Polecenie %1").arg(n);
                AddBarEntry(*toolbar, commandClass, icon, name);
                AddMenuEntry(*menu, commandClass, icon, name);
            }
        }
        window.show();
        build = SecondsSince(start);
    }
    DeleteDisposed();
    return {build, SecondsSince(start) - build};
}

// The file loaded and built into a window for the editor; then the definition and the window
// taken down. commands: the number of commands loaded.
TBuildTimes LoadAndBuild(TLumera& editor, const QString& path, int& commands)
{
    const auto start = TClock::now();
    double build = 0;
    {
        QMainWindow host;
        TCadInterface gui;
        gui.SetEditor(&editor);
        gui.SetHostForm(&host);
        gui.ReadContentFile(path);
        commands = static_cast<int>(gui.Commands().size());
        build = SecondsSince(start);
    }
    DeleteDisposed();
    return {build, SecondsSince(start) - build};
}

void ReportTimes(benchmark::State& state, const TBuildTimes& times)
{
    const double runs = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters["build_ms"] = times.Build * 1000 / runs;
    state.counters["teardown_ms"] = times.Teardown * 1000 / runs;
}

void BM_GuiStraightQtBuild(benchmark::State& state)
{
    const QString& path = FilePath();
    TBuildTimes times;
    for (auto _ : state)
        times += BuildStraight(path);
    ReportTimes(state, times);
}
BENCHMARK(BM_GuiStraightQtBuild)->Unit(benchmark::kMillisecond);

void BM_GuiDefinitionLoadAndBuild(benchmark::State& state)
{
    const QString& path = FilePath();
    TLumera editor;
    int commands = 0;
    LoadAndBuild(editor, path, commands);
    if (commands != kBars * (kCommandsPerBar + 1))
        state.SkipWithError("the file did not load");
    TBuildTimes times;
    for (auto _ : state)
        times += LoadAndBuild(editor, path, commands);
    ReportTimes(state, times);
}
BENCHMARK(BM_GuiDefinitionLoadAndBuild)->Unit(benchmark::kMillisecond);

// Building (up to the shown window) against building straight, and apart taking the windows
// down again.
void BM_GuiLoadAndBuildAgainstQt(benchmark::State& state)
{
    const QString& path = FilePath();
    TLumera editor;
    int commands = 0;
    timing::TSideBySide build;
    timing::TSideBySide teardown;
    for (auto _ : state) {
        const TBuildTimes built = LoadAndBuild(editor, path, commands);
        const TBuildTimes straight = BuildStraight(path);
        build.Add(built.Build, straight.Build);
        teardown.Add(built.Teardown, straight.Teardown);
    }
    build.Report(state, "build", "qt", "build/qt");
    teardown.Report(state, "teardown", "qt_teardown", "teardown/qt");
}
BENCHMARK(BM_GuiLoadAndBuildAgainstQt)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

void BM_GuiDefinitionSave(benchmark::State& state)
{
    const TGuiDefinition definition = MakeDefinition();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGuiDefinition(definition).size());
}
BENCHMARK(BM_GuiDefinitionSave)->Unit(benchmark::kMicrosecond);

} // namespace
