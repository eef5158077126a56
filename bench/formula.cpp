// links: kredix_model
// Evaluating a compiled formula at 1,000,000 points, as a function graph does once per pixel
// column: the formula parser beside the same expressions in muparser (built in when the
// library is found), and all of them in both side by side (FormulaAgainstMuParser). Compiling
// happens once, outside the timed loop.

#include "bench/main/SideBySide.h"
#include "model/formula/TParser.h"

#include <benchmark/benchmark.h>

#ifdef KREDIX_HAVE_MUPARSER
#include <muParser.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace kredix;

namespace {

constexpr int kPoints = 1'000'000;

struct TExpression {
    const char* Ours;
    const char* MuParser;
};

constexpr TExpression kExpressions[] = {
    {"SIN(X)*X^2+COS(X/2)-1", "sin(x)*x^2+cos(x/2)-1"},
    {"3*X^3-2*X^2+X-5", "3*x^3-2*x^2+x-5"},
    {"SQRT(ABS(X))*EXP(-X/10)", "sqrt(abs(x))*exp(-x/10)"},
};

// The abscissa of point i: -10 to 10.
double PointX(int i)
{
    return -10.0 + 20.0 * i / kPoints;
}

// The sum of the formula's values over every point.
double EvaluateOurs(TParser& parser)
{
    double sum = 0.0;
    for (int i = 0; i < kPoints; ++i) {
        parser.X = PointX(i);
        double y = 0.0;
        parser.Evaluate(y);
        sum += y;
    }
    return sum;
}

void FormulaParser(benchmark::State& state)
{
    const TExpression& expression = kExpressions[state.range(0)];
    TParser parser;
    parser.SetExpression(QString::fromUtf8(expression.Ours));
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateOurs(parser));
    state.SetLabel(expression.Ours);
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(FormulaParser)->DenseRange(0, std::size(kExpressions) - 1)->Unit(benchmark::kMillisecond);

#ifdef KREDIX_HAVE_MUPARSER

double EvaluateMuParser(mu::Parser& parser, double& x)
{
    double sum = 0.0;
    for (int i = 0; i < kPoints; ++i) {
        x = PointX(i);
        sum += parser.Eval();
    }
    return sum;
}

void MuParser(benchmark::State& state)
{
    const TExpression& expression = kExpressions[state.range(0)];
    double x = 0.0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(expression.MuParser);
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateMuParser(parser, x));
    state.SetLabel(expression.MuParser);
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(MuParser)->DenseRange(0, std::size(kExpressions) - 1)->Unit(benchmark::kMillisecond);

// The three expressions in our parser, then in muparser, in each iteration: ours_per_muparser.
void FormulaAgainstMuParser(benchmark::State& state)
{
    std::vector<std::unique_ptr<TParser>> ours;
    std::vector<std::unique_ptr<mu::Parser>> theirs;
    double x = 0.0;
    for (const TExpression& expression : kExpressions) {
        ours.push_back(std::make_unique<TParser>());
        ours.back()->SetExpression(QString::fromUtf8(expression.Ours));
        theirs.push_back(std::make_unique<mu::Parser>());
        theirs.back()->DefineVar("x", &x);
        theirs.back()->SetExpr(expression.MuParser);
    }
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass(
            [&] {
                for (auto& parser : ours)
                    benchmark::DoNotOptimize(EvaluateOurs(*parser));
            },
            [&] {
                for (auto& parser : theirs)
                    benchmark::DoNotOptimize(EvaluateMuParser(*parser, x));
            });
    sideBySide.Report(state, "ours", "muparser");
}
BENCHMARK(FormulaAgainstMuParser)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

// Both parsers give the same values for the same expressions, so the two measure the same work.
[[maybe_unused]] const bool kSameValues = [] {
    for (const TExpression& expression : kExpressions) {
        TParser ours;
        ours.SetExpression(QString::fromUtf8(expression.Ours));
        double x = 0.0;
        mu::Parser theirs;
        theirs.DefineVar("x", &x);
        theirs.SetExpr(expression.MuParser);
        for (int i = 0; i < kPoints; i += 9973) {
            ours.X = x = PointX(i);
            const double a = ours.GetValue();
            const double b = theirs.Eval();
            if (std::fabs(a - b) > 1e-9 * std::fmax(1.0, std::fabs(b))) {
                std::fprintf(stderr, "%s differs at x = %g: %g, %g\n", expression.Ours, x, a, b);
                std::abort();
            }
        }
    }
    return true;
}();

#endif

} // namespace
