#include "clifixture.h"

namespace scorewell::test {
namespace {

struct Rejection {
    const char* name;
    const char* csv; // after the header line
    int line;
    // A part of the message is enough: it is looked for anywhere after the line number.
    const char* reason;
};

// A good round on line 2 comes before each bad line, so a half-written
// import would show.
const char* const RoundHeader = "COURSE,TEES,DATE,MONEY,STROKES1,STROKES2,STROKES3,PUTTS1,FAIRWAY1\n";
// SetUp has already put this same round into p.glf, so it is the import into new.glf, where
// nothing exists yet, that shows whether this line was written early.
const char* const GoodRound = "Pine Valley,Blue,2024-05-01,40,4,4,3,2,1\n";

const Rejection RoundRejections[] = {
    {"unknown course", "Cedar Ridge,Blue,2024-05-01,0,4,4,3,2,1\n", 3,
     "no course \"Cedar Ridge\" with tee \"Blue\""},
    {"unknown tee", "Pine Valley,Red,2024-05-01,0,4,4,3,2,1\n", 3,
     "no course \"Pine Valley\" with tee \"Red\""},
    {"score over 255", "Pine Valley,Blue,2024-05-01,0,99,99,99,2,1\n", 3, "the strokes add up to 297"},
    {"strokes over the hole's limit", "Pine Valley,Blue,2024-05-01,0,100,4,3,2,1\n", 3,
     "STROKES1: \"100\" is not a whole number from 0 to 99"},
    {"negative fee", "Pine Valley,Blue,2024-05-01,-5,4,4,3,2,1\n", 3,
     "MONEY: \"-5\" is not a whole number from 0"},
    {"negative box", "Pine Valley,Blue,2024-05-01,0,4,4,3,2,-1\n", 3,
     "FAIRWAY1: \"-1\" is not a whole number from 0 to 1"},
    {"not a number", "Pine Valley,Blue,2024-05-01,0,4,four,3,2,1\n", 3,
     "STROKES2: \"four\" is not a whole number"},
    {"fraction", "Pine Valley,Blue,2024-05-01,0,4,4.5,3,2,1\n", 3, "STROKES2: \"4.5\" is not a whole number"},
    {"tee too long", "Pine Valley,Blue Blue Blue Blue Blue Blue Blue,2024-05-01,0,4,4,3,2,1\n", 3,
     "TEES: \"Blue Blue Blue Blue Blue Blue Blue\" is longer than 30 characters"},
    {"no such day", "Pine Valley,Blue,2024-02-30,0,4,4,3,2,1\n", 3,
     "DATE: \"2024-02-30\" is not a date of the form yyyy-mm-dd"},
    {"not ISO", "Pine Valley,Blue,05/01/2024,0,4,4,3,2,1\n", 3,
     "DATE: \"05/01/2024\" is not a date of the form yyyy-mm-dd"},
    {"date beyond the stored range", "Pine Valley,Blue,2080-01-01,0,4,4,3,2,1\n", 3,
     "DATE: \"2080-01-01\" is not between 1828-05-15 and 2074-10-11"},
    {"too few fields", "Pine Valley,Blue,2024-05-01\n", 3, "3 fields where the header names 9"},
    {"unclosed quote", "\"Pine Valley,Blue,2024-05-01,0,4,4,3,2,1\n", 3, "a quoted field is not closed"},
    {"bad line after a quoted line break",
     "\"Pine\nValley\",Blue,,0,4,4,3,2,1\nPine Valley,Blue,x,0,4,4,3,2,1\n", 5, "DATE: \"x\""},
};

class RejectedImportTest : public CliTest {
protected:
    // The courses must be there before the rounds, because a round on an unknown course is
    // rejected. This leaves p.glf with one round for later imports to disturb.
    void SetUp() override {
        importTwoCourses();
        write(q("first.csv"), q(RoundHeader) + q(GoodRound));
        ok(args({"import-rounds", "p.glf", "first.csv"}));
    }

    void expectRejected(const CliResult& r, const QString& file, int line, const char* reason) {
        EXPECT_EQ(r.exitCode, 1);
        const QString start = q("scorewell-cli: ") + file + q(": line ") + QString::number(line) + q(": ");
        EXPECT_TRUE(r.err.startsWith(start) && r.err.contains(q(reason))) << r.err.toStdString();
        // Exactly one line break means one message, even if the file holds further faults.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
};

TEST_F(RejectedImportTest, ABadRoundLineRejectsTheWholeImportAndWritesNothing) {
    const FileState player = state(q("p.glf"));
    const FileState courses = state(q("CourseFl"));
    for (const Rejection& c : RoundRejections) {
        SCOPED_TRACE(c.name);
        write(q("bad.csv"), q(RoundHeader) + q(GoodRound) + q(c.csv));
        // Taken after bad.csv is written, since that file is new in the first pass and would
        // otherwise count as a change.
        const QStringList before = listing();
        expectRejected(run(args({"import-rounds", "p.glf", "bad.csv"})), q("bad.csv"), c.line, c.reason);
        expectRejected(run(args({"import-rounds", "new.glf", "bad.csv"})), q("bad.csv"), c.line, c.reason);
        EXPECT_EQ(state(q("p.glf")), player);
        EXPECT_EQ(state(q("CourseFl")), courses);
        EXPECT_EQ(listing(), before); // no new player file, lock or journal left
    }
}

TEST_F(RejectedImportTest, AHeaderThatNamesAnUnknownColumnRejectsTheImport) {
    write(q("bad.csv"), q("COURSE,TEES,STROKES19\nPine Valley,Blue,4\n"));
    expectRejected(run(args({"import-rounds", "new.glf", "bad.csv"})), q("bad.csv"), 1,
                   "unknown column \"STROKES19\"");
    write(q("bad.csv"), q("COURSE,TEES,course\n"));
    expectRejected(run(args({"import-rounds", "new.glf", "bad.csv"})), q("bad.csv"), 1,
                   "column COURSE is named twice");
    EXPECT_FALSE(state(q("new.glf")).exists);
}

TEST_F(RejectedImportTest, ABadCourseLineRejectsTheWholeImportAndWritesNothing) {
    const Rejection cases[] = {
        {"par of a hole over a byte", "Cedar Ridge,Blue,72,6000,256\n", 3,
         "HAND1: \"256\" is not a whole number from 0 to 255"},
        {"fraction in a whole field", "Cedar Ridge,Blue,72.5,6000,4\n", 3,
         "RATING: \"72.5\" is not a whole number"},
        {"no name", ",Blue,72,6000,4\n", 3, "COURSENAME is blank"},
        {"name too long",
         "Cedar Ridge Cedar Ridge Cedar Ridge Cedar Ridge Cedar Ridge Cedar Ridge Cedar Ridge "
         "X,Blue,72,6000,4\n",
         3, "COURSENAME: \"Cedar Ridge"},
        {"total length over five digits", "Cedar Ridge,Blue,72,100000,4\n", 3, "LENGTH: \"100000\""},
    };
    const FileState courses = state(q("CourseFl"));
    for (const Rejection& c : cases) {
        SCOPED_TRACE(c.name);
        write(q("bad.csv"), q("COURSENAME,TEES,RATING,LENGTH,HAND1\nElm Park,Red,70,5900,4\n") + q(c.csv));
        expectRejected(run(args({"import-courses", "bad.csv"})), q("bad.csv"), c.line, c.reason);
        expectRejected(run(args({"import-courses", "--course-file", "NewCourses", "bad.csv"})), q("bad.csv"),
                       c.line, c.reason);
        EXPECT_EQ(state(q("CourseFl")), courses);
        EXPECT_FALSE(state(q("NewCourses")).exists);
    }
}

} // namespace
} // namespace scorewell::test
