#include "clifixture.h"

#include "data/recordfile.h"

namespace scorewell::test {
namespace {

QString round(const char* course, const char* tee, const char* date, int lastHole = 4) {
    QList<int> strokes(18, 4);
    strokes.back() = lastHole;
    return q(course) + q(",") + q(tee) + q(",") + q(date) + q(",0,") + holes(strokes) + q(",") +
           holes(QList<int>(18, 2));
}

class DuplicateImportTest : public CliTest {
protected:
    void SetUp() override {
        importTwoCourses();
        write(q("rounds.csv"), roundsCsv({round("Pine Valley", "Blue", "2024-05-01"),
                                          round("Oak Hills", "White", "2024-05-02")}));
        EXPECT_EQ(ok(args({"import-rounds", "p.glf", "rounds.csv"})), q("Added 2 rounds to p.glf\n"));
    }
    int roundsInFile() const {
        return static_cast<int>(ok(args({"export-rounds", "p.glf"})).count(q("\r\n"))) - 1;
    }
};

TEST_F(DuplicateImportTest, ARoundAlreadyInTheFileIsSkippedAndCounted) {
    const FileState before = state(q("p.glf"));
    EXPECT_EQ(ok(args({"import-rounds", "p.glf", "rounds.csv"})),
              q("Added 0 rounds to p.glf, skipped 2 already in it (--allow-duplicates adds them)\n"));
    EXPECT_EQ(roundsInFile(), 2);
    EXPECT_EQ(state(q("p.glf")).bytes, before.bytes);

    // Another stroke on one hole, another day, another course: another round.
    write(q("more.csv"),
          roundsCsv({round("Oak Hills", "White", "2024-05-02"), round("Pine Valley", "Blue", "2024-05-01", 5),
                     round("Pine Valley", "Blue", "2024-05-03"), round("Oak Hills", "White", "2024-05-01")}));
    EXPECT_EQ(ok(args({"import-rounds", "p.glf", "more.csv"})),
              q("Added 3 rounds to p.glf, skipped 1 already in it (--allow-duplicates adds them)\n"));
    EXPECT_EQ(roundsInFile(), 5);

    EXPECT_EQ(ok(args({"import-rounds", "--allow-duplicates", "p.glf", "rounds.csv"})),
              q("Added 2 rounds to p.glf\n"));
    EXPECT_EQ(roundsInFile(), 7);
}

// Only the rounds the file lists count: a removed round or a superseded
// version does not keep its round from coming back. Two like rounds in one
// import file are both taken, as an export of such a file gives them.
TEST_F(DuplicateImportTest, OnlyTheListedRoundsOfTheFileCount) {
    {
        LastError error;
        ScorewellFile file(error, path(q("p.glf")));
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.get(2));
        file.buffer.DELETED = 1;
        ASSERT_TRUE(file.put());
        file.close();
    }
    EXPECT_EQ(ok(args({"import-rounds", "p.glf", "rounds.csv"})),
              q("Added 1 rounds to p.glf, skipped 1 already in it (--allow-duplicates adds them)\n"));
    write(q("twice.csv"), roundsCsv({round("Pine Valley", "Blue", "2024-07-01"),
                                     round("Pine Valley", "Blue", "2024-07-01")}));
    EXPECT_EQ(ok(args({"import-rounds", "new.glf", "twice.csv"})), q("Added 2 rounds to new.glf\n"));
}

} // namespace
} // namespace scorewell::test
