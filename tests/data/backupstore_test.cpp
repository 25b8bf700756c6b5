/*
 * Checks the copies kept of a player file: which ones are dropped, what taking, listing and
 * restoring them does, and when a program's first write takes one. The policy is tested as a plain
 * function over lists of times. The store tests work on a real SQLite file in a temporary folder
 * and pass in the time of each copy, so names and order are predictable. The last fixture hooks
 * the store into the data files, where the first write of a run triggers the copy and a failure to
 * take it must not stop that write.
 */
#include "data/backupstore.h"
#include "data/datafiles.h"
#include "data/filelock.h"
#include "data/firstwritebackups.h"
#include "messages/scriptedmessageservice.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace scorewell::test {

namespace {

QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

struct PolicyCase {
    const char* name;
    // The order matters, because dropped holds positions in this list.
    std::vector<QDateTime> taken; // newest first
    std::vector<std::size_t> dropped;
};

// The minutes count down from 20:59, which makes the list newest first. More than 60 copies would
// run out of valid minutes.
std::vector<QDateTime> sameDay(int copies, int day = 20) {
    std::vector<QDateTime> times;
    for (int i = 0; i < copies; ++i)
        times.push_back(at(2027, 3, day, 20, 59 - i));
    return times;
}

// Joins without sorting, so the left operand has to hold the newer times for the result to stay
// newest first.
std::vector<QDateTime> operator+(std::vector<QDateTime> a, const std::vector<QDateTime>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One copy a month, going back from `first` months before March 2027.
std::vector<QDateTime> monthly(int first, int count) {
    std::vector<QDateTime> times;
    // An i of 0 would be 15 March 2027 itself. monthly(1, 2) gives 15 February and then 15
    // January, again newest first.
    for (int i = first; i < first + count; ++i)
        times.push_back(at(2027, 3, 15).addMonths(-i));
    return times;
}

} // namespace

TEST(BackupPolicy, KeepsTheTenNewestAndTheNewestOfEachMonthOfTheYear) {
    const PolicyCase cases[] = {
        {"fewer than ten, however old", monthly(20, 4), {}},
        {"twelve on one day: the two oldest go", sameDay(12), {10, 11}},
        // Index 10 is the newest of February; 11 and 12 are older ones of it.
        {"the newest of last month stays",
         sameDay(10) + monthly(1, 1) + std::vector{at(2027, 2, 2), at(2027, 2, 1)},
         {11, 12}},
        // Months 1..11 back are the year with March; 12 and 13 back are not.
        {"a year of months", sameDay(10) + monthly(1, 13), {21, 22}},
        // The ten newest stay even when they are older than the year.
        {"ten old ones", monthly(13, 11), {10}},
    };
    // The date passed in fixes the year that counts. In "a year of months", positions 0 to 9 are
    // the ten newest, 10 to 20 are February 2027 back to April 2026, and 21 and 22, March and
    // February 2026, fall outside.
    for (const PolicyCase& c : cases)
        EXPECT_EQ(backupsToDrop(c.taken, QDate(2027, 3, 20)), c.dropped) << c.name;
}

class BackupStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        player = dir.filePath(QStringLiteral("Player1.GLF"));
        makePlayerFile(player, 2);
    }

    // Takes a copy of `path` through its own connection, the lock held.
    BackupResult keepCopy(const QString& path, const QDateTime& when) {
        FileLock lock;
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a BackupResult.
        EXPECT_EQ(lock.acquire(path), FileLock::Result::Acquired);
        // Declared after the lock, so it is destroyed before it and the connection is gone by the
        // time the lock goes.
        SqliteConnection db;
        EXPECT_EQ(db.open(path, SQLITE_OPEN_READWRITE), SQLITE_OK);
        return store.keep(db, path, when);
    }

    // The ASSERTs in here leave just this helper. The calling test runs on after such a failure,
    // though it is marked as failed.
    void addRound(int n) {
        LastError error;
        ScorewellFile file(error, player);
        ASSERT_TRUE(file.open());
        file.buffer = sampleRound(n);
        ASSERT_TRUE(file.add());
    }

    long long roundsIn(const QString& path) {
        // One row of the table is not a round, hence the 1 taken off: the fixture's file with two
        // rounds has three rows.
        return RawDatabase(path).value(QStringLiteral("SELECT count(*) - 1 FROM SCOREWELL")).toLongLong();
    }

    QTemporaryDir dir;
    // Uses dir in its initializer, so it has to stay declared below it; members are built in the
    // order of their declaration.
    BackupStore store{dir.filePath(QStringLiteral("backups"))};
    QString player;
};

TEST_F(BackupStoreTest, ACopyIdenticalToTheNewestIsNotKeptAgain) {
    const BackupResult first = keepCopy(player, at(2027, 1, 1, 9));
    ASSERT_TRUE(first.ok()) << first.failure.toStdString();
    EXPECT_TRUE(first.taken);
    EXPECT_TRUE(first.path.endsWith(QStringLiteral("/2027-01-01_09-00-00.backup")))
        << first.path.toStdString();

    // Nothing changed in the hour between, so keep succeeds without a new copy and returns the
    // path of the one it already has.
    const BackupResult again = keepCopy(player, at(2027, 1, 1, 10));
    EXPECT_TRUE(again.ok());
    EXPECT_FALSE(again.taken);
    EXPECT_EQ(again.path, first.path);

    addRound(3);
    // The time is that of the skipped attempt, so this also shows that the attempt left no entry
    // behind for 10:00.
    const BackupResult changed = keepCopy(player, at(2027, 1, 1, 10));
    EXPECT_TRUE(changed.taken);

    const std::vector<Backup> backups = store.list(player);
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].path, changed.path);
    EXPECT_EQ(backups[0].taken, at(2027, 1, 1, 10));
    EXPECT_EQ(backups[0].rounds, 3);
    EXPECT_EQ(backups[1].rounds, 2);
    EXPECT_EQ(roundsIn(backups[1].path), 2); // a whole database, as the file was
}

TEST_F(BackupStoreTest, KeepingACopyAppliesThePolicy) {
    for (int n = 0; n < 12; ++n) {
        // Each copy needs a change before it. Without one it would equal the newest copy, and
        // taken would be false.
        addRound(10 + n);
        ASSERT_TRUE(keepCopy(player, at(2027, 1, 1, 9, n)).taken);
    }
    const std::vector<Backup> backups = store.list(player);
    ASSERT_EQ(backups.size(), 10u);
    // Twelve copies from 9:00 to 9:11 on one day leave the ten newest. 9:00 and 9:01 go, because
    // the month's newest copy is already among the ten.
    EXPECT_EQ(backups.front().taken, at(2027, 1, 1, 9, 11));
    EXPECT_EQ(backups.back().taken, at(2027, 1, 1, 9, 2));
}

TEST_F(BackupStoreTest, TheListTellsRoundsAndTheBestCompleteRound) {
    {
        LastError error;
        ScorewellFile file(error, player);
        ASSERT_TRUE(file.open());
        // Both added rounds score below the 81 of the best complete round, 40 over nine holes and
        // 60 in a deleted one, so either would show up as the best if it were wrongly counted. The
        // nine-hole round still counts as a round; the deleted one does not, which gives 3.
        ScorewellRecord nine = sampleRound(7); // score 87, but 9 holes
        nine.HOLES = 9;
        nine.SCORE = 40;
        ScorewellRecord dead = sampleRound(8);
        dead.DELETED = 1;
        dead.SCORE = 60;
        for (const ScorewellRecord& round : {nine, dead}) {
            file.buffer = round;
            ASSERT_TRUE(file.add());
        }
    }
    keepCopy(player, at(2027, 1, 1));
    const std::vector<Backup> backups = store.list(player);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].rounds, 3);
    EXPECT_EQ(backups[0].bestScore, std::optional<int>(81)); // sampleRound(1)
}

TEST_F(BackupStoreTest, EachFileHasAFolderOfItsOwn) {
    // Just the directory is made. The namesake itself never exists, so its folder has to follow
    // from the path alone.
    QDir(dir.path()).mkpath(QStringLiteral("other"));
    const QString namesake = dir.filePath(QStringLiteral("other/Player1.GLF"));
    const QString link = dir.filePath(QStringLiteral("link.GLF"));
    ASSERT_TRUE(QFile::link(player, link));

    const QString folder = store.folderFor(player);
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith(QStringLiteral("Player1.GLF-")));
    EXPECT_EQ(QFileInfo(folder).absolutePath(), store.root());
    EXPECT_NE(store.folderFor(namesake), folder);
    // A link leads to the folder of the file it points to, so one file has one set of copies
    // whichever path opens it.
    EXPECT_EQ(store.folderFor(link), folder);
}

TEST_F(BackupStoreTest, RestoreKeepsTheCurrentFileFirst) {
    const QString two = keepCopy(player, at(2027, 1, 1, 9)).path;
    addRound(3);

    // The file holds three rounds now and the copy two. The restore must first keep the
    // three-round state under the time given here, so that the restore itself can be undone.
    const auto failure = store.restore(two, player, recordFileSchema<ScorewellRecord>(), at(2027, 1, 2));
    ASSERT_FALSE(failure) << failure->text().toStdString();
    EXPECT_EQ(roundsIn(player), 2);
    const std::vector<Backup> backups = store.list(player);
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].taken, at(2027, 1, 2));
    EXPECT_EQ(backups[0].rounds, 3);
    // Neither the working file nor the lock file may stay beside the player file once the restore
    // is done.
    EXPECT_FALSE(QFileInfo::exists(player + QStringLiteral(".new")));
    EXPECT_FALSE(QFileInfo::exists(player + QStringLiteral(".lock")));

    // The restored file is an ordinary player file again.
    LastError error;
    ScorewellFile file(error, player);
    EXPECT_TRUE(file.open()) << error.text().toStdString();
}

TEST_F(BackupStoreTest, RestoreRefusesAndChangesNothing) {
    const QString two = keepCopy(player, at(2027, 1, 1, 9)).path;
    addRound(3);
    const QString courses = dir.filePath(QStringLiteral("CourseFl"));
    {
        LastError error;
        CourseFile file(error, courses);
        ASSERT_TRUE(file.create());
    }
    // Lives outside the loop and is released after each attempt, before the checks, so the locked
    // row cannot affect the rows after it.
    FileLock other;
    const QString notThere = dir.filePath(QStringLiteral("gone.backup"));
    struct Case {
        const char* name;
        QString backup;
        QString target;
        bool lockTarget;
        // Part of the expected message; the rest of the text is left open.
        const char* says;
    };
    const Case cases[] = {
        {"the file is in use", two, player, true, "File Is Already Locked"},
        {"a course file is no copy of a player file", courses, player, false, "Invalid Record Declaration"},
        {"a player copy onto a course file", two, courses, false, "Invalid Record Declaration"},
        {"no such copy", notThere, player, false, "File Not Found"},
    };
    for (const Case& c : cases) {
        // The number of schema entries serves as a cheap mark of the target, and it works for the
        // course file too, which roundsIn is not meant for.
        const QByteArray before =
            RawDatabase(c.target).value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toUtf8();
        const long long rounds = roundsIn(player);
        if (c.lockTarget) {
            ASSERT_EQ(other.acquire(c.target), FileLock::Result::Acquired);
        }
        const auto failure =
            store.restore(c.backup, c.target, recordFileSchema<ScorewellRecord>(), at(2027, 1, 2));
        other.release();
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_TRUE(failure->text().contains(QLatin1String(c.says)))
            << c.name << ": " << failure->text().toStdString();
        EXPECT_EQ(roundsIn(player), rounds) << c.name;
        // Still the one copy from the start: a refused restore must not leave a copy of the
        // current file either.
        EXPECT_EQ(store.list(player).size(), 1u) << c.name;
        EXPECT_EQ(RawDatabase(c.target).value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toUtf8(),
                  before);
    }
}

// A program's data files with the copy before the first write installed.
class FirstWriteBackupsTest : public BackupStoreTest {
protected:
    void SetUp() override {
        // Has to come first, since it sets player, which the lines below hand to the data file.
        BackupStoreTest::SetUp();
        FirstWriteBackups::install(
            files, std::make_shared<FirstWriteBackups>(store, Clock::fixed(80000, 4500001),
                                                       [this](const QString& file, const QString& why) {
                                                           reported << file + QStringLiteral(": ") + why;
                                                       }));
        files.SCOREWELL.setPhysicalName(player);
    }

    std::size_t backups() const { return store.list(player).size(); }

    LastError error;
    ScriptedMessageService messages;
    // Built from error and messages and therefore declared below them.
    DataFiles files{error, messages, Clock::fixed(80000, 4500001)};
    QStringList reported;
};

TEST_F(FirstWriteBackupsTest, TheFirstWriteOfTheRunKeepsTheFileAsItWasOnce) {
    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.beginTransaction()); // a load reads in a transaction: no backup
    readAll(file);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(backups(), 0u);

    // The copy comes from inside the writing transaction, before its first write.
    ASSERT_TRUE(file.beginTransaction());
    file.buffer = sampleRound(3);
    ASSERT_TRUE(file.add());
    // Checked before the commit: the copy is already there while the transaction is open, and it
    // holds the two rounds from before the add.
    ASSERT_EQ(backups(), 1u);
    EXPECT_EQ(store.list(player)[0].rounds, 2);
    file.buffer = sampleRound(4);
    ASSERT_TRUE(file.add());
    ASSERT_TRUE(file.commit());

    // Opened again in the same run, the file is not copied again.
    file.close();
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.get(2));
    // Removing is a write as well, but this run has already copied the file, so the count stays at
    // one.
    ASSERT_TRUE(file.remove());
    EXPECT_EQ(backups(), 1u);
    EXPECT_TRUE(reported.isEmpty());
    // Four rows are left: the three the file started with, plus two added, less one removed.
    EXPECT_EQ(RawDatabase(player).value(QStringLiteral("SELECT count(*) FROM SCOREWELL")),
              QStringLiteral("4"));
}

TEST_F(FirstWriteBackupsTest, AFailedBackupIsReportedAndTheWriteGoesOn) {
    // A plain file in the place of the backup folder makes the folder impossible to create, so the
    // copy fails while the player file itself stays writable.
    QFile blocker(store.root());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.open());
    file.buffer = sampleRound(3);
    ASSERT_TRUE(file.add()) << error.text().toStdString();
    // The failed copy must not show in the error state the program reads after a write; it goes to
    // the report callback alone.
    EXPECT_FALSE(error.failed());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(player + QStringLiteral(": the backup folder ")))
        << reported[0].toStdString();
    file.buffer = sampleRound(4);
    ASSERT_TRUE(file.add());
    EXPECT_EQ(reported.size(), 1); // once a run, failed or not
}

} // namespace scorewell::test
