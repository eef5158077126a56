// Timing two pieces of work side by side in one benchmark run: each iteration runs ours and its
// peer (or floor) one right after the other, so both meet the same machine load, and the counters
// give each side's median milliseconds per pass and the median over the passes of ours over the
// peer. Medians, because the machine may be busy with other work for a moment: a pass it slowed
// does not move them. bench/goals.tsv names these ratio counters and the goal set for each;
// scripts/bench_report.py reads them.

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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

class TSideBySide {
public:
    // Runs ours, then the peer, timing each.
    template <typename Ours, typename Peer>
    void Pass(Ours ours, Peer peer)
    {
        const double oursSeconds = SecondsOf(ours);
        Add(oursSeconds, SecondsOf(peer));
    }

    // A pass timed by the caller (where the work needs setting up outside the timed part).
    void Add(double oursSeconds, double peerSeconds)
    {
        FOurs.push_back(oursSeconds);
        FPeer.push_back(peerSeconds);
        if (peerSeconds > 0)
            FRatios.push_back(oursSeconds / peerSeconds);
    }

    // Sets "<ours>_ms" and "<peer>_ms", the median pass of each, and the median ratio, named
    // "<ours>_per_<peer>" unless a name is given.
    void Report(benchmark::State& state, const std::string& ours, const std::string& peer, std::string ratio = {}) const
    {
        state.counters[ours + "_ms"] = Median(FOurs) * 1e3;
        state.counters[peer + "_ms"] = Median(FPeer) * 1e3;
        state.counters[ratio.empty() ? ours + "_per_" + peer : ratio] = Median(FRatios);
    }

private:
    static double Median(std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        if (values.size() % 2)
            return *middle;
        return (*middle + *std::max_element(values.begin(), middle)) / 2;
    }

    std::vector<double> FOurs;
    std::vector<double> FPeer;
    std::vector<double> FRatios;
};

} // namespace kredix::timing
