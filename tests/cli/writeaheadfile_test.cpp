#include "clifixture.h"

#include "data/storefixture.h"

namespace scorewell::test {
namespace {

// A player file that another SQLite tool switched to write-ahead mode is
// read as it stands, its log included; the first write puts the log into
// the file and brings it back to the rollback journal, nothing lost.
TEST_F(CliTest, AFileInWriteAheadModeIsReadWholeAndLeavesItAtTheFirstWrite) {
    const struct {
        const char* what;
        const char* inTheLog; // SQL committed to the log and left there
        const char* rounds;   // the rounds read
    } cases[] = {
        {"with its log put into the file", nullptr, "TOT18ROUNDS=3"},
        {"with a deleted round still in its log", "DELETE FROM SCOREWELL WHERE RECORDPOSITION = 3",
         "TOT18ROUNDS=2"},
    };
    importTwoCourses();
    QStringList lines;
    for (const char* date : {"2024-05-01", "2024-05-02", "2024-05-03"})
        lines << QStringLiteral("Pine Valley,Blue,%1,0,").arg(q(date)) + holes(QList<int>(18, 4)) + q(",") +
                     holes(QList<int>(18, 2));
    write(q("three.csv"), roundsCsv(lines));
    write(q("one.csv"), roundsCsv({q("Oak Hills,White,2024-06-01,0,") + holes(QList<int>(18, 5)) + q(",") +
                                   holes(QList<int>(18, 2))}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path(q("p.glf")));
        ok(args({"import-rounds", "p.glf", "three.csv"}));
        {
            RawDatabase raw(path(q("p.glf")));
            ASSERT_EQ(raw.value(q("PRAGMA journal_mode = WAL")), q("wal"));
            if (c.inTheLog) {
                sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                ASSERT_EQ(raw.exec(q(c.inTheLog)), SQLITE_OK);
            }
        }
        ASSERT_EQ(QFile::exists(path(q("p.glf-wal"))), c.inTheLog != nullptr);

        EXPECT_TRUE(ok(args({"stats", "p.glf"})).contains(q(c.rounds)));
        ok(args({"import-rounds", "p.glf", "one.csv"}));
        EXPECT_EQ(RawDatabase(path(q("p.glf"))).value(q("PRAGMA journal_mode")), q("delete"));
        EXPECT_FALSE(QFile::exists(path(q("p.glf-wal"))));
        EXPECT_TRUE(ok(args({"stats", "--tab", "Pine Valley", "p.glf"})).contains(q(c.rounds)));
        EXPECT_TRUE(ok(args({"stats", "--tab", "Oak Hills", "p.glf"})).contains(q("TOT18ROUNDS=1")));
    }
}

} // namespace
} // namespace scorewell::test
