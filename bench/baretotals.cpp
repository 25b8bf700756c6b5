/*
 * Turns the 18-hole rounds of a loaded program into plain arrays and then sums those arrays with
 * integer arithmetic alone. The first step reads the round list, the course list and the course
 * file; the second needs nothing but the arrays, so it can be repeated without touching the
 * program state. The last function compares the result with the totals stored in the state, which
 * must have been computed before the call. Fractions are carried as whole hundredths throughout.
 */
#include "baretotals.h"

#include "data/datafiles.h"

namespace scorewell::bench {

namespace {

// a / b in hundredths, half away from zero.
std::int64_t cents(std::int64_t a, std::int64_t b) {
    // A zero divisor answers 0, so an average over no rounds or no holes comes out as 0.
    if (b == 0) return 0;
    // Twice the wanted figure, so that its last unit tells which way to round. For 1 / 8 this is
    // 200 / 8 = 25 and the result (25 + 1) / 2 = 13; for -1 / 8 it is -25 and -13.
    const std::int64_t twice = a * 200 / b;
    return twice >= 0 ? (twice + 1) / 2 : (twice - 1) / 2;
}

} // namespace

BareFigures bareFiguresOf(ProgramState& s) {
    BareFigures figures;
    // Maps an index in the course list to an index in figures.pars; -1 means the pars have not
    // been copied yet.
    std::vector<int> courseOf(static_cast<std::size_t>(s.lists.CQUEUE.records()), -1);
    for (const RoundFacts& round : s.liveRounds.rounds()) {
        if (round.HOLES != 18) continue;
        BareRound& r = figures.rounds.emplace_back();
        for (std::size_t h = 0; h < r.strokes.size(); ++h)
            r.strokes[h] = round.STROKES[static_cast<int>(h)];
        // A round whose course number is not in the list keeps course -1.
        if (const auto found = s.lists.CQUEUE.findNumber(round.entry.NUMBER)) {
            int& course = courseOf[static_cast<std::size_t>(*found)];
            // The course is read on the first round that needs it, and later rounds reuse its
            // index. After a failed read the entry stays -1, so the next round on that course
            // tries again.
            if (course < 0 && s.files.COURSE.get(s.lists.CQUEUE.at(*found).POINTER)) {
                course = static_cast<int>(figures.pars.size());
                auto& pars = figures.pars.emplace_back();
                for (std::size_t h = 0; h < pars.size(); ++h)
                    pars[h] = s.COU.HAND[static_cast<int>(h)];
            }
            r.course = course;
        }
        const RoundStatistics& sums = round.holeSums;
        // bareTotals picks these by position, so the order here and the indices there must change
        // together.
        const std::int16_t values[8] = {sums.RSTROKES, sums.RPUTTS, sums.RFAIR, sums.RGREENS,
                                        sums.RBUNKERS, sums.RWATER, sums.ROOB,  sums.RLB};
        std::copy(std::begin(values), std::end(values), r.sums);
        r.drive = sums.RDRIVE;
        r.driveHoles = sums.DRIVEHOLES;
        r.holes = round.HOLES;
        r.ratingCents = static_cast<std::int64_t>(round.COURSERATING.rounded(2).mantissa());
        r.money = round.MONEY;
    }
    return figures;
}

BareTotals bareTotals(const BareFigures& figures) {
    BareTotals t;
    std::int64_t over = 0, strokes = 0, puttsHole = 0, puttsRound = 0, drive = 0;
    std::int64_t counted[6]{}; // fairways ... lost balls
    std::int64_t parCents[3]{};
    // Stands in for a missing course: par 0 fails the range check below, so such a round adds to
    // the round sums but to no par or birdie count.
    static const std::array<std::uint8_t, 18> noPars{};
    for (const BareRound& r : figures.rounds) {
        ++t.rounds;
        const auto& pars = r.course >= 0 ? figures.pars[static_cast<std::size_t>(r.course)] : noPars;
        std::int64_t parSum[3]{}, parHoles[3]{};
        for (std::size_t h = 0; h < 18; ++h) {
            const int s = r.strokes[h];
            const int p = pars[h];
            if (s == 0 || p < 3 || p > 5) continue;
            parSum[p - 3] += s;
            ++parHoles[p - 3];
            // These are exact matches: a hole three or more under par, or two or more over, enters
            // none of the four counts.
            t.eagles += s == p - 2;
            t.birdies += s == p - 1;
            t.pars += s == p;
            t.bogeys += s == p + 1;
        }
        for (int k = 0; k < 3; ++k) {
            t.parHoles[k] += parHoles[k];
            // The average is rounded for the round first and then weighted by its holes. Ten
            // strokes on three holes give 333 * 3 = 999, not 1000, so summing the raw strokes
            // would change the result.
            parCents[k] += cents(parSum[k], parHoles[k]) * parHoles[k];
        }
        const std::int64_t roundStrokes = r.sums[0];
        t.best = std::min(t.best, roundStrokes);
        t.worst = std::max(t.worst, roundStrokes);
        over += roundStrokes * 100 - r.ratingCents;
        strokes += roundStrokes * 100;
        // Rounded round by round before adding, unlike the putts a round: 33 putts on 18 holes add
        // 183.
        puttsHole += cents(r.sums[1], r.holes);
        puttsRound += r.sums[1] * 100;
        drive += std::int64_t{r.drive} * r.driveHoles * 100;
        t.driveHoles += r.driveHoles;
        for (int k = 0; k < 6; ++k)
            counted[k] += r.sums[2 + k] * 100;
        t.lost += r.sums[7];
        t.money += r.money;
    }
    const std::int64_t n = t.rounds;
    const std::int64_t averages[14][2] = {{over, n},
                                          {strokes, n},
                                          {puttsHole, n},
                                          {puttsRound, n},
                                          {drive, t.driveHoles},
                                          {counted[1], n},
                                          {counted[2], n},
                                          {counted[3], n},
                                          {counted[4], n},
                                          {counted[5], n},
                                          {counted[0], n},
                                          {parCents[0], t.parHoles[0]},
                                          {parCents[1], t.parHoles[1]},
                                          {parCents[2], t.parHoles[2]}};
    // The sums are already in hundredths, and the factor 100 on the divisor cancels the one inside
    // cents: 250 over 2 rounds gives cents(250, 200) = 125.
    for (int k = 0; k < 14; ++k)
        t.averageCents[k] = cents(averages[k][0], averages[k][1] * 100);
    return t;
}

// Of the fourteen averages, the strokes and the putts a round are compared, at two decimals.
bool sameCounts(const BareTotals& t, const ProgramState& s) {
    const OverallStatistics& o = s.statistics.totals;
    const auto centsOf = [](const Decimal& d) { return static_cast<std::int64_t>(d.rounded(2).mantissa()); };
    return t.rounds == o.TOT18ROUNDS && t.best == o.TOTBEST && t.worst == o.TOTWORST &&
           t.money == o.TOTMONEY && t.eagles == o.TOTEAGLES && t.birdies == o.TOTBIRDIES &&
           t.pars == o.TOTPARS && t.bogeys == o.TOTBOGIES && t.lost == o.TOTLOST &&
           t.driveHoles == o.TOTDRIVEHOLES && t.parHoles[0] == o.TOT3HOLES && t.parHoles[1] == o.TOT4HOLES &&
           t.parHoles[2] == o.TOT5HOLES && t.averageCents[1] == centsOf(o.AVESTROKES) &&
           t.averageCents[3] == centsOf(o.AVEPUTTSROUND);
}

} // namespace scorewell::bench
