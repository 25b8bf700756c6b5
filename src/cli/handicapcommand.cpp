/*
 * Runs the handicap command: loads the courses and the player's file into one session, works out
 * the scoring record from the session's state and answers it in the chosen format.
 */
#include "cli/clisession.h"
#include "cli/commands.h"
#include "cli/handicapoutput.h"
#include "lists/handicaprounds.h"

namespace scorewell::cli {

QString runHandicap(const CommandLine& line) {
    const QString format = line.choice(
        QStringLiteral("format"), {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")});
    const QString player = line.argument(0);
    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    session.loadPlayerFileReadOnly(player);
    const ScoringRecord record = handicapScoringRecord(session.state);
    session.failOnMessages(player);
    // Whatever is neither csv nor json is written as text.
    return handicapText(record, format == QLatin1String("csv")    ? HandicapFormat::Csv
                                : format == QLatin1String("json") ? HandicapFormat::Json
                                                                  : HandicapFormat::Text);
}

} // namespace scorewell::cli
