// Timing two pieces of work side by side in one benchmark run: each iteration runs ours and its
// peer (or floor) one after the other, so both meet the same machine load, and the counters give
// each side's milliseconds per pass and the ratio of ours over the peer. bench/goals.tsv names
// these ratio counters and the goal set for each; scripts/bench_report.py reads them.

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace kredix::timing {

// The least time of a side-by-side benchmark: a pass of a second or less is then run again with
// more iterations, so the reported run is not the first, cold one.
constexpr double kSideBySideSeconds = 1.0;

template <typename Work>
double SecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sets "<ours>_ms" and "<peer>_ms" (per pass) and "<ours>_per_<peer>", the ratio of the totals.
inline void ReportSideBySide(benchmark::State& state, const std::string& ours, double oursSeconds,
                             const std::string& peer, double peerSeconds)
{
    const auto perPass = benchmark::Counter::kAvgIterations;
    state.counters[ours + "_ms"] = benchmark::Counter(oursSeconds * 1e3, perPass);
    state.counters[peer + "_ms"] = benchmark::Counter(peerSeconds * 1e3, perPass);
    state.counters[ours + "_per_" + peer] = peerSeconds > 0 ? oursSeconds / peerSeconds : 0.0;
}

} // namespace kredix::timing
