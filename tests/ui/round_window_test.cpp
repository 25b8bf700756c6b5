/*
 * These tests open the Add Round and Edit Round windows and work them with key and mouse events. A
 * test fills or clears s.GLF, the round being edited, and then addRound() or editRound() runs a
 * lambda on the window while it is modal. Cells write into s.GLF as they are left, while score,
 * holes, par and total putts are derived on Save, which sets s.flags.SAVEROUND to 1. An answer to
 * a question has to be given to messages before the click or key that raises it. A round window
 * still open when the lambda ends is rejected by the fixture without a question.
 */
#include "round_fixture.h"
#include "screenshot.h"

#include "common/daynumber.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/picturelineedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include <numeric>

namespace scorewell::test {
namespace {

// Builds an object name such as "GLF:STROKES1". Holes count from 1 here but from 0 in the record's
// arrays, so the cell for hole 4 belongs to HOLEPUTTS[3].
QString cell(const char* field, int hole) {
    return QLatin1String(field) + QString::number(hole);
}

// Where a control stands in the window, in dialog units.
QRect unitsRect(QWidget& window, const QWidget& widget) {
    const DialogUnits units(window.font());
    // The grid cells lie inside a tab page, so their own position is relative to that page.
    // mapTo() turns it into window coordinates, which makes cells on both tabs comparable with the
    // header fields.
    const QRect r(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return {units.unitsX(r.x()), units.unitsY(r.y()), units.unitsX(r.width()), units.unitsY(r.height())};
}

TEST_F(RoundEntryTest, AddRoundShowsTheCourseTheGridAndTheButtonsAsLaidOut) {
    start({PineHills});
    addRound(0, [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Add Round"));
        EXPECT_EQ(DialogUnits::of(w).units(w.size()), QSize(314, 205));
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("CQ:TEES")).text(), QStringLiteral("Blue"));
        auto& sheet = control<QTabWidget>(w, QStringLiteral("ROUNDSHEET"));
        EXPECT_EQ(sheet.tabText(0), QStringLiteral("Front 9"));
        EXPECT_EQ(sheet.tabText(1), QStringLiteral("Back 9"));
        EXPECT_EQ(sheet.widget(0)->objectName(), QStringLiteral("FRONT9TAB"));
        EXPECT_EQ(sheet.widget(1)->objectName(), QStringLiteral("BACK9TAB"));

        EXPECT_EQ(unitsRect(w, control(w, QStringLiteral("GLF:DATE"))), QRect(228, 10, 40, 9));
        EXPECT_EQ(unitsRect(w, control(w, cell("GLF:STROKES", 1))), QRect(56, 74, 20, 10));
        // Hole columns start at 56 and are 22 units apart, so hole 9 stands at 56 + 8 * 22 = 232.
        EXPECT_EQ(unitsRect(w, control(w, cell("GLF:DRIVE", 9))), QRect(56 + 8 * 22, 110, 20, 10));
        EXPECT_EQ(unitsRect(w, control<QAbstractButton>(w, QStringLiteral("HELPROUND"))),
                  QRect(272, 155, 37, 37));
        EXPECT_TRUE(control(w, cell("GLF:PUTTS", 5)).alignment() & Qt::AlignRight);

        // Pars come from the course and cannot be typed over.
        QLineEdit& par = control(w, cell("COU:HAND", 3));
        EXPECT_EQ(par.text(), QStringLiteral("5"));
        EXPECT_TRUE(par.isReadOnly());
        EXPECT_EQ(par.focusPolicy(), Qt::NoFocus);
        // The key goes straight to the widget although it takes no focus, so this tests the
        // read-only state by itself.
        QTest::keyClicks(&par, QStringLiteral("9"));
        EXPECT_EQ(par.text(), QStringLiteral("5"));

        // The cells of both nines exist all the time, and visibility tells which tab is in front.
        EXPECT_TRUE(control(w, cell("GLF:STROKES", 9)).isVisible());
        EXPECT_FALSE(control(w, cell("GLF:STROKES", 10)).isVisible());
        saveScreenshot(w, QStringLiteral("round_add_front9"));
        clickTab(w, 1);
        EXPECT_FALSE(control(w, cell("GLF:STROKES", 9)).isVisible());
        EXPECT_TRUE(control(w, cell("GLF:STROKES", 10)).isVisible());
        EXPECT_EQ(control(w, cell("COU:HAND", 12)).text(), QStringLiteral("3"));
        // Hole 10 takes the same place on its tab as hole 1 does on the front nine.
        EXPECT_EQ(unitsRect(w, control(w, cell("GLF:STROKES", 10))), QRect(56, 74, 20, 10));
        saveScreenshot(w, QStringLiteral("round_add_back9"));

        clickButton(w, QStringLiteral("HELPROUND"));
        EXPECT_TRUE(w.isVisible()) << "help keeps the window open";
        // Nothing has been typed into the round, so Cancel closes the window without a question.
        clickButton(w, QStringLiteral("CANCEL"));
    });
    EXPECT_EQ(help.topics, QStringList{roundEntryHelpTopic()});
    // The course buffer still has par 5 for hole 3 after the 9 was typed at its cell.
    EXPECT_EQ(s.COU.HAND[2], 5);
}

// Save derives the totals from the holes with strokes: a hole left at 0 was
// not played and its par does not count.
TEST_F(RoundEntryTest, AddRoundSaveDerivesScoreHolesAndParOfThePlayedHoles) {
    struct Case {
        const char* name;
        std::vector<int> strokes;
        // The values expected in s.GLF after Save; parHoles is the par of the holes with strokes,
        // not of the course.
        int score, holes, parHoles;
    };
    // There is no entry for hole 18, so typeStrokes() leaves it at 0. The strokes add up to 75.
    const std::vector<int> seventeen = {5, 4, 6, 4, 5, 3, 4, 5, 4, 5, 4, 3, 6, 4, 5, 3, 5};
    // Hole 18 is a par 4, so seventeen holes have par 72 - 4 = 68. With holes 2 and 18 alone the
    // score is 7 + 2 = 9 and the par 3 + 4 = 7, which shows that gaps between played holes are
    // skipped.
    const Case cases[] = {
        {"holes 1 to 17", seventeen, std::accumulate(seventeen.begin(), seventeen.end(), 0), 17, 72 - 4},
        {"no strokes", {}, 0, 0, 0},
        {"holes 2 and 18 only", {0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 9, 2, 3 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({CedarCreek, PineHills});
        s.GLF.clear();
        // Entry 1 is Pine Hills, so a Save that took the first course in the list would fail the
        // checks below.
        addRound(1, [&](QWidget& w) {
            typeStrokes(w, c.strokes);
            clickButton(w, QStringLiteral("ROUNDSAVE"));
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(s.flags.SAVEROUND, 1);
        EXPECT_EQ(s.GLF.SCORE, c.score);
        EXPECT_EQ(s.GLF.HOLES, c.holes);
        EXPECT_EQ(s.GLF.PARHOLES, c.parHoles);
        // Save also copies the course's own data into the round. Cedar Creek would give number 3
        // and rating 70 here.
        EXPECT_EQ(s.GLF.NUMBER, 7);
        EXPECT_EQ(s.GLF.COURSE.str(), QStringLiteral("Pine Hills"));
        EXPECT_EQ(s.GLF.TEES.str(), QStringLiteral("Blue"));
        EXPECT_EQ(s.GLF.COURSERATING, Decimal(72));
    }
}

// The record is read while the window is still open, which shows that values are stored when a
// cell is left and do not wait for Save.
TEST_F(RoundEntryTest, CellsAndBoxesWriteIntoTheRoundAsTheyAreLeft) {
    start({PineHills});
    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        typeAndLeave(w, cell("GLF:PUTTS", 4), QStringLiteral("2"));
        typeAndLeave(w, cell("GLF:DRIVE", 1), QStringLiteral("245"));
        typeAndLeave(w, QStringLiteral("GLF:MONEY"), QStringLiteral("46"));
        EXPECT_EQ(s.GLF.HOLEPUTTS[3], 2);
        EXPECT_EQ(s.GLF.DRIVE[0], 245);
        EXPECT_EQ(s.GLF.MONEY, 46);
        // Leaving the cell also reformats it: 46 is stored as a whole number and shown as $46.00.
        EXPECT_EQ(control(w, QStringLiteral("GLF:MONEY")).text(), QStringLiteral("$46.00"));

        auto& fairway = control<QCheckBox>(w, cell("GLF:FAIRWAY", 3));
        QTest::mouseClick(&fairway, Qt::LeftButton);
        EXPECT_EQ(s.GLF.FAIRWAY[2], 1);
        // Hole 18 is on the back nine, and its box has to be in view before the mouse can click
        // it.
        clickTab(w, 1);
        auto& green = control<QCheckBox>(w, cell("GLF:GREEN", 18));
        QTest::mouseClick(&green, Qt::LeftButton);
        EXPECT_EQ(s.GLF.GREEN[17], 1);
        // A second click clears the box, and the record follows it back to 0.
        QTest::mouseClick(&green, Qt::LeftButton);
        EXPECT_EQ(s.GLF.GREEN[17], 0);
        clickButton(w, QStringLiteral("CANCEL"));
    });
}

TEST_F(RoundEntryTest, FeeShowsWithCurrencySignAndBlankWhenZero) {
    struct Case {
        std::int16_t money;
        const char* shown;
    };
    start({PineHills});
    for (const Case c : {Case{45, "$45.00"}, Case{0, ""}, Case{120, "$120.00"}}) {
        // The fee is put into the record before the window opens, as the cell takes its text from
        // there.
        s.GLF.MONEY = c.money;
        // The lambda does not close the window; onNextWindow() rejects it, so the next amount
        // starts with a new one.
        addRound(0, [&](QWidget& w) {
            EXPECT_EQ(control(w, QStringLiteral("GLF:MONEY")).text(), QLatin1String(c.shown));
        });
    }
}

// Text a cell cannot hold is refused: a beep, the cell keeps the typed text
// and is marked, the field keeps its value, and Save does not close the
// window until it is corrected (it brings the focus back to the cell).
TEST_F(RoundEntryTest, InputACellCannotHoldIsRefusedAndKeptForCorrection) {
    struct Case {
        QString name;
        const char* typed;
    };
    // The inputs fail in different ways: 100 is above the 99 a strokes cell takes, 40000 is above
    // the fee's 32767, there is no month 13, and the others have a letter, a minus sign, too many
    // digits or too many decimals.
    const Case cases[] = {
        {cell("GLF:STROKES", 1), "100"},
        {cell("GLF:STROKES", 1), "x"},
        {cell("GLF:PUTTS", 2), "-1"},
        {cell("GLF:DRIVE", 3), "1000"},
        {QStringLiteral("GLF:DATE"), "13/45/19"},
        {QStringLiteral("GLF:MONEY"), "$12.345"},
        {QStringLiteral("GLF:MONEY"), "40000"},
    };
    start({PineHills});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " <- " + c.typed);
        s.GLF.clear();
        // Taken after the clear, so the comparison at the end shows that no refused stroke reached
        // the record.
        const ScorewellRecord before = s.GLF;
        addRound(0, [&](QWidget& w) {
            QLineEdit& entry = control(w, c.name);
            typeAndLeave(w, c.name, QLatin1String(c.typed));
            EXPECT_TRUE(control<PictureLineEdit>(w, c.name).isRefused());
            EXPECT_EQ(entry.text(), QLatin1String(c.typed));
            clickButton(w, QStringLiteral("ROUNDSAVE"));
            // Lets the focus settle on the refused cell before it is checked.
            QApplication::processEvents();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), &entry);
            EXPECT_EQ(s.flags.SAVEROUND, 0);

            // Empty text is accepted by each of these cells, so it serves as the correction for
            // all the cases.
            typeAndLeave(w, c.name, QString());
            // An empty date makes Save ask a question, and the answer has to be ready before the
            // click that raises it.
            if (c.name == QLatin1String("GLF:DATE")) messages.answer(ButtonYes); // saved without a date
            clickButton(w, QStringLiteral("ROUNDSAVE"));
            EXPECT_FALSE(w.isVisible()) << "the corrected round saves";
        });
        EXPECT_EQ(s.flags.SAVEROUND, 1);
        EXPECT_EQ(s.GLF.STROKES, before.STROKES);
        EXPECT_EQ(s.GLF.MONEY, 0);
    }
}

// A refused value is shown, and the keyboard goes on: the next keys land
// where the golfer clicked, and the text under the cell says what it takes.
TEST_F(RoundEntryTest, ARefusedValueIsMarkedWithoutHoldingTheKeyboard) {
    struct Case {
        QString name;
        const char* typed;
        // The text expected both as the cell's tooltip and in the hint label under it.
        const char* accepts;
    };
    const Case cases[] = {
        {cell("GLF:STROKES", 1), "x", "A whole number from 0 to 99."},
        {cell("GLF:PUTTS", 2), "-1", "A whole number from 0 to 99."},
        {QStringLiteral("GLF:MONEY"), "1,200",
         "A whole amount from 0 to 32767, such as 45, without cents or commas."},
        {QStringLiteral("GLF:DATE"), "13/45/19",
         "A date as month/day/year, such as 7/4/26, or year-month-day, such as 2026-07-04."},
    };
    start({PineHills});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " <- " + c.typed);
        s.GLF.clear();
        addRound(0, [&](QWidget& w) {
            auto& entry = control<PictureLineEdit>(w, c.name);
            typeAndLeave(w, c.name, QLatin1String(c.typed));
            // Tab has moved on although the value was refused. It is Save, not leaving the cell,
            // that brings the focus back.
            EXPECT_NE(QApplication::focusWidget(), &entry);
            EXPECT_TRUE(entry.isRefused());
            EXPECT_EQ(entry.toolTip(), QLatin1String(c.accepts));
            auto* hint = w.findChild<QLabel*>(QStringLiteral("FIELDHINT"));
            // An assertion, because the label is dereferenced from here on.
            ASSERT_NE(hint, nullptr);
            EXPECT_TRUE(hint->isVisible());
            EXPECT_EQ(hint->text(), QLatin1String(c.accepts));
            EXPECT_GT(hint->y(), entry.y()); // under the cell
            // Compares addresses to pick the putts case, so one picture is taken and not one for
            // each case.
            if (&c == &cases[1]) saveScreenshot(w, QStringLiteral("round-window-refused-putts"));

            QLineEdit& other = control(w, cell("GLF:STROKES", 5));
            QTest::mouseClick(&other, Qt::LeftButton);
            QApplication::processEvents();
            // Sent to whatever has the focus, not to the clicked cell, so the 6 arrives there only
            // if the click really moved the keyboard.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
            EXPECT_TRUE(other.text().contains(u'6')) << other.text().toStdString();
            EXPECT_EQ(entry.text(), QLatin1String(c.typed));

            // Emptying the cell makes it valid again, which must remove both the mark and the
            // hint.
            typeAndLeave(w, c.name, QString());
            EXPECT_FALSE(entry.isRefused());
            EXPECT_FALSE(hint->isVisible());
        });
    }
}

// Changing the tab never leaves the focus on a cell that went out of view.
TEST_F(RoundEntryTest, AChangeOfTabKeepsTheKeyboardInACellOfThatTab) {
    start({PineHills});
    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        control(w, cell("GLF:STROKES", 3)).setFocus(Qt::MouseFocusReason);
        clickTab(w, 1);
        // The key goes to the focused widget. Its arrival in hole 10 shows that the focus moved to
        // the first strokes cell of the new tab, not to the cell in the same column as hole 3,
        // which would be hole 12.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        EXPECT_EQ(control(w, cell("GLF:STROKES", 10)).text(), QStringLiteral("5"));
        clickTab(w, 0);
        // Going back also lands on the first strokes cell, hole 1; the earlier place at hole 3 is
        // not remembered.
        EXPECT_EQ(QApplication::focusWidget(), &control(w, cell("GLF:STROKES", 1)));

        // Ctrl+Tab changes the tab from the keyboard.
        control(w, cell("GLF:PUTTS", 4)).setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(control<QTabWidget>(w, QStringLiteral("ROUNDSHEET")).currentIndex(), 1);
        // The row is not kept either: the focus was in the putts of hole 4 and is now in the
        // strokes of hole 10.
        EXPECT_EQ(QApplication::focusWidget(), &control(w, cell("GLF:STROKES", 10)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(control<QTabWidget>(w, QStringLiteral("ROUNDSHEET")).currentIndex(), 0);

        // A header field keeps the focus.
        control(w, QStringLiteral("GLF:MONEY")).setFocus(Qt::MouseFocusReason);
        // The fee field lies outside the tab sheet and stays in view, so changing the tab has no
        // reason to take the focus from it.
        clickTab(w, 1);
        EXPECT_EQ(QApplication::focusWidget(), &control(w, QStringLiteral("GLF:MONEY")));
    });
}

// A refused cell on the hidden tab is brought back into view by Save.
TEST_F(RoundEntryTest, SaveShowsTheTabOfARefusedCell) {
    start({PineHills});
    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        clickTab(w, 1);
        QLineEdit& entry = control(w, cell("GLF:STROKES", 14));
        typeAndLeave(w, entry.objectName(), QStringLiteral("4x"));
        // Puts the refused cell out of view. Save then has to bring its tab forward, since a
        // hidden cell cannot take the keyboard.
        clickTab(w, 0);
        clickButton(w, QStringLiteral("ROUNDSAVE"));
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(control<QTabWidget>(w, QStringLiteral("ROUNDSHEET")).currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), &entry);
        EXPECT_EQ(entry.text(), QStringLiteral("4x"));
    });
    // The window was still open at the end of the lambda and was rejected by the fixture, so the
    // round counts as not saved.
    EXPECT_EQ(s.flags.SAVEROUND, 0);
}

TEST_F(RoundEntryTest, CancelAndTheCloseBoxLeaveSaveRoundZero) {
    // Three ways to leave the window that must all end the same: the button, the close box and
    // Escape.
    const std::function<void(QWidget&)> leave[] = {
        [](QWidget& w) { clickButton(w, QStringLiteral("CANCEL")); },
        [](QWidget& w) { w.close(); },
        [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); },
    };
    start({PineHills});
    for (const auto& how : leave) {
        s.GLF.clear();
        addRound(0, [&](QWidget& w) {
            // With strokes on the card, leaving it raises the discard question, so the answer is
            // set before how() runs.
            typeStrokes(w, {4, 4});
            messages.answer(ButtonYes); // discard it
            how(w);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(s.flags.SAVEROUND, 0);
        // Strokes were typed, yet score and course are still empty, because they are filled in on
        // Save.
        EXPECT_EQ(s.GLF.SCORE, 0);
        EXPECT_TRUE(s.GLF.COURSE.isBlank()) << "so the caller removes the placeholder";
    }
}

TEST_F(RoundEntryTest, EditRoundSaveDerivesScoreHolesAndParAsAddDoes) {
    start({PineHills});
    // Four strokes on each of 18 holes make 72. Taking hole 18 out leaves 17 holes and 68 strokes,
    // and as it is a par 4 the par drops to 68 as well.
    ScorewellRecord round = makeRound(PineHills, 4);
    round.STROKES[17] = 0;
    round.HOLES = 17;
    round.PARHOLES = 68;
    round.SCORE = 68;
    round.MONEY = 45;
    s.GLF = round;
    editRound([&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Round"));
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("GLF:COURSE")).text(), QStringLiteral("Pine Hills"));
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("GLF:TEES")).text(), QStringLiteral("Blue"));
        EXPECT_EQ(control(w, QStringLiteral("GLF:MONEY")).text(), QStringLiteral("$45.00"));
        EXPECT_EQ(control(w, cell("GLF:STROKES", 1)).text(), QStringLiteral("4"));
        saveScreenshot(w, QStringLiteral("round_edit"));
        typeAndLeave(w, cell("GLF:STROKES", 1), QStringLiteral("7"));
        // Hole 18's cell can take the focus only when its tab is in front, and typeAndLeave()
        // checks for that focus.
        clickTab(w, 1);
        typeAndLeave(w, cell("GLF:STROKES", 18), QStringLiteral("5"));
        clickButton(w, QStringLiteral("ROUNDSAVE"));
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    // Hole 1 goes from 4 to 7, adding 3, and hole 18 from 0 to 5, adding 5, which makes 76. The
    // total is worked out again from the cells, not kept from the record.
    EXPECT_EQ(s.GLF.SCORE, 68 + 3 + 5);
    EXPECT_EQ(s.GLF.HOLES, 18) << "the round now counts: all 18 holes have strokes";
    EXPECT_EQ(s.GLF.PARHOLES, 72) << "the par of the holes played, from the round's own course";
    EXPECT_EQ(s.GLF.NUMBER, 7);
}

// GLF:SCORE is a byte: a total above 255 is not saved wrapped round, the
// golfer is told and the window stays open with everything typed.
TEST_F(RoundEntryTest, StrokesAddingUpToMoreThan255AreNotSaved) {
    start({PineHills});
    // 18 holes of 14 strokes stay 3 below the limit, so changing a single hole is enough to cross
    // it.
    ScorewellRecord round = makeRound(PineHills, 14); // 252
    s.GLF = round;
    editRound([&](QWidget& w) {
        // Hole 2 goes from 14 to 18, which makes 256. In a byte that would wrap to 0.
        typeAndLeave(w, cell("GLF:STROKES", 2), QStringLiteral("18")); // 256
        clickButton(w, QStringLiteral("ROUNDSAVE"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(control(w, cell("GLF:STROKES", 2)).text(), QStringLiteral("18"));
        // An assertion, because the next lines read the first message.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("256")));
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(s.flags.SAVEROUND, 0);

        // 17 on hole 2 gives 255, the largest total a byte holds, so the limit itself must still
        // save.
        typeAndLeave(w, cell("GLF:STROKES", 2), QStringLiteral("17")); // 255
        clickButton(w, QStringLiteral("ROUNDSAVE"));
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    EXPECT_EQ(s.GLF.SCORE, 255);
    // Still the one message from the first attempt: the second Save raised none.
    EXPECT_EQ(messages.shown().size(), 1);
}

// GLF:PUTTS is a byte as well: the total putts are derived on Save and a
// total above 255 is refused the same way.
TEST_F(RoundEntryTest, PuttsAreTotalledOnSaveAndMoreThan255AreRefused) {
    start({PineHills});
    s.GLF = makeRound(PineHills, 4);
    editRound([&](QWidget& w) {
        // Each 15 is valid in its own cell; it is the sum, 18 * 15 = 270, that is too large.
        for (int hole = 1; hole <= 18; ++hole) {
            if (hole == 10) clickTab(w, 1);
            typeAndLeave(w, cell("GLF:PUTTS", hole), QStringLiteral("15")); // 270
        }
        clickButton(w, QStringLiteral("ROUNDSAVE"));
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("putts")));
        EXPECT_EQ(s.flags.SAVEROUND, 0);

        // Seventeen holes of 15 putts make exactly 255, the largest total that may be saved.
        typeAndLeave(w, cell("GLF:PUTTS", 18), QStringLiteral("0")); // 255
        clickButton(w, QStringLiteral("ROUNDSAVE"));
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    EXPECT_EQ(s.GLF.PUTTS, 255);
}

// Out, In and Total of strokes and putts follow the cells as they are typed,
// before the cell is left; an edited round shows its own from the start.
TEST_F(RoundEntryTest, TotalsOfStrokesAndPuttsFollowTheTyping) {
    start({PineHills});
    s.GLF = makeRound(PineHills, 4);
    // Two putts on every hole give 18 for each nine and 36 in total.
    s.GLF.HOLEPUTTS.fill(2);
    editRound([&](QWidget& w) {
        QLabel& strokes = control<QLabel>(w, QStringLiteral("STROKESTOTALS"));
        QLabel& putts = control<QLabel>(w, QStringLiteral("PUTTSTOTALS"));
        EXPECT_EQ(strokes.text(), QStringLiteral("Strokes:  Out 36   In 36   Total 72"));
        EXPECT_EQ(putts.text(), QStringLiteral("Putts:  Out 18   In 18   Total 36"));

        QLineEdit& first = control(w, cell("GLF:STROKES", 1));
        first.setFocus(Qt::TabFocusReason);
        // Selects the 4 so that the 7 replaces it and is not added beside it.
        first.selectAll();
        QTest::keyClicks(&first, QStringLiteral("7"));
        // Hole 1 rises from 4 to 7, so Out goes from 36 to 39 and the total to 75, with the cell
        // not yet left.
        EXPECT_EQ(strokes.text(), QStringLiteral("Strokes:  Out 39   In 36   Total 75")) << "while typing";
        clickTab(w, 1);
        typeAndLeave(w, cell("GLF:PUTTS", 18), QStringLiteral("0"));
        // Hole 18 falls from 2 putts to 0, so In drops from 18 to 16.
        EXPECT_EQ(putts.text(), QStringLiteral("Putts:  Out 18   In 16   Total 34"));
        // The totals are outside the tab pages and stay visible with the back nine in front.
        EXPECT_TRUE(strokes.isVisible());
        // Text a cell refuses counts as nothing until it is corrected.
        typeAndLeave(w, cell("GLF:STROKES", 10), QStringLiteral("x"));
        // The refused x takes hole 10's 4 strokes out of In, 36 - 4 = 32, and 39 + 32 = 71.
        EXPECT_EQ(strokes.text(), QStringLiteral("Strokes:  Out 39   In 32   Total 71"));
        // Above the sheet, clear of the header's fields.
        EXPECT_LE(strokes.geometry().bottom(), control<QTabWidget>(w, QStringLiteral("ROUNDSHEET")).y());
        EXPECT_GT(strokes.y(), control(w, QStringLiteral("GLF:MONEY")).geometry().bottom());
        saveScreenshot(w, QStringLiteral("round_totals"));
        typeAndLeave(w, cell("GLF:STROKES", 10), QStringLiteral("4"));
        clickButton(w, QStringLiteral("CANCEL"));
    });
}

// Leaving a card with anything typed on it asks first; an untouched one
// closes at once. No keeps the window open with what was typed.
TEST_F(RoundEntryTest, LeavingATypedCardAsksWhetherToDiscardIt) {
    struct Case {
        const char* name;
        std::function<void(QWidget&)> leave;
    };
    const Case leaves[] = {
        {"Cancel", [](QWidget& w) { clickButton(w, QStringLiteral("CANCEL")); }},
        {"close box", [](QWidget& w) { w.close(); }},
        {"Escape", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    start({PineHills});
    for (const Case& c : leaves) {
        SCOPED_TRACE(c.name);
        // Forgets the messages of the previous way of leaving, so the counts below belong to this
        // pass.
        messages.clearRecord();
        s.GLF.clear();
        addRound(0, [&](QWidget& w) {
            c.leave(w);
            EXPECT_FALSE(w.isVisible()) << "nothing typed: no question";
        });
        EXPECT_TRUE(messages.shown().isEmpty());

        // The same round is opened again, now with a stroke typed. The card is left twice, first
        // answering No and then Yes.
        addRound(0, [&](QWidget& w) {
            typeStrokes(w, {4});
            messages.answer(ButtonNo);
            c.leave(w);
            QApplication::processEvents();
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Discard this round?"));
            // No is the default, so accepting the question unread keeps the card.
            EXPECT_EQ(messages.shown()[0].defaultButton, ButtonNo);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(control(w, cell("GLF:STROKES", 1)).text(), QStringLiteral("4"));

            messages.answer(ButtonYes);
            c.leave(w);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(s.flags.SAVEROUND, 0);
        // One question for the No and one for the Yes; the untouched card added none.
        EXPECT_EQ(messages.shown().size(), 2);
    }

    // Text typed but not yet stored counts, in Edit as well.
    messages.clearRecord();
    s.GLF = makeRound(PineHills);
    editRound([&](QWidget& w) {
        // The cell is never left, so 30 is not yet in s.GLF.MONEY. Cancel must look at the text in
        // the cells as well as at the record.
        QLineEdit& fee = control(w, QStringLiteral("GLF:MONEY"));
        fee.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&fee, QStringLiteral("30"));
        messages.answer(ButtonYes);
        clickButton(w, QStringLiteral("CANCEL"));
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(messages.shown().size(), 1);
}

// A new round starts on today; a round left without a date asks once on
// Save, and No takes the golfer back to the date.
TEST_F(RoundEntryTest, ANewRoundStartsOnTodayAndAnUndatedOneAsksOnSave) {
    start({PineHills});
    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        EXPECT_EQ(control(w, QStringLiteral("GLF:DATE")).text(), Picture(u"d1").format(Today));
        // Saves an untouched card: today's date counts as a date, so no question is asked.
        clickButton(w, QStringLiteral("ROUNDSAVE"));
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    // The cell shows a formatted date while the record holds the day number as decimal text.
    EXPECT_EQ(s.GLF.DATE.str(), QString::number(Today));
    EXPECT_TRUE(messages.shown().isEmpty());

    // The window opens in the date, all of it selected: a date typed at once replaces today's.
    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        QLineEdit& date = control(w, QStringLiteral("GLF:DATE"));
        EXPECT_EQ(QApplication::focusWidget(), &date);
        // Typed without selecting anything first, so the test relies on the selection the window
        // makes when it opens. It also covers the year-month-day form.
        QTest::keyClicks(&date, QStringLiteral("2019-06-14"));
        // Leaving the cell is what makes it check and store the date.
        QTest::keyClick(&date, Qt::Key_Tab);
        EXPECT_FALSE(control<PictureLineEdit>(w, date.objectName()).isRefused()) << date.text().toStdString();
        clickButton(w, QStringLiteral("ROUNDSAVE"));
    });
    EXPECT_EQ(s.GLF.DATE.str(), QString::number(*DayNumber::fromYmd(2019, 6, 14)));

    s.GLF.clear();
    addRound(0, [&](QWidget& w) {
        // Emptying the date is accepted by the cell itself; the question comes later, on Save.
        typeAndLeave(w, QStringLiteral("GLF:DATE"), QString());
        messages.answer(ButtonNo);
        clickButton(w, QStringLiteral("ROUNDSAVE"));
        QApplication::processEvents();
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("This round has no date. Save it without a date?"));
        EXPECT_TRUE(w.isVisible());
        // Answering No counts as wanting to fill in the date, so the focus goes there and nothing
        // is saved yet.
        EXPECT_EQ(QApplication::focusWidget(), &control(w, QStringLiteral("GLF:DATE")));
        EXPECT_EQ(s.flags.SAVEROUND, 0);
        messages.answer(ButtonYes);
        clickButton(w, QStringLiteral("ROUNDSAVE"));
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    EXPECT_TRUE(s.GLF.DATE.isBlank());
    // One question for each of the two Saves without a date; the dated rounds before them raised
    // none.
    EXPECT_EQ(messages.shown().size(), 2);

    // An edited round keeps the date it has.
    s.GLF = makeRound(PineHills, 4, 75000);
    // Saved without touching anything, so a date replaced by today's on opening would show up
    // here.
    editRound([&](QWidget& w) { clickButton(w, QStringLiteral("ROUNDSAVE")); });
    EXPECT_EQ(s.GLF.DATE.str(), QStringLiteral("75000"));
}

// Fees are whole units: a fee with cents is refused as other input is,
// with what the field takes under it; whole amounts with or without ".00"
// are kept.
TEST_F(RoundEntryTest, AFeeWithCentsIsRefused) {
    struct Case {
        const char* typed;
        // The fee expected in the record; no value means that the cell must refuse the text.
        std::optional<int> stored;
    };
    // What matters is the value of the cents, not the decimal point: 38.0 and $38.00 are whole
    // amounts and pass, while 0.01 is refused and not rounded down to 0.
    const Case cases[] = {
        {"38.50", std::nullopt}, {"0.01", std::nullopt}, {"38", 38}, {"$38.00", 38}, {"38.0", 38}};
    start({PineHills});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        s.GLF.clear();
        addRound(0, [&](QWidget& w) {
            auto& fee = control<PictureLineEdit>(w, QStringLiteral("GLF:MONEY"));
            typeAndLeave(w, fee.objectName(), QLatin1String(c.typed));
            EXPECT_EQ(fee.isRefused(), !c.stored);
            // The record was cleared before the window opened, so a refused fee must leave MONEY
            // at 0.
            EXPECT_EQ(s.GLF.MONEY, c.stored.value_or(0));
            if (!c.stored) {
                auto* hint = w.findChild<QLabel*>(QStringLiteral("FIELDHINT"));
                ASSERT_NE(hint, nullptr);
                EXPECT_TRUE(hint->isVisible());
                EXPECT_EQ(
                    hint->text(),
                    QStringLiteral("A whole amount from 0 to 32767, such as 45, without cents or commas."));
                EXPECT_EQ(fee.text(), QLatin1String(c.typed));
                typeAndLeave(w, fee.objectName(), QString());
            }
        });
    }
}

} // namespace
} // namespace scorewell::test
