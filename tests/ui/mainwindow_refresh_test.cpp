/*
 * Checks that the main window shows what is really open after a start, a failed open, a new file
 * or a delete, and where the keyboard focus goes after a command. The tests write course and
 * player files, in some cases spoil them on disk, and then start the program or trigger a command.
 * Dialogs are answered by handlers set up beforehand, nested where one dialog leads to the next.
 * The window title, the list rows, the panel values and the record of modals seen are then
 * compared.
 */
#include "mainwindow_fixture.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <sqlite3.h>

namespace scorewell::mainwindowtest {
namespace {

// Changes a player file directly through SQLite, outside the program, so it is called before the
// program is started on that file.
void runSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a wrong path fails here instead of quietly creating an empty
    // database.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close_v2(db);
}

// Cancels the "Create a New Scorewell File" dialog the window offers after
// a player file could not be opened; returns its title.
QString cancelFileDialog() {
    QString title;
    whenModal([&title](QWidget& dialog) {
        title = dialog.windowTitle();
        static_cast<QDialog&>(dialog).reject();
    });
    // Waits for up to 300 x 10 ms, about three seconds. If no dialog comes the title stays empty,
    // and the caller's comparison fails.
    for (int i = 0; i < 300 && title.isEmpty(); ++i)
        QTest::qWait(10);
    return title;
}

// Gives an empty string when the box has no MessageText label, so a caller sees a failed
// comparison and not a null pointer.
QString boxText(QWidget& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("MessageText"));
    return text ? text->text() : QString();
}

// The start-up on a player file that cannot be opened says why before it
// offers a new file; damaged keys are rebuilt when the golfer agrees.
TEST_F(MainWindowTest, AStartOnAFileThatCannotBeOpenedSaysWhyFirst) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        const char* told;
    };
    std::unique_ptr<DataFiles> other; // a second copy of the program, holding the file
    // These live outside the case's function so that the second copy still holds the file when
    // that function has returned and the program starts.
    LastError otherError;
    ScriptedMessageService otherMessages;
    const Case cases[] = {
        {"in use",
         [&](const QString& path) {
             other =
                 std::make_unique<DataFiles>(otherError, otherMessages, Clock::fixed(80000, 1), settings());
             other->SCOREWELL.setPhysicalName(path);
             ASSERT_TRUE(other->SCOREWELL.open());
         },
         "File (Rounds.GLF) could not be opened.  Error: File Is Already Locked (32)."},
        {"not a player file",
         [](const QString& path) {
             // Truncate replaces the whole player file with plain text under the same name, so the
             // file exists and can be read but holds no database.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("rounds written down by hand\n");
         },
         "File (Rounds.GLF) could not be opened.  Error: Invalid Record Declaration (47)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The program of the case before is ended before the files are written again, and its
        // boxes are cleared because the list is compared as a whole.
        program.reset();
        boxesBeforeSplash.clear();
        writeCourses({Augusta});
        writePlayerFile({makeRound(Augusta, 5)});
        c.spoil(dir.filePath(QStringLiteral("Rounds.GLF")));
        start(QSize(429, 262));
        // Comparing the whole list requires exactly one message before the splash; the offer of a
        // new file is then answered separately.
        EXPECT_EQ(boxesBeforeSplash, QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(cancelFileDialog(), QStringLiteral("Create a New Scorewell File"));
        // Nothing is open, and the window says so.
        EXPECT_FALSE(window().windowTitle().contains(QStringLiteral("Rounds.GLF")));
        EXPECT_TRUE(rows().isEmpty());
        window().closeDown();
        // Lets go of the file held by the "in use" case, so that the next case can write it
        // afresh.
        other.reset();
    }
}

TEST_F(MainWindowTest, DamagedKeysAtTheStartAreRebuiltWhenTheGolferAgrees) {
    writeCourses({Augusta});
    writePlayerFile({makeRound(Augusta, 5), makeRound(Augusta, 6)});
    // Dropping one index leaves the rounds themselves untouched, which is why both can be expected
    // in the list after the rebuild.
    runSql(dir.filePath(QStringLiteral("Rounds.GLF")), "DROP INDEX COURSEKEYKEY");
    start(QSize(429, 262));
    settle();
    EXPECT_EQ(boxesBeforeSplash, QStringList{QStringLiteral(
                                     "Rounds.GLF key file is invalid.  Do you want to rebuild the key?")});
    EXPECT_EQ(rows().size(), 2);
    EXPECT_TRUE(program->files().SCOREWELL.isOpen());
    // Only the rebuild question and the splash may appear; an offer to create a new file would
    // mean the rebuild had not saved the start.
    EXPECT_EQ(modalsSeen, QStringList({QStringLiteral("MESSAGEBOX"), QStringLiteral("GOLFSPLASH")}));
}

// After a file that could not be opened, the window shows the file that is
// really open: the one it had before.
TEST_F(MainWindowTest, AFailedOpenKeepsTheFileThatWasOpen) {
    writeCourses({Augusta, Meadow});
    writePlayerFile({makeRound(Augusta, 5), makeRound(Meadow, 6)});
    const QString notAPlayerFile = dir.filePath(QStringLiteral("Notes.GLF"));
    {
        // The inner scope closes the file, so its text is written out before the program tries to
        // open it.
        QFile file(notAPlayerFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not rounds\n");
    }
    start(QSize(429, 262));
    settle();
    const QString title = window().windowTitle();
    const QStringList before = rows();

    QString told;
    QString offered;
    // Three dialogs follow one another: the file chooser, the error box and the offer of a new
    // file. Each handler sets up the next one before it gives the answer that leads there.
    whenModal([&](QWidget& dialog) {
        whenModal([&](QWidget& box) {
            told = boxText(box);
            whenModal([&](QWidget& offer) {
                offered = offer.windowTitle();
                static_cast<QDialog&>(offer).reject();
            });
            clickButton(box, QStringLiteral("ButtonOk"));
        });
        answerFileDialog(dialog, notAPlayerFile);
    });
    window().action(MainControl::FILEOPEN)->trigger();
    // The offer comes last in the chain, so its title tells that all three dialogs have been
    // reached; the wait ends after about three seconds at the latest.
    for (int i = 0; i < 300 && offered.isEmpty(); ++i)
        QTest::qWait(10);
    settle();

    EXPECT_EQ(told, QStringLiteral("File (") + notAPlayerFile +
                        QStringLiteral(") could not be opened.  Error: Invalid Record Declaration (47)."));
    EXPECT_EQ(offered, QStringLiteral("Create a New Scorewell File"));
    EXPECT_EQ(window().windowTitle(), title);
    EXPECT_EQ(rows(), before);
    // The setting must still name the old file, or the next start would try the one that failed.
    EXPECT_EQ(settings().currentPlayerFile(), QStringLiteral("Rounds.GLF"));
    // A round picked now is read from the open file, without an error.
    clickRow(QStringLiteral("Meadow Links"));
    // 108 is 18 holes of 6 strokes, the Meadow round; the Augusta round would show 90.
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("108"));
    EXPECT_EQ(modalsSeen, QStringList({QStringLiteral("GOLFSPLASH")}));
}

// A new, empty player file shows no round of the file before it.
TEST_F(MainWindowTest, AnEmptyPlayerFileShowsNoRound) {
    writeCourses({Augusta});
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString photo = dir.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(image.save(photo));
    ScorewellRecord round = makeRound(Augusta, 5);
    round.GRAPHICFILE[0] = photo;
    // Gives the money field something to show, so that its being empty later on means it was
    // cleared.
    round.MONEY = 45;
    writePlayerFile({round});
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1600, 1000)}) {
        program.reset();
        start(QSize(429, 262));
        // The first start serves only to ask the window for its size on this screen; the program
        // is then ended and started again at that size.
        const QSize units = window().unitsForScreen(screen);
        window().closeDown();
        program.reset();
        // An earlier pass ended with Empty.GLF open, so the file with the round is named again
        // before the start.
        settings().setCurrentPlayerFile(QStringLiteral("Rounds.GLF"));
        start(units);
        settle();
        // These two make sure the old round is on show first; without them the empty panel below
        // could pass for the wrong reason.
        ASSERT_EQ(window().photoBox().pictureName(), photo);
        ASSERT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("90"));

        whenModal(
            [&](QWidget& dialog) { answerFileDialog(dialog, dir.filePath(QStringLiteral("Empty.GLF"))); });
        window().action(MainControl::FILENEW)->trigger();
        settle();
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(window().photoBox().pictureName(), QStringLiteral("flag.gif"));
        for (const char* shown : {"RSTROKES", "RPUTTS", "COU:RATING", "GLF:MONEY", "RPAR4", "REAGLES"})
            EXPECT_EQ(value(QString::fromLatin1(shown)), QString()) << shown;
        // The number of rounds is a total and not a value of the selected round, so it reads 0
        // where the others are blank.
        EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("0"));
        scorewell::test::saveScreenshot(
            window(), QStringLiteral("mainwindow-empty-file-%1x%2").arg(screen.width()).arg(screen.height()));
        window().closeDown();
        // Removed so that the next pass creates the file anew under the same name.
        QFile::remove(dir.filePath(QStringLiteral("Empty.GLF")));
    }
}

// With one round in the file, the delete leaves nothing to select, and the strokes and the course
// rating must both go blank instead of keeping the deleted round's 90 and its rating.
TEST_F(MainWindowTest, DeletingTheLastRoundLeavesNoRoundShown) {
    writeCourses({Augusta});
    writePlayerFile({makeRound(Augusta, 5)});
    start(QSize(429, 262));
    settle();
    ASSERT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("90"));
    whenModal([](QWidget& warning) { clickButton(warning, QStringLiteral("OK")); });
    click(QStringLiteral("DELETE"));
    settle();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QString());
    EXPECT_EQ(value(QStringLiteral("COU:RATING")), QString());
}

// After a command the keyboard is back in the round list.
TEST_F(MainWindowTest, AfterEveryCommandTheFocusIsInTheRoundList) {
    writeCourses({Augusta, Meadow});
    writePlayerFile({makeRound(Augusta, 5), makeRound(Meadow, 6)});
    start(QSize(429, 262));
    settle();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QWidget& list = find(QStringLiteral("GOLFLIST"));

    // Makes a handler that closes a dialog by the button of the given name, for the commands whose
    // dialogs differ only in that.
    const auto closing = [](const char* button) {
        return [button](QWidget& w) { clickButton(w, QString::fromLatin1(button)); };
    };
    // Each entry sets up the answer to its dialog, if it has one, before it gives the command; the
    // name is printed when the focus check fails.
    const struct {
        const char* command;
        std::function<void()> run;
    } commands[] = {
        {"Totals",
         [&] {
             whenModal(closing("BUTTON1"));
             click(QStringLiteral("TOTALS"));
         }},
        {"Course",
         [&] {
             whenModal(closing("CANCEL"));
             click(QStringLiteral("COURSENEW"));
         }},
        {"New, then Exit",
         [&] {
             whenModal(closing("CANCEL"));
             click(QStringLiteral("NEW"));
         }},
        {"About",
         [&] {
             whenModal([](QWidget& w) { w.close(); });
             window().action(MainControl::HELPABOUT)->trigger();
         }},
        {"File Open cancelled",
         [&] {
             whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
             window().action(MainControl::FILEOPEN)->trigger();
         }},
        {"List By Score",
         [&] { QTest::mouseClick(&find<QRadioButton>(QStringLiteral("LBSCORE")), Qt::LeftButton); }},
        {"a course tab", [&] { clickTab(QStringLiteral("Meadow Links")); }},
    };
    for (const auto& c : commands) {
        // Moving the focus to DELETE first means a command that leaves the focus alone fails, even
        // if the list had it after the command before.
        find(QStringLiteral("DELETE")).setFocus(Qt::TabFocusReason); // somewhere else
        c.run();
        settle();
        // The window's focus, which it has again once it is active.
        EXPECT_EQ(window().focusWidget(), &list) << c.command;
    }
}

} // namespace
} // namespace scorewell::mainwindowtest
