// links: kredix_model
// 100,000 figures of a small box class: created through the class registry, saved as figure
// records into one buffer (each behind its length, as a drawing file's figures section holds
// them) and read back by class name.

#include "bench/main/FramedRecords.h"
#include "model/figures/StoredStyle.h"
#include "model/figures/TFigure.h"
#include "model/figures/TFigureRegistry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace kredix;

constexpr int kFigures = 100000;

// A four-corner box with a brush written as class tags, as the box figure classes have.
class TBenchBox : public TFigure {
public:
    using TFigure::TFigure;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
    void Initialize() override { SetPointCount(4); }
    void SaveToStream(TRecordWriter& writer) const override
    {
        TFigure::SaveToStream(writer);
        writer.WriteByteTag(90, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
        writer.WriteIntTag(20, GetBrushColor());
    }
    void ReadProperty(const TRecordField& field) override
    {
        if (field.Tag == 90)
            SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte()));
        else if (field.Tag == 20)
            SetBrushColor(field.AsInt());
    }

protected:
    void ResetClassProperties() override
    {
        SetBrushStyle(std::nullopt);
        SetBrushColor(-1);
    }
};

class TBenchBoxClass : public TFigureClassOf<TBenchBox> {
public:
    TBenchBoxClass() : TFigureClassOf(QStringLiteral("TBenchBox")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skBox; }
};

const TFigureClass& TBenchBox::Class()
{
    static const TBenchBoxClass descriptor;
    return descriptor;
}

using TFigureList = std::vector<std::unique_ptr<TFigure>>;

TFigureList MakeFigures()
{
    TFigureList figures;
    figures.reserve(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        auto box = TFigure::Make<TBenchBox>(nullptr, 1, nullptr);
        const double x = i % 1000 * 0.25;
        const double y = i / 1000 * 0.5;
        box->SetPoint(1, {x, y});
        box->SetPoint(2, {x + 3, y});
        box->SetPoint(3, {x + 3, y + 2});
        box->SetPoint(4, {x, y + 2});
        box->SetPenWidth(1);
        box->SetBrushStyle(TBrushStyle::bsSolid);
        box->SetBrushColor(0x00FF00);
        figures.push_back(std::move(box));
    }
    return figures;
}

QByteArray SaveFigures(const TFigureList& figures)
{
    return bench::SaveFramedRecords(figures, static_cast<qsizetype>(figures.size()) * 180);
}

TFigureList ReadFigures(const QByteArray& bytes)
{
    return bench::ReadFramedRecords(bytes, kFigures);
}

void Register()
{
    RegisterFigureClass(TBenchBox::Class());
}

void CreateFigures(benchmark::State& state)
{
    Register();
    for (auto _ : state) {
        TFigureList figures = MakeFigures();
        benchmark::DoNotOptimize(figures.data());
    }
}
BENCHMARK(CreateFigures)->Unit(benchmark::kMillisecond);

void SaveFigureRecords(benchmark::State& state)
{
    Register();
    const TFigureList figures = MakeFigures();
    for (auto _ : state) {
        QByteArray bytes = SaveFigures(figures);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(SaveFigureRecords)->Unit(benchmark::kMillisecond);

void ReadFigureRecords(benchmark::State& state)
{
    Register();
    const QByteArray bytes = SaveFigures(MakeFigures());
    for (auto _ : state) {
        TFigureList figures = ReadFigures(bytes);
        if (figures.size() != kFigures)
            state.SkipWithError("figures lost");
        benchmark::DoNotOptimize(figures.data());
    }
}
BENCHMARK(ReadFigureRecords)->Unit(benchmark::kMillisecond);

} // namespace
