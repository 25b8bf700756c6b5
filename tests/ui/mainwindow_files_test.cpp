/*
 * Drives the File commands and the course window through their dialogs as a user would.
 * fileCommand() arms an answer for the next modal window, triggers the menu action and lets the
 * window settle; the tests then compare the setting, the title, the rows and the tabs. Within a
 * test each command works on the file that the one before it left open, so their order matters.
 */
#include "mainwindow_fixture.h"

#include <QFileInfo>

namespace scorewell::mainwindowtest {
namespace {

// "Rounds.GLF" with one round is open; "Other.GLF" has two.
class FileCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeCourses({Augusta, Meadow});
        // writeRounds() leaves the setting alone; only writePlayerFile() names its file there, so
        // the program starts with Rounds.GLF and its single row.
        writeRounds(QStringLiteral("Other.GLF"), {makeRound(Meadow, 5), makeRound(Augusta, 4)});
        writePlayerFile({makeRound(Augusta, 5)});
        start();
        settle();
    }

    // Runs a File command, answering its dialog with `path` (cancelling it
    // when empty); returns the dialog's title.
    QString fileCommand(MainControl command, const QString& path) {
        // Stays empty when no dialog opens, so a caller that compares the title notices a command
        // that did nothing.
        QString title;
        // Armed before the trigger, since the dialog may hold up that call until it is answered.
        // The handler refers to local variables and must have run by the time this function
        // returns.
        whenModal([&](QWidget& dialog) {
            title = dialog.windowTitle();
            if (path.isEmpty())
                static_cast<QDialog&>(dialog).reject();
            else
                answerFileDialog(dialog, path);
        });
        window().action(command)->trigger();
        settle();
        return title;
    }
};

TEST_F(FileCommandsTest, CancellingAnyFileDialogChangesNothing) {
    // Taken once before the loop, so a change made by one cancelled command also shows in the
    // checks of those after it.
    const QString title = window().windowTitle();
    const struct {
        MainControl command;
        const char* dialog;
    } commands[] = {{MainControl::FILENEW, "Create a New Scorewell File"},
                    {MainControl::FILEOPEN, "Open a Different Scorewell File"},
                    {MainControl::FILESAVEAS, "Save Scorewell File As ..."}};
    for (const auto& c : commands) {
        EXPECT_EQ(fileCommand(c.command, QString()), QLatin1String(c.dialog));
        EXPECT_EQ(window().windowTitle(), title) << c.dialog;
        EXPECT_EQ(settings().currentPlayerFile(), QStringLiteral("Rounds.GLF")) << c.dialog;
        EXPECT_EQ(rows().size(), 1) << c.dialog;
    }
}

TEST_F(FileCommandsTest, OpenNewAndSaveAsReplaceTheCurrentPlayerFile) {
    const QString other = dir.filePath(QStringLiteral("Other.GLF"));
    fileCommand(MainControl::FILEOPEN, other);
    EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" (") + other + QStringLiteral(")")));
    EXPECT_EQ(rows().size(), 2);
    // Other.GLF holds the Meadow round first, yet the Augusta tab comes first: the tabs do not
    // follow the order of the records.
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Augusta Pines"),
                                   QStringLiteral("Meadow Links")}));

    const QString copy = dir.filePath(QStringLiteral("Copy.GLF"));
    fileCommand(MainControl::FILESAVEAS, copy);
    // Saving under a new name also switches to the copy, which shows the same 2 rows. The file it
    // came from must still exist afterwards.
    EXPECT_EQ(settings().currentPlayerFile(), copy);
    EXPECT_TRUE(window().windowTitle().endsWith(QStringLiteral(" (") + copy + QStringLiteral(")")));
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(QFileInfo::exists(other));

    const QString fresh = dir.filePath(QStringLiteral("Fresh.GLF"));
    fileCommand(MainControl::FILENEW, fresh);
    EXPECT_EQ(settings().currentPlayerFile(), fresh);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL")}));
    // A new file has no rounds to total, but NEW has to stay enabled so that a first round can be
    // entered.
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("0"));
    EXPECT_TRUE(find(QStringLiteral("NEW")).isEnabled());
}

TEST_F(FileCommandsTest, ANameTypedWithoutAnExtensionGetsGLF) {
    const struct {
        MainControl command;
        const char* typed;
        const char* file;
    } commands[] = {{MainControl::FILENEW, "Fresh", "Fresh.GLF"},
                    {MainControl::FILESAVEAS, "Copy", "Copy.GLF"},
                    {MainControl::FILEOPEN, "Other", "Other.GLF"}};
    for (const auto& c : commands) {
        fileCommand(c.command, dir.filePath(QString::fromLatin1(c.typed)));
        const QString file = dir.filePath(QString::fromLatin1(c.file));
        EXPECT_TRUE(QFileInfo::exists(file)) << c.file;
        // Looks for the bare name too, since a command could create both files and still pass the
        // check above.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromLatin1(c.typed)))) << c.typed;
        EXPECT_EQ(settings().currentPlayerFile(), file) << c.file;
    }
    EXPECT_EQ(rows().size(), 2); // Other.GLF

    // A file that has no extension still opens under its own name.
    ASSERT_TRUE(
        QFile::copy(dir.filePath(QStringLiteral("Rounds.GLF")), dir.filePath(QStringLiteral("Plain"))));
    // "Plain" exists just as typed and is kept, whereas for "Other" only the file with the
    // extension was there.
    fileCommand(MainControl::FILEOPEN, dir.filePath(QStringLiteral("Plain")));
    EXPECT_EQ(settings().currentPlayerFile(), dir.filePath(QStringLiteral("Plain")));
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(FileCommandsTest, TheCourseButtonAndMenuItemOpenTheCourseWindow) {
    for (const bool fromMenu : {false, true}) {
        QString opened;
        whenModal([&](QWidget& courses) {
            opened = courses.objectName();
            // The course window has to be closed from within the handler, or the command that
            // opened it would not finish.
            clickButton(courses, QStringLiteral("CANCEL"));
        });
        if (fromMenu)
            window().action(MainControl::COURSE)->trigger();
        else
            click(QStringLiteral("COURSENEW"));
        settle();
        EXPECT_EQ(opened, QStringLiteral("COURSEWINDOW")) << fromMenu;
        // The totals must survive a cancelled course window: one round with 5 strokes on each of
        // 18 holes gives 18 x 5 = 90.
        EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("90")) << fromMenu;
        EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("1")) << fromMenu;
    }
}

} // namespace
} // namespace scorewell::mainwindowtest
