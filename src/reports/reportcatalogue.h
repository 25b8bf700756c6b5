#pragma once

#include "reports/reportspec.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace scorewell {

class ProgramSession;

// The eight reports, the golfer's cards, then the handicap record.
enum class ReportKind {
    ByCourse,       // COURSEREPORT
    ByDate,         // DATEREPORT
    ByScore,        // SCOREREPORT
    Round,          // ROUNDREPORT
    Totals,         // TOTALSREPORT
    CourseList,     // COURSELISTREPORT
    CourseOnly,     // COURSEONLYREPORT
    ScoreCard,      // SCORECARDREPORT
    RoundCard,      // ROUNDCARDREPORT
    ScoreCardSI,    // SCORECARDSIREPORT
    HandicapRecord, // HANDICAPRECORDREPORT
};

// The selection a report prints, where the caller gives it. Left out, it
// comes from the session as the main window left it. ROUNDCARDREPORT
// always prints the round the main window shows (CURRENTPOINTER).
struct ReportInputs {
    // ROUNDREPORT: the course key of the rounds to print (REPORT:SAVE::GLF:COURSEKEY);
    // by default GLF:COURSEKEY of the round buffer.
    std::optional<QString> courseKey;
    // COURSEONLYREPORT and SCORECARDREPORT: the course name to print
    // (REPORT:SAVE::COU:COURSENAME); by default the course of the round in
    // the round buffer (COURSEONLYREPORT) or COU:COURSENAME of the course
    // buffer (SCORECARDREPORT, as the print-course chooser leaves it).
    std::optional<QString> courseName;
    // The player file's path the round lists print in their footer (the
    // Handicap Record its name in its title); by default SCOREWELLFILE.
    std::optional<QString> playerFileName;
    // The paper, in thousandths of an inch; by default the locale's.
    std::optional<QSize> paper;
};

// The report in the form the report frame runs it. Its selection is fixed
// here, before the read overwrites the buffers.
ReportSpec makeReport(ReportKind kind, ProgramSession& session, const ReportInputs& inputs = {});

// The command-line names: "by-course", "by-score", "by-date", "round",
// "totals", "course-list", "course", "score-card", "round-card",
// "score-card-si", "handicap".
QString reportCommandName(ReportKind kind);
std::optional<ReportKind> reportKindNamed(const QString& commandName);
QStringList reportCommandNames();

} // namespace scorewell
