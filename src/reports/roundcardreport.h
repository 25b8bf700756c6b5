#pragma once

#include "data/records.h"
#include "reports/reportspec.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

class ProgramSession;
struct ProgramState;

// The Round Card: one round on a golfer's card, its holes in two nines
// with OUT, IN and TOT, each score marked against par, its totals and, on
// a rated tee, its handicap figures with the strokes received as dots.
// `player` is the name the card is made out to.
ReportSpec makeRoundCardReport(ProgramSession& session, RecordPosition round, const QString& player);

// The live rounds played on `course` (letters compared ignoring case) on
// `date`, and with `score` when one is given.
std::vector<RecordPosition> roundsMatching(const ProgramState& s, const QString& course, const QDate& date,
                                           std::optional<int> score);

// The name a player file's card is made out to: its file name without
// folder and extension.
QString playerNameOf(const QString& playerFile);

} // namespace scorewell
