/*
 * Carries out the two trend commands, one for the rounds of a player file and one for the hole
 * figures of a course and tee. Both read their options first, then load the courses and the player
 * file into a kept session, compute from its state, and return text in the chosen format.
 */
#include "cli/clisession.h"
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "cli/keptsession.h"
#include "cli/trendoutput.h"
#include "common/text.h"
#include "lists/alltab.h"
#include "trends/trendsources.h"

namespace scorewell::cli {

namespace {

TrendFormat trendFormat(const CommandLine& line) {
    // Whatever is neither csv nor json ends as text, so text is also the fallback.
    const QString format = line.choice(
        QStringLiteral("format"), {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")});
    return format == QLatin1String("csv")    ? TrendFormat::Csv
           : format == QLatin1String("json") ? TrendFormat::Json
                                             : TrendFormat::Text;
}

QString requiredOption(const CommandLine& line, const QString& name) {
    const QString value = line.option(name);
    if (Text::trimRight(value).isEmpty())
        throw UsageError(QStringLiteral("%1 needs --%2").arg(line.command()->name, name));
    return value;
}

} // namespace

QString runTrends(const CommandLine& line) {
    const TrendFormat format = trendFormat(line);
    const QString player = line.argument(0);
    const QString tab = line.option(QStringLiteral("tab"), allTabText());
    // Held by reference: the session belongs to keptSession, not to this call.
    CliSession& session = keptSession(line.courseFile(), Reading::InPlace);
    session.loadCoursesReadOnly();
    session.loadPlayerFileReadOnly(player);
    // Index 0 means no such tab here, so the all tab is let through before the lookup.
    if (!isAllTab(tab) && session.window.tabIndexOf(tab) == 0)
        throw CommandFailure(player, QStringLiteral("no course tab \"%1\"").arg(tab));
    const auto points = roundTrendOf(session.state, tab);
    session.failOnMessages(player);
    return roundTrendText(points, format);
}

QString runHoles(const CommandLine& line) {
    const TrendFormat format = trendFormat(line);
    const QString course = requiredOption(line, QStringLiteral("course"));
    const QString tee = requiredOption(line, QStringLiteral("tee"));
    const QString player = line.argument(0);
    CliSession& session = keptSession(line.courseFile(), Reading::InPlace);
    session.loadCoursesReadOnly();
    // Looked up before the player file is loaded, so an unknown course or tee fails without
    // reading it.
    const auto index = session.state.lists.CQUEUE.findCourse(course, tee);
    if (!index)
        throw CommandFailure(line.courseFile(),
                             QStringLiteral("no course \"%1\" with tee \"%2\"").arg(course, tee));
    session.loadPlayerFileReadOnly(player);
    const CourseHoles figures = holeFiguresOf(session.state, *index);
    // Checked before any text is returned, so figures from a load that left failure messages are
    // not printed.
    session.failOnMessages(player);
    // The heading takes the names from the course list, not from the options as typed.
    const CourseEntry& entry = session.state.lists.CQUEUE.at(*index);
    return holeFiguresText(entry.COURSENAME, entry.TEES, figures, format);
}

} // namespace scorewell::cli
