/*
 * Checks what becomes of a player file named at the start: it is either adopted as the current
 * file, or left alone while Rounds.GLF stays current. A test sets playerFileArgument before
 * start(), which copies it into the program's options; a later change has no effect. The outcome
 * is read from the setting, the window title and the round list, which must agree. Boxes shown
 * before the splash window are collected by the fixture, and windows opening after it by
 * windowsWhileSettling().
 */
#include "mainwindow_fixture.h"

#include <QDialog>
#include <QFileInfo>
#include <QTimer>

namespace scorewell::mainwindowtest {
namespace {

// A player file named on the command line (a double-click in a file
// manager) is opened as File, Open opens it; when it cannot be, that is
// reported and the program starts as it would without it.
class CommandLineFileTest : public MainWindowTest {
protected:
    // Lets the window run what it posted; the title of every window that
    // opens meanwhile (a file dialog offering a new file) is kept and the
    // window closed.
    QStringList windowsWhileSettling() {
        // Declared before the timer, the list outlives it, which the reference captured by the
        // timer's handler relies on.
        QStringList titles;
        QTimer watch;
        // The timer also fires inside the event loop of a modal dialog. Without it, an unexpected
        // dialog would keep settle() from returning and the test would hang instead of failing.
        QObject::connect(&watch, &QTimer::timeout, [&titles] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            titles << modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        // A window is noted at the first 10 ms tick that finds it visible, so one that opens and
        // closes between two ticks goes unrecorded.
        watch.start(10);
        settle();
        return titles;
    }

    QString title() { return window().windowTitle(); }
    // The name must be given just as the setting holds it: the full path for a file named at the
    // start, plain "Rounds.GLF" for the one from writePlayerFile().
    bool titleNames(const QString& file) {
        return title().endsWith(QStringLiteral(" (") + file + QStringLiteral(")"));
    }
};

TEST_F(CommandLineFileTest, TheFileGivenIsOpenedAndBecomesTheSetting) {
    writeCourses({Augusta, Cedar});
    writePlayerFile({makeRound(Augusta, 5, 80100)});
    // The two files differ in course and in number of rounds, Cedar with 2 against Augusta with 1,
    // so rows and tabs both show which was loaded.
    writeRounds(QStringLiteral("Given.GLF"), {makeRound(Cedar, 1, 80200), makeRound(Cedar, 2, 80300)});
    playerFileArgument = dir.filePath(QStringLiteral("Given.GLF"));
    start();
    settle();

    // awaitSplash() records message boxes here too, so a list holding just the splash window means
    // that nothing was reported.
    EXPECT_EQ(modalsSeen, QStringList({QStringLiteral("GOLFSPLASH")}));
    EXPECT_EQ(settings().currentPlayerFile(), playerFileArgument);
    EXPECT_TRUE(titleNames(playerFileArgument)) << title().toStdString();
    ASSERT_EQ(rows().size(), 2);
    EXPECT_TRUE(rows()[0].startsWith(QStringLiteral("Cedar Creek|"))) << rows()[0].toStdString();
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Cedar Creek")}));
    EXPECT_TRUE(program->files().SCOREWELL.isOpen());
}

TEST_F(CommandLineFileTest, OnAFirstStartTheFileGivenIsOpenedInsteadOfCreatingTheDefault) {
    // Neither a course file nor a player file setting is written, which makes this a first start.
    writeRounds(QStringLiteral("Given.GLF"), {});
    playerFileArgument = dir.filePath(QStringLiteral("Given.GLF"));
    start();
    settle();

    EXPECT_EQ(modalsSeen, QStringList({QStringLiteral("GOLFSPLASH")}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Player1.GLF"))));
    EXPECT_EQ(settings().currentPlayerFile(), playerFileArgument);
}

TEST_F(CommandLineFileTest, AFileThatCannotBeOpenedLeavesTheStartAsWithoutIt) {
    // The path holds nothing, plain text, or a database of the wrong kind, so the file is refused
    // for a different reason in each case.
    const struct {
        const char* name;
        std::function<void(const QString&)> prepare;
    } cases[] = {
        {"missing", [](const QString&) {}},
        {"not a player file",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("a list of rounds, but not a player file\n");
         }},
        {"a course file",
         [this](const QString& path) {
             ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("CourseFl")), path));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program of the previous case must be gone before its course and player files are
        // written again.
        program.reset();
        modalsSeen.clear();
        writeCourses({Augusta});
        writePlayerFile({makeRound(Augusta, 5, 80100)});
        // The case name is part of the file name, as in "Given-missing.GLF", so a file left by one
        // case is never found by the next.
        playerFileArgument = dir.filePath(QStringLiteral("Given-%1.GLF").arg(QString::fromLatin1(c.name)));
        c.prepare(playerFileArgument);
        // The fixture only appends to this list; without clearing it, the second case would count
        // 2 boxes instead of 1.
        boxesBeforeSplash.clear();
        start();

        EXPECT_EQ(windowsWhileSettling(), QStringList());
        // The file is reported, by its name, before the start goes on.
        ASSERT_EQ(boxesBeforeSplash.size(), 1) << boxesBeforeSplash.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(boxesBeforeSplash.front().contains(QFileInfo(playerFileArgument).fileName()))
            << boxesBeforeSplash.front().toStdString();
        EXPECT_EQ(settings().currentPlayerFile(), QStringLiteral("Rounds.GLF"));
        EXPECT_TRUE(titleNames(QStringLiteral("Rounds.GLF"))) << title().toStdString();
        EXPECT_EQ(rows().size(), 1);
        EXPECT_TRUE(program->files().SCOREWELL.isOpen());
        // The next pass destroys the program, so the window is closed down first. After the last
        // case the fixture's destructor calls closeDown() once more, so it has to bear a second
        // call.
        program->window().closeDown();
    }
}

TEST_F(CommandLineFileTest, AFileInUseByAnotherProgramIsNotTakenOver) {
    writeCourses({Augusta});
    writePlayerFile({makeRound(Augusta, 5, 80100)});
    writeRounds(QStringLiteral("InUse.GLF"), {});
    playerFileArgument = dir.filePath(QStringLiteral("InUse.GLF"));
    LastError error;
    ScriptedMessageService messages;
    // This second set of data files plays the other program. It has to open the file before
    // start() and stays alive to the end of the test, so the file is in use throughout.
    DataFiles other(error, messages, Clock::fixed(80000, 1), settings());
    other.SCOREWELL.setPhysicalName(playerFileArgument);
    ASSERT_TRUE(other.SCOREWELL.open());

    start();
    EXPECT_EQ(windowsWhileSettling(), QStringList());

    EXPECT_EQ(settings().currentPlayerFile(), QStringLiteral("Rounds.GLF"));
    EXPECT_TRUE(titleNames(QStringLiteral("Rounds.GLF"))) << title().toStdString();
    EXPECT_EQ(rows().size(), 1);
}

} // namespace
} // namespace scorewell::mainwindowtest
