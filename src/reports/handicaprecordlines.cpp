/*
 * Turns a scoring record into lines of ready text and supplies the heading and cell text for each
 * column. The rows are first matched to the scores they belong to, then walked from last to first,
 * and each finished line goes either to the recent list or to the others. Headings and cells are
 * looked up by the same column number, so a new or moved column has to change in both functions
 * and in RecordColumnCount.
 */
#include "reports/handicaprecordlines.h"

#include "common/daynumber.h"
#include "handicap/indexexplanation.h"
#include "handicap/indextext.h"

#include <QFileInfo>

#include <array>

namespace scorewell {

namespace {

// A missing value becomes a blank cell here and in the next function, which keeps it distinct from
// a real zero.
QString tenths(const std::optional<Decimal>& value) {
    return value ? value->toString(1) : QString();
}
QString whole(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}

// The score each row belongs to: its own, or for the first nine of a pair
// the pair's.
std::vector<std::optional<std::size_t>> scoreOfRows(const ScoringRecord& record) {
    // Rows that no score claims stay empty. If score 0 has row 3 and first nine row 1, entries 1
    // and 3 both become 0. The row numbers are used unchecked, so they must lie within
    // record.rows.
    std::vector<std::optional<std::size_t>> of(record.rows.size());
    for (std::size_t i = 0; i < record.scores.size(); ++i) {
        const RecordScore& score = record.scores[i];
        of[score.row] = i;
        if (score.firstNineRow) of[*score.firstNineRow] = i;
    }
    return of;
}

QString noteOf(const ScoringRow& row, std::size_t rowIndex, const std::optional<std::size_t>& score,
               const ScoringRecord& record) {
    // The reason a round does not count replaces every other note.
    if (row.reason != RoundReason::Counts) return reasonText(row.reason);
    if (!score)
        return record.waitingNine == rowIndex ? QStringLiteral("nine waiting for a second nine") : QString();
    const RecordScore& s = record.scores[*score];
    QStringList parts;
    if (s.firstNineRow == rowIndex)
        parts << QStringLiteral("first nine of a pair");
    else if (s.firstNineRow)
        parts << QStringLiteral("pair of nines");
    // The reduction is noted on the score's own row only, so a pair of nines does not show it
    // twice.
    if (s.row == rowIndex && s.reductionTenths != 0)
        parts << QStringLiteral("ESR %1").arg(s.reduction().toString(1));
    // With 25 scores and RecentScores at 20, places 0 to 4 are older. Adding on the left avoids
    // size() - RecentScores, which would wrap round in unsigned arithmetic when there are fewer
    // scores than that.
    if (*score + RecentScores < record.scores.size()) parts << QStringLiteral("older than the last 20");
    return parts.join(QStringLiteral(", "));
}

RecordLine lineOf(const ScoringRow& row, std::size_t rowIndex, const std::optional<std::size_t>& score,
                  const ScoringRecord& record) {
    RecordLine line;
    line.used = row.used;
    line.date = row.date.value_or(0);
    line.course = record.course(row);
    line.tees = record.tees(row);
    line.holes = row.holesText();
    line.adjusted = whole(row.adjusted);
    line.rating = tenths(row.courseRating);
    line.slope = whole(row.slope);
    // The row always carries a pcc number, so the reason decides whether it is shown; a round that
    // does not count gets a blank.
    line.pcc = row.reason == RoundReason::Counts ? QString::number(row.pcc) : QString();
    // The score's differential wins, and the row's own is the fallback when there is none.
    line.differential = tenths(row.scoreDifferential ? row.scoreDifferential : row.differential);
    line.note = noteOf(row, rowIndex, score, record);
    return line;
}

} // namespace

HandicapRecordLines handicapRecordLines(const ScoringRecord& record, const QString& playerFile) {
    HandicapRecordLines lines;
    lines.index = indexDisplayText(record.index);
    lines.lowIndex = indexDisplayText(record.lowIndex);
    // Both values go into one arg call, so a "%2" inside the file name is not taken for a
    // placeholder. The folder part of the path is dropped.
    lines.title = QStringLiteral("%1: Handicap Index %2").arg(QFileInfo(playerFile).fileName(), lines.index);
    lines.explanation = indexExplanation(record);
    const auto scoreOf = scoreOfRows(record);
    // The test comes before the decrement, so three rows are visited as 2, 1, 0, and an empty
    // record skips the loop without the unsigned index wrapping.
    for (std::size_t i = record.rows.size(); i-- > 0;) {
        // Both rows of a pair share one score and so land in the same list, which can make the
        // recent list longer than 20 lines.
        const std::optional<std::size_t>& score = scoreOf[i];
        // By place rather than the scores' recent mark, which is set only
        // once there is an index: a first score is already in the record.
        const bool recent = score && *score + RecentScores >= record.scores.size();
        (recent ? lines.recent : lines.others).push_back(lineOf(record.rows[i], i, score, record));
    }
    return lines;
}

QString recordColumnHeading(int column) {
    static const std::array<QString, RecordColumnCount> headings{QString(),
                                                                 QStringLiteral("Date"),
                                                                 QStringLiteral("Course"),
                                                                 QStringLiteral("Tee"),
                                                                 QStringLiteral("Holes"),
                                                                 QStringLiteral("Adj."),
                                                                 QStringLiteral("Rating"),
                                                                 QStringLiteral("Slope"),
                                                                 QStringLiteral("PCC"),
                                                                 QStringLiteral("Diff."),
                                                                 QStringLiteral("Note")};
    // at() throws for a column out of range, and a negative one becomes a huge index and throws
    // too. recordCellText answers such a column with blank text instead.
    return headings.at(static_cast<std::size_t>(column));
}

QString recordCellText(const RecordLine& line, int column) {
    switch (column) {
    case 0:
        return line.used ? QStringLiteral("*") : QString();
    case 1:
        // Day 0 means undated and is left blank rather than converted.
        return line.date > 0 ? DayNumber::toDate(line.date).toString(Qt::ISODate) : QString();
    case 2:
        return line.course;
    case 3:
        return line.tees;
    case 4:
        return line.holes;
    case 5:
        return line.adjusted;
    case 6:
        return line.rating;
    case 7:
        return line.slope;
    case 8:
        return line.pcc;
    case 9:
        return line.differential;
    case 10:
        return line.note;
    default:
        return {};
    }
}

} // namespace scorewell
