/*
 * Runs the trends and holes commands on a file filled by one import and compares what they print
 * with exact text. SetUp runs before each test and writes five rounds to a CSV, which it imports
 * into p.glf, so every expected figure can be worked out from those rows. Three of the rounds are
 * complete ones at Pine Valley, one is at Oak Hills, and one stops after nine holes. The last test
 * turns to wrong arguments and checks the exit code and the error text.
 */
#include "clifixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace scorewell::test {
namespace {

// Pine Valley Blue has the pars 4 4 3 5 4 4 3 5 4 twice (72); Oak Hills White is a par 70.
class TrendsCliTest : public CliTest {
protected:
    // The courses go in first because the rounds refer to them by course name and tees.
    void SetUp() override {
        importTwoCourses();
        const QList<int> pinePars{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
        // One over par on each hole makes this round 72 + 18 = 90.
        QList<int> bogeys;
        for (int par : pinePars)
            bogeys << par + 1;
        const QString twos = holes(QList<int>(18, 2));
        const QString zeros = holes(QList<int>(18, 0));
        // A row has to follow this order: 3 leading fields, 18 strokes, 18 putts and then 5 marks,
        // 44 fields in all. The number in a mark's name is its hole, so a row ending in 1,1,1,1,1
        // has two penalties on hole 3 and one on hole 4.
        QString header = q("COURSE,TEES,DATE");
        for (const char* series : {"STROKES", "PUTTS"})
            for (int h = 1; h <= 18; ++h)
                header += QStringLiteral(",%1%2").arg(QString::fromLatin1(series)).arg(h);
        header += q(",GREEN1,FAIRWAY2,WATER3,OOB3,LOST4\n");
        // The rows are not in date order, so the order expected below has to come from the
        // command. Zero strokes on holes 10 to 18 are what make the April round a 9-hole one.
        write(q("rounds.csv"),
              header + q("Pine Valley,Blue,2024-05-03,") + holes(pinePars) + q(",") + twos +
                  q(",0,0,0,0,0\n") + q("Pine Valley,Blue,2024-05-01,") + holes(bogeys) + q(",") + twos +
                  q(",1,1,1,1,1\n") + q("Oak Hills,White,2024-05-02,") + holes(QList<int>(18, 5)) + q(",") +
                  zeros + q(",0,0,0,0,0\n") + q("Pine Valley,Blue,,") + holes(pinePars) + q(",") + twos +
                  q(",1,0,0,0,0\n") + q("Pine Valley,Blue,2024-04-01,") +
                  holes(pinePars.mid(0, 9) + QList<int>(9, 0)) + q(",") + zeros + q(",0,0,0,0,0\n"));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }
};

// OVERPAR is taken from the par of the round's own course: 90 is 18 over at Pine Valley and 20
// over at Oak Hills. The averages run over the rows so far, here 90, 90, (90 + 90 + 72) / 3 = 84
// and (252 + 72) / 4 = 81. With four rounds AVG5 and AVG20 cannot differ yet.
TEST_F(TrendsCliTest, RoundsInDateOrderWithMovingAverages) {
    // The 9-hole round is left out; the undated one comes last.
    EXPECT_EQ(ok(args({"trends", "--format", "csv", "p.glf"})),
              q("DATE,COURSE,TEES,SCORE,OVERPAR,PUTTS,GREENS,FAIRWAYS,PENALTIES,AVG5,AVG20\r\n"
                "2024-05-01,Pine Valley,Blue,90,18.00,36,1,1,3,90.00,90.00\r\n"
                "2024-05-02,Oak Hills,White,90,20.00,0,0,0,0,90.00,90.00\r\n"
                "2024-05-03,Pine Valley,Blue,72,0.00,36,0,0,0,84.00,84.00\r\n"
                ",Pine Valley,Blue,72,0.00,36,1,0,0,81.00,81.00\r\n"));
    EXPECT_EQ(ok(args({"trends", "--tab", "Oak Hills", "--format", "csv", "p.glf"})),
              q("DATE,COURSE,TEES,SCORE,OVERPAR,PUTTS,GREENS,FAIRWAYS,PENALTIES,AVG5,AVG20\r\n"
                "2024-05-02,Oak Hills,White,90,20.00,0,0,0,0,90.00,90.00\r\n"));
    EXPECT_TRUE(ok(args({"trends", "p.glf"}))
                    .startsWith(q(
                        "DATE        COURSE       TEES   SCORE  OVERPAR  PUTTS  GREENS  FAIRWAYS  PENALTIES  "
                        "AVG5   AVG20\n2024-05-01  Pine Valley  Blue   90     18.00")));

    // The JSON rows also carry counts such as BOGEYS and PARS, which the CSV header does not have.
    const QJsonArray json =
        QJsonDocument::fromJson(ok(args({"trends", "--format", "json", "p.glf"})).toUtf8()).array();
    ASSERT_EQ(json.size(), 4);
    const QJsonObject first = json.at(0).toObject();
    EXPECT_EQ(first.value(q("COURSE")).toString(), q("Pine Valley"));
    EXPECT_EQ(first.value(q("AVG5")).toDouble(), 90.0);
    EXPECT_EQ(first.value(q("BOGEYS")).toInt(), 18);
    // Row 2 is the round of 2024-05-03, played in par on all 18 holes.
    EXPECT_EQ(json.at(2).toObject().value(q("PARS")).toInt(), 18);
    EXPECT_EQ(json.at(3).toObject().value(q("DATE")).toString(), q(""));
}

// Averages and percentages are taken over the complete rounds of this course and tee, while
// PENALTIES is a plain total.
TEST_F(TrendsCliTest, HolesOfOneCourseAndTee) {
    const QString csv =
        ok(args({"holes", "--course", "Pine Valley", "--tee", "Blue", "--format", "csv", "p.glf"}));
    const QStringList lines = csv.split(q("\r\n"));
    ASSERT_EQ(lines.size(), 20); // the header, 18 holes and the empty end
    EXPECT_EQ(lines[0], q("HOLE,PAR,ROUNDS,AVGSTROKES,AVGOVERPAR,AVGPUTTS,GREENPCT,FAIRWAYPCT,PENALTIES"));
    // Three complete rounds: 4, 5 and 4 on hole 1 with one green; the bogey round's penalties on 3 and 4.
    EXPECT_EQ(lines[1], q("1,4,3,4.33,0.33,2.00,66.67,0.00,0"));
    EXPECT_EQ(lines[2], q("2,4,3,4.33,0.33,2.00,0.00,33.33,0"));
    // Strokes of 3, 4 and 3 give 10 / 3 = 3.33. The 2 adds up the water and the out-of-bounds mark
    // of the bogey round.
    EXPECT_EQ(lines[3], q("3,3,3,3.33,0.33,2.00,0.00,0.00,2"));
    EXPECT_EQ(lines[4], q("4,5,3,5.33,0.33,2.00,0.00,0.00,1"));

    EXPECT_TRUE(ok(args({"holes", "--course", "Pine Valley", "--tee", "Blue", "p.glf"}))
                    .startsWith(q("Pine Valley, tee Blue: 3 complete rounds\nHOLE  PAR  ROUNDS")));
    const QJsonObject json =
        QJsonDocument::fromJson(
            ok(args({"holes", "--course", "Oak Hills", "--tee", "White", "--format", "json", "p.glf"}))
                .toUtf8())
            .object();
    EXPECT_EQ(json.value(q("ROUNDS")).toInt(), 1);
    // Index 17 is hole 18, where the round's 5 strokes are one over a par of 4.
    EXPECT_EQ(json.value(q("HOLES")).toArray().at(17).toObject().value(q("AVGOVERPAR")).toDouble(), 1.0);
}

TEST_F(TrendsCliTest, WrongTabCourseOrOptionsAreErrors) {
    struct Case {
        // An initializer_list does not own its strings' array. The array lives as long as cases
        // because the entries are initialised in place; a Case copied from a temporary would point
        // at a dead one.
        std::initializer_list<const char*> arguments;
        int exitCode;
        const char* err;
    };
    // Exit code 1 means the file lacks the tab or tee asked for, 2 means the command line itself
    // is wrong. The messages for 2 also point to --help.
    const Case cases[] = {
        {{"trends", "--tab", "Cedar Ridge", "p.glf"},
         1,
         "scorewell-cli: p.glf: no course tab \"Cedar Ridge\"\n"},
        {{"holes", "--course", "Pine Valley", "--tee", "Red", "p.glf"},
         1,
         "scorewell-cli: CourseFl: no course \"Pine Valley\" with tee \"Red\"\n"},
        {{"holes", "--course", "Pine Valley", "p.glf"},
         2,
         "scorewell-cli: holes needs --tee (scorewell-cli --help lists the commands)\n"},
        {{"trends", "--format", "xml", "p.glf"},
         2,
         "scorewell-cli: --format must be one of text|csv|json (scorewell-cli --help lists the commands)\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = run(args(c.arguments));
        EXPECT_EQ(result.exitCode, c.exitCode) << *c.arguments.begin();
        EXPECT_EQ(result.err, q(c.err));
        EXPECT_EQ(result.out, QString());
    }
}

} // namespace
} // namespace scorewell::test
