/*
 * Runs the report command against a player file of 23 rounds and reads the resulting PDFs back
 * with the external tools pdfinfo and pdftotext. Successful reports are checked for page count and
 * text, and for leaving the data files unchanged. The other tests cover refusals, which come in
 * two kinds: exit code 1 when the request is well formed but finds nothing or more than one round,
 * and exit code 2 when the command line is wrong or the target is a data file. Expected counts and
 * scores follow from the arithmetic in SetUp, so changing the loop there changes the tables below.
 */
#include "clifixture.h"

#include "data/recordfile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace scorewell::test {
namespace {

// 23 rounds on two courses, one of them also kept as a superseded version.
class ReportCommandTest : public CliTest {
protected:
    // Even i goes to Pine Valley and odd i to Oak Hills, giving 12 and 11 rounds dated 2024-05-01
    // to 2024-05-23. The strokes on a hole are 4, 5 or 6 in turn, so the scores are 72, 90 and
    // 108. Pine Valley has a 90 at i = 4, 10, 16 and 22, which is why the round report for that
    // score has four pages.
    void SetUp() override {
        importTwoCourses();
        QStringList lines;
        for (int i = 0; i < 23; ++i) {
            const bool pine = i % 2 == 0;
            lines << (pine ? q("Pine Valley,Blue,") : q("Oak Hills,White,")) +
                         QStringLiteral("2024-05-%1,10,").arg(i + 1, 2, 10, QLatin1Char('0')) +
                         holes(QList<int>(18, 4 + i % 3)) + q(",") + holes(QList<int>(18, 2));
        }
        write(q("rounds.csv"), roundsCsv(lines));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
        LastError error;
        ScorewellFile rounds(error, path(q("p.glf")));
        ASSERT_TRUE(rounds.open());
        // Loads record 2 into the buffer; add() then stores the changed buffer as a further
        // record, so the round itself stays in the file and the count of live rounds remains 23.
        ASSERT_TRUE(rounds.get(2));
        rounds.buffer.DELETED = 1;
        // A course name found nowhere else lets the tests see at once if the superseded record
        // gets into a report.
        rounds.buffer.COURSE = q("Superseded Links");
        ASSERT_TRUE(rounds.add());
        rounds.close();
    }

    // Returns what the tool wrote to standard output. If the tool cannot be started the result is
    // empty, so the page count check fails instead of being skipped.
    static QString poppler(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(ReportCommandTest, EveryReportWritesItsPagesAndLeavesTheDataFilesAsTheyWere) {
    const FileState player = state(q("p.glf"));
    const FileState courses = state(q("CourseFl"));
    // The rows also vary how a command may be written: options before or after the player file,
    // --pdf=out.pdf as one word, and course names in another case. The "11" expected from the
    // totals is the number of Oak Hills rounds. The score-card-si report is run both without and
    // with a player file.
    const struct {
        QStringList arguments;
        int pages;
        QStringList texts;
    } cases[] = {
        {args({"report", "by-course", "--pdf", "out.pdf", "p.glf"}),
         2,
         {q("- By Course"), q("Oak Hills"), q("p.glf"), q("Page 2")}},
        {args({"report", "by-score", "p.glf", "--pdf", "out.pdf"}), 2, {q("- By Score"), q("05/23/24")}},
        {args({"report", "by-date", "--pdf=out.pdf", "p.glf"}), 2, {q("- By Date"), q("05/01/24")}},
        {args({"report", "round", "--course", "pine valley", "--score", "90", "--pdf", "out.pdf", "p.glf"}),
         4,
         {q("Totals and Averages"), q("Pine Valley"), q("Blue")}},
        {args({"report", "totals", "--tab", "Oak Hills", "--pdf", "out.pdf", "p.glf"}),
         1,
         {q("Scorewell - Totals"), q("Number of Rounds:"), q("11")}},
        {args({"report", "course-list", "--pdf", "out.pdf"}),
         1,
         {q("- Course List"), q("Oak Hills"), q("6100")}},
        {args({"report", "course", "--course", "PINE VALLEY", "--pdf", "out.pdf"}),
         1,
         {q("Pine Valley"), q("Tees:")}},
        {args({"report", "score-card", "--course", "Oak Hills", "--pdf", "out.pdf"}),
         1,
         {q("L.Balls"), q("White")}},
        {args({"report", "round-card", "--course", "PINE VALLEY", "--date", "2024-05-03", "--pdf", "out.pdf",
               "p.glf"}),
         1,
         {q("Round Card"), q("p - Pine Valley - 2024-05-03"), q("OUT"), q("IN"), q("TOT"),
          q("Scorewell - p")}},
        {args({"report", "score-card-si", "--course", "Oak Hills", "--pdf", "out.pdf"}),
         1,
         {q("STROKE INDEX"), q("OUT"), q("TOT"), q("PLAYER 4"), q("Marker")}},
        {args({"report", "score-card-si", "--course", "Pine Valley", "--pdf", "out.pdf", "p.glf"}),
         1,
         {q("STROKE INDEX"), q("Course Handicap")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // Without this, the PDF of the case before could pass for the output of a command that
        // wrote nothing.
        QFile::remove(path(q("out.pdf")));
        const QString out = ok(c.arguments);
        // Stops at "page" so that the same pattern fits "1 page" and "2 pages".
        EXPECT_TRUE(out.contains(QStringLiteral("out.pdf: %1 page").arg(c.pages))) << out.toStdString();
        const QString info = poppler(q("pdfinfo"), {path(q("out.pdf"))});
        // The line break after the number keeps an expected 1 from matching a count such as 12.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages))))
            << info.toStdString();
        // The final "-" sends the text to standard output, where poppler() reads it.
        const QString text = poppler(q("pdftotext"), {q("-layout"), path(q("out.pdf")), q("-")});
        for (const QString& expected : c.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();
        EXPECT_FALSE(text.contains(q("Superseded Links")));
        EXPECT_EQ(state(q("p.glf")), player);
        EXPECT_EQ(state(q("CourseFl")), courses);
    }
}

// An import of no round lines gives none.glf, a player file that exists but holds no rounds, which
// is a different failure from a course or score that is not found. The message is compared as a
// whole, so it must name the file searched and repeat the user's spelling, as in "Pine Rdge". No
// case here may create out.pdf, so it needs no removal between them.
TEST_F(ReportCommandTest, AReportWithNothingToPrintNamesWhatWasNotFoundAndWritesNoFile) {
    write(q("none.csv"), roundsCsv({}));
    ok(args({"import-rounds", "none.glf", "none.csv"}));
    const struct {
        QStringList arguments;
        const char* err;
    } cases[] = {
        {args({"report", "course", "--course", "Nowhere", "--pdf", "out.pdf"}),
         "CourseFl: no course named \"Nowhere\""},
        {args({"report", "score-card", "--course", "Pine Rdge", "--pdf", "out.pdf"}),
         "CourseFl: no course named \"Pine Rdge\""},
        {args({"report", "round", "--course", "Pine Valley", "--score", "71", "--pdf", "out.pdf", "p.glf"}),
         "p.glf: no round on \"Pine Valley\" with the score 71"},
        {args({"report", "round", "--course", "Pine Rdge", "--score", "72", "--pdf", "out.pdf", "p.glf"}),
         "p.glf: no round on \"Pine Rdge\" with the score 72"},
        {args({"report", "totals", "--tab", "Oak Hils", "--pdf", "out.pdf", "p.glf"}),
         "p.glf: no course tab \"Oak Hils\""},
        {args({"report", "by-course", "--pdf", "out.pdf", "none.glf"}), "none.glf: nothing to print"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.err;
        EXPECT_EQ(r.err, q("scorewell-cli: ") + q(c.err) + q("\n"));
        EXPECT_FALSE(QFile::exists(path(q("out.pdf"))));
    }
}

// Two rounds on the same course and day, with scores 18 x 4 = 72 and 18 x 5 = 90, make the date
// alone ambiguous. The command must then refuse rather than pick one; adding the score 90 leaves a
// single match, and 73 leaves none.
TEST_F(ReportCommandTest, TheRoundCardPrintsExactlyOneRound) {
    write(q("same-day.csv"), roundsCsv({q("Pine Valley,Blue,2024-06-01,10,") + holes(QList<int>(18, 4)) +
                                            q(",") + holes(QList<int>(18, 2)),
                                        q("Pine Valley,Blue,2024-06-01,10,") + holes(QList<int>(18, 5)) +
                                            q(",") + holes(QList<int>(18, 2))}));
    ok(args({"import-rounds", "p.glf", "same-day.csv"}));
    const struct {
        QStringList options;
        QString said; // on stderr, when refused
    } cases[] = {
        {args({"--date", "2024-06-01"}), q("2 rounds of \"Pine Valley\" on 2024-06-01")},
        {args({"--date", "2024-06-02"}), q("no round of \"Pine Valley\" on 2024-06-02")},
        {args({"--date", "2024-06-01", "--score", "73"}),
         q("no round of \"Pine Valley\" on 2024-06-01 with score 73")},
        {args({"--date", "2024-06-01", "--score", "90"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        QFile::remove(path(q("out.pdf")));
        const CliResult r =
            run(args({"report", "round-card", "--course", "Pine Valley", "--pdf", "out.pdf", "p.glf"}) +
                c.options);
        // An empty said marks the case that succeeds. The check on stderr below then holds
        // trivially, as any string contains the empty one, and the exit code and the file decide.
        EXPECT_EQ(r.exitCode, c.said.isEmpty() ? 0 : 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
        EXPECT_EQ(QFile::exists(path(q("out.pdf"))), c.said.isEmpty());
    }
}

// The target is recognised as a data file even under another name: "./CourseFl" is a different
// spelling of the path and link.pdf is a symbolic link to p.glf. The course file is protected in a
// report on a player file too. The refusal counts as a usage error, so the exit code is 2.
TEST_F(ReportCommandTest, TheReportIsNeverWrittenOverADataFile) {
    const FileState player = state(q("p.glf"));
    const FileState courses = state(q("CourseFl"));
    ASSERT_TRUE(QFile::link(path(q("p.glf")), path(q("link.pdf"))));
    const QStringList overDataFiles[] = {
        args({"report", "by-course", "--pdf", "p.glf", "p.glf"}),
        args({"report", "totals", "--pdf", "CourseFl", "p.glf"}),
        args({"report", "course-list", "--pdf", "./CourseFl"}),
        args({"report", "by-date", "--pdf", "link.pdf", "p.glf"}),
    };
    for (const QStringList& arguments : overDataFiles) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(q("never writes over"))) << r.err.toStdString();
        EXPECT_EQ(state(q("p.glf")), player);
        EXPECT_EQ(state(q("CourseFl")), courses);
    }
}

// The faults are an unknown report, a missing --pdf, a player file that is missing or not wanted,
// a required option left out, a value that cannot be read such as "7x" or 30 February, and options
// that belong to another report. Course and score exist in the data where they are given properly,
// so a lookup that finds nothing cannot be the cause of the failure.
TEST_F(ReportCommandTest, AWrongReportCommandLineIsAUsageError) {
    const QStringList wrong[] = {
        args({"report", "by-week", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "by-course", "p.glf"}),
        args({"report", "by-course", "--pdf", "out.pdf"}),
        args({"report", "course-list", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "round", "--course", "Oak Hills", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "round", "--course", "Oak Hills", "--score", "7x", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "score-card", "--pdf", "out.pdf"}),
        // An option the report does not take would be ignored without a word.
        args({"report", "by-course", "--tab", "Oak Hills", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "totals", "--course", "Oak Hills", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "course", "--course", "Oak Hills", "--score", "72", "--pdf", "out.pdf"}),
        args({"report", "round", "--course", "Oak Hills", "--score", "72", "--tab", "Oak Hills", "--pdf",
              "out.pdf", "p.glf"}),
        args({"report", "round-card", "--course", "Oak Hills", "--pdf", "out.pdf", "p.glf"}),
        args({"report", "round-card", "--course", "Oak Hills", "--date", "2024-02-30", "--pdf", "out.pdf",
              "p.glf"}),
        args({"report", "round-card", "--course", "Oak Hills", "--date", "2024-05-02", "--pdf", "out.pdf"}),
        args({"report", "round", "--course", "Oak Hills", "--score", "72", "--date", "2024-05-02", "--pdf",
              "out.pdf", "p.glf"}),
        args({"report", "score-card-si", "--course", "Oak Hills", "--score", "72", "--pdf", "out.pdf"}),
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const CliResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        // Checked after each command, because a file left by one would make the later cases fail
        // as well.
        EXPECT_FALSE(QFile::exists(path(q("out.pdf"))));
    }
}

} // namespace
} // namespace scorewell::test
