/*
 * Turns a report kind and the caller's optional choices into a report ready to run, and maps kinds
 * to command names and back. A choice left out is filled from the session's buffers, so the
 * session must still hold the wanted selection when makeReport is called. The kind picks one
 * builder, then the paper is replaced if asked for, and two of the cards are centred last.
 */
#include "reports/reportcatalogue.h"

#include "common/text.h"
#include "lists/programsession.h"
#include "lists/roundadd.h"
#include "reports/cardgrid.h"
#include "reports/coursereports.h"
#include "reports/handicaprecordreport.h"
#include "reports/roundcardreport.h"
#include "reports/rounddetailreport.h"
#include "reports/roundlistreports.h"
#include "reports/scorecardsireport.h"
#include "reports/totalsreport.h"

#include <array>

namespace scorewell {

namespace {

struct Named {
    ReportKind kind;
    const char* command;
};

// One table serves the lookups in both directions, and its order is the order reportCommandNames
// gives. A new kind needs a row here and a larger count: a row too few leaves an entry with a null
// command.
constexpr std::array<Named, 11> Names{{
    {ReportKind::ByCourse, "by-course"},
    {ReportKind::ByScore, "by-score"},
    {ReportKind::ByDate, "by-date"},
    {ReportKind::Round, "round"},
    {ReportKind::Totals, "totals"},
    {ReportKind::CourseList, "course-list"},
    {ReportKind::CourseOnly, "course"},
    {ReportKind::ScoreCard, "score-card"},
    {ReportKind::RoundCard, "round-card"},
    {ReportKind::ScoreCardSI, "score-card-si"},
    {ReportKind::HandicapRecord, "handicap"},
}};

// The name of the selected round's course, looked up afresh as the round
// list does (the course buffer may hold whatever was read last); blank
// when the course is gone.
QString selectedRoundsCourse(ProgramState& s) {
    lookUpCourse(s);
    return s.COU.COURSENAME.str();
}

ReportSpec makeReportOnDefaultPaper(ReportKind kind, ProgramSession& session, const ReportInputs& inputs) {
    ProgramState& s = session.state;
    // Only the session's own file name loses its trailing blanks; a name from the caller is used
    // as given.
    const QString playerFile = inputs.playerFileName.value_or(Text::trimRight(session.files.SCOREWELLFILE));
    switch (kind) {
    case ReportKind::ByCourse:
        return makeRoundListReport(RoundListOrder::ByCourse, session, playerFile);
    case ReportKind::ByDate:
        return makeRoundListReport(RoundListOrder::ByDate, session, playerFile);
    case ReportKind::ByScore:
        return makeRoundListReport(RoundListOrder::ByScore, session, playerFile);
    case ReportKind::Round:
        return makeRoundDetailReport(session, inputs.courseKey.value_or(s.GLF.COURSEKEY.str()));
    case ReportKind::Totals:
        return makeTotalsReport(session);
    case ReportKind::CourseList:
        return makeCourseListReport(session);
    case ReportKind::CourseOnly:
        // value_or evaluates its argument first, so the course lookup runs even when the caller
        // gives a name.
        return makeCourseOnlyReport(session, inputs.courseName.value_or(selectedRoundsCourse(s)));
    case ReportKind::ScoreCard:
        return makeScoreCardReport(session, inputs.courseName.value_or(s.COU.COURSENAME.str()));
    case ReportKind::RoundCard:
        return makeRoundCardReport(session, s.selection.CURRENTPOINTER, playerNameOf(playerFile));
    case ReportKind::ScoreCardSI:
        return makeScoreCardSIReport(session, inputs.courseName.value_or(s.COU.COURSENAME.str()));
    case ReportKind::HandicapRecord:
        return makeHandicapRecordReport(session, playerFile);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return makeTotalsReport(session);
}

} // namespace

ReportSpec makeReport(ReportKind kind, ProgramSession& session, const ReportInputs& inputs) {
    ReportSpec spec = makeReportOnDefaultPaper(kind, session, inputs);
    if (inputs.paper) spec.layout.paper = *inputs.paper;
    // Centring comes after the paper is settled; done earlier, it would work from the default
    // sheet.
    if (kind == ReportKind::RoundCard || kind == ReportKind::ScoreCardSI) card::centreOnPaper(spec.layout);
    return spec;
}

QString reportCommandName(ReportKind kind) {
    for (const Named& n : Names)
        if (n.kind == kind) return QLatin1String(n.command);
    // A kind without a row gives an empty name.
    return {};
}

// The match is exact, case included: "by-date" gives ByDate, "By-Date" gives nothing.
std::optional<ReportKind> reportKindNamed(const QString& commandName) {
    for (const Named& n : Names)
        if (commandName == QLatin1String(n.command)) return n.kind;
    return std::nullopt;
}

QStringList reportCommandNames() {
    QStringList names;
    for (const Named& n : Names)
        names << QLatin1String(n.command);
    return names;
}

} // namespace scorewell
