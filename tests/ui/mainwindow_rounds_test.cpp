/*
 * Drives the main window's round list through its buttons, keys, tabs and dialogs, and checks the
 * rows, the statistics panel and the records in the player file after each action. Each test
 * starts from the same three rounds and three courses, written to disk before the program starts.
 * A dialog runs inside the click that opens it, so its answer is handed to whenModal before that
 * click. After most actions settle() lets the window catch up before anything is read. Two helpers
 * carry the steps of adding a round, from the course chooser to the saved strokes.
 */
#include "mainwindow_fixture.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace scorewell::mainwindowtest {
namespace {

// Three rounds: 90 and 72 at Augusta Pines, 108 at Meadow Links.
class RoundsTest : public MainWindowTest {
protected:
    // Cedar gets a course but no round, so it has no tab until a test adds a round there. The
    // dates rise in the order 90, 72, 108, which makes the order by date differ from the orders by
    // course and by score.
    void SetUp() override {
        writeCourses({Augusta, Cedar, Meadow});
        ScorewellRecord best = makeRound(Augusta, 4, 80200);
        best.STROKES[0] = 2; // an eagle
        // The 6 offsets the 2 on the first hole: 2 + 6 equals two fours, so the round still totals
        // 18 x 4 = 72.
        best.STROKES[1] = 6;
        writePlayerFile({makeRound(Augusta, 5, 80100), best, makeRound(Meadow, 6, 80300)});
        start(QSize(640, 400));
        settle();
    }

    // The score column of every row, in the list's order.
    QStringList scores() {
        // The position of the score column depends on the list order (second by course, first by
        // score), so it is looked up in the current format. The search needs a format that has a
        // Score column.
        const ListFormat& format = window().roundList().listModel().format();
        int column = 0;
        while (format[static_cast<std::size_t>(column)].field != ListField::Score)
            ++column;
        QStringList texts;
        for (const QString& row : rows())
            texts << row.split(QLatin1Char('|'))[column];
        return texts;
    }

    // selectedRow() counts from 1 and rows() from 0. With a row number of 0 the index is -1, for
    // which value() gives an empty string instead of failing.
    QString selectedRowText() { return rows().value(window().selectedRow() - 1); }
};

// Types strokes into every hole of an open round window and saves it.
void enterStrokesAndSave(QWidget& roundWindow, int strokes) {
    auto& sheet = *roundWindow.findChild<QTabWidget*>(QStringLiteral("ROUNDSHEET"));
    for (int hole = 1; hole <= 18; ++hole) {
        // Holes 1 to 9 are on the first page and 10 to 18 on the second; the page is switched
        // before typing into its first hole.
        if (hole == 1 || hole == 10) sheet.setCurrentIndex(hole == 1 ? 0 : 1);
        auto* cell = roundWindow.findChild<QLineEdit*>(QStringLiteral("GLF:STROKES%1").arg(hole));
        // A failed assertion here leaves only this helper: the round is not saved, and the calling
        // test goes on.
        ASSERT_NE(cell, nullptr) << hole;
        // The old strokes are selected and erased first, so the typed digit replaces them instead
        // of being added to them.
        cell->selectAll();
        QTest::keyClick(cell, Qt::Key_Backspace);
        QTest::keyClicks(cell, QString::number(strokes));
    }
    clickButton(roundWindow, QStringLiteral("ROUNDSAVE"));
}

// Picks CQUEUE row `course` in the open course chooser and presses Okay;
// `roundWindow` acts on the Add Round window that opens.
void chooseCourse(QWidget& chooser, int course, std::function<void(QWidget&)> roundWindow) {
    // The course index counts from 0 in the order of the chooser's list: 0 is Augusta Pines, 1 is
    // Cedar Creek.
    auto& list = *chooser.findChild<QTreeWidget*>(QStringLiteral("CHOOSECOURSELIST"));
    list.setCurrentItem(list.topLevelItem(course));
    // Must come before Okay is pressed, because that click opens the Add Round window.
    whenModal(std::move(roundWindow));
    clickButton(chooser, QStringLiteral("OKAY"));
}

TEST_F(RoundsTest, ANewRoundIsAddedThroughTheChooserAndShownAtOnce) {
    QStringList rowsWhileChoosing;
    whenModal([&](QWidget& chooser) {
        // Read while the chooser is still open, when the list already holds a row for the round
        // about to be added.
        rowsWhileChoosing = rows();
        chooseCourse(chooser, 1, [](QWidget& add) { enterStrokesAndSave(add, 4); });
    });
    click(QStringLiteral("NEW"));
    settle();

    // Three stored rounds plus the placeholder. After the save there are again four rows, but the
    // blank one has become the new round.
    ASSERT_EQ(rowsWhileChoosing.size(), 4);
    EXPECT_EQ(rowsWhileChoosing.last(), QStringLiteral("||")); // the placeholder's blank row
    EXPECT_EQ(rows().size(), 3 + 1);
    EXPECT_FALSE(rows().contains(QStringLiteral("||")));
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Augusta Pines"),
                                   QStringLiteral("Cedar Creek"), QStringLiteral("Meadow Links")}));
    EXPECT_EQ(find(QStringLiteral("TAB35")).property("controlNumber").toInt(), 35);
    // Tabs count from 1, so this is ALL: adding a round at a course that had no tab creates the
    // tab without moving to it.
    EXPECT_EQ(window().selectedTabIndex(), 1);
    EXPECT_TRUE(selectedRowText().startsWith(QStringLiteral("Cedar Creek|72|")))
        << selectedRowText().toStdString();
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("72"));
    // 70 is Cedar Creek's rating, so the panel has taken over the new round's course as well as
    // its strokes.
    EXPECT_EQ(value(QStringLiteral("COU:RATING")), QStringLiteral("70"));
    EXPECT_EQ(liveRounds().size(), 4u);
}

// New puts a placeholder row in the list before a course is chosen, so both ways out, from the
// chooser and from Add Round, have to take it back. The stored records are counted too, since a
// leftover could stay in the file without showing as a row.
TEST_F(RoundsTest, CancellingAfterNewLeavesNoRecordAndNoRow) {
    const QStringList before = rows();
    const std::size_t stored = storedRounds().size();
    struct Case {
        const char* what;
        std::function<void(QWidget&)> chooser;
    };
    const Case cases[] = {
        {"Exit in the chooser", [](QWidget& chooser) { clickButton(chooser, QStringLiteral("CANCEL")); }},
        {"Cancel in Add Round",
         [](QWidget& chooser) {
             chooseCourse(chooser, 0, [](QWidget& add) { clickButton(add, QStringLiteral("CANCEL")); });
         }},
    };
    for (const Case& c : cases) {
        whenModal(c.chooser);
        click(QStringLiteral("NEW"));
        settle();
        EXPECT_EQ(rows(), before) << c.what;
        EXPECT_EQ(storedRounds().size(), stored) << c.what;
        EXPECT_EQ(state().flags.PENDINGADD, 0) << c.what;
    }
}

TEST_F(RoundsTest, AnEditedRoundIsSavedAsItsOnlyLiveVersion) {
    clickRow(QStringLiteral("Meadow Links"));
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("108"));
    whenModal([](QWidget& edit) {
        EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edit Round"));
        auto* cell = edit.findChild<QLineEdit*>(QStringLiteral("GLF:STROKES1"));
        ASSERT_NE(cell, nullptr);
        cell->selectAll();
        QTest::keyClick(cell, Qt::Key_Backspace);
        QTest::keyClicks(cell, QStringLiteral("3"));
        clickButton(edit, QStringLiteral("ROUNDSAVE"));
    });
    click(QStringLiteral("EDITROUND"));
    settle();

    // Replacing the 6 on the first hole by 3 gives 108 - 6 + 3 = 105.
    EXPECT_TRUE(selectedRowText().startsWith(QStringLiteral("Meadow Links|105|")))
        << selectedRowText().toStdString();
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("105"));
    int meadow = 0;
    // Counts the live records of the course: an edit that added a new version and kept the old one
    // live would give 2, and a stale total would show in SCORE.
    for (const ScorewellRecord& r : liveRounds())
        if (r.COURSE == QStringLiteral("Meadow Links")) {
            ++meadow;
            EXPECT_EQ(r.SCORE, 105);
        }
    EXPECT_EQ(meadow, 1);
}

TEST_F(RoundsTest, DeleteAsksFirstAndRemovesTheRoundOnlyOnOk) {
    clickRow(QStringLiteral("Meadow Links"));
    // First pass: Cancel must leave both the list and the file as they were.
    whenModal([](QWidget& check) { clickButton(check, QStringLiteral("Cancel")); });
    click(QStringLiteral("DELETE"));
    settle();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(liveRounds().size(), 3u);

    QString asked;
    whenModal([&](QWidget& check) {
        asked = check.windowTitle();
        clickButton(check, QStringLiteral("OK"));
    });
    click(QStringLiteral("DELETE"));
    settle();
    EXPECT_EQ(asked, QStringLiteral("Delete Check"));
    EXPECT_EQ(scores(), QStringList({QStringLiteral("72"), QStringLiteral("90")}));
    EXPECT_EQ(liveRounds().size(), 2u);
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("2"));

    // The course's tab goes once it is chosen with no rounds left.
    clickTab(QStringLiteral("Meadow Links"));
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Augusta Pines")}));
    EXPECT_EQ(window().selectedTabIndex(), 1);
    EXPECT_EQ(rows().size(), 2);
}

// Here the emptied tab is the selected one, so it goes with the deletion itself, without a further
// click, and the selection falls back to ALL with its first row chosen.
TEST_F(RoundsTest, DeletingTheLastRoundOfTheSelectedTabReturnsToAll) {
    clickTab(QStringLiteral("Meadow Links"));
    ASSERT_EQ(rows().size(), 1);
    whenModal([](QWidget& check) { clickButton(check, QStringLiteral("OK")); });
    click(QStringLiteral("DELETE"));
    settle();
    EXPECT_EQ(tabs(), QStringList({QStringLiteral("ALL"), QStringLiteral("Augusta Pines")}));
    EXPECT_EQ(window().selectedTabIndex(), 1);
    EXPECT_EQ(scores(), QStringList({QStringLiteral("72"), QStringLiteral("90")}));
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("2"));
    EXPECT_EQ(window().selectedRow(), 1);
}

TEST_F(RoundsTest, InsertAndDeleteKeysAndTheShortcutsStartNewAndDelete) {
    const struct {
        const char* what;
        std::function<void()> press;
        const char* opens;
        const char* leaveWith;
    } keys[] = {
        {"Insert", [this] { QTest::keyClick(&window().roundList(), Qt::Key_Insert); }, "CHOOSECOURSE",
         "CANCEL"},
        {"Delete", [this] { QTest::keyClick(&window().roundList(), Qt::Key_Delete); }, "DELETEWARNING",
         "Cancel"},
        {"Ctrl+N", [this] { QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier); }, "CHOOSECOURSE",
         "CANCEL"},
        {"Ctrl+D", [this] { QTest::keyClick(&window(), Qt::Key_D, Qt::ControlModifier); }, "DELETEWARNING",
         "Cancel"},
    };
    // Each key starts with the window active and the focus in the list, because a dialog from the
    // previous pass may have taken both.
    for (const auto& key : keys) {
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        window().roundList().setFocus();
        QString opened;
        whenModal([&](QWidget& w) {
            opened = w.objectName();
            clickButton(w, QString::fromLatin1(key.leaveWith));
        });
        key.press();
        settle();
        // Gives the dialog up to about a second (100 x 10 ms) to open. If none does, the name
        // stays empty and the comparison below fails.
        for (int i = 0; i < 100 && opened.isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_EQ(opened, QLatin1String(key.opens)) << key.what;
        // Every dialog was left by its cancel button, so the three rounds remain.
        EXPECT_EQ(rows().size(), 3) << key.what;
    }
}

TEST_F(RoundsTest, TabsAndListOrdersSwitchTheListAndTheStatistics) {
    clickTab(QStringLiteral("Augusta Pines"));
    EXPECT_EQ(scores(), QStringList({QStringLiteral("72"), QStringLiteral("90")}));
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("2"));
    // (72 + 90) / 2 = 81.0; the 108 at Meadow Links does not count on this tab.
    EXPECT_EQ(value(QStringLiteral("AVESTROKES")), QStringLiteral("81.0"));
    EXPECT_EQ(value(QStringLiteral("TOTWORST")), QStringLiteral("90"));
    scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-course-tab"));

    click(QStringLiteral("LBSCORE"));
    settle();
    EXPECT_EQ(state().selection.LISTBYSCORE, ByScore);
    // The scores alone cannot tell this order from the one by course, as both give 72 then 90; the
    // score standing first in the row does.
    EXPECT_TRUE(rows().value(0).startsWith(QStringLiteral("72|Augusta Pines|")))
        << rows().value(0).toStdString();

    clickTab(QStringLiteral("ALL"));
    EXPECT_EQ(scores(), QStringList({QStringLiteral("72"), QStringLiteral("90"), QStringLiteral("108")}));
    EXPECT_EQ(value(QStringLiteral("TOT18ROUNDS")), QStringLiteral("3"));

    click(QStringLiteral("LBDATE"));
    settle();
    // Oldest first: 80100, 80200, 80300.
    EXPECT_EQ(scores(), QStringList({QStringLiteral("90"), QStringLiteral("72"), QStringLiteral("108")}));
    EXPECT_EQ(window().roundList().listModel().format()[0].header, QStringLiteral("Date"));

    click(QStringLiteral("LBCOURSE"));
    settle();
    EXPECT_EQ(scores(), QStringList({QStringLiteral("72"), QStringLiteral("90"), QStringLiteral("108")}));
    EXPECT_TRUE(rows().value(2).startsWith(QStringLiteral("Meadow Links|108|")));
}

TEST_F(RoundsTest, PickingARowShowsItsRoundInThePanel) {
    clickRow(QStringLiteral("Augusta Pines|72"));
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("72"));
    EXPECT_EQ(value(QStringLiteral("REAGLES")), QStringLiteral("1"));
    // The 6 on the second hole evens out the eagle in the total but does not count as a bogey.
    EXPECT_EQ(value(QStringLiteral("RBOGIES")), QStringLiteral("0"));
    clickRow(QStringLiteral("Meadow Links"));
    EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("108"));
    EXPECT_EQ(value(QStringLiteral("COU:RATING")), QStringLiteral("71"));
    EXPECT_EQ(value(QStringLiteral("RBOGIES")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("GLF:MONEY")), QString()); // no fee: blank
}

TEST_F(RoundsTest, TheTotalsWindowShowsTheSelectedTabsStatistics) {
    const struct {
        const char* tab;
        const char* eagles;
    } cases[] = {{"ALL", "1"}, {"Meadow Links", "0"}};
    // The only eagle belongs to an Augusta Pines round, so it counts under ALL and not under
    // Meadow Links.
    for (const auto& c : cases) {
        clickTab(QString::fromLatin1(c.tab));
        QString eagles;
        whenModal([&](QWidget& totals) {
            if (auto* label = totals.findChild<QLabel*>(QStringLiteral("TOTEAGLES"))) eagles = label->text();
            scorewell::test::saveScreenshot(totals, QStringLiteral("mainwindow-totals"));
            clickButton(totals, QStringLiteral("BUTTON1"));
        });
        click(QStringLiteral("TOTALS"));
        EXPECT_EQ(eagles, QLatin1String(c.eagles)) << c.tab;
    }
}

TEST_F(RoundsTest, NoRoundsAndNoCoursesNoticesWriteNothing) {
    // A fresh player file and an empty course list.
    program->window().closeDown();
    // The running program holds the player file open and locked, so it is closed and destroyed
    // before the files are written anew.
    program.reset();
    writeCourses({});
    writePlayerFile({});
    start(QSize(429, 262));
    const struct {
        const char* button;
        const char* notice;
    } cases[] = {{"NEW", "NOCOURSES"}, {"EDITROUND", "NOROUNDS"}, {"DELETE", "NOROUNDS"}};
    // With courses and rounds both empty, New complains about the courses, while Edit and Delete
    // complain about the rounds.
    for (const auto& c : cases) {
        QString shown;
        whenModal([&](QWidget& notice) {
            shown = notice.objectName();
            clickButton(notice, QStringLiteral("OK"));
        });
        click(QString::fromLatin1(c.button));
        settle();
        EXPECT_EQ(shown, QLatin1String(c.notice)) << c.button;
    }
    // New must stop at its notice before it stores a placeholder, or a record would be found here.
    EXPECT_TRUE(storedRounds().empty());
    EXPECT_TRUE(rows().isEmpty());
}

} // namespace
} // namespace scorewell::mainwindowtest
