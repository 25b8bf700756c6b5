// The scoring record of 10,000 rounds over ten years: 18-hole rounds, front
// and back nines, a few not for handicap, from a fixed seed. The ratio
// against TOTALS on the same rounds is left to the program that loads them.

#include "handicap/scoringrecord.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace scorewell;

std::vector<HandicapRound> generatedRounds(int count) {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> hole(3, 8);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<HandicapRound> rounds(count);
    for (int i = 0; i < count; ++i) {
        HandicapRound& r = rounds[i];
        r.date = 80000 + i * 3650 / count;
        r.notForHandicap = kind(random) == 0;
        r.pcc = kind(random) == 1 ? 1 : 0;
        r.tee.found = true;
        r.tee.rating = Decimal::fromMantissa(700 + i % 40, 1);
        r.tee.slope = 110 + i % 30;
        r.tee.par.fill(4);
        const int shape = kind(random);
        const int first = shape == 2 ? 9 : 0;
        const int last = shape == 3 ? 9 : 18;
        for (int h = first; h < last; ++h)
            r.strokes[h] = hole(random);
    }
    return rounds;
}

void scoringRecord10000Rounds(benchmark::State& st) {
    const std::vector<HandicapRound> rounds = generatedRounds(10000);
    std::size_t scores = 0;
    for (auto _ : st)
        scores = buildScoringRecord(rounds).scores.size();
    st.counters["scores"] = static_cast<double>(scores);
}

BENCHMARK(scoringRecord10000Rounds)->Name("ScoringRecord10000Rounds")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
