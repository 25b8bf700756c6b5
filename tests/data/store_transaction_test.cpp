/*
 * Checks that a transaction on a player file is kept whole or dropped whole: by commit, by
 * rollback, by closing, after a failed write and after a killed process. Each test starts from a
 * header and three rounds and compares record counts or full contents before and after.
 */
#include "storefixture.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>

namespace scorewell::test {
namespace {

class StoreTransaction : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    QString path = dir.filePath(QStringLiteral("Player.GLF"));
    // Last of the members, because it is built from `error` and `path`. The file does not exist on
    // disk until SetUp() makes it.
    ScorewellFile file{error, path};

    void SetUp() override {
        makePlayerFile(path, 3);
        ASSERT_TRUE(file.open());
    }
};

TEST_F(StoreTransaction, CommitKeepsAndRollbackDiscards) {
    ASSERT_TRUE(file.beginTransaction(1));
    file.buffer = sampleRound(10);
    ASSERT_TRUE(file.add());
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(file.records(), 5);

    ASSERT_TRUE(file.beginTransaction(1));
    ASSERT_TRUE(file.get(file.position()));
    ASSERT_TRUE(file.remove());
    ASSERT_TRUE(file.add());
    file.rollback();
    EXPECT_EQ(error.number(), NoError);
    EXPECT_EQ(file.records(), 5);

    file.rollback();
    EXPECT_EQ(error.number(), NoError) << "rolling back without a transaction is harmless";
    // With no transaction open, rollback() leaves no error but commit() fails, so a save that was
    // undone cannot pass for one that was kept.
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(error.number(), FileSystemError) << "there was nothing to commit";
}

TEST_F(StoreTransaction, CloseDropsAnUnfinishedTransaction) {
    ASSERT_TRUE(file.beginTransaction(1));
    file.buffer = sampleRound(10);
    ASSERT_TRUE(file.add());
    file.close();
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.records(), 4);
}

TEST_F(StoreTransaction, AFailureInsideUndoesTheWholeSave) {
    const auto before = readAll(file);
    file.close();
    // The file is closed first, so the page is damaged on disk and read afresh by the next open().
    smashIndexPage(path, QStringLiteral("SCOREKEYKEY"));
    ASSERT_TRUE(file.open());

    // The first write stays clear of the bad index (the header's SCOREKEY is
    // blank, so it is not in that OPT key); the second needs it.
    ASSERT_TRUE(file.beginTransaction(1));
    ASSERT_TRUE(file.get(before[0].first));
    file.buffer.MONEY = 5;
    ASSERT_TRUE(file.put()) << error.text().toStdString();
    file.buffer = sampleRound(20);
    // Round 20 has a SCOREKEY that starts with 80, so adding it has to enter the damaged index.
    EXPECT_FALSE(file.add());
    EXPECT_EQ(error.number(), KeyFileMustBeRebuilt);
    file.rollback();

    // The index has to be made anew before the file can be used again; the records themselves were
    // not damaged.
    ASSERT_TRUE(file.build());
    EXPECT_EQ(readAll(file), before) << "the first write was undone with the failed one";
}

TEST_F(StoreTransaction, AnotherWriterMakesBeginWaitThenReport32) {
    RawDatabase other(path);
    ASSERT_EQ(other.exec(QStringLiteral("BEGIN IMMEDIATE")), SQLITE_OK);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(file.beginTransaction(1));
    EXPECT_EQ(error.number(), FileLocked);
    // The argument of 1 is a wait of one second; 900 milliseconds leaves room for the timer.
    EXPECT_GE(timer.elapsed(), 900) << "it waited for the other writer";
    other.exec(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(file.beginTransaction(1));
    EXPECT_TRUE(file.commit());
}

TEST_F(StoreTransaction, KilledInTheMiddleLeavesTheOldDataLive) {
    const auto before = readAll(file);
    // An SQLite connection must not be carried across a fork, so it is closed before the child
    // starts.
    file.close();

    const int status = killInTransaction(path);
    ASSERT_EQ(status, 128 + SIGKILL);
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("-journal"))) << "the kill left a hot journal";

    ASSERT_TRUE(file.open()) << error.text().toStdString();
    // Opening and reading plays the journal back, which undoes the pages the killed program had
    // written.
    EXPECT_EQ(readAll(file), before);
    file.close();
    EXPECT_EQ(RawDatabase(path).value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

} // namespace
} // namespace scorewell::test
