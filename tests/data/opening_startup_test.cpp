/*
 * Checks which player file is chosen at startup and how the course file is opened. A name in the
 * settings comes first, then Example.glf if it is there, then Player1.GLF, which is created if
 * missing. The choice goes into files.SCOREWELLFILE, and NEWFILE is 1 when the file was just
 * created. The course file is CourseFl in the working folder: created if missing, but left alone
 * if it cannot be read.
 */
#include "opening_fixture.h"

#include "data/coursefile.h"
#include "data/playerfile.h"

#include <QFileInfo>

using namespace scorewell;
using namespace scorewell::test;

using OpeningStartup = OpeningTest;

TEST_F(OpeningStartup, FirstStartCreatesTheDefaultPlayerFileWithItsHeader) {
    choosePlayerFileAtStartup(files);
    EXPECT_EQ(files.SCOREWELLFILE, QStringLiteral("Player1.GLF"));
    EXPECT_EQ(files.NEWFILE, 1);
    EXPECT_TRUE(messages.shown().isEmpty());

    files.SCOREWELL.close();
    const std::vector<ScorewellRecord> records = readRounds(dir.filePath(QStringLiteral("Player1.GLF")));
    // The header is the one record, and the fixed clock stamps it as both created and changed.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].CREATEDDATE, FixedDay);
    EXPECT_EQ(records[0].CREATEDTIME, FixedTime);
    EXPECT_EQ(records[0].CHANGEDDATE, FixedDay);
    EXPECT_EQ(records[0].CHANGEDTIME, FixedTime);
    EXPECT_TRUE(records[0].COURSE.isBlank());

    ASSERT_TRUE(reopenPlayerFile(files));
    // The name is stored as it was chosen, relative to the working folder, not as a full path.
    EXPECT_EQ(files.settings.currentPlayerFile(), QStringLiteral("Player1.GLF"));
}

TEST_F(OpeningStartup, ExampleFileIsOpenedWhenPresent) {
    writePlayerFile(dir.filePath(QStringLiteral("Example.glf")), {QStringLiteral("Oak Hill")});
    choosePlayerFileAtStartup(files);
    EXPECT_EQ(files.SCOREWELLFILE, QStringLiteral("Example.glf"));
    EXPECT_EQ(files.NEWFILE, 0);
    // With the example there, the default file must not be created beside it.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Player1.GLF"))));

    ASSERT_TRUE(reopenPlayerFile(files));
    EXPECT_EQ(files.settings.currentPlayerFile(), QStringLiteral("Example.glf"));
    EXPECT_EQ(files.SCOREWELL.records(), 2);
}

TEST_F(OpeningStartup, AnExistingDefaultPlayerFileIsOpenedNotRecreated) {
    const QString player1 = dir.filePath(QStringLiteral("Player1.GLF"));
    writePlayerFile(player1, {QStringLiteral("Oak Hill"), QStringLiteral("Pine Valley")});
    const QByteArray before = contents(player1);

    choosePlayerFileAtStartup(files);
    EXPECT_EQ(files.SCOREWELLFILE, QStringLiteral("Player1.GLF"));
    EXPECT_EQ(files.NEWFILE, 0);
    files.SCOREWELL.close();
    // Choosing the file and closing it again must not write to it.
    EXPECT_EQ(contents(player1), before);
    EXPECT_EQ(readRounds(player1).size(), 3u);
}

TEST_F(OpeningStartup, ASettingNamingADeletedFileLeadsToFileNew) {
    const QString gone = dir.filePath(QStringLiteral("gone.GLF"));
    files.settings.setCurrentPlayerFile(gone);

    choosePlayerFileAtStartup(files);
    // The missing file stays the choice: startup neither falls back to Player1.GLF nor creates the
    // named file.
    EXPECT_EQ(files.SCOREWELLFILE, gone);
    EXPECT_EQ(files.NEWFILE, 0);
    // The missing file comes to light here, as an error number and not as a message box.
    EXPECT_FALSE(reopenPlayerFile(files));
    EXPECT_EQ(error.number(), FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Player1.GLF"))));
    // The setting outlives the failed open, so the name is not lost.
    EXPECT_EQ(files.settings.currentPlayerFile(), gone);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(OpeningStartup, LongPathsAreKeptWhole) {
    QString folder = dir.path();
    // Four folders of 35 characters and a file name of 14 with its slash make 154, over the 150
    // asserted below whatever the temporary folder is called.
    for (int i = 0; i < 4; ++i) {
        folder += QStringLiteral("/a-folder-with-a-rather-long-name-%1").arg(i);
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    const QString path = folder + QStringLiteral("/my rounds.GLF");
    ASSERT_GT(path.size(), 150);
    writePlayerFile(path, {QStringLiteral("Oak Hill")});

    files.settings.setCurrentPlayerFile(path);
    choosePlayerFileAtStartup(files);
    EXPECT_EQ(files.SCOREWELLFILE, path);
    ASSERT_TRUE(reopenPlayerFile(files));
    // Read by a new Settings object, so the whole path must be in the file on disk.
    EXPECT_EQ(Settings(files.settings.path()).currentPlayerFile(), path);
}

TEST_F(OpeningStartup, FailedCreationIsReportedStepByStepAndTheProgramGoesOn) {
    // The parent folder is missing, so creating the file fails and so does opening it: one box for
    // each step, in that order.
    files.SCOREWELLFILE = dir.filePath(QStringLiteral("no such folder/new.GLF"));
    createPlayerFile(files);
    EXPECT_EQ(boxTitles(),
              (QStringList{QStringLiteral("Can't Create File"), QStringLiteral("Can't Open New File")}));
    for (const MessageRequest& box : messages.shown())
        EXPECT_TRUE(box.text.startsWith(QString(10, QLatin1Char(' '))));
    // Nothing may ask the program to stop; a failed creation is not fatal.
    EXPECT_TRUE(messages.stops().isEmpty());
}

using OpeningCourseFile = OpeningTest;

TEST_F(OpeningCourseFile, AMissingCourseFileIsCreatedWithItsHeader) {
    openCourseFile(files);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(files.COURSE.isOpen());
    EXPECT_EQ(files.COURSE.records(), 1);
    files.COURSE.close();
    const std::vector<CourseRecord> records = readCourses(dir.filePath(QStringLiteral("CourseFl")));
    ASSERT_EQ(records.size(), 1u);
    CourseRecord header = records[0];
    // The identity is checked by its length, then cleared so that the rest can be compared with a
    // default record.
    EXPECT_EQ(header.IDENTITY.str().size(), 32);
    header.IDENTITY.clear();
    EXPECT_EQ(header, CourseRecord{});
}

TEST_F(OpeningCourseFile, AnExistingCourseFileIsOpenedAsItIs) {
    openCourseFile(files);
    files.COURSE.buffer.clear();
    files.COURSE.buffer.COURSENAME = QStringLiteral("Oak Hill");
    ASSERT_TRUE(files.COURSE.add());
    files.COURSE.close();

    openCourseFile(files);
    // The header and Oak Hill make 2; a file created anew would hold 1.
    EXPECT_EQ(files.COURSE.records(), 2);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(OpeningCourseFile, AnUnreadableCourseFileIsNotReplaced) {
    // Written under the name openCourseFile looks for, so it finds a file that is there but is no
    // database.
    const QString path = writeForeignCourseFile();
    openCourseFile(files);
    EXPECT_FALSE(files.COURSE.isOpen());
    // Creating a course file here would destroy what the user has, so the bytes must stay as they
    // were.
    EXPECT_EQ(contents(path), foreignContents());
    EXPECT_TRUE(messages.shown().isEmpty());
}
