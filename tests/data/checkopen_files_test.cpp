/*
 * Runs CHECKOPEN on files in a temporary working directory and checks what it leaves behind: an
 * open file on success, a ProgramStop exception on failure. The scripted message service keeps
 * shown boxes and program stops in separate lists, so a test can tell a notice to the user from
 * the message the program ends with. An absent file is created without a message.
 */
#include "opening_fixture.h"

#include "data/checkopen.h"
#include "data/coursefile.h"

using namespace scorewell;
using namespace scorewell::test;

using CheckOpenFiles = OpeningTest;

TEST_F(CheckOpenFiles, AMissingCourseFileIsCreatedWithItsHeaderAndTheBufferKept) {
    files.COURSE.buffer.COURSENAME = QStringLiteral("Oak Hill");
    CHECKOPEN(files, files.COURSE, true);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(files.COURSE.isOpen());
    // The count of 1 is the header alone. Creating it must not cost the caller the record it
    // already has in the buffer.
    EXPECT_EQ(files.COURSE.records(), 1);
    EXPECT_EQ(files.COURSE.buffer.COURSENAME, QStringLiteral("Oak Hill"));
}

TEST_F(CheckOpenFiles, AMissingPlayerFileGetsAStampedHeader) {
    files.SCOREWELLFILE = dir.filePath(QStringLiteral("Rounds.GLF"));
    CHECKOPEN(files, files.SCOREWELL, true);
    EXPECT_TRUE(files.SCOREWELL.isOpen());
    // readRounds opens the file through a second RecordFile, so this one has to let go of it
    // first.
    files.SCOREWELL.close();
    const std::vector<ScorewellRecord> records = readRounds(files.SCOREWELLFILE);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].CREATEDDATE, FixedDay);
    EXPECT_EQ(records[0].CHANGEDTIME, FixedTime);
}

TEST_F(CheckOpenFiles, AnOpenFileStaysOpen) {
    openCourseFile(files);
    ASSERT_TRUE(files.COURSE.isOpen());
    CHECKOPEN(files, files.COURSE, true);
    EXPECT_TRUE(files.COURSE.isOpen());
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CheckOpenFiles, AFileThatIsNotOursEndsTheProgramUntouched) {
    const QString path = writeForeignCourseFile();
    EXPECT_THROW(CHECKOPEN(files, files.COURSE, true), ProgramStop);
    EXPECT_EQ(boxTitles(), QStringList{QStringLiteral("Invalid File")});
    ASSERT_EQ(messages.stops().size(), 1);
    EXPECT_EQ(messages.stops()[0].text, QStringLiteral("Invalid File!"));
    EXPECT_EQ(contents(path), foreignContents());
}

TEST_F(CheckOpenFiles, AFileHeldByAnotherProgramEndsWithDiskError) {
    openCourseFile(files);
    LastError otherError;
    ScriptedMessageService otherMessages;
    // A second DataFiles plays the other program. It has its own error and messages, so what it
    // reports cannot mix with the fixture's.
    DataFiles other(otherError, otherMessages, Clock::fixed(1, 1), files.settings);
    EXPECT_THROW(CHECKOPEN(other, other.COURSE, true), ProgramStop);
    ASSERT_EQ(otherMessages.shown().size(), 1);
    EXPECT_EQ(otherMessages.shown()[0].text,
              QStringLiteral("File (CourseFl) could not be opened.  Error: File Is Already Locked (32)."));
    ASSERT_EQ(otherMessages.stops().size(), 1);
    EXPECT_EQ(otherMessages.stops()[0].text, QStringLiteral("Disk Error"));
    EXPECT_TRUE(files.COURSE.isOpen());
}
