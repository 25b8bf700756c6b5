/*
 * Runs the command line program on small CSV imports and compares what comes back: printed
 * statistics, their JSON form, course listings and the record left in the player file. The fixture
 * imports two courses and then three rounds, of which two count. One constant text holds the
 * statistics expected of those two, and both the plain and the JSON test measure against it. The
 * remaining tests import files of their own and check stored fields, course numbering and an
 * import without rounds.
 */
#include "clifixture.h"

#include "common/daynumber.h"
#include "data/recordfile.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace scorewell::test {
namespace {

// Googletest runs SetUp before each test, so every test here starts with the courses and p.glf in
// place, even those that go on to use a file of their own.
class ImportStatsTest : public CliTest {
protected:
    void SetUp() override {
        // The courses go in before the rounds that name them.
        importTwoCourses();
        // Pine Valley at par with 32 putts; Pine Valley 69 (three birdies)
        // with 30 putts; Oak Hills with 17 holes only, which never counts.
        write(q("rounds.csv"),
              roundsCsv({q("Pine Valley,Blue,2024-05-01,40,") +
                             holes({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4}) + q(",") +
                             holes({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1}),
                         q("Pine Valley,Blue,2024-05-02,50,") +
                             holes({3, 3, 3, 5, 3, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4}) + q(",") +
                             holes({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}),
                         q("Oak Hills,White,2024-05-03,99,") +
                             holes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}) + q(",") +
                             holes({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0})}));
        // The 17-hole round is imported like the others, hence 3; it is the statistics that leave
        // it out.
        EXPECT_EQ(ok(args({"import-rounds", "p.glf", "rounds.csv"})), q("Added 3 rounds to p.glf\n"));
    }
};

// Worked from the two full rounds of 72 and 69: the average is 141 / 2 = 70.50, and the money is
// 40 + 50 = 90 without the 99 of Oak Hills. The three birdies all fall on par 4 holes, so AVEPAR4
// is (20 * 4 - 3) / 20 = 3.85, and 36 holes less 3 birdies leave 33 pars. A changed score in SetUp
// shifts several of these lines at once.
const char* const PineValleyStatistics = "TOT18ROUNDS=2\n"
                                         "AVESTROKES=70.50\n"
                                         "AVESTROKESOVER=-1.50\n"
                                         "TOTBEST=69\n"
                                         "TOTWORST=72\n"
                                         "AVEPUTTSROUND=31.00\n"
                                         "AVEPUTTSHOLE=1.73\n"
                                         "AVEGREENS=0.00\n"
                                         "AVEFAIRWAY=0.00\n"
                                         "AVEBUNKERS=0.00\n"
                                         "AVEWATER=0.00\n"
                                         "AVEOOB=0.00\n"
                                         "AVELOSTBALLS=0.00\n"
                                         "AVEDRIVE=0.00\n"
                                         "AVEPAR3=3.00\n"
                                         "AVEPAR4=3.85\n"
                                         "AVEPAR5=5.00\n"
                                         "TOTEAGLES=0\n"
                                         "TOTBIRDIES=3\n"
                                         "TOTPARS=33\n"
                                         "TOTBOGIES=0\n"
                                         "TOTLOST=0\n"
                                         "TOTMONEY=90\n"
                                         "TOT3HOLES=8\n"
                                         "TOT4HOLES=20\n"
                                         "TOT5HOLES=8\n"
                                         "TOTDRIVEHOLES=0\n";

// Dividing all 62 putts by 36 holes would give 1.72, so the expected 1.73 pins the rounding of
// each round before the sum.
TEST_F(ImportStatsTest, StatisticsOfTheCountedRoundsOfEachTab) {
    // The putts per hole go through the running sum rounded per round: 1.78 + 1.67 -> 3.45 / 2 -> 1.73.
    EXPECT_EQ(ok(args({"stats", "p.glf"})), q(PineValleyStatistics));
    // ALL equals the Pine Valley figures only because the one Oak Hills round does not count.
    EXPECT_EQ(ok(args({"stats", "--tab", "ALL", "p.glf"})), q(PineValleyStatistics));
    // Also covers options placed after the file name and the form with an equals sign.
    EXPECT_EQ(ok(args({"stats", "p.glf", "--tab=Pine Valley", "--course-file", "CourseFl"})),
              q(PineValleyStatistics));

    const QString oak = ok(args({"stats", "--tab", "Oak Hills", "p.glf"}));
    // With no counted round the averages are 0.00 rather than a division by zero, and best and
    // worst show 500 and 0.
    EXPECT_TRUE(
        oak.startsWith(q("TOT18ROUNDS=0\nAVESTROKES=0.00\nAVESTROKESOVER=0.00\nTOTBEST=500\nTOTWORST=0\n")))
        << oak.toStdString();
    // The round's 99 stays out of the money too.
    EXPECT_TRUE(oak.contains(q("TOTMONEY=0\n")));
}

TEST_F(ImportStatsTest, JsonHoldsTheSameValuesInTheSameOrder) {
    const QString json = ok(args({"stats", "--json", "p.glf"}));
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    // An assertion, since the comparisons below mean nothing on JSON that failed to parse.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();

    QString lines;
    qsizetype from = 0;
    for (const QString& line : q(PineValleyStatistics).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        // Written in table order, the decimals with their two places.
        const qsizetype at = json.indexOf(QLatin1Char('"') + name + q("\": ") + value);
        // A missing name or value gives -1 and fails here, as does one that stands before its
        // predecessor. The search is on the text because a parsed number no longer shows whether
        // it was written 70.50 or 70.5.
        EXPECT_GT(at, from) << name.toStdString();
        from = at;
        // The text search accepts a mere prefix, such as 3 for 33; comparing the parsed number
        // closes that gap.
        EXPECT_DOUBLE_EQ(object.value(name).toDouble(), value.toDouble()) << name.toStdString();
    }
    // One key for each line of the expected text, so an additional key fails as well.
    EXPECT_EQ(object.size(), 27);
}

TEST_F(ImportStatsTest, ImportedRoundIsStoredAsTheRoundWindowAndSaveStoreIt) {
    // 85 strokes on holes 1 to 17 of a par-72 course (hole 18 is a par 4).
    write(q("one.csv"), roundsCsv({q("Pine Valley,Blue,2024-05-01,45,") +
                                   holes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}) + q(",") +
                                   holes({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0})}));
    ok(args({"import-rounds", "one.glf", "one.csv"}));

    LastError error;
    ScorewellFile file(error, path(q("one.glf")));
    ASSERT_TRUE(file.open());
    // Set before the first next(), so that the header comes first and the round second.
    file.setPhysicalOrder();
    ASSERT_TRUE(file.next()); // the header
    ASSERT_TRUE(file.next());
    // A reference to the file's buffer, not a copy, so the next() that looks for a further record
    // comes after all the field checks.
    const ScorewellRecord& GLF = file.buffer;
    EXPECT_EQ(GLF.DELETED, 0);
    EXPECT_EQ(GLF.NUMBER, 1);
    EXPECT_EQ(GLF.COURSE, q("Pine Valley"));
    EXPECT_EQ(GLF.TEES, q("Blue"));
    EXPECT_EQ(GLF.COURSERATING, Decimal(72));
    EXPECT_EQ(GLF.SCORE, 85);
    EXPECT_EQ(GLF.PUTTS, 34);
    EXPECT_EQ(GLF.HOLES, 17);
    // Par of the holes played: 72 less the 4 of hole 18.
    EXPECT_EQ(GLF.PARHOLES, 68);
    EXPECT_EQ(GLF.COURSEKEY, q("Pine Valley - 85"));
    EXPECT_EQ(GLF.SCOREKEY, q("85 - Pine Valley"));
    EXPECT_EQ(GLF.SLOPE, 113);
    // 13.0, which is 85 strokes less the rating of 72 at slope 113.
    EXPECT_EQ(GLF.HANDICAP, Decimal::fromMantissa(130, 1));
    EXPECT_EQ(GLF.MONEY, 45);
    EXPECT_EQ(GLF.DATE, DayNumber::toText(*DayNumber::fromYmd(2024, 5, 1)));
    // The day of the import varies from run to run, so only a lower bound is checked.
    EXPECT_GT(GLF.CREATEDDATE, DayNumber::firstFiveDigit);
    EXPECT_EQ(GLF.CHANGEDDATE, GLF.CREATEDDATE);
    EXPECT_EQ(GLF.CHANGEDTIME, GLF.CREATEDTIME);
    EXPECT_FALSE(file.next());
}

TEST_F(ImportStatsTest, NewCoursesGetTheNextNumbers) {
    // The columns come in the opposite order, and rating and length are absent, which the listings
    // show as 0. Pine Valley exists already, but with another tee, so this is a new course.
    write(q("more.csv"), q("TEES,COURSENAME\nRed,Pine Valley\n"));
    ok(args({"import-courses", "more.csv"}));
    // Sorted by name and then tee, not by number: the new course 3 follows course 1.
    EXPECT_EQ(ok(args({"courses", "--format", "csv"})), q("COURSENAME,TEES,RATING,LENGTH,NUMBER\r\n"
                                                          "Oak Hills,White,70,6100,2\r\n"
                                                          "Pine Valley,Blue,72,6500,1\r\n"
                                                          "Pine Valley,Red,0,0,3\r\n"));
    EXPECT_EQ(ok(args({"courses"})), q("Course Name  Tee    Par  Length  Number\n"
                                       "Oak Hills    White  70   6100    2\n"
                                       "Pine Valley  Blue   72   6500    1\n"
                                       "Pine Valley  Red    0    0       3\n"));
}

TEST_F(ImportStatsTest, AnImportOfNoLinesCreatesAnEmptyPlayerFile) {
    // A heading line with no rounds below it is a valid import, and the player file is still
    // created.
    write(q("none.csv"), q("COURSE,TEES\n"));
    EXPECT_EQ(ok(args({"import-rounds", "empty.glf", "none.csv"})), q("Added 0 rounds to empty.glf\n"));
    const QString stats = ok(args({"stats", "empty.glf"}));
    EXPECT_TRUE(stats.startsWith(q("TOT18ROUNDS=0\nAVESTROKES=0.00\nAVESTROKESOVER=0.00\nTOTBEST=500\n")));
    EXPECT_EQ(ok(args({"rounds", "empty.glf", "--format", "csv"})), q("COURSE,SCORE,DATE\r\n"));
}

} // namespace
} // namespace scorewell::test
