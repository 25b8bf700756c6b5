/*
 * Pins the arithmetic of Decimal, where sums, differences and products are exact while they fit
 * and quotients are cut at 31 places. Rounding to fewer places is a separate step, asked for
 * through rounded or toString with a number of places. The tests build values from text with dec
 * and mostly compare them as text through str, which shows digits that a comparison by value would
 * hide.
 */
#include "common/decimal.h"

#include <gtest/gtest.h>

namespace scorewell {
namespace {

// A text that does not parse is reported and then counts as zero, so the rest of the test still
// runs.
Decimal dec(const char* text) {
    const auto d = Decimal::parse(QString::fromLatin1(text));
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

std::string str(const Decimal& d) {
    return d.toString().toStdString();
}

// The shortest form drops needless zeros at both ends and the sign of a zero, so -0.0 prints as 0.
TEST(Decimal, ParsesAndPrintsShortestForm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"7", "7"},       {"-12.345", "-12.345"}, {".5", "0.5"},     {"+5", "5"},      {"5.", "5"},
                 {"1.500", "1.5"}, {"-0.0", "0"},          {"007.10", "7.1"}, {"-.25", "-0.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(str(dec(c.in)), c.out) << c.in;
}

// Blanks are refused here, not trimmed, and so are exponents and grouping commas.
TEST(Decimal, RejectsWhatIsNoNumber) {
    for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "abc", " 1", "1 ", "--1", "1e3",
                            "0.00000000000000000000000000000001" /* 32 places */})
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    const struct {
        const char* in;
        int places;
        const char* out;
    } cases[] = {{"1.775", 2, "1.78"}, {"-1.775", 2, "-1.78"}, {"1.774999", 2, "1.77"},
                 {"2.5", 0, "3"},      {"-2.5", 0, "-3"},      {"-2.4", 0, "-2"},
                 {"0.005", 2, "0.01"}, {"-0.004", 2, "0"},     {"12.3", 4, "12.3"}};
    for (const auto& c : cases)
        EXPECT_EQ(str(dec(c.in).rounded(c.places)), c.out) << c.in << " to " << c.places;
}

TEST(Decimal, TruncatesTowardZero) {
    EXPECT_EQ(dec("7.99").truncated(), 7);
    EXPECT_EQ(dec("-7.99").truncated(), -7);
    EXPECT_EQ(dec("-0.5").truncated(), 0);
    EXPECT_EQ((Decimal(1000) / Decimal(7)).truncated(), 142);
}

TEST(Decimal, SumsDifferencesAndProductsAreExact) {
    EXPECT_EQ(str(dec("0.1") + dec("0.2")), "0.3");
    EXPECT_EQ(str(dec("1.78") - dec("3.45")), "-1.67");
    EXPECT_EQ(str(dec("3.67") * Decimal(3)), "11.01");
    EXPECT_EQ(str(dec("-1.5") * dec("-1.5")), "2.25");
    EXPECT_EQ(str(dec("99999.99") * Decimal(1000000)), "99999990000");
}

TEST(Decimal, QuotientIsCarriedTo31PlacesAndTruncated) {
    const Decimal third = Decimal(1) / Decimal(3);
    EXPECT_EQ(third.places(), 31);
    EXPECT_EQ(str(third), "0." + std::string(31, '3'));
    const Decimal twoThirds = Decimal(2) / Decimal(3);
    EXPECT_EQ(str(twoThirds), "0." + std::string(31, '6')); // no rounding up to ...67
    EXPECT_EQ(str(Decimal(-2) / Decimal(3)), "-0." + std::string(31, '6'));
    // A quotient that ends early prints without the zeros that would fill it up to 31 places.
    EXPECT_EQ(str(dec("1.725") / dec("0.5")), "3.45");
    EXPECT_EQ(str(Decimal(62) / Decimal(36)).substr(0, 6), "1.7222");
}

// An average over a count of zero therefore comes out as 0 and needs no check before the division.
TEST(Decimal, DivisionByZeroGivesZero) {
    EXPECT_TRUE((Decimal(5) / Decimal(0)).isZero());
    EXPECT_TRUE((dec("-1.25") / dec("0.000")).isZero());
}

// 32/18 is stored as 1.78, then 1.78 + 1.6667 as 3.45, and half of that is 1.725, which rounds to
// 1.73. Dividing the plain totals, 62/36, gives 1.72, so leaving out a rounding step changes the
// result.
TEST(Decimal, RunningAverageOfPuttsRoundsAtEveryStep) {
    // Each stored running sum is rounded to 2 places, then the sum is divided.
    Decimal sum = (Decimal(0) + Decimal(32) / Decimal(18)).rounded(2);
    EXPECT_EQ(str(sum), "1.78");
    sum = (sum + Decimal(30) / Decimal(18)).rounded(2);
    EXPECT_EQ(str(sum), "3.45");
    EXPECT_EQ(str((sum / Decimal(2)).rounded(2)), "1.73");
    EXPECT_EQ(str((Decimal(62) / Decimal(36)).rounded(2)), "1.72");
}

// The average is rounded before it is multiplied, so 11 strokes come back as 11.01 and not as 11.
TEST(Decimal, ParStrokesAverageTimesHoles) {
    const Decimal par3 = (Decimal(3 + 4 + 4) / Decimal(3)).rounded(2);
    EXPECT_EQ(str(par3), "3.67");
    EXPECT_EQ(str(par3 * Decimal(3)), "11.01");
}

TEST(Decimal, ComparesByValueWhateverThePlaces) {
    EXPECT_EQ(dec("1.50"), dec("1.5"));
    EXPECT_LT(dec("-0.01"), Decimal(0));
    EXPECT_LT(dec("1.2"), dec("1.25"));
    EXPECT_GT(dec("-1.2"), dec("-1.25"));
    EXPECT_LT(Decimal(1) / Decimal(3), dec("0.34"));
    // At 31 places this number would need 43 digits, too many to hold, so the comparison cannot
    // simply bring both sides to one scale.
    EXPECT_GT(Decimal(100000000000LL), Decimal(1) / Decimal(3));
    EXPECT_LT(Decimal(-100000000000LL), Decimal(-1) / Decimal(3)); // too large at the other's scale
    EXPECT_EQ(Decimal(2), dec("2.000"));
    EXPECT_GT(dec("2.001"), Decimal(2));
    // At one scale too.
    EXPECT_LT(dec("-1.25"), dec("1.25"));
    // Between two negative numbers the one with the larger digits is the smaller.
    EXPECT_GT(dec("-1.20"), dec("-1.25"));
    EXPECT_EQ(dec("-0.75"), dec("-0.75"));
    EXPECT_NE(dec("0.75"), dec("-0.75"));
}

// The first number counts digits in total: 7 and 2 leave five before the point, 3 and 1 leave two.
// The value is rounded to the places before it is measured.
TEST(Decimal, FitsDigitsAndPlaces) {
    // A decimal 7.2 holds -99999.99 .. 99999.99.
    EXPECT_TRUE(dec("99999.99").fits(7, 2));
    EXPECT_TRUE(dec("-99999.99").fits(7, 2));
    EXPECT_FALSE(dec("100000").fits(7, 2));
    EXPECT_FALSE(dec("99999.995").fits(7, 2)); // rounds up to 100000.00
    EXPECT_TRUE(dec("99999.994").fits(7, 2));
    EXPECT_TRUE(dec("99.9").fits(3, 1));
    EXPECT_FALSE(dec("100").fits(3, 1));
}

// With a number of places the text is rounded and also filled with zeros. The minus goes when the
// rounded value is zero, but -0.5 keeps it.
TEST(Decimal, FixedNotation) {
    EXPECT_EQ(dec("1.775").toString(2), QStringLiteral("1.78"));
    EXPECT_EQ(Decimal(45).toString(2), QStringLiteral("45.00"));
    EXPECT_EQ(dec("-0.004").toString(2), QStringLiteral("0.00"));
    EXPECT_EQ(dec("-0.5").toString(1), QStringLiteral("-0.5"));
    EXPECT_EQ(dec("0.05").toString(3), QStringLiteral("0.050"));
    EXPECT_DOUBLE_EQ(dec("-2.25").toDouble(), -2.25);
}

TEST(Decimal, WideValuesKeepTheirWholePart) {
    // A sum of a large whole number and a 31-place quotient cannot be held at
    // 31 places; the fraction gives way, never the whole part.
    const Decimal big = Decimal(1'000'000'000'000LL) + Decimal(1) / Decimal(3);
    EXPECT_EQ(big.truncated(), 1'000'000'000'000LL);
    EXPECT_EQ(big.rounded(2).toString(2), QStringLiteral("1000000000000.33"));
    const Decimal bigQuotient = Decimal(1'000'000'000'000LL) / Decimal(3);
    EXPECT_EQ(bigQuotient.truncated(), 333'333'333'333LL);
    EXPECT_EQ(bigQuotient.rounded(2).toString(2), QStringLiteral("333333333333.33"));
    // Beyond 38 whole digits there is no meaningful result.
    const Decimal huge = dec("90000000000000000000000000000000000000");
    // Both results pass the limit and become zero, the same value that a division by zero gives.
    EXPECT_TRUE((huge + huge).isZero());
    EXPECT_TRUE((huge * Decimal(10)).isZero());
    // There is no place left for the half, so it is cut and does not round the last digit up.
    EXPECT_EQ(str(huge + dec("0.5")), "90000000000000000000000000000000000000");
}

} // namespace
} // namespace scorewell
