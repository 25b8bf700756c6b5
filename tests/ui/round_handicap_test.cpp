#include "ratedcourses.h"
#include "round_fixture.h"
#include "screenshot.h"

#include "ui/kit/fieldhint.h"
#include "ui/kit/picturelineedit.h"

#include <QCheckBox>
#include <QLabel>

namespace scorewell::test {
namespace {

// Rounds are played on Cedar Creek (all par 4) and added on Pine Hills
// (pars 4 3 5 ...), both rated 70.0 / 113.
const RatedCourse PlayedOn{CedarCreek, Decimal(70), 113, {}};
const RatedCourse AddedOn{PineHills, Decimal(70), 113, reversedStrokeIndex()};

class RoundHandicapTest : public RoundEntryTest {
protected:
    // The courses, and `rounds` rounds on Cedar Creek of `strokes` on every hole.
    void startWith(const std::vector<RatedCourse>& courses, int rounds, int strokes) {
        files.COURSE.close();
        writeRatedCourseFile(files.COURSE, courses);
        std::vector<ScorewellRecord> played;
        for (int r = 0; r < rounds; ++r)
            played.push_back(makeRound(CedarCreek, strokes, 70000 + r));
        writeRounds(played);
        load();
    }
    int indexOf(const QString& name) {
        for (int i = 0; i < s.lists.CQUEUE.records(); ++i)
            if (s.lists.CQUEUE.at(i).COURSENAME == name) return i;
        return -1;
    }
};

QString dotsOn(QWidget& w, int hole) {
    return control<QLabel>(w, QStringLiteral("STROKEDOT%1").arg(hole)).text();
}

// The course handicap on the tee the round is added on, from the index of
// the rounds saved, with a dot beside each hole that receives a stroke.
TEST_F(RoundHandicapTest, AddRoundShowsTheCourseHandicapAndTheHolesWithStrokes) {
    const char* const dot = "\u2022";
    struct Case {
        const char* what;
        int rounds;
        int strokes;
        Decimal rating; // of the tee added on
        const char* text;
        const char* detail;
        const char* hole1; // the marks beside the hole number
        const char* hole3;
    };
    const Case cases[] = {
        // Index 20.0 - 2.0 = 18.0; 18 + (70 - 72) = 16 strokes: none on
        // the two easiest holes, 1 and 2.
        {"index 18.0", 3, 5, Decimal(70), "Course handicap 16",
         "Course handicap 16: a stroke on holes 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18", "",
         dot},
        // Played on a tee rated 74.0: index 72 - 74 - 2.0 = -4.0 (+4.0);
        // -4 + (73 - 72) = -3: given back on the three easiest holes.
        {"plus index", 3, 4, Decimal(73), "Course handicap +3",
         "Course handicap +3: a stroke given back on holes 1, 2, 3", "+", "+"},
        {"two scores", 2, 5, Decimal(70), "No Handicap Index yet", "No Handicap Index yet", "", ""},
        {"tee not rated", 3, 5, Decimal(0), "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RatedCourse added = AddedOn;
        added.rating = c.rating;
        const RatedCourse played{CedarCreek, Decimal(c.rating == Decimal(73) ? 74 : 70), 113, {}};
        startWith({played, added}, c.rounds, c.strokes);
        s.GLF.clear(); // as New leaves it
        addRound(indexOf(PineHills.name), [&](QWidget& w) {
            const auto& line = control<QLabel>(w, QStringLiteral("COURSEHANDICAP"));
            EXPECT_EQ(line.text(), QLatin1String(c.text));
            EXPECT_EQ(line.toolTip(), QLatin1String(c.detail));
            EXPECT_EQ(dotsOn(w, 1), QString::fromUtf8(c.hole1));
            EXPECT_EQ(dotsOn(w, 3), QString::fromUtf8(c.hole3));
            // The index was found beside the window's buffers: the pars are Pine Hills'.
            EXPECT_EQ(control(w, QStringLiteral("COU:HAND2")).text(), QStringLiteral("3"));
            if (c.rounds == 3 && c.strokes == 5 && !(c.rating == Decimal(0))) {
                EXPECT_EQ(dotsOn(w, 18), QString::fromUtf8(dot));
                saveScreenshot(w, QStringLiteral("round-course-handicap"));
            }
        });
    }
}

// PCC and "not for handicap" in their own window: a PCC outside -1 to 3 is
// refused with its hint, OK puts both into the round that is saved.
TEST_F(RoundHandicapTest, PccAndNotForHandicapAreEditedAndSavedWithTheRound) {
    startWith({PlayedOn, AddedOn}, 0, 0);
    addRound(indexOf(PineHills.name), [&](QWidget& w) {
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("COURSEHANDICAP")).text(),
                  QStringLiteral("No Handicap Index yet"));
        whenModal([](QWidget& scoring) {
            EXPECT_EQ(scoring.windowTitle(), QStringLiteral("Handicap Scoring"));
            auto& pcc = static_cast<PictureLineEdit&>(control(scoring, QStringLiteral("GLF:PCC")));
            EXPECT_EQ(pcc.text(), QStringLiteral("0"));
            for (const char* refused : {"4", "-2", "1.5x"}) {
                SCOPED_TRACE(refused);
                typeAndLeave(scoring, QStringLiteral("GLF:PCC"), QLatin1String(refused));
                EXPECT_TRUE(pcc.isRefused());
                pcc.setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                ASSERT_NE(FieldHint::of(scoring), nullptr);
                EXPECT_EQ(FieldHint::of(scoring)->text(),
                          QStringLiteral("A whole number of strokes from -1 to 3."));
            }
            clickButton(scoring, QStringLiteral("HANDICAPOK"));
            QApplication::processEvents();
            EXPECT_TRUE(scoring.isVisible()) << "OK waits for a PCC it can keep";
            typeAndLeave(scoring, QStringLiteral("GLF:PCC"), QStringLiteral("-1"));
            control<QCheckBox>(scoring, QStringLiteral("GLF:NOTFORHANDICAP")).setChecked(true);
            saveScreenshot(scoring, QStringLiteral("round-handicap-scoring"));
            clickButton(scoring, QStringLiteral("HANDICAPOK"));
        });
        QTest::mouseClick(&control<QAbstractButton>(w, QStringLiteral("HANDICAPBUTTON")), Qt::LeftButton);
        EXPECT_EQ(s.GLF.PCC, -1);
        EXPECT_EQ(s.GLF.NOTFORHANDICAP, 1);

        // Cancel in the small window keeps what the round has.
        whenModal([](QWidget& scoring) {
            typeAndLeave(scoring, QStringLiteral("GLF:PCC"), QStringLiteral("3"));
            control<QCheckBox>(scoring, QStringLiteral("GLF:NOTFORHANDICAP")).setChecked(false);
            clickButton(scoring, QStringLiteral("HANDICAPCANCEL"));
        });
        QTest::mouseClick(&control<QAbstractButton>(w, QStringLiteral("HANDICAPBUTTON")), Qt::LeftButton);
        QTest::mouseClick(&control<QAbstractButton>(w, QStringLiteral("ROUNDSAVE")), Qt::LeftButton);
    });
    EXPECT_EQ(s.flags.SAVEROUND, 1);
    EXPECT_EQ(s.GLF.PCC, -1);
    EXPECT_EQ(s.GLF.NOTFORHANDICAP, 1);
}

} // namespace
} // namespace scorewell::test
