#include "listsfixture.h"

#include "common/picture.h"
#include "lists/courselifecycle.h"

namespace scorewell::test {
namespace {

Decimal dec(const char* text) {
    return *Decimal::parse(QString::fromLatin1(text));
}

// One course: holes 1-3 par 3, 4-6 par 5, 7 par 0, 8 par 1, 9 par 2, 10 par 6, the rest par 4.
CourseRecord mixedCourse() {
    CourseRecord c;
    c.HAND = {3, 3, 3, 5, 5, 5, 0, 1, 2, 6, 4, 4, 4, 4, 4, 4, 4, 4};
    return c;
}

struct RoundCase {
    const char* name;
    std::vector<std::pair<int, int>> strokes; // hole (from 1), strokes
    std::vector<std::pair<int, int>> drives;
    RoundStatistics expected;
};

RoundStatistics expect(std::function<void(RoundStatistics&)> set) {
    RoundStatistics r;
    set(r);
    return r;
}

TEST(RoundAdd, ClassifiesEachHoleAgainstItsPar) {
    const std::vector<RoundCase> cases = {
        {"drives 250 and 251 average 250", {}, {{1, 250}, {12, 251}}, expect([](RoundStatistics& r) {
             r.DRIVEHOLES = 2;
             r.RDRIVE = 250;
         })},
        {"par-3 strokes 3,4,4", {{1, 3}, {2, 4}, {3, 4}}, {}, expect([](RoundStatistics& r) {
             r.RSTROKES = 11;
             r.X = 3;
             r.RPAR3 = dec("3.67");
             r.RPARS = 1;
             r.RBOGIES = 2;
         })},
        {"par 5 from eagle to double bogey", {{4, 3}, {5, 4}, {6, 7}}, {}, expect([](RoundStatistics& r) {
             r.RSTROKES = 14;
             r.Z = 3;
             r.RPAR5 = dec("4.67");
             r.REAGLES = 1;
             r.RBIRDIES = 1;
         })},
        {"ace on a par 4 counts in no category", {{11, 1}, {12, 5}}, {}, expect([](RoundStatistics& r) {
             r.RSTROKES = 6;
             r.Y = 2;
             r.RPAR4 = dec("3");
             r.RBOGIES = 1;
         })},
        {"par 0, 1, 2 and 6 holes are not classified",
         {{7, 4}, {8, 1}, {9, 2}, {10, 6}},
         {},
         expect([](RoundStatistics& r) { r.RSTROKES = 13; })},
    };
    for (const RoundCase& c : cases) {
        ScorewellRecord glf;
        for (auto [hole, strokes] : c.strokes)
            glf.STROKES[hole - 1] = static_cast<std::int16_t>(strokes);
        for (auto [hole, drive] : c.drives)
            glf.DRIVE[hole - 1] = static_cast<std::int16_t>(drive);
        EXPECT_EQ(ROUNDADD(glf, mixedCourse()), c.expected) << c.name;
    }
}

TEST(RoundAdd, SumsPuttsAndBoxesOverEveryHole) {
    ScorewellRecord glf;
    glf.HOLEPUTTS.fill(2);
    glf.FAIRWAY[0] = glf.FAIRWAY[17] = 1;
    glf.GREEN[3] = 1;
    glf.SAND[4] = glf.WATER[5] = glf.OOB[6] = glf.LOST[7] = glf.LOST[8] = 1;
    const RoundStatistics r = ROUNDADD(glf, mixedCourse());
    EXPECT_EQ(r.RPUTTS, 36);
    EXPECT_EQ(r.RFAIR, 2);
    EXPECT_EQ(r.RGREENS, 1);
    EXPECT_EQ(r.RBUNKERS + r.RWATER + r.ROOB, 3);
    EXPECT_EQ(r.RLB, 2);
}

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1, 72};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2, 70};

class Totals : public ListsTest {};

TEST_F(Totals, NoCountedRoundGivesZerosAndBest500) {
    writeCourses({Pines});
    ScorewellRecord seventeen = makeRound(Pines);
    seventeen.HOLES = 17; // even with all 18 holes filled in later
    ScorewellRecord deleted = makeRound(Pines);
    writeRounds({seventeen});
    load();
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 1u);
    EXPECT_EQ(s.statistics.totals, OverallStatistics{});
    EXPECT_EQ(s.statistics.totals.TOTBEST, 500);

    // A round marked deleted but still in the file is not counted either.
    deleted.DELETED = 1;
    files.SCOREWELL.buffer = deleted;
    ASSERT_TRUE(files.SCOREWELL.add());
    TOTALS(s);
    EXPECT_EQ(s.statistics.totals, OverallStatistics{});
}

TEST_F(Totals, RunningSumsAreRoundedAfterEveryRound) {
    CourseSpec par3s = Pines;
    par3s.pars = {3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    writeCourses({par3s});
    ScorewellRecord first = makeRound(par3s);
    first.STROKES[0] = 3; // par-3 holes 3, 4, 4: 3.67 x 3 = 11.01
    first.HOLEPUTTS.fill(2);
    first.HOLEPUTTS[0] = first.HOLEPUTTS[1] = 0; // 32 putts
    first.DRIVE[3] = 250;
    first.DRIVE[4] = 251; // 250 x 2
    first.MONEY = 45;
    ScorewellRecord second = makeRound(par3s, 4);
    second.STROKES[0] = second.STROKES[1] = second.STROKES[2] = 3; // 3.00 x 3
    second.HOLEPUTTS.fill(2);
    second.HOLEPUTTS[0] = second.HOLEPUTTS[1] = second.HOLEPUTTS[2] = 0; // 30 putts
    second.DRIVE[3] = 300;
    second.MONEY = 30;
    writeRounds({first, second});
    load();

    const OverallStatistics& t = s.statistics.totals;
    EXPECT_EQ(t.TOT18ROUNDS, 2);
    EXPECT_EQ(t.AVEPUTTSHOLE, dec("1.73")); // 1.78 + 1.67 = 3.45, / 2 = 1.725
    EXPECT_EQ(t.AVEPUTTSROUND, dec("31"));
    EXPECT_EQ(t.AVEPAR3, dec("3.34"));    // (11.01 + 9) / 6 = 3.335
    EXPECT_EQ(t.AVEDRIVE, dec("266.67")); // (500 + 300) / 3
    EXPECT_EQ(t.TOT3HOLES, 6);
    EXPECT_EQ(t.TOTDRIVEHOLES, 3);
    EXPECT_EQ(t.TOTBEST, 69);
    EXPECT_EQ(t.TOTWORST, 71);
    EXPECT_EQ(t.AVESTROKES, dec("70"));
    EXPECT_EQ(t.AVESTROKESOVER, dec("-2"));
    EXPECT_EQ(t.TOTMONEY, 75);
    EXPECT_EQ(t.TOTPARS, 16 + 18);
    EXPECT_EQ(t.TOTBOGIES, 2);
}

TEST_F(Totals, SumsBeyondTheRangeOfTheAveragesStayExact) {
    writeCourses({Pines});
    ScorewellRecord r = makeRound(Pines);
    r.DRIVE.fill(300);
    writeRounds(std::vector<ScorewellRecord>(20, r)); // drive sum 108000
    load();
    EXPECT_EQ(s.statistics.totals.AVEDRIVE, dec("300"));
    EXPECT_EQ(s.statistics.totals.TOTDRIVEHOLES, 360);
}

TEST_F(Totals, CourseTabCountsOnlyItsRoundsAndTheHeaderNever) {
    writeCourses({Pines, Oaks});
    writeRounds({makeRound(Pines, 4), makeRound(Oaks, 5), makeRound(Pines, 5)});
    // A header with the figures of a counted round (its course name is
    // blank, or it would be a round standing where the header belongs).
    files.SCOREWELL.open();
    files.SCOREWELL.setPhysicalOrder();
    ASSERT_TRUE(files.SCOREWELL.next());
    const ScorewellRecord header = files.SCOREWELL.buffer;
    files.SCOREWELL.buffer = makeRound(Pines, 3);
    files.SCOREWELL.buffer.COURSE.clear();
    files.SCOREWELL.buffer.CREATEDDATE = header.CREATEDDATE;
    ASSERT_TRUE(files.SCOREWELL.put());
    load();

    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 3);
    EXPECT_EQ(s.statistics.totals.TOTBEST, 72);
    pickTab(QStringLiteral("Pines"));
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 2);
    EXPECT_EQ(s.statistics.totals.AVESTROKES, dec("81"));
    EXPECT_EQ(s.selection.CURRENTTAB, 34);
}

TEST_F(Totals, ARoundIsClassifiedByTheCourseOfItsOwnNumber) {
    CourseSpec first = Pines;
    CourseSpec later = Pines; // the same name and tee
    later.number = 5;
    later.pars.fill(5); // a 4 is a birdie here
    writeCourses({first, later});
    ScorewellRecord onLater = makeRound(later, 4);
    writeRounds({makeRound(Pines, 4), onLater});
    load();
    EXPECT_EQ(s.statistics.totals.TOTBIRDIES, 18);
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18);
}

TEST_F(Totals, ARoundMatchingNoCourseIsCountedButNotClassified) {
    const CourseSpec longName{QStringLiteral("Abcdefghijklmnopqrstuvwxyz12345"), QStringLiteral("White"), 3};
    writeCourses({Pines, longName});
    ScorewellRecord unknownTee = makeRound(Pines, 4);
    unknownTee.NUMBER = 99; // listed as "Deleted", stored name kept
    unknownTee.TEES = QStringLiteral("Gold");
    ScorewellRecord tooLong = makeRound(longName, 4);
    tooLong.NUMBER = 98; // keeps its 31-character name, which no entry matches
    writeRounds({makeRound(Pines, 4), unknownTee, tooLong});
    load();
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 3);
    EXPECT_EQ(s.statistics.totals.AVESTROKES, dec("72"));
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18); // the Pines round alone
    EXPECT_EQ(s.statistics.totals.TOT4HOLES, 18);

    // The panel: after a matched round, an unmatched one shows no pars.
    pickRound(QStringLiteral("Pines 72"));
    EXPECT_EQ(s.statistics.round.RPARS, 18);
    EXPECT_EQ(s.COU.RATING, Decimal(72));
    pickRound(QStringLiteral("Deleted 72"));
    EXPECT_EQ(s.statistics.round.RSTROKES, 72);
    EXPECT_EQ(s.statistics.round.RPARS, 0);
    EXPECT_EQ(s.statistics.round.Y, 0);
    EXPECT_EQ(s.COU.RATING, Decimal(0));
}

// A round is classified by the course it was saved with, on the same terms
// at once and after a restart, whatever that course is called now.
TEST_F(Totals, RoundsFollowTheirCourseThroughALongNameAndARename) {
    const CourseSpec longName{QStringLiteral("The Royal and Ancient Links of Somewhere"),
                              QStringLiteral("White"), 3};
    writeCourses({Pines, longName});
    writeRounds({makeRound(longName, 4)});
    load();
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18) << "at once";
    load();
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18) << "after a restart";

    // The course window renames the course (in the file and in CQUEUE).
    ASSERT_TRUE(files.COURSE.get(s.lists.CQUEUE.at(*s.lists.CQUEUE.findNumber(3)).POINTER));
    s.COU = files.COURSE.buffer;
    s.COU.COURSENAME = QStringLiteral("Renamed");
    files.COURSE.buffer = s.COU;
    ASSERT_TRUE(files.COURSE.put());
    DELETECOURSEQUEUE(s, files.COURSE.position());
    INSERTCOURSEQUEUE(s, files.COURSE.position());
    courseWindowClosed(s);
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18) << "after the rename, before any reload";
    pickRound(s.activeEntry(1).COURSE.str() + QStringLiteral(" 72"));
    EXPECT_EQ(s.statistics.round.RPARS, 18);
}

// The sums run over every round: a green fee total beyond 32 bits stays exact.
// The holes are classified by the pars the course list holds; of the
// course file TOTALS reads only the last counted round's course, into COU.
TEST_F(Totals, ThePassReadsOnlyTheLastRoundsCourseFromTheCourseFile) {
    CourseSpec oaks = Oaks;
    oaks.pars = {5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}; // four birdies in a round of fours
    writeCourses({Pines, oaks});
    writeRounds({makeRound(Pines, 4), makeRound(oaks, 4)});
    load();
    TOTALS(s);
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18 + 14);
    EXPECT_EQ(s.COU.COURSENAME, Oaks.name);
    EXPECT_EQ(s.statistics.round.RPARS, 14);

    files.COURSE.close(); // no course record can be read now
    messages.clearRecord();
    TOTALS(s);
    EXPECT_EQ(s.statistics.totals.TOTPARS, 18 + 14) << "classified without the file";
    ASSERT_EQ(messages.shown().size(), 1u) << "one course read, and it failed";
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Can't Get Course"));
    EXPECT_EQ(s.COU, CourseRecord{});
}

TEST_F(Totals, TheGreenFeeTotalDoesNotWrap) {
    writeCourses({Pines});
    ScorewellRecord round = makeRound(Pines, 4);
    round.MONEY = 32767;
    writeRounds({round});
    load();
    s.liveRounds.invalidate();
    // Seventy thousand of them, read from the file by TOTALS.
    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.beginTransaction());
    for (int n = 1; n < 70000; ++n) {
        file.buffer = round;
        ASSERT_TRUE(file.add());
    }
    ASSERT_TRUE(file.commit());
    TOTALS(s);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 70000);
    EXPECT_EQ(s.statistics.totals.TOTMONEY, 70000LL * 32767);
    EXPECT_EQ(Picture(u"N$-14.2").format(Decimal(static_cast<long long>(s.statistics.totals.TOTMONEY))),
              QStringLiteral("$2293690000.00"));
}

} // namespace
} // namespace scorewell::test

namespace scorewell::test {
namespace {

// The statistics and the list orders work from the live rounds the
// routines keep in step with the file; reading the file itself must give
// the same, whatever happened since the load.
TEST_F(ListsTest, KeptRoundsAgreeWithTheFileAfterEveryKindOfChange) {
    const CourseSpec pines{QStringLiteral("Pines"), QStringLiteral("White"), 1, 72};
    CourseSpec oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2, 70};
    oaks.pars = {3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5};
    writeCourses({pines, oaks});
    std::vector<ScorewellRecord> rounds;
    for (int i = 0; i < 12; ++i) {
        ScorewellRecord r = makeRound(i % 3 ? pines : oaks, 3 + i % 4, 70000 + i);
        r.HOLEPUTTS.fill(static_cast<std::int16_t>(1 + i % 3));
        r.DRIVE[i % 18] = static_cast<std::int16_t>(200 + 7 * i);
        r.HOLES = i == 5 ? 17 : 18;
        rounds.push_back(r);
    }
    writeRounds(rounds);
    load();
    // The load counts beside the sort and the course tabs what TOTALS counts.
    const OverallStatistics loaded = s.statistics.totals;
    const std::int16_t loadedTab = s.selection.CURRENTTAB;
    TOTALS(s);
    EXPECT_EQ(loaded, s.statistics.totals);
    EXPECT_EQ(loadedTab, s.selection.CURRENTTAB);
    EXPECT_GT(loaded.TOT18ROUNDS, 0);

    auto expectSameAsFile = [&](const char* step) {
        for (const QString& tab : {QStringLiteral("Oaks"), QStringLiteral("ALL")}) {
            window.selectTab(window.tabIndexOf(tab));
            TOTALS(s);
            const OverallStatistics kept = s.statistics.totals;
            LiveRounds saved = s.liveRounds;
            s.liveRounds.invalidate();
            TOTALS(s);
            EXPECT_EQ(kept, s.statistics.totals) << step << " on " << tab.toStdString();
            s.liveRounds = saved;
        }
    };
    expectSameAsFile("load");

    pickRound(QStringLiteral("Pines 72"));
    ASSERT_TRUE(beginEditRound(s));
    s.GLF.STROKES[2] = 2;
    s.GLF.SCORE = 70;
    s.flags.SAVEROUND = 1;
    finishEditRound(s);
    ASSERT_TRUE(beginNewRound(s));
    s.GLF = makeRound(oaks, 4, 70100);
    s.flags.SAVEROUND = 1;
    finishNewRound(s);
    ASSERT_TRUE(beginNewRound(s));
    finishNewRound(s); // abandoned
    pickRound(QStringLiteral("Oaks 54"));
    ASSERT_TRUE(beginDeleteRound(s));
    s.flags.RDELETE = 1;
    finishDeleteRound(s);
    window.runPostedEvents(s);
    expectSameAsFile("edit, add, abandoned add and delete");

    s.selection.LISTBYSCORE = ByScore;
    changeListOrder(s);
    const std::vector<AllEntry> kept = s.lists.ALLQUEUE;
    const auto stored = storedRounds();
    EXPECT_EQ(stored.size(), kept.size()); // the order change purged every dead record
    s.liveRounds.invalidate();
    changeListOrder(s);
    EXPECT_EQ(s.lists.ALLQUEUE, kept);
    expectSameAsFile("order change");
}

} // namespace
} // namespace scorewell::test
