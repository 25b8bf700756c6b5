// The scoring record of 10,000 rounds against the statistics pass TOTALS
// over the same rounds, measured in the same run: both from the generated
// player file loaded into a program, its courses rated first, timed in
// turns. The run ends with the line "ratio handicap/totals X", the median of
// the pairs, also appended to the file SCOREWELL_BENCH_RATIOS names. The
// rules alone, on rounds made in memory (18-hole rounds, nines, a few not
// for handicap), are timed too.

#include "pairedruns.h"
#include "trendsbenchsupport.h"

#include "data/coursefile.h"
#include "handicap/scoringrecord.h"
#include "lists/handicaprounds.h"
#include "lists/routines.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace scorewell;
using namespace scorewell::bench;

// The seed is fixed, so every run with the same standard library gets the same rounds. The number
// and order of draws per round matter: a new draw changes the rounds after it.
std::vector<HandicapRound> generatedRounds(int count) {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> hole(3, 8);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<HandicapRound> rounds(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        HandicapRound& r = rounds[static_cast<std::size_t>(i)];
        // Spreads the rounds over 3650 days in rising order: with 10,000 rounds the last one gets
        // 9999 * 3650 / 10000 = 3649 days past the first. The product is an int, so `count` must
        // stay below about 588,000.
        r.date = 80000 + i * 3650 / count;
        r.notForHandicap = kind(random) == 0;
        r.pcc = kind(random) == 1 ? 1 : 0;
        r.tee.found = true;
        // The mantissa has one decimal place, so the ratings run from 70.0 to 73.9.
        r.tee.rating = Decimal::fromMantissa(700 + i % 40, 1);
        r.tee.slope = 110 + i % 30;
        r.tee.par.fill(4);
        // One value in ten leaves just the second nine played and another just the first; the
        // remaining eight give 18 holes. Holes not played keep their initial strokes.
        const int shape = kind(random);
        const int first = shape == 2 ? 9 : 0;
        const int last = shape == 3 ? 9 : 18;
        for (int h = first; h < last; ++h)
            r.strokes[static_cast<std::size_t>(h)] = hole(random);
    }
    return rounds;
}

// Gives every tee of the generated course file a rating, a slope and a
// stroke index, so that every dated round counts.
bool rateCourses(const QString& courseFile) {
    LastError error;
    CourseFile file(error, courseFile);
    if (!file.open()) return false;
    // The courses are gathered with their positions first and changed afterwards, so the walk
    // through the file is over before any record is written.
    std::vector<std::pair<RecordPosition, CourseRecord>> courses;
    file.setPhysicalOrder();
    // Records without a course name are passed over, such as the header, which the generator
    // creates from an empty CourseRecord.
    while (file.next())
        if (!file.buffer.COURSENAME.isBlank()) courses.emplace_back(file.position(), file.buffer);
    // Carries success through the loop: after the first failure no further get, put or commit is
    // called.
    bool rated = file.beginTransaction();
    for (auto& [position, course] : courses) {
        course.COURSERATING = Decimal::fromMantissa(680 + course.NUMBER % 60, 1);
        course.SLOPE = Decimal(100 + course.NUMBER % 50);
        // Since 7 and 18 have no common factor, each index from 1 to 18 comes up exactly once:
        // holes 0, 1, 2 and 3 get 1, 8, 15 and 4.
        for (int h = 0; h < HoleCount; ++h)
            course.SI[static_cast<std::size_t>(h)] = static_cast<std::uint8_t>((h * 7) % HoleCount + 1);
        // The record is fetched first because that fills the buffer; the changed copy has to go in
        // after it and before the put.
        rated = rated && file.get(position);
        file.buffer = course;
        rated = rated && file.put();
    }
    rated = rated && file.commit();
    file.close();
    return rated;
}

// The generated course and round files (not the large load file), the
// courses rated.
bool makeRatedFiles(const QString& folder, GeneratedFiles& files) {
    GeneratorOptions options;
    // Leaves the load file with its header and a single round, since no benchmark here needs it
    // large.
    options.loadPositions = 2;
    return generateFiles(folder, options, files) && rateCourses(files.courseFile);
}

// Loading happens before the timed loop and is not measured. A run that yields no score is
// reported as an error, because its time would say nothing about the scoring.
void handicap(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    std::size_t scores = 0;
    for (auto _ : st)
        scores = handicapScoringRecord(loaded.program.state).scores.size();
    if (scores == 0) st.SkipWithError("no score counted");
    st.counters["scores"] = static_cast<double>(scores);
}

// Times the gathering of the rounds and texts from the program state, without the rules that work
// on them.
void rulesInputs(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    for (auto _ : st)
        benchmark::DoNotOptimize(handicapInputs(loaded.program.state));
}

// The pairs (scoring record, TOTALS) of one program, each pair timed in turns.
std::vector<double> g_handicapMs;
// Filled together with g_handicapMs, so the same index in both belongs to the same pair.
std::vector<double> g_totalsMs;

void handicapAgainstTotals(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    ProgramState& s = loaded.program.state;
    int iteration = 0;
    for (auto _ : st) {
        std::optional<double> handicap;
        std::optional<double> reference;
        // Both callbacks work on the same loaded state. The first answers whether any score came
        // out; TOTALS has no such check, so its callback answers true.
        inTurns(iteration++,
                {[&] { handicap = timed([&] { return !handicapScoringRecord(s).scores.empty(); }); },
                 [&] {
                     reference = timed([&] {
                         TOTALS(s);
                         return true;
                     });
                 }});
        if (!handicap || !reference) {
            st.SkipWithError("no score counted");
            return;
        }
        // The library expects seconds and the timings are in milliseconds. The scoring record's
        // time alone is reported; the TOTALS time goes into the ratio.
        st.SetIterationTime(*handicap / 1000.0);
        g_handicapMs.push_back(*handicap);
        g_totalsMs.push_back(*reference);
    }
}

// Printed beside the ratio as its target. The program's exit status does not depend on whether it
// is met.
constexpr double RatioBelow = 2.0;

// The median of the pairs' ratios, on stdout and in the shared file.
bool printRatio() {
    // Without pairs, for instance when a filter on the command line leaves out the paired
    // benchmark, there is no median to take and main answers 1.
    if (g_handicapMs.empty()) return false;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < g_handicapMs.size(); ++i)
        ratios.push_back(g_handicapMs[i] / g_totalsMs[i]);
    // The median of the ratios, not the ratio of the medians. Pairs 4/2, 9/3 and 5/5 give 2, 3 and
    // 1, so 2, while the medians 5 and 3 would give 1.67.
    const double ratio = median(ratios);
    std::printf(
        "\nRatio (the median of %zu pairs, each timed in turns; scoring record %.2f ms, TOTALS %.2f ms):\n",
        ratios.size(), median(g_handicapMs), median(g_totalsMs));
    const QByteArray line = QStringLiteral("ratio handicap/totals %1   (target < %2)\n")
                                .arg(ratio, 0, 'f', 2)
                                .arg(RatioBelow, 0, 'f', 2)
                                .toUtf8();
    std::fputs(line.constData(), stdout);
    // With the variable unset the name is empty and nothing is appended. A file that cannot be
    // opened is passed over, as the line is already on stdout.
    QFile all(qEnvironmentVariable("SCOREWELL_BENCH_RATIOS"));
    if (!all.fileName().isEmpty() && all.open(QIODevice::Append | QIODevice::Text)) all.write(line);
    return true;
}

// The inputs are gathered once before the loop, so the time is that of the rules alone on rounds
// from the file.
void recordOfInputs(benchmark::State& st, const GeneratedFiles& files) {
    LoadedRounds loaded(files);
    const HandicapInputs inputs = handicapInputs(loaded.program.state);
    for (auto _ : st)
        benchmark::DoNotOptimize(buildScoringRecord(inputs.rounds, inputs.texts));
}

// Needs no files: the rounds are made before the timed loop, and the rules run without the texts
// that recordOfInputs passes.
void scoringRecord10000Rounds(benchmark::State& st) {
    const std::vector<HandicapRound> rounds = generatedRounds(10000);
    std::size_t scores = 0;
    for (auto _ : st)
        scores = buildScoringRecord(rounds).scores.size();
    st.counters["scores"] = static_cast<double>(scores);
}

// The first strings repeat the names main registers, so a benchmark renamed in one place must be
// renamed in the other.
constexpr Figure Figures[] = {
    {"Totals10000Rounds", "reference: TOTALS, 10,000 counted rounds", 0},
    {"Handicap10000Rounds", "scoring record of the loaded 10,000 rounds", 0},
    {"HandicapInputs10000Rounds", "the rules' inputs of the loaded 10,000 rounds", 0},
    {"RecordOfInputs10000Rounds", "the rules alone on the inputs of the loaded 10,000 rounds", 0},
    {"ScoringRecord10000Rounds", "the rules alone on 10,000 rounds in memory", 0},
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    GeneratedFiles files;
    if (!dir.isValid() || !makeRatedFiles(dir.path(), files)) {
        std::fprintf(stderr, "cannot make the rated files\n");
        return 1;
    }

    // Takes the library's own flags out of the arguments, so it must run before the benchmarks
    // start.
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Totals10000Rounds", totals, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Handicap10000Rounds", handicap, files)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HandicapInputs10000Rounds", rulesInputs, files)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RecordOfInputs10000Rounds", recordOfInputs, files)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScoringRecord10000Rounds", scoringRecord10000Rounds)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HandicapAgainstTotals10000Rounds", handicapAgainstTotals, files)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(2);
    // Handed to the run and read afterwards by printFigures, so it has to outlive the run.
    MeanTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    printFigures(reporter, "Totals10000Rounds", Figures);
    return printRatio() ? 0 : 1;
}
