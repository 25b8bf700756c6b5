/*
 * Checks which course file a command picks, how rounds of a deleted course travel out and back in,
 * and what is reported when permissions stand in the way. The tests run the command line on the
 * courses and two rounds imported by the fixture, mostly against exact output. In the first test
 * the course file moves between the working folder and the data folder, so its steps depend on
 * their order.
 */
#include "clifixture.h"

#include "data/storefixture.h"

#include <QDir>
#include <QFile>

namespace scorewell::test {
namespace {

class FileChoice : public CliTest {
protected:
    void SetUp() override {
        importTwoCourses();
        write(q("rounds.csv"), roundsCsv({q("Pine Valley,Blue,2024-05-01,10,") + holes(QList<int>(18, 4)) +
                                              q(",") + holes(QList<int>(18, 2)),
                                          q("Oak Hills,White,2024-05-02,20,") + holes(QList<int>(18, 5)) +
                                              q(",") + holes(QList<int>(18, 2))}));
        ok(args({"import-rounds", "p.glf", "rounds.csv"}));
    }
    QString dataFolder() const { return path(q(".config/Scorewell")); }
};

// Without --course-file the working folder's course file is used, else the
// desktop program's; a read command without any says where it looked.
TEST_F(FileChoice, TheCourseFileIsTheWorkingFoldersElseTheDesktopProgramsElseAClearFailure) {
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    // The rename takes the course file out of the working folder, which leaves the data folder's
    // as the one to find.
    ASSERT_TRUE(QFile::rename(path(q("CourseFl")), dataFolder() + q("/CourseFl")));
    EXPECT_TRUE(ok(args({"rounds", "p.glf"})).contains(q("Pine Valley"))) << "the desktop program's courses";
    // A round whose course is not found is listed under "Deleted", so its absence shows that the
    // courses were really read.
    EXPECT_FALSE(ok(args({"rounds", "p.glf"})).contains(q("Deleted")));

    // Moved aside under another name instead of removed, because it is copied back below.
    ASSERT_TRUE(QFile::rename(dataFolder() + q("/CourseFl"), dataFolder() + q("/elsewhere")));
    for (const char* command : {"stats", "rounds", "export-rounds"}) {
        const CliResult r = run(args({command, "p.glf"}));
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_EQ(r.err, q("scorewell-cli: ") + QDir(path(q(""))).absoluteFilePath(q("CourseFl")) +
                             q(": File Not Found; no course file there nor in ") + dataFolder() +
                             q("/CourseFl (--course-file names another)\n"));
    }
    EXPECT_EQ(run(args({"courses"})).exitCode, 1);

    // A write goes to the same file; the working folder's wins once there is one.
    ASSERT_TRUE(QFile::copy(dataFolder() + q("/elsewhere"), dataFolder() + q("/CourseFl")));
    write(q("one.csv"), q("COURSENAME,TEES,RATING\nAspen,Red,70\n"));
    ok(args({"import-courses", "one.csv"}));
    // The import has to change the data folder's file and not start a new one in the working
    // folder.
    EXPECT_FALSE(QFile::exists(path(q("CourseFl"))));
    EXPECT_TRUE(ok(args({"courses"})).contains(q("Aspen")));
    // Naming CourseFl creates it in the working folder. The next command gives no option and lists
    // Aspen alone, as number 1, which shows that it reads this new file and not the data folder's,
    // where the earlier courses still are.
    ok(args({"import-courses", "--course-file", "CourseFl", "one.csv"}));
    EXPECT_EQ(ok(args({"courses", "--format", "csv"})),
              q("COURSENAME,TEES,RATING,LENGTH,NUMBER\r\nAspen,Red,70,0,1\r\n"));
    EXPECT_TRUE(ok(args({"--help"})).contains(q("$XDG_DATA_HOME/Scorewell")));
}

// Rounds whose course was deleted come back as the desktop program lists
// them, under "Deleted", or are refused with the reason and the remedy.
TEST_F(FileChoice, ExportedRoundsOfADeletedCourseImportAgain) {
    {
        // The record stays in the table with its flag set, so an export can still write the name
        // "Oak Hills" while the lists say "Deleted". The block closes the raw connection before
        // the next command runs.
        RawDatabase raw(path(q("CourseFl")));
        ASSERT_EQ(raw.exec(q("UPDATE COURSE SET DELETED = 1 WHERE COURSENAME = 'Oak Hills'")), SQLITE_OK);
    }
    const QString before = ok(args({"rounds", "--format", "csv", "p.glf"}));
    // 90 is eighteen holes of 5 strokes, the round on Oak Hills.
    ASSERT_TRUE(before.contains(q("Deleted,90,2024-05-02"))) << before.toStdString();
    write(q("back.csv"), ok(args({"export-rounds", "p.glf"})));

    const CliResult refused = run(args({"import-rounds", "new.glf", "back.csv"}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.err.contains(q("line 3: no course \"Oak Hills\" with tee \"White\" (a round whose course was "
                               "deleted is taken, under \"Deleted\", with --keep-unknown-courses)")))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(q("new.glf"))));

    ok(args({"import-rounds", "--keep-unknown-courses", "new.glf", "back.csv"}));
    EXPECT_EQ(ok(args({"rounds", "--format", "csv", "new.glf"})), before);
    EXPECT_TRUE(ok(args({"stats", "new.glf"})).contains(q("TOT18ROUNDS=2")))
        << "counted; the par went with the course";
    // The exports are equal only if the new file kept the name and tee of the deleted course, not
    // just the word "Deleted".
    EXPECT_EQ(ok(args({"export-rounds", "new.glf"})), ok(args({"export-rounds", "p.glf"})));
}

// Every failure is one true line naming the file and the reason.
TEST_F(FileChoice, AFileThatCannotBeReachedReadOrChangedSaysWhy) {
    ASSERT_TRUE(QDir().mkpath(path(q("locked"))));
    ASSERT_TRUE(QFile::copy(path(q("p.glf")), path(q("locked/p.glf"))));
    ASSERT_TRUE(QDir().mkpath(path(q("readonly"))));
    ASSERT_TRUE(QFile::copy(path(q("p.glf")), path(q("readonly/p.glf"))));
    ASSERT_TRUE(QFile::copy(path(q("p.glf")), path(q("secret.glf"))));
    // The permissions are taken away after all the copies are made, since nothing could be copied
    // into a locked or read-only folder afterwards.
    QFile::setPermissions(path(q("secret.glf")), {});
    QFile::setPermissions(path(q("locked")), {});
    QFile::setPermissions(path(q("readonly")), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The file itself may be written, so the folder alone stands in the way of a change. Owner and
    // others get the same rights, which gives the same result whether the command runs as the
    // owner or as an unrelated user.
    QFile::setPermissions(path(q("readonly/p.glf")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadOther | QFileDevice::WriteOther);
    const struct {
        QStringList arguments;
        QString err;
    } cases[] = {
        {args({"stats", "secret.glf"}), q("scorewell-cli: secret.glf: cannot be read: Permission denied\n")},
        {args({"import-rounds", "secret.glf", "rounds.csv"}),
         q("scorewell-cli: secret.glf: cannot be read: Permission denied\n")},
        {args({"stats", "locked/p.glf"}),
         q("scorewell-cli: locked/p.glf: cannot be reached: Permission denied (in the folder ") +
             path(q("locked")) + q(" or one above it)\n")},
        {args({"import-rounds", "readonly/p.glf", "rounds.csv"}),
         q("scorewell-cli: readonly/p.glf: readonly/p.glf cannot be changed: its folder ") +
             path(q("readonly")) + q(" cannot be written (Permission denied)\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const auto r = runUnprivileged(c.arguments);
        // Root passes over permission bits, so these cases mean something only without privileges.
        // GTEST_SKIP returns from the test, and the dereference after the loop is reached only
        // once such runs have worked.
        if (!r) GTEST_SKIP() << "no way to run without privileges";
        EXPECT_EQ(r->exitCode, 1);
        EXPECT_EQ(r->err, c.err);
    }
    EXPECT_TRUE(runUnprivileged(args({"stats", "readonly/p.glf"}))->err.isEmpty())
        << "reading needs no write access";
}

} // namespace
} // namespace scorewell::test
