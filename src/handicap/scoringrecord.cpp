#include "handicap/scoringrecord.h"

#include "handicap/adjustedgross.h"
#include "handicap/coursehandicap.h"
#include "handicap/playedholes.h"
#include "handicap/scoredifferential.h"

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <utility>

namespace scorewell {

namespace {

constexpr int LowIndexDays = 365;

// Orders the dated rounds stably by date, in linear time: a radix sort of
// (date - earliest, place) pairs on the date bits, 11 at a time.
void sortByDate(std::vector<std::size_t>& dated, std::span<const TeeRound> rounds, std::int32_t earliest,
                std::int32_t latest) {
    constexpr int DigitBits = 11;
    constexpr std::size_t Digits = std::size_t{1} << DigitBits;
    std::vector<std::uint64_t> items(dated.size());
    for (std::size_t i = 0; i < dated.size(); ++i) {
        const auto day = static_cast<std::uint64_t>(std::int64_t{*rounds[dated[i]].date} - earliest);
        items[i] = day << 32 | dated[i];
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{latest} - earliest);
    std::vector<std::uint64_t> sorted(items.size());
    std::vector<std::size_t> count(Digits);
    for (int shift = 0; shift < 32 && (span >> shift) != 0; shift += DigitBits) {
        std::fill(count.begin(), count.end(), 0);
        const auto digit = [shift](std::uint64_t item) { return (item >> (32 + shift)) & (Digits - 1); };
        for (const std::uint64_t item : items)
            ++count[digit(item)];
        std::size_t start = 0;
        for (std::size_t& c : count)
            start += std::exchange(c, start);
        for (const std::uint64_t item : items)
            sorted[count[digit(item)]++] = item;
        items.swap(sorted);
    }
    for (std::size_t i = 0; i < dated.size(); ++i)
        dated[i] = static_cast<std::size_t>(items[i] & 0xFFFFFFFFu);
}

// The rounds by date, rounds of one date in the order given, then the
// rounds without a date in the order given. Rounds are mostly saved in
// date order already.
std::vector<std::size_t> scoringOrder(std::span<const TeeRound> rounds) {
    std::vector<std::size_t> order;
    std::vector<std::size_t> undated;
    order.reserve(rounds.size());
    bool inOrder = true;
    std::int32_t earliest = 0;
    std::int32_t latest = 0;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (!rounds[i].date) {
            undated.push_back(i);
            continue;
        }
        const std::int32_t date = *rounds[i].date;
        if (order.empty()) {
            earliest = latest = date;
        } else {
            inOrder = inOrder && date >= latest;
            earliest = std::min(earliest, date);
            latest = std::max(latest, date);
        }
        order.push_back(i);
    }
    if (!inOrder) sortByDate(order, rounds, earliest, latest);
    order.insert(order.end(), undated.begin(), undated.end());
    return order;
}

// The lowest index after the scores of the last 365 days, kept as a rising
// run of candidates so each score is looked at a bounded number of times.
class LowIndexWindow {
public:
    std::optional<Tenths> lowBefore(std::int32_t date) {
        while (!m_candidates.empty() && m_candidates.front().date <= date - LowIndexDays)
            m_candidates.pop_front();
        if (m_candidates.empty()) return std::nullopt;
        return m_candidates.front().index;
    }
    void add(std::int32_t date, Tenths index) {
        while (!m_candidates.empty() && m_candidates.back().index >= index)
            m_candidates.pop_back();
        m_candidates.push_back({date, index});
    }

private:
    struct Candidate {
        std::int32_t date;
        Tenths index;
    };
    std::deque<Candidate> m_candidates;
};

// The counted differentials of the most recent scores, lowest first. A new
// score goes in at its place as the oldest leaves, and a reduction lowers
// every one of them alike, so the order holds without sorting again.
class RecentWindow {
public:
    void leave(Tenths counted) {
        std::size_t gone = 0;
        while (gone + 1 < m_size && m_sorted[gone] != counted)
            ++gone;
        for (; gone + 1 < m_size; ++gone)
            m_sorted[gone] = m_sorted[gone + 1];
        --m_size;
    }
    void enter(Tenths counted) {
        std::size_t at = m_size;
        for (; at > 0 && m_sorted[at - 1] > counted; --at)
            m_sorted[at] = m_sorted[at - 1];
        m_sorted[at] = counted;
        ++m_size;
    }
    void lower(Tenths reduction) {
        for (std::size_t i = 0; i < m_size; ++i)
            m_sorted[i] += reduction;
    }
    std::span<const Tenths> sorted() const { return std::span<const Tenths>(m_sorted).first(m_size); }

private:
    std::array<Tenths, RecentScores> m_sorted{};
    std::size_t m_size = 0;
};

// A score's values in tenths while the record is built.
struct ScoreTenths {
    std::size_t row = 0;
    std::optional<std::size_t> firstNineRow;
    std::int32_t date = 0;
    Tenths differential = 0;
    Tenths reduction = 0;   // every exceptional-score reduction on it, summed
    Tenths exceptional = 0; // the reduction this score itself brought
    Tenths counted() const { return differential + reduction; }
};

class RecordBuilder {
public:
    explicit RecordBuilder(std::size_t rounds) {
        record.rows.reserve(rounds);
        m_scores.reserve(rounds);
        m_texts.reserve(rounds);
    }

    ScoringRecord record;

    void add(std::size_t roundIndex, const TeeRound& round) {
        const std::size_t rowIndex = record.rows.size();
        ScoringRow& row = record.rows.emplace_back();
        HoleNumbers strokes{};
        std::copy(round.strokes.begin(), round.strokes.end(), strokes.begin());
        const PlayedHoles holes = playedHolesOf(strokes);
        const RatedTee* tee = round.tee;
        row.round = roundIndex;
        row.date = round.date;
        m_texts.push_back({round.course, round.tees});
        row.holes = holesText(holes, strokes);
        row.gross = std::accumulate(strokes.begin(), strokes.end(), 0);
        row.pcc = round.pcc;
        row.reason = roundReason(round.date.has_value(), round.notForHandicap, tee && tee->rated, holes);
        if (row.reason == RoundReason::Counts) count(rowIndex, strokes, round.pcc, *tee, holes);
        record.rows[rowIndex].index = m_shownIndex;
    }

    void finish() {
        // Apart from the rest of each row: taking a share of a text is an
        // atomic step, which would wait for every write of the row before it.
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            if (m_texts[i].course) record.rows[i].course = *m_texts[i].course;
            if (m_texts[i].tees) record.rows[i].tees = *m_texts[i].tees;
        }
        const std::size_t total = m_scores.size();
        record.scores.reserve(total);
        for (const ScoreTenths& t : m_scores) {
            RecordScore& s = record.scores.emplace_back();
            s.row = t.row;
            s.firstNineRow = t.firstNineRow;
            s.date = t.date;
            s.differential = decimalOf(t.differential);
            s.reduction = decimalOf(t.reduction);
            s.exceptional = decimalOf(t.exceptional);
            record.rows[s.row].reduction = s.reduction;
        }
        if (total >= static_cast<std::size_t>(ScoresForIndex)) markUsed(total);
        record.index = m_shownIndex;
        if (m_calculation) {
            record.calculation = decimalsOf(*m_calculation);
            record.lowIndex = record.calculation->low;
        }
        if (m_waitingNine) record.waitingNine = m_waitingNine->row;
    }

private:
    void count(std::size_t rowIndex, const HoleNumbers& strokes, int pcc, const RatedTee& tee,
               PlayedHoles holes) {
        const TeeTenths& rating = tee.over(holes);
        std::optional<int> handicap;
        if (m_index) handicap = courseHandicap(rating, *m_index);
        const int adjusted = adjustedGross(strokes, tee.par, tee.ranksOver(holes), holes, handicap);
        const Tenths differential = scoreDifferential(adjusted, rating, pcc);
        ScoringRow& row = record.rows[rowIndex];
        row.adjusted = adjusted;
        row.courseRating = decimalOf(rating.rating);
        row.slope = rating.slope;
        row.differential = decimalOf(differential);
        row.courseHandicap = handicap;

        if (!isNine(holes)) {
            enter(rowIndex, differential, std::nullopt);
        } else if (!m_waitingNine) {
            m_waitingNine = WaitingNine{rowIndex, differential};
        } else {
            const WaitingNine first = *m_waitingNine;
            m_waitingNine.reset();
            enter(rowIndex, first.differential + differential, first.row);
        }
    }

    void enter(std::size_t rowIndex, Tenths differential, std::optional<std::size_t> firstNine) {
        ScoringRow& row = record.rows[rowIndex];
        const std::int32_t date = *row.date;
        row.score = m_scores.size();
        row.scoreDifferential = decimalOf(differential);
        m_scores.push_back({rowIndex, firstNine, date, differential});
        if (m_scores.size() > RecentScores)
            m_recent.leave(m_scores[m_scores.size() - RecentScores - 1].counted());
        m_recent.enter(differential);
        applyExceptionalScore(differential);

        const int k = static_cast<int>(m_scores.size());
        // The window is asked before this score's own index joins it.
        const std::optional<Tenths> low = m_lows.lowBefore(date);
        if (k < ScoresForIndex) return;
        m_calculation = calculateIndexOfSorted(m_recent.sorted(), k, k >= RecentScores ? low : std::nullopt);
        m_index = m_calculation->index;
        m_shownIndex = decimalOf(*m_index);
        if (m_calculation->low) row.lowIndex = decimalOf(*m_calculation->low);
        row.cap = m_calculation->cap;
        m_lows.add(date, *m_index);
    }

    void applyExceptionalScore(Tenths differential) {
        if (!m_index) return;
        const Tenths below = *m_index - differential;
        const Tenths reduction = below >= 100 ? -20 : below >= 70 ? -10 : 0;
        if (reduction == 0) return;
        m_scores.back().exceptional = reduction;
        for (ScoreTenths& s : recentScores())
            s.reduction += reduction;
        m_recent.lower(reduction);
    }

    std::span<ScoreTenths> recentScores() {
        const std::size_t n = std::min(m_scores.size(), static_cast<std::size_t>(RecentScores));
        return std::span<ScoreTenths>(m_scores).last(n);
    }

    void markUsed(std::size_t total) {
        const std::span<ScoreTenths> recent = recentScores();
        const std::size_t first = total - recent.size();
        std::vector<std::size_t> order(recent.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&recent](std::size_t a, std::size_t b) {
            return recent[a].counted() < recent[b].counted();
        });
        const int lowest =
            std::min(lowestScoresFor(static_cast<int>(total)).count, static_cast<int>(recent.size()));
        for (std::size_t i = first; i < total; ++i)
            record.scores[i].recent = true;
        for (int i = 0; i < lowest; ++i) {
            RecordScore& s = record.scores[first + order[static_cast<std::size_t>(i)]];
            s.used = true;
            record.rows[s.row].used = true;
        }
    }

    struct WaitingNine {
        std::size_t row;
        Tenths differential;
    };

    struct Texts {
        const QString* course;
        const QString* tees;
    };
    std::vector<Texts> m_texts;        // of the rows, in their order
    std::vector<ScoreTenths> m_scores; // beside record.scores
    RecentWindow m_recent;
    std::optional<Tenths> m_index;
    std::optional<Decimal> m_shownIndex; // m_index as the rows hold it
    std::optional<IndexTenths> m_calculation;
    std::optional<WaitingNine> m_waitingNine;
    LowIndexWindow m_lows;
};

} // namespace

ScoringRecord buildScoringRecord(std::span<const TeeRound> rounds) {
    RecordBuilder builder(rounds.size());
    const std::vector<std::size_t> order = scoringOrder(rounds);
    // Scoring order visits the rounds out of the order they are held in, so
    // each is fetched from memory a few rounds before it is needed.
    constexpr std::size_t Ahead = 8;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + Ahead < order.size()) {
            const auto* next = reinterpret_cast<const char*>(&rounds[order[k + Ahead]]);
            __builtin_prefetch(next);
            __builtin_prefetch(next + sizeof(TeeRound) - 1);
        }
        builder.add(order[k], rounds[order[k]]);
    }
    builder.finish();
    return std::move(builder.record);
}

ScoringRecord buildScoringRecord(std::span<const HandicapRound> rounds) {
    std::vector<RatedTee> tees;
    std::vector<TeeRound> onTees;
    tees.reserve(rounds.size());
    onTees.reserve(rounds.size());
    for (const HandicapRound& r : rounds) {
        TeeRound& t = onTees.emplace_back();
        t.date = r.date;
        t.notForHandicap = r.notForHandicap;
        t.pcc = r.pcc;
        std::transform(r.strokes.begin(), r.strokes.end(), t.strokes.begin(),
                       [](int strokes) { return static_cast<std::int16_t>(strokes); });
        tees.push_back(ratedTee(r.tee));
        if (r.tee.found) t.tee = &tees.back();
        t.course = &r.course;
        t.tees = &r.tees;
    }
    return buildScoringRecord(onTees);
}

} // namespace scorewell
