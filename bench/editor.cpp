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

// Horizontal lines spread over the page in rows, the same on every run: 10,000 lines 3 mm long in
// rows of 100, or 100,000 lines 0.6 mm long in rows of 400.
void FillDrawing(TLumera& editor, int count)
{
    const int perRow = count <= 10000 ? 100 : 400;
    const double step = 400.0 / perRow;
    const double length = step * 0.75;
    TDrawingDocument& doc = editor.Document();
    for (int i = 0; i < count; ++i) {
        const double x = 10 + (i % perRow) * step;
        const double y = 10 + (i / perRow) * (270.0 / (count / perRow + 1));
        doc.AddFigure(TLine::Create(doc.GetLayer(0), &doc, 1, {x, y}, {x + length, y}, {1, TPenStyle::psSolid, clBlack},
                                    TRowStyle::rsNone));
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

    // Selects everything, presses on the middle of the first line (away from its handles) and
    // moves once: the drag of the selection is running.
    bool StartDrag()
    {
        Editor.Document().SelectAll(0);
        const TFigure& first = *Editor.Document().Figures().front();
        const TDoublePoint middle{(first.GetPoint(1).X + first.GetPoint(2).X) / 2, first.GetPoint(1).Y};
        Press(middle);
        Move({middle.X + 0.5, middle.Y + 2});
        return Editor.MouseState().DragMode == TDragMode::dmMove;
    }
};

void BM_DragMoveOf10kSelectedFigures(benchmark::State& state)
{
    TBenchEditor bench(10000);
    if (!bench.StartDrag())
        state.SkipWithError("no drag of the selection");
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
        if (!bench.StartDrag()) {
            state.SkipWithError("no drag of the selection");
            break;
        }
        bench.Move({20, 14});
        state.ResumeTiming();
        bench.Release({20, 14});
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
    if (bench.Editor.Document().Selection().size() != 100000)
        state.SkipWithError("the band did not select every figure");
}
BENCHMARK(BM_RubberBandOver100kFigures)->Unit(benchmark::kMillisecond);

} // namespace
