// Timings of the trend figures on 10,000 complete rounds over 500 courses:
// the per-round series of the tab "ALL" and of one course tab, and the
// hole-by-hole figures of one course and tee (and of a golfer's only
// course), each against the statistics
// pass TOTALS over the same rounds, measured in the same run.

#include "trendsbenchsupport.h"

#include "lists/routines.h"
#include "trends/trendsources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

void trendAll(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    std::size_t points = 0;
    for (auto _ : st)
        points = roundTrendOf(loaded.program.state, QStringLiteral("ALL")).size();
    if (points != 10000) st.SkipWithError("not 10,000 points");
}

void trendCourseTab(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    const QString course = busiestCourse(loaded.program.state);
    for (auto _ : st)
        benchmark::DoNotOptimize(roundTrendOf(loaded.program.state, course));
}

void holeFiguresBenchmark(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    const auto index = s.lists.CQUEUE.findCourse(busiestCourse(s), s.lists.CQUEUE.at(0).TEES);
    const int course = index.value_or(0);
    int rounds = 0;
    for (auto _ : st)
        rounds = holeFiguresOf(s, course).rounds;
    if (rounds == 0) st.SkipWithError("no rounds on the course");
    st.counters["rounds"] = rounds;
}

// A golfer who plays one course only: the hole figures then read every round.
void homeCourseHoles(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    int rounds = 0;
    for (auto _ : st)
        rounds = holeFiguresOf(loaded.program.state, 0).rounds;
    if (rounds != 10000) st.SkipWithError("not 10,000 rounds on the course");
}

constexpr Figure Figures[] = {
    {"Totals10000Rounds", "reference: TOTALS, 10,000 counted rounds", 0},
    {"TrendAll10000Rounds", "trend of the tab ALL, 10,000 rounds", 20},
    {"TrendCourseTab10000Rounds", "trend of the busiest course tab, 10,000 rounds", 20},
    {"HoleFigures10000Rounds", "hole figures of one course and tee, 10,000 rounds loaded", 20},
    {"HomeCourseHoles10000Rounds", "hole figures of the only course, all 10,000 rounds on it", 20},
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    GeneratedFiles files;
    GeneratorOptions options;
    options.loadPositions = 2; // the large load file is not used here
    if (!dir.isValid() || !generateFiles(dir.path(), options, files)) return 1;

    QTemporaryDir homeDir;
    GeneratedFiles home;
    options.courses = 1;
    if (!homeDir.isValid() || !generateFiles(homeDir.path(), options, home)) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Totals10000Rounds", totals, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TrendAll10000Rounds", trendAll, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TrendCourseTab10000Rounds", trendCourseTab, files)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HoleFigures10000Rounds", holeFiguresBenchmark, files)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HomeCourseHoles10000Rounds", homeCourseHoles, home)
        ->Unit(benchmark::kMillisecond);
    MeanTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    printFigures(reporter, "Totals10000Rounds", Figures);
    return 0;
}
