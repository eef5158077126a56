// links: kredix_model
// Texts and dimension lines of a drawing: measuring a text's box, drawing 10,000 texts and
// 10,000 dimensions with their labels into a screen image, and saving and reading 100,000 text
// records.

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/content/TText.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/TImageCanvas.h"

#include <QtEndian>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace kredix;

constexpr int kDrawn = 10000;
constexpr int kStored = 100000;

TDrawConverters Zoom(double zoom)
{
    return {[=](double& x, double& y) {
                x *= zoom;
                y = (300.0 - y) * zoom;
            },
            [=](double& l) { l *= zoom; },
            [=](double& x, double& y) {
                x /= zoom;
                y = 300.0 - y / zoom;
            },
            [=](double& l) { l /= zoom; }};
}

void BM_MeasureText(benchmark::State& state)
{
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    for (auto _ : state)
        benchmark::DoNotOptimize(TLMDrawEngine::MeasureText(QStringLiteral("Zakład nr 12"), font, 5.0, 0.9, 0.2));
}
BENCHMARK(BM_MeasureText);

void BM_DrawTexts(benchmark::State& state)
{
    std::vector<std::unique_ptr<TText>> texts;
    for (int i = 0; i < kDrawn; ++i)
        texts.push_back(TText::Create(QStringLiteral("Napis %1").arg(i), (i % 100) * 3.0, (i / 100) * 3.0, 2.5, 0.0,
                                      QStringLiteral("Liberation Sans"), 238, clBlack, nullptr, 1, nullptr));
    QImage image(1200, 1200, QImage::Format_RGB32);
    TImageCanvas target(image);
    TLMDrawEngine engine;
    engine.SetCanvas(&target.Canvas);
    engine.SetConverters(Zoom(4.0));
    for (auto _ : state)
        for (auto& text : texts)
            text->Draw(engine, false);
    state.SetItemsProcessed(state.iterations() * kDrawn);
}
BENCHMARK(BM_DrawTexts)->Unit(benchmark::kMillisecond);

void BM_DrawDimensions(benchmark::State& state)
{
    std::vector<std::unique_ptr<TDimLine>> dimensions;
    for (int i = 0; i < kDrawn; ++i) {
        auto dim = TDimLine::Create(THDimLine::Class(), nullptr, 1, nullptr);
        const double x = (i % 100) * 3.0;
        const double y = (i / 100) * 3.0;
        dim->SetPoint(1, {x, y});
        dim->SetPoint(2, {x + 2.5, y});
        dim->SetPoint(3, {x + 1.25, y + 1.5});
        dim->SetFontHeight(1.0);
        dimensions.push_back(std::move(dim));
    }
    QImage image(1200, 1200, QImage::Format_RGB32);
    TImageCanvas target(image);
    TLMDrawEngine engine;
    engine.SetCanvas(&target.Canvas);
    engine.SetConverters(Zoom(4.0));
    for (auto _ : state)
        for (auto& dim : dimensions) {
            dim->FreeRegion();
            dim->Draw(engine, false);
        }
    state.SetItemsProcessed(state.iterations() * kDrawn);
}
BENCHMARK(BM_DrawDimensions)->Unit(benchmark::kMillisecond);

void BM_SaveAndReadTexts(benchmark::State& state)
{
    RegisterFigureClass(TText::Class());
    std::vector<std::unique_ptr<TText>> texts;
    for (int i = 0; i < kStored; ++i)
        texts.push_back(TText::Create(QStringLiteral("Napis %1").arg(i), i * 0.1, 5.0, 2.5, 0.0,
                                      QStringLiteral("Arial"), 238, clBlack, nullptr, 1, nullptr));
    for (auto _ : state) {
        QByteArray bytes;
        TRecordWriter writer(bytes);
        std::vector<qsizetype> ends;
        for (const auto& text : texts) {
            text->SaveToStream(writer);
            ends.push_back(bytes.size());
        }
        qsizetype start = 0;
        for (const qsizetype end : ends) {
            benchmark::DoNotOptimize(
                CreateFigureFromStream(QByteArrayView(bytes).sliced(start, end - start), nullptr, nullptr, 1));
            start = end;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStored);
    UnregisterFigureClass(TText::Class());
}
BENCHMARK(BM_SaveAndReadTexts)->Unit(benchmark::kMillisecond);

} // namespace
