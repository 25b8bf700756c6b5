/*
 * Runs the new, open and save-as commands on real files in a temporary folder, with queued paths
 * standing in for the file dialogs. A command leaves the chosen name in files.SCOREWELLFILE;
 * reopenPlayerFile then opens that file and, once it has succeeded, the settings name it too.
 * Record counts include the header, so the fixture's file with two rounds counts 3. Where a test
 * compares bytes, it closes SCOREWELL before reading them.
 */
#include "opening_fixture.h"

#include "data/filecommands.h"
#include "data/playerfile.h"

#include <QFileInfo>

#include <deque>

using namespace scorewell;
using namespace scorewell::test;

namespace {

// Answers each dialog with the next queued path, or cancels.
class ScriptedFileChooser : public FileChooser {
public:
    // A queued nullopt cancels as well, just as an empty queue does.
    std::deque<std::optional<QString>> answers;
    QList<FileChooserRequest> requests;

    std::optional<QString> choose(const FileChooserRequest& request) override {
        // Recorded before the queue is looked at, so a cancelled dialog can be checked too.
        requests.append(request);
        if (answers.empty()) return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FileCommands : public OpeningTest {
protected:
    QString current;

    void SetUp() override {
        current = dir.filePath(QStringLiteral("Current.GLF"));
        writePlayerFile(current, {QStringLiteral("Oak Hill"), QStringLiteral("Pine Valley")});
        // The name must be set first: reopenPlayerFile is given no path and takes it from here.
        files.SCOREWELLFILE = current;
        ASSERT_TRUE(reopenPlayerFile(files));
    }
};

using Command = bool (*)(DataFiles&, FileChooser&);

} // namespace

TEST_F(FileCommands, EachCommandAsksWithItsTitleAndKindAndCancelChangesNothing) {
    struct Case {
        Command command;
        const char* title;
        FileChooserKind kind;
    };
    const Case cases[] = {
        {newPlayerFile, "Create a New Scorewell File", FileChooserKind::Save},
        {openExistingPlayerFile, "Open a Different Scorewell File", FileChooserKind::Open},
        {savePlayerFileAs, "Save Scorewell File As ...", FileChooserKind::Save},
    };
    const QByteArray before = contents(current);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh chooser per command, with nothing queued: it cancels, and its request count
        // starts at zero.
        ScriptedFileChooser chooser;
        EXPECT_FALSE(c.command(files, chooser));
        // Exactly one dialog per command; the assertion also guards the requests[0] reads below.
        ASSERT_EQ(chooser.requests.size(), 1);
        EXPECT_EQ(chooser.requests[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(chooser.requests[0].filter, QStringLiteral("Scorewell|*.GLF|ALL|*.*"));
        EXPECT_EQ(chooser.requests[0].kind, c.kind);
        EXPECT_EQ(files.SCOREWELLFILE, current);
        // A cancelled command must leave the current file open, not just named.
        EXPECT_TRUE(files.SCOREWELL.isOpen());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    files.SCOREWELL.close();
    EXPECT_EQ(contents(current), before);
}

TEST_F(FileCommands, NewPlayerFileCreatesTheChosenFileWithOnlyItsHeader) {
    ScriptedFileChooser chooser;
    const QString fresh = dir.filePath(QStringLiteral("Fresh.GLF"));
    chooser.answers.push_back(fresh);
    ASSERT_TRUE(newPlayerFile(files, chooser));
    EXPECT_EQ(files.SCOREWELLFILE, fresh);
    EXPECT_TRUE(messages.shown().isEmpty());
    ASSERT_TRUE(reopenPlayerFile(files));
    // One record is the header alone, with no rounds carried over from the current file.
    EXPECT_EQ(files.SCOREWELL.records(), 1);
    EXPECT_EQ(files.settings.currentPlayerFile(), fresh);
    files.SCOREWELL.close();
    // The file that was current keeps its header and two rounds.
    EXPECT_EQ(readRounds(current).size(), 3u);
}

TEST_F(FileCommands, OpenExistingPlayerFileSwitchesToTheChosenFile) {
    const QString other = dir.filePath(QStringLiteral("Other.GLF"));
    writePlayerFile(other, {QStringLiteral("Augusta")});
    ScriptedFileChooser chooser;
    chooser.answers.push_back(other);
    ASSERT_TRUE(openExistingPlayerFile(files, chooser));
    EXPECT_EQ(files.SCOREWELLFILE, other);
    // The command leaves the file closed; opening it is left to reopenPlayerFile below.
    EXPECT_FALSE(files.SCOREWELL.isOpen());
    ASSERT_TRUE(reopenPlayerFile(files));
    EXPECT_EQ(files.SCOREWELL.records(), 2);
    EXPECT_EQ(files.settings.currentPlayerFile(), other);
}

TEST_F(FileCommands, SaveAsCopiesToTheNewNameWhichBecomesCurrent) {
    // Closed so that the bytes are read with no connection open, then reopened because the command
    // starts from an open file.
    files.SCOREWELL.close();
    const QByteArray before = contents(current);
    ASSERT_TRUE(reopenPlayerFile(files));

    ScriptedFileChooser chooser;
    const QString copy = dir.filePath(QStringLiteral("Copy.GLF"));
    chooser.answers.push_back(copy);
    ASSERT_TRUE(savePlayerFileAs(files, chooser));
    EXPECT_EQ(files.CHANGEFILE, copy);
    EXPECT_EQ(files.SCOREWELLFILE, copy);
    EXPECT_TRUE(messages.shown().isEmpty());

    ASSERT_TRUE(reopenPlayerFile(files));
    EXPECT_EQ(files.settings.currentPlayerFile(), copy);
    files.SCOREWELL.close();
    EXPECT_EQ(contents(current), before);
    const std::vector<ScorewellRecord> copied = readRounds(copy);
    // Compares whole records in physical order, the header included.
    EXPECT_EQ(copied, readRounds(current));
    ASSERT_EQ(copied.size(), 3u);
    // Index 0 is the header and 1 is Oak Hill, so the second round is at 2.
    EXPECT_EQ(copied[2].COURSE, QStringLiteral("Pine Valley"));
}

TEST_F(FileCommands, SaveAsOverAnotherFileReplacesIt) {
    const QString other = dir.filePath(QStringLiteral("Other.GLF"));
    writePlayerFile(other, {QStringLiteral("Augusta")});
    ScriptedFileChooser chooser;
    chooser.answers.push_back(other);
    ASSERT_TRUE(savePlayerFileAs(files, chooser));
    EXPECT_TRUE(messages.shown().isEmpty());
    const std::vector<ScorewellRecord> copied = readRounds(other);
    // Other.GLF had 2 records, its header and Augusta. Three records with Oak Hill first show that
    // it was replaced, not added to.
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[1].COURSE, QStringLiteral("Oak Hill"));
}

TEST_F(FileCommands, SaveAsOntoTheOpenFileDoesNothing) {
    files.SCOREWELL.close();
    const QByteArray before = contents(current);
    ASSERT_TRUE(reopenPlayerFile(files));
    // The second path differs as text but names the same file, so comparing the strings alone
    // would not catch it.
    for (const QString& sameFile : {current, dir.path() + QStringLiteral("/./Current.GLF")}) {
        SCOPED_TRACE(sameFile.toStdString());
        ScriptedFileChooser chooser;
        chooser.answers.push_back(sameFile);
        // False, as for a cancel: the caller has nothing to reopen, and the file is still open.
        EXPECT_FALSE(savePlayerFileAs(files, chooser));
        EXPECT_EQ(files.SCOREWELLFILE, current);
        EXPECT_TRUE(files.SCOREWELL.isOpen());
    }
    EXPECT_TRUE(messages.shown().isEmpty());
    files.SCOREWELL.close();
    EXPECT_EQ(contents(current), before);
}

TEST_F(FileCommands, SaveAsToAnUnwritablePlaceIsReportedAndTheOldFileKept) {
    ScriptedFileChooser chooser;
    chooser.answers.push_back(dir.filePath(QStringLiteral("no such folder/Copy.GLF")));
    // True even though the copy fails: the failure is told by the message box, and shows again
    // when the reopen below fails.
    EXPECT_TRUE(savePlayerFileAs(files, chooser));
    EXPECT_EQ(boxTitles(), QStringList{QStringLiteral("Can't Copy Scorewell")});
    EXPECT_FALSE(reopenPlayerFile(files));
    // The settings still name the old file, because the reopen did not succeed.
    EXPECT_EQ(files.settings.currentPlayerFile(), current);
    EXPECT_EQ(readRounds(current).size(), 3u);
}
