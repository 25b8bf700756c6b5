/*
 * Runs the commands that print statistics, rounds and courses. Each reads its files through the
 * kept session, loading the courses first, and returns the whole output as one string for the
 * caller to write. The figures and entries being formatted stay in the session, which outlives
 * these functions, so they are used by reference and not copied.
 */
#include "cli/clisession.h"
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/keptsession.h"
#include "cli/listoutput.h"
#include "cli/statisticsoutput.h"
#include "lists/alltab.h"

namespace scorewell::cli {

namespace {

ListStyle listStyle(const CommandLine& line) {
    return line.choice(QStringLiteral("format"), {QStringLiteral("text"), QStringLiteral("csv")}) ==
                   QLatin1String("csv")
               ? ListStyle::Csv
               : ListStyle::Text;
}

} // namespace

QString runStats(const CommandLine& line) {
    const QString player = line.argument(0);
    const QString tab = line.option(QStringLiteral("tab"), allTabText());
    CliSession& session = keptSession(line.courseFile(), Reading::InPlace);
    session.loadCoursesReadOnly();
    // The figures of "ALL" need neither the list order nor the tabs; a
    // course tab needs the tabs.
    session.loadPlayerFileReadOnly(player, isAllTab(tab) ? CliSession::Lists::StatisticsOfAll
                                                         : CliSession::Lists::Shown);
    session.selectTab(player, tab);
    const OverallStatistics& totals = session.state.statistics.totals;
    return line.flag(QStringLiteral("json")) ? statisticsJson(totals) : statisticsLines(totals);
}

QString runRounds(const CommandLine& line) {
    const QString order = line.choice(
        QStringLiteral("order"), {QStringLiteral("course"), QStringLiteral("score"), QStringLiteral("date")});
    const ListStyle style = listStyle(line);
    const QString player = line.argument(0);
    CliSession& session = keptSession(line.courseFile(), Reading::InPlace);
    ProgramState& s = session.state;
    // The order has to be in the selection before the player file is loaded and the tab selected,
    // so that both find it set. Whatever is neither course nor score falls to ByDate.
    s.selection.LISTBYSCORE = order == QLatin1String("course")  ? ByCourse
                              : order == QLatin1String("score") ? ByScore
                                                                : ByDate;
    session.loadCoursesReadOnly();
    session.loadPlayerFileReadOnly(player);
    session.selectTab(player, line.option(QStringLiteral("tab"), allTabText()));

    // Rows count from 1, not 0. The pointers refer to entries held by the session, so nothing may
    // reload or reorder its lists until the text is built.
    std::vector<const RoundListEntry*> entries;
    for (int row = 1; row <= s.activeCount(); ++row)
        entries.push_back(&s.activeEntry(row));
    return roundListText(entries, s.selection.LISTBYSCORE, style);
}

QString runCourses(const CommandLine& line) {
    const ListStyle style = listStyle(line);
    CliSession& session = keptSession(line.courseFile(), Reading::InPlace);
    // No player file is needed: the course queue alone holds all that is listed.
    session.loadCoursesReadOnly();
    return courseListText(session.state.lists.CQUEUE, style);
}

} // namespace scorewell::cli
