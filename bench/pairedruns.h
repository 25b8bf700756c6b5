#pragma once

// A figure that depends on the machine, as the ratio of the program's time
// to a reference's, measured in turns in the same run: each iteration
// times the program and its references one after the other (each in turn
// going first, so none always has the warmer caches), and the figure is
// the median of the ratios of those pairs. Every benchmark program keeps
// its pairs here and ends with one line per ratio, "ratio NAME VALUE",
// also appended to the file SCOREWELL_BENCH_RATIOS names, so that `make
// bench` can list every ratio of its programs at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace scorewell::bench {

double msSince(std::chrono::steady_clock::time_point start);

// A run's wall time and the processor time of this process meanwhile (all
// its threads), in ms.
struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

// Times `work`; nothing when it failed.
std::optional<double> timed(const std::function<bool()>& work);
std::optional<Timing> timedWithCpu(const std::function<bool()>& work);

// Runs `runs` in turns: the first one goes first on iteration 0, the
// second on iteration 1, and so on.
void inTurns(int iteration, const std::vector<std::function<void()>>& runs);

struct Ratio {
    const char* name;    // as the summary line names it
    const char* program; // what is measured
    const char* reference;
    double target; // the highest ratio that meets the target
};

class PairedRuns {
public:
    // Records one pair under `ratio`, or the error of a failed run; the
    // benchmark's time is the program's. `referenceCpu`: the reference's
    // processor time, shown beside its wall time.
    void record(benchmark::State& st, const char* ratio, std::optional<double> program,
                std::optional<double> reference, std::optional<double> referenceCpu = std::nullopt);
    void record(benchmark::State& st, const char* ratio, std::optional<double> program,
                std::optional<Timing> reference);

    // Every ratio of `ratios` that has pairs: what it measures, its median,
    // spread and target; then the "ratio NAME VALUE" lines.
    void print(std::span<const Ratio> ratios) const;

private:
    struct Pairs {
        std::vector<double> program;
        std::vector<double> reference;
        std::vector<double> referenceCpu;
        std::vector<double> ratios() const;
    };
    std::map<std::string, Pairs> m_pairs;
};

double median(std::vector<double> values);

} // namespace scorewell::bench
