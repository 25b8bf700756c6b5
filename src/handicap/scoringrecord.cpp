#include "handicap/scoringrecord.h"

#include "handicap/adjustedgross.h"
#include "handicap/coursehandicap.h"
#include "handicap/playedholes.h"
#include "handicap/scoredifferential.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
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
        const auto day = static_cast<std::uint64_t>(std::int64_t{rounds[dated[i]].day} - earliest);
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
        if (!rounds[i].dated) {
            undated.push_back(i);
            continue;
        }
        const std::int32_t date = rounds[i].day;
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
// score takes its place as the oldest leaves, moving only the values between
// the two, and a reduction lowers every one of them alike, so the order holds
// without sorting again. Places are found by counting, without a branch on
// each value, as the scores come in no order the processor could foresee.
class RecentWindow {
public:
    RecentWindow() { m_sorted.fill(std::numeric_limits<Tenths>::max()); }

    // While there are fewer than RecentScores.
    void enter(Tenths counted) {
        const std::size_t at = below(counted);
        for (std::size_t i = m_size; i > at; --i)
            m_sorted[i] = m_sorted[i - 1];
        m_sorted[at] = counted;
        ++m_size;
    }
    // The score that counted `gone` leaves as one that counts `counted` enters.
    void replace(Tenths gone, Tenths counted) {
        const std::size_t from = below(gone); // the first of its value
        const std::size_t at = below(counted);
        if (at <= from) {
            for (std::size_t i = from; i > at; --i)
                m_sorted[i] = m_sorted[i - 1];
            m_sorted[at] = counted;
        } else {
            for (std::size_t i = from; i + 1 < at; ++i)
                m_sorted[i] = m_sorted[i + 1];
            m_sorted[at - 1] = counted;
        }
    }
    void lower(Tenths reduction) {
        for (std::size_t i = 0; i < m_size; ++i)
            m_sorted[i] += reduction;
    }
    std::span<const Tenths> sorted() const { return std::span<const Tenths>(m_sorted).first(m_size); }

private:
    // How many of the values are below `value`; the places not yet taken
    // hold the highest value, which none is below.
    std::size_t below(Tenths value) const {
        std::size_t n = 0;
        for (const Tenths t : m_sorted)
            n += t < value ? 1 : 0;
        return n;
    }

    std::array<Tenths, RecentScores> m_sorted;
    std::size_t m_size = 0;
};

class RecordBuilder {
public:
    RecordBuilder(std::size_t rounds, std::vector<QString> texts) {
        // Cleared in one pass, rather than row by row as the rounds come.
        record.rows.resize(rounds);
        record.scores.reserve(rounds);
        record.texts = std::move(texts);
    }

    ScoringRecord record;

    void add(std::size_t roundIndex, const TeeRound& round) {
        const std::size_t rowIndex = m_rows++;
        ScoringRow& row = record.rows[rowIndex];
        HoleNumbers strokes{};
        std::copy(round.strokes.begin(), round.strokes.end(), strokes.begin());
        const PlayedHoles holes = playedHolesOf(strokes);
        const RatedTee* tee = round.tee;
        row.round = static_cast<std::uint32_t>(roundIndex);
        row.date = round.date();
        row.courseText = round.course;
        row.teesText = round.tees;
        row.holes = holes;
        if (holes == PlayedHoles::Other)
            row.holesPlayed = static_cast<std::uint8_t>(holesPlayedCount(strokes));
        row.gross = std::accumulate(strokes.begin(), strokes.end(), 0);
        row.pcc = round.pcc;
        row.reason = roundReason(round.dated, round.notForHandicap, tee && tee->rated, holes);
        if (row.reason == RoundReason::Counts) count(rowIndex, strokes, round.pcc, *tee, holes);
        record.rows[rowIndex].index = m_index ? OptionalTenths(*m_index) : OptionalTenths();
    }

    void finish() {
        const std::size_t total = record.scores.size();
        for (const RecordScore& s : record.scores)
            record.rows[s.row].reduction = OptionalTenths(s.reductionTenths);
        if (total >= static_cast<std::size_t>(ScoresForIndex)) markUsed(total);
        if (m_index) record.index = decimalOf(*m_index);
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
        row.adjusted = OptionalWhole(adjusted);
        row.courseRating = OptionalTenths(rating.rating);
        row.slope = OptionalWhole(rating.slope);
        row.differential = OptionalTenths(differential);
        row.courseHandicap = handicap;

        if (!isNine(holes)) {
            enter(rowIndex, differential, std::nullopt);
        } else if (!m_waitingNine) {
            m_waitingNine = WaitingNine{rowIndex, differential};
        } else {
            const WaitingNine first = *m_waitingNine;
            m_waitingNine.reset();
            enter(rowIndex, first.differential + differential, static_cast<std::uint32_t>(first.row));
        }
    }

    void enter(std::size_t rowIndex, Tenths differential, std::optional<std::uint32_t> firstNine) {
        ScoringRow& row = record.rows[rowIndex];
        const std::int32_t date = *row.date;
        std::vector<RecordScore>& scores = record.scores;
        row.score = static_cast<std::uint32_t>(scores.size());
        row.scoreDifferential = OptionalTenths(differential);
        RecordScore& score = scores.emplace_back();
        score.row = static_cast<std::uint32_t>(rowIndex);
        score.firstNineRow = firstNine;
        score.date = date;
        score.differentialTenths = differential;
        if (scores.size() > RecentScores)
            m_recent.replace(scores[scores.size() - RecentScores - 1].countedTenths(), differential);
        else
            m_recent.enter(differential);
        applyExceptionalScore(differential);

        const int k = static_cast<int>(scores.size());
        if (k < ScoresForIndex) return;
        // The window is asked before this score's own index joins it, and
        // only where the caps apply; it leaves the old indexes when asked.
        std::optional<Tenths> low;
        if (k >= RecentScores) low = m_lows.lowBefore(date);
        m_calculation = calculateIndexOfSorted(m_recent.sorted(), k, low);
        m_index = m_calculation->index;
        if (m_calculation->low) row.lowIndex = OptionalTenths(*m_calculation->low);
        row.cap = m_calculation->cap;
        m_lows.add(date, *m_index);
    }

    void applyExceptionalScore(Tenths differential) {
        if (!m_index) return;
        const Tenths below = *m_index - differential;
        const Tenths reduction = below >= 100 ? -20 : below >= 70 ? -10 : 0;
        if (reduction == 0) return;
        record.scores.back().exceptionalTenths = reduction;
        for (RecordScore& s : recentScores())
            s.reductionTenths += reduction;
        m_recent.lower(reduction);
    }

    std::span<RecordScore> recentScores() {
        std::vector<RecordScore>& scores = record.scores;
        const std::size_t n = std::min(scores.size(), static_cast<std::size_t>(RecentScores));
        return std::span<RecordScore>(scores).last(n);
    }

    void markUsed(std::size_t total) {
        const std::span<RecordScore> recent = recentScores();
        const std::size_t first = total - recent.size();
        std::vector<std::size_t> order(recent.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&recent](std::size_t a, std::size_t b) {
            return recent[a].countedTenths() < recent[b].countedTenths();
        });
        const int lowest =
            std::min(lowestScoresFor(static_cast<int>(total)).count, static_cast<int>(recent.size()));
        for (RecordScore& s : recent)
            s.recent = true;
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

    std::size_t m_rows = 0; // filled
    RecentWindow m_recent;
    std::optional<Tenths> m_index;
    std::optional<IndexTenths> m_calculation;
    std::optional<WaitingNine> m_waitingNine;
    LowIndexWindow m_lows;
};

} // namespace

ScoringRecord buildScoringRecord(std::span<const TeeRound> rounds, std::vector<QString> texts) {
    RecordBuilder builder(rounds.size(), std::move(texts));
    const std::vector<std::size_t> order = scoringOrder(rounds);
    // Scoring order visits the rounds out of the order they are held in, so
    // each is fetched from memory a few rounds before it is needed.
    // Its tee, one of many, is asked for once the round has come.
    constexpr std::size_t Ahead = 8;
    constexpr std::size_t TeeAhead = 4;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k + Ahead < order.size()) __builtin_prefetch(&rounds[order[k + Ahead]]);
        if (k + TeeAhead < order.size()) {
            if (const RatedTee* tee = rounds[order[k + TeeAhead]].tee) {
                const auto* bytes = reinterpret_cast<const char*>(tee);
                for (std::size_t at = 0; at < sizeof(RatedTee); at += 64)
                    __builtin_prefetch(bytes + at);
            }
        }
        builder.add(order[k], rounds[order[k]]);
    }
    builder.finish();
    return std::move(builder.record);
}

ScoringRecord buildScoringRecord(std::span<const HandicapRound> rounds) {
    std::vector<RatedTee> tees;
    std::vector<TeeRound> onTees;
    std::vector<QString> texts;
    tees.reserve(rounds.size());
    onTees.reserve(rounds.size());
    texts.reserve(2 * rounds.size());
    for (const HandicapRound& r : rounds) {
        TeeRound& t = onTees.emplace_back();
        t.setDate(r.date);
        t.notForHandicap = r.notForHandicap;
        t.pcc = r.pcc;
        std::transform(r.strokes.begin(), r.strokes.end(), t.strokes.begin(),
                       [](int strokes) { return static_cast<std::int16_t>(strokes); });
        tees.push_back(ratedTee(r.tee));
        if (r.tee.found) t.tee = &tees.back();
        t.course = static_cast<std::uint32_t>(texts.size());
        texts.push_back(r.course);
        t.tees = static_cast<std::uint32_t>(texts.size());
        texts.push_back(r.tees);
    }
    return buildScoringRecord(onTees, std::move(texts));
}

} // namespace scorewell
