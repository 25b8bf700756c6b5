/*
 * Checks how the name of the current player file is kept in an INI file: where it is stored, when
 * it is written, and which path is used by default. Values are read back through a second Settings
 * object on the same path, so they must have reached the disk.
 */
#include "data/settings.h"
#include "support/tempdir.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace scorewell;

TEST(OpeningSettings, TheCurrentFileIsStoredUnderItsSectionAndEntry) {
    QTemporaryDir dir;
    // The folder sub does not exist yet; storing the name has to create it.
    const QString ini = dir.filePath(QStringLiteral("sub/Scorewell.INI"));
    Settings settings(ini);
    EXPECT_TRUE(settings.currentPlayerFile().isEmpty());

    // 13 + 200 + 4 = 217 characters, to show that a long path is not cut.
    const QString path =
        QStringLiteral("/home/golfer/") + QString(200, QLatin1Char('x')) + QStringLiteral(".GLF");
    settings.setCurrentPlayerFile(path);
    EXPECT_EQ(Settings(ini).currentPlayerFile(), path);

    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[CurrentFile]"));
    EXPECT_TRUE(text.contains("ScorewellFile="));
}

// Every open names its file again: the settings are written only when the
// name changes, so an open costs no disk write and sync for them.
TEST(OpeningSettings, TheSettingsAreWrittenOnlyWhenTheNameChanges) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Scorewell.INI"));
    Settings settings(ini);
    // Tells a save by the file's inode number, which changes when a save puts a new file in place
    // of the old one; a rewrite in place would go unnoticed. Gives 0 while there is no file.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(ini).constData(), &st) == 0 ? st.st_ino : 0;
    };
    settings.setCurrentPlayerFile(QStringLiteral("Player1.GLF"));
    const auto written = inode();
    ASSERT_NE(written, 0U);
    settings.setCurrentPlayerFile(QStringLiteral("Player1.GLF"));
    EXPECT_EQ(inode(), written) << "the same name again";
    settings.setCurrentPlayerFile(QStringLiteral("Player2.GLF"));
    EXPECT_EQ(Settings(ini).currentPlayerFile(), QStringLiteral("Player2.GLF"));
}

TEST(OpeningSettings, TheDefaultFileLivesInTheConfigFolder) {
    // Must come before the location is asked for: test mode moves it away from the user's own
    // configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/Scorewell.INI");
    // A file left by an earlier run would make the exists check below pass without a write.
    QFile::remove(expected);
    Settings settings;
    EXPECT_EQ(settings.path(), expected);
    settings.setCurrentPlayerFile(QStringLiteral("Player1.GLF"));
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_EQ(Settings().currentPlayerFile(), QStringLiteral("Player1.GLF"));
    QFile::remove(expected);
    // The mode holds for the whole process, so it is switched off for the tests that follow.
    QStandardPaths::setTestModeEnabled(false);
}
