/*
 * Checks the Handicap Index shown in the main window against course files and rounds made up for
 * each case. The fixture writes a rated course file and a player file first and starts the program
 * afterwards, so the index comes from stored data. One test compares the shown text over several
 * ratings and scores; the other deletes a round and expects the index to go.
 */
#include "mainwindow_fixture.h"
#include "ratedcourses.h"

namespace scorewell::mainwindowtest {
namespace {

class HandicapIndexTest : public MainWindowTest {
protected:
    // Augusta Pines rated `rating` / 113, and `rounds` rounds of `strokes` on every hole there.
    void startWith(int rating, int rounds, int strokes) {
        {
            // The inner scope closes these data files again before the program is started on the
            // same folder.
            LastError error;
            ScriptedMessageService messages;
            DataFiles files(error, messages, Clock::fixed(80000, 1), settings());
            scorewell::test::writeRatedCourseFile(files.COURSE, {{Augusta, Decimal(rating)}});
        }
        std::vector<ScorewellRecord> played;
        for (int r = 0; r < rounds; ++r)
            played.push_back(makeRound(Augusta, strokes, 70000 + r));
        writePlayerFile(played);
        start(QSize(429, 262));
        settle();
    }
};

TEST_F(HandicapIndexTest, ShowsTheCurrentIndexADashOrAPlusIndex) {
    struct Case {
        const char* what;
        int rating;
        int rounds;
        int strokes;
        const char* shown;
    };
    const Case cases[] = {
        {"two scores: no index yet", 70, 2, 5, "-"},
        {"90 on a 70.0 tee: 20.0 - 2.0", 70, 3, 5, "18.0"},
        {"72 on a 74.0 tee: -2.0 - 2.0", 74, 3, 4, "+4.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ratings written here, 70 or 74, differ from the 72 expected in the panel below, so a
        // panel overwritten by the index calculation would be noticed.
        startWith(c.rating, c.rounds, c.strokes);
        EXPECT_EQ(find<QLabel>(QStringLiteral("STRING650")).text(), QStringLiteral("Handicap Index:"));
        EXPECT_EQ(value(QStringLiteral("HANDICAPINDEX")), QLatin1String(c.shown));
        // Finding the index leaves the selected round's panel as it was.
        EXPECT_EQ(value(QStringLiteral("COU:RATING")), QStringLiteral("72"));
        EXPECT_EQ(value(QStringLiteral("RSTROKES")), QString::number(18 * c.strokes));
        scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-index-") +
                                                      QString::fromLatin1(c.shown).replace(u'.', u'_'));
        window().closeDown();
    }
}

// The index follows the rounds: a deleted round leaves too few scores.
TEST_F(HandicapIndexTest, TheIndexIsRefreshedAfterADelete) {
    // Three rounds of 90 give 20.0 - 2.0 = 18.0; deleting one leaves two, which is too few for an
    // index.
    startWith(70, 3, 5);
    ASSERT_EQ(value(QStringLiteral("HANDICAPINDEX")), QStringLiteral("18.0"));
    whenModal([](QWidget& check) { clickButton(check, QStringLiteral("OK")); });
    click(QStringLiteral("DELETE"));
    settle();
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(value(QStringLiteral("HANDICAPINDEX")), QStringLiteral("-"));
}

} // namespace
} // namespace scorewell::mainwindowtest
