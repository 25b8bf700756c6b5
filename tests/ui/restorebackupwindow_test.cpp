/*
 * Covers restoring a player file from a backup at three levels. The first test works the window
 * directly, the second goes through the modal RESTOREBACKUP call, and the last runs
 * restorePlayerFile on real files in a temporary directory, with a callback choosing the backup in
 * place of the window. Scripted messages answer the confirmation and record what was asked.
 */
#include "modaldriver.h"
#include "screenshot.h"

#include "data/datafiles.h"
#include "data/filelock.h"
#include "messages/scriptedmessageservice.h"
#include "ui/main/restorebackupwindow.h"
#include "ui/main/restoreplayerfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace scorewell;

namespace {

std::vector<Backup> twoBackups() {
    // The second entry has a count of 0 and no last value, so the list must tell the two apart: 0
    // is shown as "0", nullopt as an empty cell.
    return {
        {QStringLiteral("/b/2027-01-02_09-30-00.backup"), QDateTime(QDate(2027, 1, 2), QTime(9, 30)), 12, 78},
        {QStringLiteral("/b/2026-12-24_18-05-07.backup"), QDateTime(QDate(2026, 12, 24), QTime(18, 5, 7)), 0,
         std::nullopt},
    };
}

QStringList rowsOf(QTreeWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        rows << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
    }
    return rows;
}

} // namespace

TEST(RestoreBackupWindow, ListsTheBackupsAndRestoresTheOneChosenOnceConfirmed) {
    ScriptedMessageService messages;
    RestoreBackupWindow window(QStringLiteral("/home/golfer/Rounds.GLF"), twoBackups(), messages);
    window.show();
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("BACKUPLIST"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowsOf(*list), (QStringList{QStringLiteral("2027-01-02 09:30:00|12|78"),
                                          QStringLiteral("2026-12-24 18:05:07|0|")}));
    // The first backup is highlighted from the outset, so the test moves to the second one to
    // prove that the choice follows the selection.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    scorewell::test::saveScreenshot(window, QStringLiteral("restore-backup"));

    // The question defaults to No, which leaves the window open.
    list->setCurrentItem(list->topLevelItem(1));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("RESTORE")), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].defaultButton, ButtonNo);
    EXPECT_TRUE(messages.shown()[0].text.contains(
        QStringLiteral("Rounds.GLF with the backup of 2026-12-24 18:05:07")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.chosen());

    // The answer has to be set before the click, because the question is asked and answered while
    // the click is being handled.
    messages.answer(ButtonYes);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("RESTORE")), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.chosen(), std::optional<QString>(QStringLiteral("/b/2026-12-24_18-05-07.backup")));
}

TEST(RestoreBackupWindow, CancelChoosesNothing) {
    ScriptedMessageService messages;
    // Starts out filled, so that the check for an empty result can pass only if the call really
    // returned nothing.
    std::optional<QString> chosen = QStringLiteral("not run");
    // Set up before the call below, which doesn't return until the modal window is closed.
    scorewell::test::whenModal([](QWidget& window) {
        EXPECT_EQ(window.objectName(), QStringLiteral("RESTOREBACKUP"));
        scorewell::test::clickButton(window, QStringLiteral("CANCEL"));
    });
    chosen = RESTOREBACKUP(nullptr, QStringLiteral("Rounds.GLF"), twoBackups(), messages);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(RestorePlayerFile, BringsBackAPlayerFileThatIsGone) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Rounds.GLF"));
    const BackupStore store(dir.filePath(QStringLiteral("backups")));
    LastError error;
    ScriptedMessageService messages;
    DataFiles files(error, messages, Clock::fixed(80000, 1));
    {
        // The inner block makes a player file and one backup of it. Its end destroys the lock and
        // the connection, so neither is still held when the file is removed and restored.
        ScorewellFile made(error, file);
        ASSERT_TRUE(made.create());
        ASSERT_TRUE(made.open());
        made.buffer.COURSE = QStringLiteral("Augusta Pines");
        ASSERT_TRUE(made.add());
        made.close();
        FileLock lock;
        ASSERT_EQ(lock.acquire(file), FileLock::Result::Acquired);
        SqliteConnection db;
        ASSERT_EQ(db.open(file, SQLITE_OPEN_READWRITE), SQLITE_OK);
        ASSERT_TRUE(store.keep(db, file, QDateTime(QDate(2019, 6, 1), QTime(9, 0))).taken);
    }
    ASSERT_TRUE(QFile::remove(file));
    files.SCOREWELLFILE = file;

    QStringList offered;
    // The callback takes the first backup offered and notes the file name it was given; a single
    // entry in offered shows that it was asked just once.
    const bool replaced =
        restorePlayerFile(files, store, [&](const QString& of, const std::vector<Backup>& backups) {
            offered << of;
            return std::optional<QString>(backups.front().path);
        });
    EXPECT_TRUE(replaced);
    EXPECT_EQ(offered, QStringList{file});
    EXPECT_TRUE(messages.shown().isEmpty());
    ScorewellFile back(error, file);
    ASSERT_TRUE(back.open()) << error.text().toStdString();
    // The block above adds one record itself, yet the count is 2, so it takes in one more than the
    // round added here.
    EXPECT_EQ(back.records(), 2);
}
