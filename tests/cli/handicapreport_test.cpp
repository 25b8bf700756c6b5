/*
 * Writes the handicap report to a PDF through the command line, turns it back into text with
 * pdftotext and looks for the headings, the index and the mark on the score used. A second test
 * gives wrong arguments and checks that no PDF appears.
 */
#include "clifixture.h"

#include <QFile>
#include <QProcess>

namespace scorewell::test {
namespace {

const QList<int> Pars{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};

// The same number over par on all 18 holes: with a par of 72, over(1) is a round of 90.
QString over(int strokes) {
    QList<int> s;
    for (int par : Pars)
        s << par + strokes;
    return holes(s);
}

QString numbered(const QString& base) {
    QStringList names;
    for (int h = 1; h <= 18; ++h)
        names << base + QString::number(h);
    return names.join(QLatin1Char(','));
}

// -layout keeps a table row together on one line of text, so a mark and its date can be found side
// by side. If pdftotext cannot be started the text is empty and the checks on it fail.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(q("pdftotext"), {q("-layout"), pdf, q("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Three scores on a rated tee and a round kept out of the index: the index
// is the lowest differential, adjusted, and a plus index.
class HandicapReportCommandTest : public CliTest {
protected:
    void SetUp() override {
        write(q("courses.csv"), q("COURSENAME,TEES,RATING,LENGTH,") + numbered(q("HAND")) +
                                    q(",SLOPE,COURSERATING\nPine Valley,Blue,72,6500,") + holes(Pars) +
                                    q(",125,71.3\n"));
        ok(args({"import-courses", "courses.csv"}));
        // The round of 72 gives (72 - 71.3) * 113 / 125 = 0.6, the lowest of the three that count.
        // Less 2.0 that is -1.4, shown as +1.4. The flag 1 keeps the round of 2024-04-15 out.
        write(q("rounds.csv"), q("COURSE,TEES,DATE,") + numbered(q("STROKES")) + q(",NOTFORHANDICAP\n") +
                                   q("Pine Valley,Blue,2024-04-01,") + over(1) + q(",0\n") +
                                   q("Pine Valley,Blue,2024-04-08,") + over(0) + q(",0\n") +
                                   q("Pine Valley,Blue,2024-04-15,") + over(2) + q(",1\n") +
                                   q("Pine Valley,Blue,2024-04-22,") + over(1) + q(",0\n"));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }
};

TEST_F(HandicapReportCommandTest, WritesTheRecordWithItsSentenceMarksAndIndex) {
    const FileState before = state(q("p.glf"));
    const QString out = ok(args({"report", "handicap", "--pdf", "out.pdf", "p.glf"}));
    EXPECT_TRUE(out.endsWith(q("out.pdf: 1 page\n"))) << out.toStdString();
    const QString text = pdfText(path(q("out.pdf")));
    for (const char* expected : {"Scorewell - Handicap Record", "p.glf: Handicap Index +1.4",
                                 "The lowest of the last 3 score differentials, adjusted by -2.0: +1.4.",
                                 "The last 20 scores", "Older and not-counting rounds", "not for handicap"})
        EXPECT_TRUE(text.contains(q(expected))) << expected << " in\n" << text.toStdString();
    // filter() looks for the plain character, not a pattern. The count is asserted because
    // marked[1] is read next.
    const QStringList marked = text.split(u'\n').filter(q("*"));
    ASSERT_EQ(marked.size(), 2) << "the legend and the one score used:\n" << text.toStdString();
    EXPECT_TRUE(marked[1].contains(q("2024-04-08"))) << marked[1].toStdString();
    EXPECT_EQ(state(q("p.glf")), before) << "the report only reads";
}

TEST_F(HandicapReportCommandTest, TakesNoSelectionAndNeedsThePlayerFile) {
    // A wrong command line exits with 2, unlike the 1 given for a file that fails.
    EXPECT_EQ(run(args({"report", "handicap", "--pdf", "out.pdf"})).exitCode, 2);
    EXPECT_EQ(run(args({"report", "handicap", "--tab", "ALL", "--pdf", "out.pdf", "p.glf"})).exitCode, 2);
    EXPECT_FALSE(QFile::exists(path(q("out.pdf"))));
}

} // namespace
} // namespace scorewell::test
