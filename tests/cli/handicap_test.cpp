/*
 * Runs the handicap command over a small scoring record and compares its CSV, JSON and text
 * output, then checks that imports with bad handicap fields are refused and leave the target file
 * alone. SetUp imports the courses; a test that needs the rounds imports them itself, after that.
 * The expected figures are literals that follow from the pars, ratings and strokes given here, so
 * a change to one of these means working out the table again.
 */
#include "clifixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace scorewell::test {
namespace {

const QList<int> PinePars{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
// Differs from PinePars on holes 4 and 13, a par 4 in place of a par 5, which makes 70 in place of
// 72.
const QList<int> OakPars{4, 4, 3, 4, 4, 4, 3, 5, 4, 4, 4, 3, 4, 4, 4, 3, 5, 4};

QString numbered(const char* base) {
    QStringList names;
    for (int h = 1; h <= 18; ++h)
        names << q(base) + QString::number(h);
    return names.join(QLatin1Char(','));
}

// The strokes of `pars` plus `over` (repeated over the holes) on the holes
// from `first` to `last`, 0 elsewhere.
QString strokes(const QList<int>& pars, const QList<int>& over, int first = 1, int last = 18) {
    QList<int> s(18, 0);
    // The pattern is counted from hole 1 and not from `first`: {1, 0} on holes 10 to 18 adds a
    // stroke on 11, 13, 15 and 17, so a nine of par 36 comes to 40.
    for (int h = first; h <= last; ++h)
        s[h - 1] = pars[h - 1] + over[(h - 1) % over.size()];
    return holes(s);
}

// `name` labels the case in a failure trace. `reason` is compared as the start of the message
// after the line number, so it may stop short of the full text.
struct Rejection {
    const char* name;
    const char* header;
    const char* line;
    const char* reason;
};

class HandicapCommandTest : public CliTest {
protected:
    // `command` on bad.csv: the header, a good line, the bad line; the
    // import fails naming line 3 and leaves `file` as it was.
    void expectRejected(const QStringList& command, const Rejection& c, const QString& good,
                        const QString& file) {
        const FileState before = state(file);
        // The good line comes before the bad one, so an import that stored lines as it read them
        // would change `file` and be caught.
        write(q("bad.csv"), q(c.header) + q("\n") + good + q("\n") + q(c.line) + q("\n"));
        const CliResult r = run(command);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.startsWith(q("scorewell-cli: bad.csv: line 3: ") + q(c.reason)))
            << r.err.toStdString();
        EXPECT_EQ(state(file), before);
    }

    // Three tees: Pine Valley rated with a stroke index, Oak Hills not
    // rated, Cedar Ridge rated with a front nine of its own.
    void SetUp() override {
        QList<int> strokeIndex;
        // 7 and 18 have no common factor, so the values 1, 8, 15, 4 and so on take each number
        // from 1 to 18 once; a repeated stroke index would be refused.
        for (int h = 0; h < 18; ++h)
            strokeIndex << (h * 7) % 18 + 1;
        // Oak Hills has a slope but an empty COURSERATING, which is enough to make it "not rated".
        // The 17 commas part 18 empty stroke index cells. Cedar Ridge gives figures for its front
        // nine and none for its back nine.
        write(q("courses.csv"), q("COURSENAME,TEES,RATING,LENGTH,") + numbered("HAND") +
                                    q(",SLOPE,COURSERATING,FRONTRATING,FRONTSLOPE,") + numbered("SI") +
                                    q("\nPine Valley,Blue,72,6500,") + holes(PinePars) + q(",125,71.3,0,0,") +
                                    holes(strokeIndex) + q("\nOak Hills,White,70,6100,") + holes(OakPars) +
                                    q(",113,,,,") + QString(17, QLatin1Char(',')) +
                                    q("\nCedar Ridge,Red,72,6000,") + holes(PinePars) +
                                    q(",113,69.0,34.2,110,") + QString(17, QLatin1Char(',')) + q("\n"));
        ok(args({"import-courses", "courses.csv"}));
    }

    // One round of each reason and a record that reaches an index, a pair
    // of nines and a plus index among them.
    void importRounds() {
        // The last two cells are PCC and NOTFORHANDICAP. The round without a date stands second
        // here but must come last in the record.
        const QStringList rounds{
            q("Pine Valley,Blue,2024-04-01,") + strokes(PinePars, {1, 1, 0}) + q(",0,0"),
            q("Pine Valley,Blue,,") + strokes(PinePars, {1}) + q(",0,0"),
            q("Pine Valley,Blue,2024-04-08,") + strokes(PinePars, {1}) + q(",0,1"),
            q("Oak Hills,White,2024-04-10,") + strokes(OakPars, {1}) + q(",0,0"),
            q("Pine Valley,Blue,2024-04-12,") + strokes(PinePars, {1}, 1, 12) + q(",0,0"),
            q("Pine Valley,Blue,2024-04-15,") + strokes(PinePars, {1, 0, 1, 2}) + q(",1,0"),
            q("Cedar Ridge,Red,2024-04-20,") + strokes(PinePars, {1}, 1, 9) + q(",0,0"),
            q("Cedar Ridge,Red,2024-04-22,") + strokes(PinePars, {1, 0}, 10, 18) + q(",0,0"),
            q("Pine Valley,Blue,2024-05-01,") + strokes(PinePars, {0, 1, 0}) + q(",0,0"),
            q("Pine Valley,Blue,2024-05-05,") + strokes(PinePars, {0, 0, -1, 0, 0, 0}) + q(",-1,0"),
        };
        write(q("rounds.csv"), q("COURSE,TEES,DATE,") + numbered("STROKES") + q(",PCC,NOTFORHANDICAP\n") +
                                   rounds.join(QLatin1Char('\n')) + q("\n"));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }
};

TEST_F(HandicapCommandTest, TheScoringRecordInCsvJsonAndText) {
    importRounds();
    const FileState before = state(q("p.glf"));
    const QString csv = ok(args({"handicap", "--format", "csv", "p.glf"}));
    // A differential is (gross - rating - PCC) * 113 / slope: on 2024-04-15 that is (89 - 71.3 -
    // 1) * 113 / 125 = 15.1. The back nine of Cedar Ridge is rated at half of 69.0, which is 34.5,
    // and its 5.5 joins the front's 11.1 as 16.6. That is the third score, so the index starts
    // there at the lowest less 2.0, 11.5 - 2.0 = 9.5. The fourth gives 6.1 - 1.0 = 5.1 and the
    // fifth the lowest itself, -1.2.
    EXPECT_EQ(csv,
              q("DATE,COURSE,TEES,HOLES,GROSS,ADJUSTED,COURSERATING,SLOPE,PCC,DIFFERENTIAL,SCOREDIFF,ESR,"
                "INDEX,LOWINDEX,USED,REASON\r\n"
                "2024-04-01,Pine Valley,Blue,18,84,84,71.3,125,0,11.5,11.5,0.0,,,0,\r\n"
                "2024-04-08,Pine Valley,Blue,18,90,,,,0,,,,,,0,not for handicap\r\n"
                "2024-04-10,Oak Hills,White,18,88,,,,0,,,,,,0,course not rated\r\n"
                "2024-04-12,Pine Valley,Blue,12,59,,,,0,,,,,,0,holes played\r\n"
                "2024-04-15,Pine Valley,Blue,18,89,89,71.3,125,1,15.1,15.1,0.0,,,0,\r\n"
                "2024-04-20,Cedar Ridge,Red,F9,45,45,34.2,110,0,11.1,,,,,0,\r\n"
                "2024-04-22,Cedar Ridge,Red,B9,40,40,34.5,113,0,5.5,16.6,0.0,9.5,,0,\r\n"
                "2024-05-01,Pine Valley,Blue,18,78,78,71.3,125,0,6.1,6.1,0.0,5.1,,0,\r\n"
                "2024-05-05,Pine Valley,Blue,18,69,69,71.3,125,-1,-1.2,-1.2,0.0,-1.2,,1,\r\n"
                ",Pine Valley,Blue,18,90,,,,0,,,,-1.2,,0,no date\r\n"));

    const QJsonObject json =
        QJsonDocument::fromJson(ok(args({"handicap", "--format", "json", "p.glf"})).toUtf8()).object();
    EXPECT_EQ(json.value(q("index")).toDouble(), -1.2);
    EXPECT_TRUE(json.value(q("lowIndex")).isNull());
    const QJsonArray rows = json.value(q("rows")).toArray();
    ASSERT_EQ(rows.size(), 10);
    // Row 6, counted from 0, is the Cedar Ridge back nine of 2024-04-22, the row that completes
    // the pair.
    const QJsonObject nine = rows.at(6).toObject();
    EXPECT_EQ(nine.value(q("HOLES")).toString(), q("B9"));
    EXPECT_EQ(nine.value(q("COURSERATING")).toDouble(), 34.5);
    EXPECT_EQ(nine.value(q("SCOREDIFF")).toDouble(), 16.6);
    EXPECT_EQ(nine.value(q("INDEX")).toDouble(), 9.5);
    EXPECT_EQ(nine.value(q("USED")).toInt(), 0);
    const QJsonObject notRated = rows.at(2).toObject();
    EXPECT_EQ(notRated.value(q("REASON")).toString(), q("course not rated"));
    for (const char* blank :
         {"ADJUSTED", "COURSERATING", "SLOPE", "DIFFERENTIAL", "SCOREDIFF", "ESR", "INDEX"})
        EXPECT_TRUE(notRated.value(q(blank)).isNull()) << blank;
    EXPECT_EQ(notRated.value(q("PCC")).toInt(), 0);
    EXPECT_EQ(rows.at(8).toObject().value(q("PCC")).toInt(), -1);
    EXPECT_EQ(rows.at(9).toObject().value(q("DATE")).toString(), QString());

    const QString text = ok(args({"handicap", "p.glf"}));
    // An index below zero is a plus index: the text shows +1.2 where the CSV and JSON hold -1.2.
    EXPECT_TRUE(text.endsWith(q("Handicap Index: +1.2\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(q("  +1.2  "))) << "the plus index as the golfer reads it";
    EXPECT_EQ(state(q("p.glf")), before) << "the command only reads";
}

TEST_F(HandicapCommandTest, AFileWithoutRoundsHasNoIndex) {
    write(q("none.csv"), q("COURSE,TEES\n"));
    // A header alone is a valid import and creates p.glf, so the command reads a file with no
    // rounds and does not fail for want of one.
    ok(args({"import-rounds", "p.glf", "none.csv"}));
    EXPECT_EQ(ok(args({"handicap", "--format", "json", "p.glf"})),
              q("{\n    \"index\": null,\n    \"lowIndex\": null,\n    \"rows\": [\n    ]\n}\n"));
    EXPECT_TRUE(ok(args({"handicap", "p.glf"})).endsWith(q("Handicap Index: -\n")));
}

TEST_F(HandicapCommandTest, BadHandicapFieldsRejectTheImportNamingTheLine) {
    const Rejection courses[] = {
        {"a repeated stroke index", "COURSENAME,TEES,SI1,SI2,SI3", "Elm Park,Red,1,2,1",
         "SI3: stroke index 1 of hole 3 is already the stroke index of hole 1"},
        {"a stroke index over 18", "COURSENAME,TEES,SI1", "Elm Park,Red,19",
         "SI1: \"19\" is not a whole number from 0 to 18"},
        {"a slope under 55", "COURSENAME,TEES,SLOPE", "Elm Park,Red,54",
         "SLOPE: \"54\" is not a slope from 55 to 155"},
        {"a slope over 155", "COURSENAME,TEES,FRONTSLOPE", "Elm Park,Red,156",
         "FRONTSLOPE: \"156\" is not a whole number"},
        {"a rating with two places", "COURSENAME,TEES,COURSERATING", "Elm Park,Red,71.25",
         "COURSERATING: \"71.25\" is not a rating"},
        {"a negative rating", "COURSENAME,TEES,BACKRATING", "Elm Park,Red,-35.0",
         "BACKRATING: \"-35.0\" is not a rating"},
    };
    for (const Rejection& c : courses) {
        SCOPED_TRACE(c.name);
        // The good line already has one comma, so it is filled up with the header's commas less
        // one: five columns have four commas, and three are added. The cells after the tee stay
        // empty, which the import accepts.
        const QString good =
            q("Elm Park,Blue") + QString(q(c.header).count(QLatin1Char(',')) - 1, QLatin1Char(','));
        expectRejected(args({"import-courses", "bad.csv"}), c, good, q("CourseFl"));
    }

    // Imported only now because the cases below need a p.glf with rounds in it to compare before
    // and after.
    importRounds();
    const Rejection rounds[] = {
        {"a PCC under -1", "COURSE,TEES,PCC", "Pine Valley,Blue,-2",
         "PCC: \"-2\" is not a whole number from -1 to 3"},
        {"a PCC over 3", "COURSE,TEES,PCC", "Pine Valley,Blue,4",
         "PCC: \"4\" is not a whole number from -1 to 3"},
        {"a flag of 2", "COURSE,TEES,NOTFORHANDICAP", "Pine Valley,Blue,2",
         "NOTFORHANDICAP: \"2\" is not a whole number from 0 to 1"},
    };
    for (const Rejection& c : rounds) {
        SCOPED_TRACE(c.name);
        // The 0 in the good line is valid in both columns tried, PCC from -1 to 3 and
        // NOTFORHANDICAP from 0 to 1.
        expectRejected(args({"import-rounds", "p.glf", "bad.csv"}), c, q("Pine Valley,Blue,0"), q("p.glf"));
    }
}

} // namespace
} // namespace scorewell::test
