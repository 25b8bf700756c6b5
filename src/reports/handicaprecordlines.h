#pragma once

#include "common/decimal.h"
#include "handicap/scoringrecord.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace scorewell {

// One line of the Handicap Record as the golfer reads it, shared by the
// report and the window.
struct RecordLine {
    bool used = false;     // its score is one of those that make up the index
    std::int32_t date = 0; // day number; 0 undated
    QString course;
    QString tees;
    QString holes;
    QString adjusted; // adjusted gross; blank on a round that does not count
    QString rating;
    QString slope;
    QString pcc;
    QString differential; // the score's differential; a first nine's own
    QString note;         // an exceptional-score reduction, a pair, or why it does not count
};

// The record split as a golfer's club shows it, newest first: the rows of
// the last 20 scores, and every other row (older scores, rounds that do
// not count, a nine still waiting for its partner).
struct HandicapRecordLines {
    QString title; // "<player file>: Handicap Index 12.4"
    QString index;
    QString lowIndex; // "-" while there is none
    QString explanation;
    std::vector<RecordLine> recent;
    std::vector<RecordLine> others;
};

HandicapRecordLines handicapRecordLines(const ScoringRecord& record, const QString& playerFile);

// The column headings of a record line, in its field order.
inline constexpr int RecordColumnCount = 11;
QString recordColumnHeading(int column);
// The texts of a line in column order (the date in ISO form, the mark "*").
QString recordCellText(const RecordLine& line, int column);

} // namespace scorewell
