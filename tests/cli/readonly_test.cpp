#include "clifixture.h"

#include "data/recordfile.h"

namespace scorewell::test {
namespace {

// Files a load would write to: the player file holds a superseded round
// and rounds whose course was renamed or deleted since they were saved,
// the course file a deleted course.
class ReadOnlyTest : public CliTest {
protected:
    void SetUp() override {
        importCoursesAndTwoRounds();

        LastError error;
        ScorewellFile rounds(error, path(q("p.glf")));
        ASSERT_TRUE(rounds.open());
        ASSERT_TRUE(rounds.get(2));
        rounds.buffer.DELETED = 1;
        ASSERT_TRUE(rounds.add());
        rounds.close();

        CourseFile courses(error, path(q("CourseFl")));
        ASSERT_TRUE(courses.open());
        ASSERT_TRUE(courses.get(2));
        courses.buffer.COURSENAME = q("Pine Valley GC");
        ASSERT_TRUE(courses.put());
        ASSERT_TRUE(courses.get(3));
        courses.buffer.DELETED = 1;
        ASSERT_TRUE(courses.put());
        courses.close();
    }
};

TEST_F(ReadOnlyTest, ReadingCommandsLeaveEveryFileAsItWas) {
    const FileState player = state(q("p.glf"));
    const FileState courses = state(q("CourseFl"));
    const QStringList files = listing();

    struct Case {
        QStringList arguments;
        const char* shows; // what the desktop program's load makes of the files
    };
    const Case cases[] = {
        {args({"stats", "p.glf"}), "TOT18ROUNDS=2\n"},
        {args({"stats", "--json", "--tab", "Deleted", "p.glf"}), "\"TOT18ROUNDS\": 0"},
        {args({"rounds", "--order", "date", "p.glf"}), "05/02/24  90     Deleted\n"},
        {args({"rounds", "--format", "csv", "--tab", "Pine Valley GC", "p.glf"}),
         "Pine Valley GC,72,2024-05-01\r\n"},
        {args({"courses"}), "Pine Valley GC  Blue  72   6500    1\n"},
        {args({"trends", "--format", "csv", "p.glf"}),
         "2024-05-01,Pine Valley GC,Blue,72,0.00,36,0,0,0,72.00,72.00\r\n2024-05-02,Oak "
         "Hills,White,90,20.00,"},
        {args({"holes", "--course", "Pine Valley GC", "--tee", "Blue", "--format", "csv", "p.glf"}),
         "\r\n3,3,1,4.00,1.00,2.00,0.00,0.00,0\r\n"},
        {args({"export-rounds", "p.glf"}), "\r\nPine Valley GC,Blue,2024-05-01,10,"},
        {args({"export-courses"}), "\r\nPine Valley GC,Blue,72,6500,"},
        {args({"backups", "p.glf"}), "  ROUNDS  BEST  PATH\n"},
    };
    for (const Case& c : cases) {
        const QString out = ok(c.arguments);
        EXPECT_TRUE(out.contains(q(c.shows))) << c.arguments.join(QLatin1Char(' ')).toStdString() << "\n"
                                              << out.toStdString();
        EXPECT_EQ(state(q("p.glf")), player);
        EXPECT_EQ(state(q("CourseFl")), courses);
        EXPECT_EQ(listing(), files); // nothing created: no lock, journal or settings file
    }
    // The rounds of the deleted course are kept, only listed under "Deleted".
    EXPECT_EQ(ok(args({"export-rounds", "p.glf"})).count(q("Oak Hills,White")), 1);
    EXPECT_EQ(ok(args({"export-courses"})).count(q("Oak Hills")), 0);
}

} // namespace
} // namespace scorewell::test
