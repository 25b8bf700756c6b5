#include "trends/trendsources.h"
#include "trendsfixture.h"

namespace scorewell::test {
namespace {

const CourseSpec Oak{QStringLiteral("Oak Hills"),
                     QStringLiteral("White"),
                     1,
                     71,
                     {3, 5, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}};
const CourseSpec OakBlue{QStringLiteral("Oak Hills"), QStringLiteral("Blue"), 2, 72};
const CourseSpec Pine{QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 3, 72};

class TrendSources : public ListsTest {
protected:
    void SetUp() override {
        writeCourses({Oak, OakBlue, Pine});
        ScorewellRecord oak1 = makeRound(Oak, 4, 70003);
        oak1.HOLEPUTTS.fill(2);
        oak1.WATER[2] = 1;
        ScorewellRecord oak2 = makeRound(Oak, 5, 70001);
        setStrokes(oak2, 1, 3);
        ScorewellRecord oakNine = makeRound(Oak, 6, 70002);
        oakNine.HOLES = 9;
        ScorewellRecord orphan = makeRound(Pine, 4, 70004);
        orphan.NUMBER = 77; // its course is gone: listed as "Deleted", counted as Pine Valley
        ScorewellRecord superseded = makeRound(Oak, 9, 70000);
        superseded.DELETED = 1;
        writeRounds({oak1, makeRound(OakBlue, 3, 70005), oak2, oakNine, orphan, superseded,
                     makeRound(Pine, 4, 70006)});
        load();
    }

    // "position course score" of each point.
    static QStringList described(const std::vector<RoundTrendPoint>& points) {
        QStringList out;
        for (const RoundTrendPoint& p : points)
            out << QStringLiteral("%1 %2 %3").arg(p.position).arg(p.course.str()).arg(p.score);
        return out;
    }
};

TEST_F(TrendSources, FiguresOfTheLoadedFileLeaveTheBuffersAlone) {
    const ScorewellRecord GLF = s.GLF;
    const CourseRecord COU = s.COU;

    const QStringList all{QStringLiteral("4 Oak Hills 88"), QStringLiteral("2 Oak Hills 72"),
                          QStringLiteral("6 Pine Valley 72"), QStringLiteral("3 Oak Hills 54"),
                          QStringLiteral("8 Pine Valley 72")};
    EXPECT_EQ(described(roundTrendOf(s, QStringLiteral("ALL"))), all);
    // The rounds the statistics of the tab count.
    EXPECT_TRUE(roundTrendOf(s, QStringLiteral("Deleted")).empty());
    EXPECT_EQ(described(roundTrendOf(s, QStringLiteral("Pine Valley"))), (QStringList{all[2], all[4]}));
    const auto oak = roundTrendOf(s, QStringLiteral("Oak Hills"));
    ASSERT_EQ(oak.size(), 3u);
    // Each round against the pars of its own tee: a 3 is a par on hole 1
    // of the White tee and a birdie on every hole of the Blue tee.
    EXPECT_EQ(oak[0].pars, 2);
    EXPECT_EQ(oak[0].bogeys, 15);
    EXPECT_EQ(oak[2].birdies, 18);

    const int white = *s.lists.CQUEUE.findCourse(QStringLiteral("Oak Hills"), QStringLiteral("White"));
    const CourseHoles holes = holeFiguresOf(s, white);
    EXPECT_EQ(holes.rounds, 2); // not the 9-hole round, the superseded one nor the Blue tee
    EXPECT_EQ(holes.holes[0].averageStrokes.toString(2), QStringLiteral("3.50"));
    EXPECT_EQ(holes.holes[0].averageOverPar->toString(2), QStringLiteral("0.50"));
    EXPECT_EQ(holes.holes[1].averageStrokes.toString(2), QStringLiteral("4.50"));
    EXPECT_EQ(holes.holes[1].averageOverPar->toString(2), QStringLiteral("-0.50"));
    EXPECT_FALSE(holes.holes[2].averageOverPar.has_value());
    EXPECT_EQ(holes.holes[2].penalties, 1);
    EXPECT_EQ(holes.holes[3].averagePutts.toString(2), QStringLiteral("1.00"));

    EXPECT_EQ(s.GLF, GLF);
    EXPECT_EQ(s.COU, COU);

    // Out of step with the file, the same figures come from the file itself.
    s.liveRounds.invalidate();
    EXPECT_EQ(described(roundTrendOf(s, QStringLiteral("ALL"))), all);
    EXPECT_EQ(holeFiguresOf(s, white).holes, holes.holes);
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
} // namespace scorewell::test
