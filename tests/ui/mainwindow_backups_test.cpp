/*
 * Runs the restore command of the main window against a real player file and a folder of backups.
 * Each test prepares its files before start(), then arms a handler with whenModal and triggers
 * FILERESTORE, whose dialogs the handler answers. Results are read from the round list, the tabs
 * and a BackupStore opened on the folder that start() hands to the program, so test and program
 * look at the same backups.
 */
#include "mainwindow_fixture.h"

#include "data/backupstore.h"
#include "data/filelock.h"
#include "data/storefixture.h"

#include <QTreeWidget>

namespace scorewell::mainwindowtest {
namespace {

// Only the course file is written in SetUp. Each test calls start() itself, because the player
// file and its backups must be in place before the program loads them.
class BackupCommandsTest : public MainWindowTest {
protected:
    void SetUp() override { writeCourses({Augusta, Meadow}); }

    // The name has to match the one in writePlayerFile(), and the folder in store() the
    // backupFolder set by start(); if either differs, the checks look at files the program never
    // touches.
    QString playerFile() const { return dir.filePath(QStringLiteral("Rounds.GLF")); }
    BackupStore store() const { return BackupStore(dir.filePath(QStringLiteral("backups"))); }

    // The player file as a load leaves it, recording the course file its
    // rounds belong to, so that loading it again writes nothing.
    void recordCourseFile() {
        const QString courses = QFileInfo(playerFile()).dir().filePath(QStringLiteral("CourseFl"));
        // The identity comes from the course record with the lowest RECORDPOSITION and goes into
        // the player record with the lowest one, which is the header, since rounds are added after
        // it.
        const QString identity = test::RawDatabase(courses).value(
            QStringLiteral("SELECT IDENTITY FROM COURSE ORDER BY RECORDPOSITION LIMIT 1"));
        ASSERT_FALSE(identity.isEmpty());
        ASSERT_EQ(
            test::RawDatabase(playerFile())
                .exec(QStringLiteral("UPDATE SCOREWELL SET COURSEFILEIDENTITY = '%1' WHERE RECORDPOSITION = "
                                     "(SELECT min(RECORDPOSITION) FROM SCOREWELL)")
                          .arg(identity)),
            SQLITE_OK);
    }

    // A backup of the player file as it is now, taken at `when`.
    void keepBackup(const QDateTime& when) {
        // Declared before the connection, the lock is destroyed after it and so covers the whole
        // use of the database. Both are gone when the helper returns, before the program opens the
        // same file.
        FileLock lock;
        ASSERT_EQ(lock.acquire(playerFile()), FileLock::Result::Acquired);
        SqliteConnection db;
        ASSERT_EQ(db.open(playerFile(), SQLITE_OPEN_READWRITE), SQLITE_OK);
        ASSERT_TRUE(store().keep(db, playerFile(), when).taken);
    }

    // The text of the message box `box`.
    static QString boxText(QWidget& box) {
        // A box without that label gives an empty text, so the caller's comparison fails with a
        // message instead of the test crashing on a null pointer.
        auto* text = box.findChild<QLabel*>(QStringLiteral("MessageText"));
        return text ? text->text() : QString();
    }
};

TEST_F(BackupCommandsTest, RestoreFromBackupPutsTheChosenCopyInPlaceAndReloadsIt) {
    writePlayerFile({makeRound(Augusta, 5)});
    recordCourseFile();
    keepBackup(QDateTime(QDate(2019, 6, 1), QTime(18, 5))); // before the clock of the run
    // The file is written anew with two rounds, so its course identity has to be recorded again.
    // The row count now tells the copies apart: 2 before the restore, 1 after it.
    writePlayerFile({makeRound(Augusta, 5), makeRound(Meadow, 4)});
    recordCourseFile();
    start();
    settle();
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(store().list(playerFile()).size(), 1u); // loading the file wrote nothing

    QStringList listed;
    QString question;
    whenModal([&](QWidget& restore) {
        modalsSeen << restore.objectName();
        auto* list = restore.findChild<QTreeWidget*>(QStringLiteral("BACKUPLIST"));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
        // The question opens while the click on RESTORE is still being handled, so its handler
        // must be armed before that click.
        whenModal([&](QWidget& box) {
            question = boxText(box);
            clickButton(box, QStringLiteral("ButtonYes"));
        });
        clickButton(restore, QStringLiteral("RESTORE"));
    });
    window().action(MainControl::FILERESTORE)->trigger();
    settle();

    EXPECT_EQ(modalsSeen.last(), QStringLiteral("RESTOREBACKUP"));
    EXPECT_EQ(listed, QStringList{QStringLiteral("2019-06-01 18:05:00|1")});
    EXPECT_TRUE(
        question.startsWith(QStringLiteral("Replace Rounds.GLF with the backup of 2019-06-01 18:05:00?")))
        << question.toStdString();
    EXPECT_EQ(rows().size(), 1);
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Augusta Pines")}));
    EXPECT_TRUE(program->files().SCOREWELL.isOpen());

    // The file as it was is the newest backup now.
    const std::vector<Backup> backups = store().list(playerFile());
    // The restore adds one backup to the one kept earlier, 1 + 1 = 2. The count is asserted
    // because the next line indexes the list.
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].rounds, 2);
}

TEST_F(BackupCommandsTest, WithoutABackupTheCommandSaysSo) {
    writePlayerFile({makeRound(Augusta, 5)});
    recordCourseFile();
    start();
    settle();
    QString told;
    // With nothing to list, a message box is the first window to open, so one handler that presses
    // ButtonOk is enough.
    whenModal([&](QWidget& box) {
        told = boxText(box);
        clickButton(box, QStringLiteral("ButtonOk"));
    });
    window().action(MainControl::FILERESTORE)->trigger();
    settle();
    EXPECT_TRUE(told.startsWith(QStringLiteral("There is no backup of Rounds.GLF yet.")))
        << told.toStdString();
    EXPECT_EQ(rows().size(), 1);
}

} // namespace
} // namespace scorewell::mainwindowtest
