/*
 * Checks that the first write of a run puts a copy of the player file into a backup store, and
 * that later writes add none. A FirstWriteBackups object is installed on the DataFiles, so the
 * tests just write through files.SCOREWELL and then look at the store. Failures reach the tests
 * through a callback that collects them in a list.
 */
#include "data/datafiles.h"
#include "data/firstwritebackups.h"
#include "messages/scriptedmessageservice.h"
#include "storefixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace scorewell::test {

class FirstWriteBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        player = dir.filePath(QStringLiteral("Player1.GLF"));
        makePlayerFile(player, 2);
        // Installed before a test opens the file, so that its first write is already covered.
        FirstWriteBackups::install(
            files, std::make_shared<FirstWriteBackups>(store, Clock::fixed(80000, 4500001),
                                                       [this](const QString& file, const QString& why) {
                                                           reported << file + QStringLiteral(": ") + why;
                                                       }));
        files.SCOREWELL.setPhysicalName(player);
    }

    std::size_t backups() const { return store.list(player).size(); }

    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it.
    BackupStore store{dir.filePath(QStringLiteral("backups"))};
    QString player;
    LastError error;
    ScriptedMessageService messages;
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
    ASSERT_EQ(backups(), 1u);
    // Two rounds, not three: the copy lacks the round whose add caused it.
    EXPECT_EQ(store.list(player)[0].rounds, 2);
    file.buffer = sampleRound(4);
    ASSERT_TRUE(file.add());
    ASSERT_TRUE(file.commit());

    // Opened again in the same run, the file is not copied again.
    file.close();
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.get(2));
    // A removal is a write too, yet it makes no second backup.
    ASSERT_TRUE(file.remove());
    EXPECT_EQ(backups(), 1u);
    EXPECT_TRUE(reported.isEmpty());
    // The header and 2 rounds, plus 2 added, less 1 removed, make 4.
    EXPECT_EQ(RawDatabase(player).value(QStringLiteral("SELECT count(*) FROM SCOREWELL")),
              QStringLiteral("4"));
}

TEST_F(FirstWriteBackupsTest, AFailedBackupIsReportedAndTheWriteGoesOn) {
    QFile blocker(store.root());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.open());
    file.buffer = sampleRound(3);
    ASSERT_TRUE(file.add()) << error.text().toStdString();
    // The failed backup must not leave its error behind for the caller of add to find.
    EXPECT_FALSE(error.failed());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].startsWith(player + QStringLiteral(": the backup folder ")))
        << reported[0].toStdString();
    file.buffer = sampleRound(4);
    ASSERT_TRUE(file.add());
    EXPECT_EQ(reported.size(), 1); // once a run, failed or not
}

} // namespace scorewell::test
