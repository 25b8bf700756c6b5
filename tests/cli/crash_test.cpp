/*
 * Checks that stored rounds and courses survive killed commands, and that a damaged file leads to
 * an error instead of a short list. Files are built through the program and then harmed from
 * outside: by a kill at a chosen system call, by SQL that goes past the program's own checks, or
 * by a smashed table page. The outcome is judged by setting what the program lists against what
 * the database holds. The kill tests need strace, and without it they are skipped in whole or in
 * part.
 */
#include "clifixture.h"

#include "data/storefixture.h"

namespace scorewell::test {
namespace {

class CrashTest : public CliTest {
protected:
    // `count` rounds on Pine Valley, one CSV line each, with money 1..count.
    void writeRoundsCsv(const QString& name, int count) const {
        // The day runs from 01 to 28 and starts over, so any count gives valid dates. Rounds may
        // share a date, but the money column still tells them apart.
        QStringList lines;
        for (int n = 1; n <= count; ++n)
            lines << QStringLiteral("Pine Valley,Blue,2024-05-%1,%2,")
                             .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                             .arg(n) +
                         holes(QList<int>(18, 4 + n % 2)) + q(",") + holes(QList<int>(18, 2));
        write(name, roundsCsv(lines));
    }

    int listedRounds(const QString& player) const {
        const CliResult r = run({q("rounds"), q("--format"), q("csv"), player});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Each round is one line below a header line, so six line breaks mean five rounds.
        return static_cast<int>(r.out.count(QLatin1Char('\n'))) - 1;
    }
    int storedRows(const QString& file, const QString& table) const {
        // Plain SQL also counts the header record, so a sound file holds one row more than the
        // program lists.
        return RawDatabase(path(file)).value(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }
};

// A command killed at any point while it creates and fills a file leaves
// either no file or a sound one: a rerun then lists every round it stored.
TEST_F(CrashTest, KilledWhileCreatingAFileLosesNothing) {
    if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
    writeRoundsCsv(q("rounds.csv"), 5);
    int kills = 0;
    // These calls cover the points at which a file is opened, filled, synced, renamed into place
    // or removed. Each is tried from its first to its eighth use.
    for (const char* syscall : {"rename", "pwrite64", "fsync", "fdatasync", "unlink", "openat"}) {
        for (int when = 1; when <= 8; ++when) {
            SCOPED_TRACE(QStringLiteral("%1 #%2").arg(QLatin1String(syscall)).arg(when).toStdString());
            // Journals and the half-made p.glf.new must go as well, or what one kill left behind
            // would leak into the next round of the loop.
            for (const char* name : {"CourseFl", "p.glf", "p.glf-journal", "CourseFl-journal", "p.glf.new"})
                QFile::remove(path(q(name)));
            importTwoCourses();
            ASSERT_TRUE(runKilled(q(syscall), when, {q("import-rounds"), q("p.glf"), q("rounds.csv")}));
            ok({q("import-rounds"), q("p.glf"), q("rounds.csv")});
            const int listed = listedRounds(q("p.glf"));
            // The killed import counts as a whole or not at all: 5 rounds from the rerun alone, or
            // 10 if the first had already committed. It is also 10 when the command made fewer
            // such calls and finished.
            EXPECT_TRUE(listed == 5 || listed == 10) << listed << " rounds listed";
            EXPECT_EQ(listed + 1, storedRows(q("p.glf"), q("SCOREWELL"))) << "every stored round is listed";
            ++kills;
        }
    }
    // Six calls times eight positions; a smaller number would mean that part of the loop did not
    // run.
    EXPECT_EQ(kills, 48);

    // The course file, created by the first import into a folder without one.
    for (int when = 1; when <= 8; ++when) {
        SCOPED_TRACE(when);
        QFile::remove(path(q("CourseFl")));
        write(q("one.csv"), q("COURSENAME,TEES,RATING\nAspen,Red,70\n"));
        ASSERT_TRUE(runKilled(q("pwrite64"), when, {q("import-courses"), q("one.csv")}));
        ok({q("import-courses"), q("one.csv")});
        const QString listed = ok({q("courses"), q("--format"), q("csv")});
        const int courses = static_cast<int>(listed.count(QLatin1Char('\n'))) - 1;
        // The same course may be stored twice, so two rows are right when the killed import had
        // already committed.
        EXPECT_TRUE(courses == 1 || courses == 2) << listed.toStdString();
        EXPECT_EQ(courses + 1, storedRows(q("CourseFl"), q("COURSE")));
    }
}

// A read command never shows a short list for the whole file.
TEST_F(CrashTest, ReadCommandsFailOnAFileTheyCannotReadToTheEnd) {
    importTwoCourses();
    // With 300 rounds the table spans many pages, so sound records remain besides the damaged
    // page, and a command could be tempted to show just those.
    writeRoundsCsv(q("rounds.csv"), 300);
    ok({q("import-rounds"), q("p.glf"), q("rounds.csv")});
    smashTableLeaf(path(q("p.glf")), q("SCOREWELL"), 5);
    for (const char* command : {"stats", "rounds", "export-rounds"}) {
        SCOPED_TRACE(command);
        const CliResult r = run({q(command), q("p.glf")});
        EXPECT_EQ(r.exitCode, 1);
        // Nothing may reach the output before the read has succeeded to the end, or a script could
        // take the first rows for the whole list.
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(
            q("scorewell-cli: p.glf: Can't Read Scorewell: database disk image is malformed; "
              "only the first ")))
            << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);
    }
}

// The lists keep only some fields of a round; the export reads them all, so a
// damaged value in any other field stops it with an error, not a short list.
TEST_F(CrashTest, AnExportThatMeetsADamagedFieldFailsInsteadOfStoppingShort) {
    importTwoCourses();
    writeRoundsCsv(q("rounds.csv"), 60);
    ok({q("import-rounds"), q("p.glf"), q("rounds.csv")});
    const QString sound = q("p.glf");
    QFile::copy(path(sound), path(q("sound.glf")));
    struct Damage {
        const char* set;
        // The 200 random bytes become 400 hexadecimal characters, the length named in the message.
        const char* says;
    } const damages[] = {
        {"GRAPHICFILE1 = hex(randomblob(200))", "GRAPHICFILE1 holds 400 characters"},
        {"FEES = 99999999999", "FEES holds 99999999999"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.set);
        // QFile::copy does not overwrite, so the damaged file has to be removed first. Starting
        // from the sound copy keeps one damage from adding to the next.
        QFile::remove(path(sound));
        QFile::copy(path(q("sound.glf")), path(sound));
        RawDatabase(path(sound))
            .exec(QStringLiteral("UPDATE SCOREWELL SET %1 WHERE RECORDPOSITION = 30").arg(q(d.set)));
        EXPECT_EQ(listedRounds(sound), 60) << "the lists do not read the damaged field";
        const CliResult r = run({q("export-rounds"), sound});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.count(QLatin1Char('\n')) << " lines exported";
        EXPECT_TRUE(r.err.startsWith(q("scorewell-cli: p.glf: Record 30 is damaged: ") + q(d.says)))
            << r.err.toStdString();
        // Of the 29 records before the damaged one, the first is the file's header, which leaves
        // 28 rounds.
        EXPECT_TRUE(r.err.contains(q("only the first 28 records could be read"))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1);
    }
}

TEST_F(CrashTest, AnImportIntoADamagedCourseFileWritesNothing) {
    importTwoCourses();
    QString many = q("COURSENAME,TEES,RATING\n");
    // Sixty long names spread the table over several pages, so that a single page of it can be
    // damaged.
    for (int n = 0; n < 60; ++n)
        many += QStringLiteral("Course %1 with a longer name to fill the pages,White,72\n").arg(n);
    write(q("many.csv"), many);
    ok({q("import-courses"), q("many.csv")});
    smashTableLeaf(path(q("CourseFl")), q("COURSE"), 1);
    const FileState before = state(q("CourseFl"));
    const CliResult r = run({q("import-courses"), q("many.csv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(q("database disk image is malformed"))) << r.err.toStdString();
    // SQLite complains that no transaction is active when one is ended that is not open. Such a
    // follow-up error must not appear beside the real cause.
    EXPECT_FALSE(r.err.contains(q("no transaction"))) << r.err.toStdString();
    // The bytes alone are compared; a changed modification time would not fail the test.
    EXPECT_EQ(state(q("CourseFl")).bytes, before.bytes) << "not one course written";
}

// A writer killed in the middle of a change leaves a hot journal; readers
// still get the last committed data, and a killed reader leaves nothing.
TEST_F(CrashTest, ReadersGetTheCommittedDataAfterAKilledWriterAndLeaveNoCopyBehind) {
    importTwoCourses();
    writeRoundsCsv(q("rounds.csv"), 200);
    ok({q("import-rounds"), q("p.glf"), q("rounds.csv")});
    const QString committed = ok({q("export-rounds"), q("p.glf")});
    // A cache of one page forces SQLite to write changed pages into the file before any commit, so
    // the old contents exist in the journal alone. The process has to end without closing the
    // database, since an orderly close would roll the change back.
    ASSERT_EQ(inChildProcess([&] {
                  RawDatabase writer(path(q("p.glf")));
                  writer.exec(
                      q("PRAGMA cache_size = 1; BEGIN; UPDATE SCOREWELL SET MONEY = 999, SCORE = 1;"));
                  _exit(0); // gone without commit or rollback, as a killed program
                  return 0;
              }),
              0);
    // Without a journal the checks below would pass without testing a recovery.
    ASSERT_TRUE(QFile::exists(path(q("p.glf-journal"))));

    // Where the journal cannot be rolled back, one line says what to do.
    const QFileDevice::Permissions writable = QFile::permissions(path(q("p.glf")));
    // Others lose write access along with the owner, because under root the command runs as
    // another user. If that switch is not possible, the block is skipped.
    QFile::setPermissions(path(q("p.glf")), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    if (const auto r = runUnprivileged({q("stats"), q("p.glf")})) {
        EXPECT_EQ(r->exitCode, 1);
        EXPECT_EQ(r->err,
                  q("scorewell-cli: p.glf: a change that a stopped program left unfinished (p.glf-journal) "
                    "must be rolled back before the file can be read, and that needs write access to the "
                    "file and its folder (attempt to write a readonly database): run the command once where "
                    "both can be written\n"));
    }
    QFile::setPermissions(path(q("p.glf")), writable);
    // The first command rolls the journal back, which is why write access was restored just
    // before; the other two then read a file already recovered.
    for (const char* command : {"stats", "rounds", "export-rounds"}) {
        const CliResult r = run({q(command), q("p.glf")});
        EXPECT_EQ(r.exitCode, 0) << command << ": " << r.err.toStdString();
    }
    // The export matches the one from before the change, so none of the 999 amounts written by the
    // lost update came through.
    EXPECT_EQ(ok({q("export-rounds"), q("p.glf")}), committed);
    EXPECT_FALSE(QFile::exists(path(q("p.glf-journal"))));

    if (haveStrace()) {
        // The kills fall at different depths of reading, for the player file and for the course
        // file. The full run after the loop must succeed, and the temporary folder must be empty
        // after all of them.
        for (int when : {3, 10, 30}) {
            ASSERT_TRUE(runKilled(q("pread64"), when, {q("stats"), q("p.glf")}));
            ASSERT_TRUE(runKilled(q("pread64"), when, {q("courses")}));
        }
    }
    ok({q("stats"), q("p.glf")});
    EXPECT_EQ(temporaryLeftovers(), QStringList{}) << "no private copy of the data on disk";
}

} // namespace
} // namespace scorewell::test
