/*
 * Builds a scoring record whose index can be worked out by hand, prints the handicap record from
 * it and checks the page as a whole and text by text. SetUp writes and loads the standard rounds;
 * a test that needs others writes them over these and must call load() again before it reads the
 * lists.
 */
#include "goldenfile.h"
#include "reportfixture.h"

#include "lists/handicaprounds.h"
#include "reports/handicaprecordlines.h"
#include "support/ninerounds.h"

namespace scorewell::test {
namespace {

// A small scoring record on one rated tee: three 18-hole rounds, a pair of
// nines and a round kept out of the index, which together make a plus index.
class HandicapRecordReportTest : public ReportTest {
protected:
    static CourseRecord ratedTee() {
        CourseRecord tee = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 1);
        tee.COURSERATING = *Decimal::parse(u"71.3");
        tee.SLOPE = Decimal(125);
        return tee;
    }

    void SetUp() override {
        const CourseRecord tee = ratedTee();
        writeCourses({tee});
        // Flagged as not for handicap, so it must be listed without becoming a fifth score.
        ScorewellRecord kept = roundOn(tee, 5, 80028);
        kept.NOTFORHANDICAP = 1;
        // Two strokes off one hole and one off another turn 72 into 69. The differential is (69 -
        // 71.3) x 113 / 125 = -2.1, the lowest of the four; adjusted by -1.0 it is -3.1, printed
        // as +3.1.
        ScorewellRecord best = roundOn(tee, 4, 80035);
        best.STROKES[2] = 2;
        best.STROKES[5] = 3;
        best.SCORE = 69;
        writeRounds({roundOn(tee, 5, 80000), roundOn(tee, 4, 80007), asNine(roundOn(tee, 4, 80014), true),
                     asNine(roundOn(tee, 4, 80021), false), kept, best});
        load();
    }

    ReportOutcome runRecord() {
        ReportInputs inputs;
        // Only the last part of this path appears in the heading. The rounds themselves come from
        // the lists already loaded, not from this path.
        inputs.playerFileName = QStringLiteral("/home/golfer/Player.GLF");
        return run(ReportKind::HandicapRecord, inputs);
    }
};

TEST_F(HandicapRecordReportTest, PrintsTheRecordAsItsGoldenFile) {
    const ReportOutcome outcome = runRecord();
    ASSERT_TRUE(outcome.completed());
    expectGoldenDump(QStringLiteral("handicap-record"), dumpPages(outcome.pages));
}

TEST_F(HandicapRecordReportTest, NamesThePlayerFileAndThePlusIndexAndMarksTheScoresUsed) {
    const ReportOutcome outcome = runRecord();
    ASSERT_EQ(outcome.pages.size(), 1u);
    const QStringList t = texts(outcome.pages[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Player.GLF: Handicap Index +3.1"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(
        t.contains(QStringLiteral("The lowest of the last 4 score differentials, adjusted by -1.0: +3.1.")));
    EXPECT_EQ(t.count(QStringLiteral("*")), 1) << "one score makes up the index";
    EXPECT_TRUE(t.contains(QStringLiteral("pair of nines")));
    EXPECT_TRUE(t.contains(QStringLiteral("first nine of a pair")));
    EXPECT_TRUE(t.contains(QStringLiteral("not for handicap")));
    EXPECT_TRUE(t.contains(QStringLiteral("Older and not-counting rounds")));
}

// Beyond 20 scores the oldest move to the second part, the pair of nines
// together, with the reason they no longer count.
TEST_F(HandicapRecordReportTest, ScoresBeyondTheLast20AreOlder) {
    const CourseRecord tee = ratedTee();
    // The pair is one score, the twenty-first counting back from day 79029, so it falls out of the
    // last 20. It still takes two lines, one for the pair and one for its first nine.
    std::vector<ScorewellRecord> rounds{asNine(roundOn(tee, 4, 79000), true),
                                        asNine(roundOn(tee, 4, 79001), false)};
    for (int i = 0; i < 20; ++i)
        rounds.push_back(roundOn(tee, 4 + i % 2, 79010 + i));
    writeRounds(rounds);
    load();
    const HandicapRecordLines lines =
        handicapRecordLines(handicapScoringRecord(s), QStringLiteral("Player.GLF"));
    ASSERT_EQ(lines.recent.size(), 20u);
    ASSERT_EQ(lines.others.size(), 2u);
    EXPECT_EQ(lines.others[0].note, QStringLiteral("pair of nines, older than the last 20"));
    EXPECT_EQ(lines.others[1].note, QStringLiteral("first nine of a pair, older than the last 20"));
    EXPECT_EQ(lines.recent.front().date, 79029) << "newest first";
}

TEST_F(HandicapRecordReportTest, AFileWithoutRoundsHasNothingToPrint) {
    // The file then holds its header record and no round, which ends the report without completing
    // it.
    writeRounds({});
    load();
    EXPECT_FALSE(runRecord().completed());
}

} // namespace
} // namespace scorewell::test
