/*
 * Checks how stored course and round records become the values the handicap rules work on.
 * handicapTee is given course records built by ratedTee, while handicapRound takes RoundFacts
 * drawn from a ScorewellRecord plus a pointer to the course, which may be null. The records are
 * built in memory, so no data file is opened here.
 */
#include "lists/handicaprounds.h"

#include <gtest/gtest.h>

namespace scorewell::test {
namespace {

CourseRecord ratedTee(int slope) {
    CourseRecord COU;
    COU.COURSENAME = QStringLiteral("Pine Valley");
    COU.SLOPE = slope;
    COU.COURSERATING = *Decimal::parse(u"71.3");
    COU.FRONTRATING = *Decimal::parse(u"35.4");
    COU.FRONTSLOPE = 121;
    COU.HAND.fill(4);
    return COU;
}

// A tee's slope must be one a differential can be measured over; a course
// kept without one (0) reads as not rated rather than as slope 0.
TEST(HandicapTee, ARatingCountsOnlyWithASlopeFrom55To155) {
    const struct {
        int slope;
        bool rated;
    } cases[] = {{0, false}, {54, false}, {55, true}, {113, true}, {155, true}, {156, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slope);
        const HandicapTee tee = handicapTee(ratedTee(c.slope));
        EXPECT_TRUE(tee.found);
        // Outside the range the rating is zeroed but the slope still passes through as stored: 54
        // gives rating 0 and slope 54.
        EXPECT_EQ(tee.rating, c.rated ? *Decimal::parse(u"71.3") : Decimal(0));
        EXPECT_EQ(tee.slope, c.slope);
    }
}

TEST(HandicapTee, CarriesTheNinesParsAndAStrokeIndexOnlyWhereOneIsGiven) {
    CourseRecord COU = ratedTee(125);
    HandicapTee tee = handicapTee(COU);
    EXPECT_EQ(tee.frontRating, *Decimal::parse(u"35.4"));
    EXPECT_EQ(tee.frontSlope, 121);
    EXPECT_EQ(tee.backSlope, 0) << "derived by the rules";
    EXPECT_EQ(tee.par[17], 4);
    EXPECT_FALSE(tee.strokeIndex) << "all blank: none";

    // One filled hole is enough to make the whole array present; the holes still blank then read
    // as 0.
    COU.SI[4] = 1;
    tee = handicapTee(COU);
    ASSERT_TRUE(tee.strokeIndex);
    EXPECT_EQ((*tee.strokeIndex)[4], 1);
    EXPECT_EQ((*tee.strokeIndex)[0], 0);
}

TEST(HandicapRoundOf, TakesTheRoundsOwnFieldsAndItsCourse) {
    ScorewellRecord GLF;
    GLF.COURSE = QStringLiteral("Pine Valley");
    GLF.TEES = QStringLiteral("Blue");
    GLF.DATE = QStringLiteral("80123");
    GLF.PCC = -1;
    GLF.NOTFORHANDICAP = 1;
    GLF.STROKES[0] = 5;
    RoundFacts facts = RoundFacts::of(GLF, 7);
    const CourseRecord COU = ratedTee(125);

    HandicapRound round = handicapRound(facts, &COU);
    EXPECT_EQ(round.date, 80123);
    EXPECT_EQ(round.pcc, -1);
    EXPECT_TRUE(round.notForHandicap);
    EXPECT_EQ(round.strokes[0], 5);
    EXPECT_TRUE(round.tee.found);
    EXPECT_EQ(round.course, QStringLiteral("Pine Valley"));
    EXPECT_EQ(round.tees, QStringLiteral("Blue"));

    // A blank date becomes an empty optional, not 0, and a null course leaves the tee not found.
    // The facts are built again because the earlier ones were taken before this change.
    GLF.DATE = QString();
    round = handicapRound(RoundFacts::of(GLF, 7), nullptr);
    EXPECT_FALSE(round.date);
    EXPECT_FALSE(round.tee.found) << "the round's course was deleted";
}

} // namespace
} // namespace scorewell::test
