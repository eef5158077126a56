// links: kredix_editor
// The editor component on a 1920 x 1080 surface showing an A3 page, driven with mouse events as
// the window system sends them: one mouse move of a drag of 10,000 selected figures (the frame a
// user waits for while dragging), the drop that moves them, and a rubber band over the whole page
// that selects 100,000 figures.

#include "editor/lumera/TLumera.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/TRounding.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace kredix;

namespace {

// Short lines spread over the page in rows of 400, the same on every run.
void FillDrawing(TLumera& editor, int count)
{
    TDrawingDocument& doc = editor.Document();
    for (int i = 0; i < count; ++i) {
        const double x = 10 + (i % 400) * 1.0;
        const double y = 10 + (i / 400) * (270.0 / (count / 400 + 1));
        doc.AddFigure(TLine::Create(doc.GetLayer(0), &doc, 1, {x, y}, {x + 0.6, y + 0.4},
                                    {1, TPenStyle::psSolid, clBlack}, TRowStyle::rsNone));
    }
}

struct TBenchEditor {
    TLumera Editor;

    explicit TBenchEditor(int figures)
    {
        Editor.resize(1980, 1160);
        Editor.show();
        QApplication::processEvents();
        Editor.SetGrids(false);
        Editor.SetPageLayout(TPageLayout::plA3);
        Editor.SetPageOrient(TPageOrient::poLandscape);
        Editor.ZoomFitToWindow();
        FillDrawing(Editor, figures);
        Editor.Refresh();
    }

    void Send(QEvent::Type type, TDoublePoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        double x = p.X;
        double y = p.Y;
        Editor.WorldToScreen(x, y);
        const QPoint pixel(RoundHalfEven(x), RoundHalfEven(y));
        QWidget* surface = Editor.Surface();
        QMouseEvent event(type, QPointF(pixel), QPointF(surface->mapToGlobal(pixel)), button, held, {});
        QApplication::sendEvent(surface, &event);
    }
    void Press(TDoublePoint p) { Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Move(TDoublePoint p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Release(TDoublePoint p) { Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

    // Selects everything, presses on the first figure and moves once: the drag is running.
    void StartDrag()
    {
        Editor.SelectAll(0);
        Press({10.3, 10.2});
        Move({12, 12});
    }
};

void BM_DragMoveOf10kSelectedFigures(benchmark::State& state)
{
    TBenchEditor bench(10000);
    bench.StartDrag();
    int step = 0;
    for (auto _ : state) {
        ++step;
        bench.Move({20.0 + (step % 200) * 0.5, 20.0 + (step % 150) * 0.5});
    }
    bench.Release({20, 20});
}
BENCHMARK(BM_DragMoveOf10kSelectedFigures)->Unit(benchmark::kMicrosecond);

void BM_DropOf10kSelectedFigures(benchmark::State& state)
{
    TBenchEditor bench(10000);
    for (auto _ : state) {
        state.PauseTiming();
        bench.StartDrag();
        bench.Move({30, 30});
        state.ResumeTiming();
        bench.Release({30, 30});
    }
}
BENCHMARK(BM_DropOf10kSelectedFigures)->Unit(benchmark::kMillisecond);

// The band starts off the page, on empty paper, and ends past the far corner: it drops the last
// selection and takes every figure.
void BM_RubberBandOver100kFigures(benchmark::State& state)
{
    TBenchEditor bench(100000);
    for (auto _ : state) {
        bench.Press({-3, -3});
        bench.Move({200, 150});
        bench.Move({425, 300});
        bench.Release({425, 300});
    }
    if (bench.Editor.Selection().size() != 100000)
        state.SkipWithError("the band did not select every figure");
}
BENCHMARK(BM_RubberBandOver100kFigures)->Unit(benchmark::kMillisecond);

} // namespace
