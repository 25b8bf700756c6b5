#pragma once

// What the two trend benchmark programs share: the generated files loaded
// into a program, the busiest course tab, and the summary against the
// targets with each figure's ratio to TOTALS measured in the same run.

#include "benchfiles.h"
#include "consoleoptions.h"

#include "lists/routines.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <span>
#include <string>

namespace scorewell::bench {

struct LoadedRounds {
    explicit LoadedRounds(const GeneratedFiles& files)
        : program(files.courseFile,
                  QFileInfo(files.roundsFile).dir().filePath(QStringLiteral("Scorewell.INI"))) {
        program.load(files.roundsFile);
    }
    BenchProgram program;
};

// The reference of every figure: the statistics pass over the loaded rounds.
inline void totals(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    for (auto _ : st)
        TOTALS(loaded.program.state);
}

// The course tab with the most rounds.
inline QString busiestCourse(const ProgramState& s) {
    std::map<QString, int> rounds;
    for (const AllEntry& e : s.lists.ALLQUEUE)
        ++rounds[e.COURSE.str()];
    QString best;
    for (const auto& [course, count] : rounds)
        if (best.isEmpty() || count > rounds[best]) best = course;
    return best;
}

// Keeps each benchmark's mean time (ms) for the summary.
class MeanTimes : public benchmark::ConsoleReporter {
public:
    MeanTimes() : ConsoleReporter(consoleOptions()) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.error_message.empty())
                ms[run.run_name.function_name] = run.GetAdjustedRealTime() *
                                                 benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ms;
};

struct Figure {
    const char* benchmark;
    const char* what;
    double limitMs; // 0: no target of its own
};

// One line per figure: its time, its ratio to `reference`, its target.
inline void printFigures(const MeanTimes& times, const char* reference, std::span<const Figure> figures) {
    const auto found = times.ms.find(reference);
    const double base = found == times.ms.end() ? 0.0 : found->second;
    std::printf("\nAgainst the targets (mean wall time per iteration; ratio to TOTALS in this run):\n");
    for (const Figure& f : figures) {
        const auto it = times.ms.find(f.benchmark);
        if (it == times.ms.end()) continue;
        std::printf("  %-64s %8.2f ms  x%6.2f", f.what, it->second, base > 0 ? it->second / base : 0.0);
        if (f.limitMs > 0)
            std::printf("  target < %3.0f ms  %s", f.limitMs, it->second < f.limitMs ? "met" : "MISSED");
        std::printf("\n");
    }
}

} // namespace scorewell::bench
