#include "handicap/scoringrecord.h"

#include "handicap/adjustedgross.h"
#include "handicap/coursehandicap.h"
#include "handicap/playedholes.h"
#include "handicap/scoredifferential.h"

#include <algorithm>
#include <deque>
#include <numeric>

namespace scorewell {

namespace {

constexpr int LowIndexDays = 365;

std::vector<std::size_t> scoringOrder(std::span<const HandicapRound> rounds) {
    std::vector<std::size_t> order(rounds.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&rounds](std::size_t a, std::size_t b) {
        const auto& da = rounds[a].date;
        const auto& db = rounds[b].date;
        if (da && db) return *da < *db;
        return da.has_value() && !db.has_value();
    });
    return order;
}

// The lowest index after the scores of the last 365 days, kept as a rising
// run of candidates so each score is looked at a bounded number of times.
class LowIndexWindow {
public:
    std::optional<Decimal> lowBefore(std::int32_t date) {
        while (!m_candidates.empty() && m_candidates.front().date <= date - LowIndexDays)
            m_candidates.pop_front();
        if (m_candidates.empty()) return std::nullopt;
        return m_candidates.front().index;
    }
    void add(std::int32_t date, const Decimal& index) {
        while (!m_candidates.empty() && m_candidates.back().index >= index)
            m_candidates.pop_back();
        m_candidates.push_back({date, index});
    }

private:
    struct Candidate {
        std::int32_t date;
        Decimal index;
    };
    std::deque<Candidate> m_candidates;
};

class RecordBuilder {
public:
    ScoringRecord record;

    void add(std::size_t roundIndex, const HandicapRound& round) {
        ScoringRow row;
        row.round = roundIndex;
        row.date = round.date;
        row.course = round.course;
        row.tees = round.tees;
        row.holes = holesText(round.strokes);
        row.gross = std::accumulate(round.strokes.begin(), round.strokes.end(), 0);
        row.pcc = round.pcc;
        row.reason = roundReasonOf(round);
        const std::size_t rowIndex = record.rows.size();
        record.rows.push_back(row);
        if (row.reason == RoundReason::Counts) count(rowIndex, round);
        record.rows[rowIndex].index = record.index;
    }

    void finish() {
        const std::size_t total = record.scores.size();
        if (total >= static_cast<std::size_t>(ScoresForIndex)) markUsed(total);
        for (const RecordScore& s : record.scores)
            record.rows[s.row].reduction = s.reduction;
    }

private:
    void count(std::size_t rowIndex, const HandicapRound& round) {
        ScoringRow& row = record.rows[rowIndex];
        const PlayedHoles holes = playedHolesOf(round.strokes);
        const TeeRating rating = *teeRatingFor(round.tee, holes);
        row.adjusted = adjustedGross(round.strokes, round.tee, rating, record.index);
        row.courseRating = rating.rating;
        row.slope = rating.slope;
        row.differential = scoreDifferential(*row.adjusted, rating, round.pcc);
        if (record.index) row.courseHandicap = courseHandicap(rating, *record.index);

        if (!isNine(holes)) {
            enter(rowIndex, *row.differential, std::nullopt);
        } else if (!record.waitingNine) {
            record.waitingNine = rowIndex;
        } else {
            const std::size_t first = *record.waitingNine;
            record.waitingNine.reset();
            enter(rowIndex, *record.rows[first].differential + *row.differential, first);
        }
    }

    void enter(std::size_t rowIndex, const Decimal& differential, std::optional<std::size_t> firstNine) {
        ScoringRow& row = record.rows[rowIndex];
        RecordScore score;
        score.row = rowIndex;
        score.firstNineRow = firstNine;
        score.date = *row.date;
        score.differential = differential;
        row.score = record.scores.size();
        row.scoreDifferential = differential;
        record.scores.push_back(score);
        applyExceptionalScore(differential);

        const int k = static_cast<int>(record.scores.size());
        // The window is asked before this score's own index joins it.
        const std::optional<Decimal> low = m_lows.lowBefore(score.date);
        if (k < ScoresForIndex) return;
        const std::vector<Decimal> recent = recentCounted();
        record.calculation = calculateIndex(recent, k, k >= RecentScores ? low : std::nullopt);
        record.index = record.calculation->index;
        record.lowIndex = record.calculation->low;
        row.lowIndex = record.calculation->low;
        row.cap = record.calculation->cap;
        m_lows.add(score.date, *record.index);
    }

    void applyExceptionalScore(const Decimal& differential) {
        if (!record.index) return;
        const Decimal below = *record.index - differential;
        const Decimal reduction = below >= Decimal(10)  ? Decimal(-2)
                                  : below >= Decimal(7) ? Decimal(-1)
                                                        : Decimal();
        if (reduction.isZero()) return;
        record.scores.back().exceptional = reduction;
        for (RecordScore& s : recentScores())
            s.reduction += reduction;
    }

    std::span<RecordScore> recentScores() {
        const std::size_t n = std::min(record.scores.size(), static_cast<std::size_t>(RecentScores));
        return std::span<RecordScore>(record.scores).last(n);
    }

    std::vector<Decimal> recentCounted() {
        std::vector<Decimal> out;
        for (const RecordScore& s : recentScores())
            out.push_back(s.counted());
        return out;
    }

    void markUsed(std::size_t total) {
        std::span<RecordScore> recent = recentScores();
        std::vector<std::size_t> order(recent.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&recent](std::size_t a, std::size_t b) {
            return recent[a].counted() < recent[b].counted();
        });
        const int lowest =
            std::min(lowestScoresFor(static_cast<int>(total)).count, static_cast<int>(recent.size()));
        for (RecordScore& s : recent)
            s.recent = true;
        for (int i = 0; i < lowest; ++i) {
            recent[order[i]].used = true;
            record.rows[recent[order[i]].row].used = true;
        }
    }

    LowIndexWindow m_lows;
};

} // namespace

ScoringRecord buildScoringRecord(std::span<const HandicapRound> rounds) {
    RecordBuilder builder;
    for (std::size_t i : scoringOrder(rounds))
        builder.add(i, rounds[i]);
    builder.finish();
    return std::move(builder.record);
}

} // namespace scorewell
