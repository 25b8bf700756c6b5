/*
 * These tests run CHOOSECOURSE on the chooser window and check which ways out of it lead on to Add
 * Round. Each one writes a course file with start(), then lets drive() call the procedure and run
 * a lambda on the chooser while it is modal. Where a round window is expected, onNextWindow() must
 * be set up inside that lambda before the click or key that opens it. The results are read
 * afterwards from s.COU, which holds the chosen course, and s.flags.SAVEROUND, and in the last
 * test from the stored rounds as well.
 */
#include "round_fixture.h"
#include "screenshot.h"

#include "common/daynumber.h"
#include "ui/kit/dialogunits.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace scorewell::test {
namespace {

// Reads the course from the label in the round window, not from s.COU, so a test sees what the
// golfer sees. If the label is absent, control() throws and onNextWindow() reports the failure.
QString shownCourse(QWidget& roundWindow) {
    return control<QLabel>(roundWindow, QStringLiteral("CQ:COURSENAME")).text();
}

// Okay works without a selection being made because the first row is already current and the list
// has the focus when the chooser opens.
TEST_F(RoundEntryTest, ChooserOkayOpensAddRoundOnTheOnlyCourseWithoutTouchingTheList) {
    start({PineHills});
    QString opened;
    drive([&] { CHOOSECOURSE(s, help); },
          [&](QWidget& chooser) {
              EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Choose Golf Course"));
              // The size is compared in dialog units, as pixels would vary with the font.
              EXPECT_EQ(DialogUnits::of(chooser).units(chooser.size()), QSize(260, 125));
              EXPECT_FALSE(chooser.windowIcon().isNull());
              auto& list = control<QTreeWidget>(chooser, QStringLiteral("CHOOSECOURSELIST"));
              EXPECT_TRUE(list.hasFocus());
              EXPECT_EQ(list.indexOfTopLevelItem(list.currentItem()), 0);
              EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Course Name"));
              EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Tee"));
              // An assertion, because topLevelItem(0) is null on an empty list and the next lines
              // dereference it.
              ASSERT_EQ(list.topLevelItemCount(), 1);
              EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("Pine Hills"));
              EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("Blue"));
              EXPECT_EQ(control<QAbstractButton>(chooser, QStringLiteral("OKAY")).toolTip(),
                        QStringLiteral("Okay"));
              EXPECT_EQ(control<QAbstractButton>(chooser, QStringLiteral("CANCEL")).text(),
                        QStringLiteral("Exit"));
              saveScreenshot(chooser, QStringLiteral("round_chooser"));

              // Set before Okay is clicked: that click opens Add Round, and the handler has to be
              // waiting for it.
              onNextWindow([&](QWidget& round) {
                  // Title and course go into one string, which stays empty if Add Round never
                  // opens, so the check after drive() covers that case too.
                  opened = round.windowTitle() + QLatin1Char(' ') + shownCourse(round);
                  clickButton(round, QStringLiteral("CANCEL"));
              });
              clickButton(chooser, QStringLiteral("OKAY"));
          });
    EXPECT_EQ(opened, QStringLiteral("Add Round Pine Hills"));
    EXPECT_EQ(s.COU.COURSENAME.str(), QStringLiteral("Pine Hills"));
    EXPECT_EQ(s.flags.SAVEROUND, 0);
}

TEST_F(RoundEntryTest, ChooserExitClosesWithoutOpeningAddRound) {
    start({PineHills});
    // Emptied so that a blank name at the end shows that Exit read no course into the buffer.
    s.COU.clear();
    s.flags.SAVEROUND = 7; // Add Round would reset it
    // No handler is set for a second window; drive() also checks that no modal window remains once
    // CHOOSECOURSE returns.
    drive([&] { CHOOSECOURSE(s, help); },
          [&](QWidget& chooser) { clickButton(chooser, QStringLiteral("CANCEL")); });
    EXPECT_EQ(s.flags.SAVEROUND, 7);
    EXPECT_TRUE(s.COU.COURSENAME.isBlank());
}

// The buttons act as soon as they get the focus: Tab from the list lands on
// Okay, Shift+Tab wraps round to Exit.
TEST_F(RoundEntryTest, ChooserButtonsActWhenTheFocusReachesThem) {
    struct Case {
        Qt::Key key;
        bool opensAddRound;
    };
    for (const Case c : {Case{Qt::Key_Tab, true}, Case{Qt::Key_Backtab, false}}) {
        SCOPED_TRACE(c.opensAddRound ? "Tab" : "Shift+Tab");
        start({PineHills, CedarCreek});
        s.COU.clear();
        // 7 is a marker: it turns to 0 if Add Round opens and stays 7 if it does not.
        s.flags.SAVEROUND = 7;
        QString opened;
        drive([&] { CHOOSECOURSE(s, help); },
              [&](QWidget& chooser) {
                  auto& list = control<QTreeWidget>(chooser, QStringLiteral("CHOOSECOURSELIST"));
                  ASSERT_EQ(list.topLevelItemCount(), 2);
                  // Pine Hills is written first but Cedar Creek heads the list, so row 1 is Pine
                  // Hills. The course checks after drive() depend on this.
                  EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("Cedar Creek"));
                  QWidget& viewport = *list.viewport();
                  // visualItemRect() gives viewport coordinates, so the click is sent to the
                  // viewport and not to the list itself.
                  const QPoint second = list.visualItemRect(list.topLevelItem(1)).center();
                  QTest::mouseClick(&viewport, Qt::LeftButton, {}, second);
                  // Lets anything the click has posted run first, so that a window opened late
                  // would still be noticed by the next check.
                  QApplication::processEvents();
                  EXPECT_EQ(QApplication::activeModalWidget(), &chooser) << "a click opened a window";
                  EXPECT_EQ(list.indexOfTopLevelItem(list.currentItem()), 1);

                  // Shift+Tab ends on Exit and opens no round window, so a handler is set for Tab
                  // alone.
                  if (c.opensAddRound)
                      onNextWindow([&](QWidget& round) {
                          opened = shownCourse(round);
                          clickButton(round, QStringLiteral("CANCEL"));
                      });
                  // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
                  QTest::keyClick(&list, c.key,
                                  c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
              });
        if (c.opensAddRound) {
            // Pine Hills is the row that was clicked, not the row current at the start, so this
            // also shows that the selection is used.
            EXPECT_EQ(opened, QStringLiteral("Pine Hills"));
            EXPECT_EQ(s.COU.COURSENAME.str(), QStringLiteral("Pine Hills"));
            EXPECT_EQ(s.flags.SAVEROUND, 0);
        } else {
            EXPECT_EQ(s.flags.SAVEROUND, 7);
            EXPECT_TRUE(s.COU.COURSENAME.isBlank());
        }
    }
}

// Return in the list and a double-click on a row choose that course.
TEST_F(RoundEntryTest, ChooserReturnOrADoubleClickChoosesTheRow) {
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double-click" : "Return");
        start({PineHills, CedarCreek});
        s.COU.clear();
        QString opened;
        drive([&] { CHOOSECOURSE(s, help); },
              [&](QWidget& chooser) {
                  auto& list = control<QTreeWidget>(chooser, QStringLiteral("CHOOSECOURSELIST"));
                  // Set before the branch because either way of choosing opens Add Round at once.
                  onNextWindow([&](QWidget& round) {
                      opened = shownCourse(round);
                      clickButton(round, QStringLiteral("CANCEL"));
                  });
                  if (doubleClick) {
                      const QPoint second = list.visualItemRect(list.topLevelItem(1)).center();
                      // A double-click reaches the list as a click and then the double-click.
                      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
                      QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
                  } else {
                      // Down moves from row 0, Cedar Creek, to row 1, Pine Hills, so both passes
                      // expect the same course.
                      QTest::keyClick(&list, Qt::Key_Down);
                      QTest::keyClick(&list, Qt::Key_Return);
                  }
              });
        EXPECT_EQ(opened, QStringLiteral("Pine Hills"));
        EXPECT_EQ(s.COU.COURSENAME.str(), QStringLiteral("Pine Hills"));
    }
}

// The New command end to end: placeholder, chooser, Add Round, then the
// caller keeps the saved round or removes the placeholder.
TEST_F(RoundEntryTest, NewRoundThroughTheChooserIsSavedOrLeavesNothing) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "Save" : "Cancel");
        start({PineHills});
        // Must come before the chooser, as finishNewRound() below settles the placeholder made
        // here.
        ASSERT_TRUE(beginNewRound(s));
        drive([&] { CHOOSECOURSE(s, help); },
              [&](QWidget& chooser) {
                  onNextWindow([&](QWidget& round) {
                      typeAndLeave(round, QStringLiteral("GLF:DATE"), QStringLiteral("6/14/19"));
                      // Three holes are played: 5 + 4 + 6 = 15 strokes against pars 4 + 3 + 5 =
                      // 12. The other fifteen holes stay at 0 and add neither holes nor par.
                      typeStrokes(round, {5, 4, 6});
                      clickButton(round, saved ? QStringLiteral("ROUNDSAVE") : QStringLiteral("CANCEL"));
                  });
                  clickButton(chooser, QStringLiteral("OKAY"));
              });
        finishNewRound(s);
        // Runs what the steps above posted before the rounds and the list rows are read.
        window.runPostedEvents(s);

        const auto live = liveRounds();
        if (!saved) {
            EXPECT_TRUE(storedRounds().empty());
            EXPECT_EQ(s.activeCount(), 0);
            continue;
        }
        ASSERT_EQ(live.size(), 1u) << "the placeholder is marked deleted";
        EXPECT_EQ(live[0].COURSE.str(), QStringLiteral("Pine Hills"));
        EXPECT_EQ(live[0].SCORE, 15);
        EXPECT_EQ(live[0].HOLES, 3);
        EXPECT_EQ(live[0].PARHOLES, 12);
        // DATE holds the day number as decimal text, and the typed year 19 is taken as 2019.
        EXPECT_EQ(live[0].DATE.str(), QString::number(*DayNumber::fromYmd(2019, 6, 14)));
        EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pine Hills 15")});
    }
}

} // namespace
} // namespace scorewell::test
