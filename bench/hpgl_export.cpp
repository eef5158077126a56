// links: kredix_app
// The HPGL export of 100,000 figures (lines, rectangles, circles in 32 pieces, straight open
// polylines of five vertices) to a file, beside a floor that writes the same bytes from plain
// arrays of coordinates with std::to_chars and one write. The bytes of both are compared once
// before timing. ExportAgainstFloor times both in one run and reports export_per_floor, the
// export's time over the floor's (the goal is 2 or less).

#include "app/export/ExportFile.h"
#include "app/export/HpglWriter.h"
#include "app/export/TExportSettings.h"
#include "bench/main/SideBySide.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/BasicFigureClasses.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace kredix;

namespace {

constexpr int kFigures = 100000;
constexpr int kCircleSegments = 32;
constexpr int kPolylineVertices = 5;

enum class TKind { Line, Rectangle, Circle, Polyline };

// One figure as plain numbers: its kind, pen and points (for a circle its centre and radius).
struct TPlainFigure {
    TKind Kind;
    int Pen;
    double X[kPolylineVertices];
    double Y[kPolylineVertices];
    double Radius;
};

std::vector<TPlainFigure> PlainFigures()
{
    std::vector<TPlainFigure> figures(kFigures);
    for (int i = 0; i < kFigures; ++i) {
        TPlainFigure& f = figures[std::size_t(i)];
        f.Kind = TKind(i % 4);
        f.Pen = 1 + i % 8;
        const double x = (i % 400) * 0.7 - 50.0;
        const double y = (i / 400) * 0.9 - 30.0;
        for (int k = 0; k < kPolylineVertices; ++k) {
            f.X[k] = x + k * 3.125 + (k % 2) * 0.0125;
            f.Y[k] = y + (k % 3) * 2.5 - k * 0.0375;
        }
        f.Radius = 1.0 + (i % 7) * 0.3;
    }
    return figures;
}

TColor PenColor(int pen)
{
    static const TColor colors[] = {clBlack, clBlue, clRed, clGreen, clPurple, clYellow, clAqua, clMaroon};
    return colors[pen - 1];
}

// The same drawing as figures of the model, all selected.
std::vector<std::unique_ptr<TFigure>> ModelFigures(const std::vector<TPlainFigure>& plain)
{
    std::vector<std::unique_ptr<TFigure>> figures;
    figures.reserve(plain.size());
    for (const TPlainFigure& f : plain) {
        const TFigurePen pen{1, TPenStyle::psSolid, PenColor(f.Pen)};
        std::unique_ptr<TFigure> figure;
        switch (f.Kind) {
        case TKind::Line:
            figure = TLine::Create(nullptr, nullptr, 1, {f.X[0], f.Y[0]}, {f.X[1], f.Y[1]}, pen, {});
            break;
        case TKind::Rectangle:
            figure = TRectangle::Create(nullptr, nullptr, 1, {f.X[0], f.Y[0]}, {f.X[2], f.Y[2]}, pen, {});
            break;
        case TKind::Circle: figure = TCircle::Create(nullptr, nullptr, 1, {f.X[0], f.Y[0]}, f.Radius, pen, {}); break;
        case TKind::Polyline: {
            TDoublePointArr points;
            for (int k = 0; k < kPolylineVertices; ++k)
                points.push_back({f.X[k], f.Y[k]});
            figure = TPolyline::Create(nullptr, nullptr, 1, points, pen, {}, std::nullopt, false);
            break;
        }
        }
        figure->Select();
        figures.push_back(std::move(figure));
    }
    return figures;
}

// --- The floor: the same bytes from the plain arrays ----------------------------------------------

void PutInt(std::string& out, long long v)
{
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

void PutMove(std::string& out, const char* command, double x, double y)
{
    out.append(command, 2);
    PutInt(out, RoundHalfAway(x * 40.0));
    out.push_back(' ');
    PutInt(out, RoundHalfAway(y * 40.0));
    out.append(";\r\n", 3);
}

std::string FloorText(const std::vector<TPlainFigure>& figures)
{
    std::string out = "IN;\r\n";
    for (std::size_t n = figures.size(); n-- > 0;) {
        const TPlainFigure& f = figures[n];
        out.append("SP", 2);
        PutInt(out, f.Pen);
        out.append(";\r\n", 3);
        switch (f.Kind) {
        case TKind::Line:
            PutMove(out, "PU", f.X[0], f.Y[0]);
            PutMove(out, "PD", f.X[1], f.Y[1]);
            break;
        case TKind::Rectangle:
            PutMove(out, "PU", f.X[0], f.Y[0]);
            PutMove(out, "PD", f.X[2], f.Y[0]);
            PutMove(out, "PD", f.X[2], f.Y[2]);
            PutMove(out, "PD", f.X[0], f.Y[2]);
            PutMove(out, "PD", f.X[0], f.Y[0]);
            break;
        case TKind::Circle:
            for (int i = 0; i <= kCircleSegments; ++i) {
                const double t = kTwoPi * i / kCircleSegments;
                PutMove(out, i == 0 ? "PU" : "PD", f.X[0] + f.Radius * std::cos(t), f.Y[0] + f.Radius * std::sin(t));
            }
            break;
        case TKind::Polyline:
            for (int k = 0; k < kPolylineVertices; ++k)
                PutMove(out, k == 0 ? "PU" : "PD", f.X[k], f.Y[k]);
            break;
        }
    }
    out += "SP0;\r\n";
    return out;
}

void WriteFloor(const std::vector<TPlainFigure>& figures, const QString& path)
{
    const std::string text = FloorText(figures);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.data(), qint64(text.size()));
}

// --- The export ----------------------------------------------------------------------------------

void WriteExport(const std::vector<const TFigure*>& figures, const QString& path)
{
    kdraw::TExportSettings settings;
    settings.SetSegmentCount(kCircleSegments);
    const std::string text = kdraw::HpglText(figures, settings);
    kdraw::WriteFileAtomically(path, text);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TSetup {
    TSetup() : Plain(PlainFigures()), Owned(ModelFigures(Plain))
    {
        for (const auto& f : Owned)
            Figures.push_back(f.get());
        ExportPath = Dir.filePath(QStringLiteral("eksport.plt"));
        FloorPath = Dir.filePath(QStringLiteral("podloga.plt"));
        WriteExport(Figures, ExportPath);
        WriteFloor(Plain, FloorPath);
        Same = ReadAll(ExportPath) == ReadAll(FloorPath);
    }
    QTemporaryDir Dir;
    std::vector<TPlainFigure> Plain;
    std::vector<std::unique_ptr<TFigure>> Owned;
    std::vector<const TFigure*> Figures;
    QString ExportPath;
    QString FloorPath;
    bool Same = false;
};

void ExportAgainstFloor(benchmark::State& state)
{
    RegisterBasicFigureClasses();
    TSetup setup;
    if (!setup.Same) {
        state.SkipWithError("the export and the floor wrote different bytes");
        return;
    }
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass([&] { WriteExport(setup.Figures, setup.ExportPath); },
                        [&] { WriteFloor(setup.Plain, setup.FloorPath); });
    sideBySide.Report(state, "export", "floor");
    state.counters["bytes"] = double(ReadAll(setup.FloorPath).size());
}
BENCHMARK(ExportAgainstFloor)->Unit(benchmark::kMillisecond);

} // namespace
