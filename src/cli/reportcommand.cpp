/*
 * Carries out the report command, from checking the options to writing the pages as a PDF. The
 * helpers turn options into checked values and throw UsageError for a bad command line; no session
 * is open yet, so a mistyped option fails before any file is loaded. Later failures are
 * CommandFailure with the file they concern. The chosen tab or round reaches the report through
 * the session's state, the course key and name through ReportInputs, so both must be set before
 * makeReport.
 */
#include "cli/clisession.h"
#include "cli/commandfailure.h"
#include "cli/commands.h"
#include "common/text.h"
#include "lists/alltab.h"
#include "lists/roundlist.h"
#include "reports/pdfoutput.h"
#include "reports/reportcatalogue.h"
#include "reports/reportrun.h"
#include "reports/roundcardreport.h"

#include <QDate>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace scorewell::cli {

namespace {

// Lists the kinds that do without a player file, so a kind added later counts as reading one until
// it is named here.
bool readsPlayerFile(ReportKind kind) {
    return kind != ReportKind::CourseList && kind != ReportKind::CourseOnly &&
           kind != ReportKind::ScoreCard && kind != ReportKind::ScoreCardSI;
}

// The stroke-index card reads a player file when given one, for the
// golfer's strokes received.
bool mayReadPlayerFile(ReportKind kind) {
    return kind == ReportKind::ScoreCardSI;
}

// The selection options each report takes. Another one would be silently
// ignored: "report by-course --tab NAME" would print every round.
QStringList selectionOptions(ReportKind kind) {
    switch (kind) {
    case ReportKind::Round:
        return {QStringLiteral("course"), QStringLiteral("score")};
    case ReportKind::RoundCard:
        return {QStringLiteral("course"), QStringLiteral("date"), QStringLiteral("score")};
    case ReportKind::Totals:
        return {QStringLiteral("tab")};
    case ReportKind::CourseOnly:
    case ReportKind::ScoreCard:
    case ReportKind::ScoreCardSI:
        return {QStringLiteral("course")};
    case ReportKind::ByCourse:
    case ReportKind::ByDate:
    case ReportKind::ByScore:
    case ReportKind::CourseList:
    case ReportKind::HandicapRecord:
        break;
    }
    return {};
}

// Throws on the first selection option that is present but not taken: for Totals, --tab passes
// while --course, --date or --score is refused. A new selection option must be added to the list
// here too, or it goes unchecked.
void refuseOptionsNotTaken(const CommandLine& line, const QString& report, ReportKind kind) {
    const QStringList taken = selectionOptions(kind);
    for (const QString& name :
         {QStringLiteral("course"), QStringLiteral("date"), QStringLiteral("score"), QStringLiteral("tab")})
        if (!taken.contains(name) && !line.option(name).isNull())
            throw UsageError(QStringLiteral("report %1 takes no --%2").arg(report, name));
}

// Text of spaces only counts as missing. The value comes back untrimmed, so callers that parse it
// trim it themselves.
QString requiredOption(const CommandLine& line, const QString& report, const QString& name,
                       const QString& value) {
    const QString given = line.option(name);
    if (given.trimmed().isEmpty())
        throw UsageError(QStringLiteral("report %1 needs --%2 %3").arg(report, name, value));
    return given;
}

// The upper limit is what the std::uint8_t cast in courseKeyOf can hold: 256 would become 0 there
// and give the key of another score.
int scoreOption(const QString& scoreText) {
    bool number = false;
    const int score = scoreText.trimmed().toInt(&number);
    if (!number || score < 0 || score > 255)
        throw UsageError(QStringLiteral("--score must be a whole number from 0 to 255"));
    return score;
}

// Checks the calendar as well as the form: 2023-02-29 gives an invalid QDate and is refused.
QDate dateOption(const QString& text) {
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        throw UsageError(QStringLiteral("--date must be a day as YYYY-MM-DD, not \"%1\"").arg(text));
    return date;
}

// The round a round card prints, as the command line names it.
struct CardRound {
    QString course;
    QDate date;
    std::optional<int> score;
};

CardRound cardRoundOf(const CommandLine& line, const QString& report) {
    CardRound r;
    r.course = requiredOption(line, report, QStringLiteral("course"), QStringLiteral("NAME"));
    r.date = dateOption(requiredOption(line, report, QStringLiteral("date"), QStringLiteral("YYYY-MM-DD")));
    const QString scoreText = line.option(QStringLiteral("score"));
    // Tests for null, not for empty: blank text that was given goes to scoreOption and is refused,
    // instead of counting as no score.
    if (!scoreText.isNull()) r.score = scoreOption(scoreText);
    return r;
}

// The one round the round card prints: refused when none or several match.
RecordPosition roundForCard(const CardRound& r, const ProgramState& s, const QString& playerFile) {
    const std::vector<RecordPosition> found = roundsMatching(s, r.course, r.date, r.score);
    const QString which = QStringLiteral("\"%1\" on %2%3")
                              .arg(r.course.trimmed(), r.date.toString(Qt::ISODate),
                                   r.score ? QStringLiteral(" with score %1").arg(*r.score) : QString());
    if (found.empty()) throw CommandFailure(playerFile, QStringLiteral("no round of %1").arg(which));
    // Without a score, two rounds on the same course and day cannot be told apart, so none is
    // picked.
    if (found.size() > 1)
        throw CommandFailure(playerFile,
                             QStringLiteral("%1 rounds of %2: a round card prints one (give --score)")
                                 .arg(found.size())
                                 .arg(which));
    return found.front();
}

// The course key the round report prints: the round's course name (its
// first 30 characters, as a round holds it), " - " and the score.
QString courseKeyOf(const QString& course, const QString& scoreText) {
    const int score = scoreOption(scoreText);
    // BUILDKEYS forms the key on a scratch record, so the key's format is not repeated here.
    ScorewellRecord round;
    round.COURSE = Text::firstChars(course, 30);
    round.SCORE = static_cast<std::uint8_t>(score);
    BUILDKEYS(round);
    return round.COURSEKEY.str();
}

// Why a report printed nothing: a report of one course or of one course
// and score names what it did not find; any other found no record at all.
QString nothingFound(ReportKind kind, const CommandLine& line) {
    const QString course = line.option(QStringLiteral("course"));
    if (kind == ReportKind::CourseOnly || kind == ReportKind::ScoreCard)
        return QStringLiteral("no course named \"%1\"").arg(course);
    if (kind == ReportKind::Round)
        return QStringLiteral("no round on \"%1\" with the score %2")
            .arg(course, line.option(QStringLiteral("score")).trimmed());
    return QStringLiteral("nothing to print");
}

// The PDF is written over whatever file OUT.pdf names: never over a data
// file, through whatever name (a symbolic or hard link) it is given.
void refuseDataFileAsOutput(const QString& pdf, const QStringList& dataFiles) {
    for (const QString& dataFile : dataFiles) {
        // equivalent() compares the files themselves, not the spelling of the paths. When the PDF
        // does not exist yet it sets `error` and returns false, so a new output name passes;
        // without the error argument it would throw.
        std::error_code error;
        if (std::filesystem::equivalent(QFile::encodeName(pdf).toStdString(),
                                        QFile::encodeName(dataFile).toStdString(), error))
            throw UsageError(QStringLiteral("--pdf %1 is the data file %2: a report never writes over it")
                                 .arg(pdf, dataFile));
    }
}

} // namespace

QString runReport(const CommandLine& line) {
    const QString name = line.argument(0);
    const std::optional<ReportKind> kind = reportKindNamed(name);
    if (!kind)
        throw UsageError(QStringLiteral("no report \"%1\": the reports are %2")
                             .arg(name, reportCommandNames().join(QStringLiteral(", "))));
    const QString pdf = requiredOption(line, name, QStringLiteral("pdf"), QStringLiteral("OUT.pdf"));
    refuseOptionsNotTaken(line, name, *kind);
    const bool playerFileGiven = line.argumentCount() > 1;
    // The two flags must agree, except for ScoreCardSI, which runs with or without the file.
    // CourseList with a player file (false, true) is refused, and so is Totals without one (true,
    // false).
    if (readsPlayerFile(*kind) != playerFileGiven && !mayReadPlayerFile(*kind))
        throw UsageError(playerFileGiven ? QStringLiteral("report %1 reads no player file").arg(name)
                                         : QStringLiteral("report %1 needs a PLAYERFILE").arg(name));

    ReportInputs inputs;
    if (*kind == ReportKind::Round)
        inputs.courseKey =
            courseKeyOf(requiredOption(line, name, QStringLiteral("course"), QStringLiteral("NAME")),
                        requiredOption(line, name, QStringLiteral("score"), QStringLiteral("N")));
    if (*kind == ReportKind::CourseOnly || *kind == ReportKind::ScoreCard || *kind == ReportKind::ScoreCardSI)
        inputs.courseName = requiredOption(line, name, QStringLiteral("course"), QStringLiteral("NAME"));

    // Filled for RoundCard only, and before loading, so that a bad date or score stops the command
    // early.
    std::optional<CardRound> cardRound;
    if (*kind == ReportKind::RoundCard) cardRound = cardRoundOf(line, name);

    QStringList dataFiles{line.courseFile()};
    if (playerFileGiven) dataFiles << line.argument(1);
    refuseDataFileAsOutput(pdf, dataFiles);

    CliSession session(line.courseFile());
    session.loadCoursesReadOnly();
    // The file that later failures are reported against: the player file when one is given, else
    // the course file.
    QString readFile = line.courseFile();
    if (playerFileGiven) {
        readFile = line.argument(1);
        session.loadPlayerFileReadOnly(readFile);
        inputs.playerFileName = readFile;
        if (*kind == ReportKind::Totals)
            session.selectTab(readFile, line.option(QStringLiteral("tab"), allTabText()));
        // The position belongs to the player file just loaded, so this cannot move above the load.
        // `cardRound` has a value, as it was filled for this same kind.
        if (*kind == ReportKind::RoundCard)
            session.session.state.selection.CURRENTPOINTER =
                roundForCard(*cardRound, session.session.state, readFile);
    }

    ReportSpec spec = makeReport(*kind, session.session, inputs);
    // Copied out now because `spec` is moved into the run and the PDF still needs the title.
    const QString title = spec.title;
    const ReportOutcome outcome = scorewell::runReport(session.session, std::move(spec));
    // Comes before the completed() test, so that a problem reported in messages is not passed off
    // as a report that found nothing.
    session.failOnMessages(readFile);
    if (!outcome.completed()) throw CommandFailure(readFile, nothingFound(*kind, line));
    if (const auto failure = writePdf(outcome.pages, pdf, title)) throw CommandFailure(pdf, *failure);
    return QStringLiteral("%1: %2 %3\n")
        .arg(pdf)
        .arg(outcome.pages.size())
        .arg(outcome.pages.size() == 1 ? QStringLiteral("page") : QStringLiteral("pages"));
}

} // namespace scorewell::cli
