#include "handicap/tenths.h"
#include "handicapfixture.h"

#include <cstdint>

namespace scorewell::test {
namespace {

// Every quotient of the rules is rounded once from its integer numerator and
// denominator; the halves of negative quotients are where a rounding toward
// zero or away from it would go wrong.
TEST(QuotientHalfUp, RoundsEveryQuotientToTheNearestAHalfTowardPlusInfinity) {
    const struct {
        std::int64_t numerator;
        std::int64_t denominator;
        std::int64_t expected;
    } cases[] = {
        {15, 10, 2},
        {-15, 10, -1},
        {-16, 10, -2},
        {-14, 10, -1},
        {-5, 10, 0},
        {5, 10, 1},
        {-1, 2, 0},
        {-3, 2, -1},
        {3, -2, -1},
        {-3, -2, 2},
        {-25, 10, -2},
        {-16950, 300, -56},
        {7, 0, 0},
        {0, 7, 0},
        {-7, 7, -1},
        {1, 3, 0},
        {-2, 3, -1},
        {-1, 3, 0},
        {226 * 123456789LL + 113, 226, 123456790},
        {-(226 * 123456789LL + 113), 226, -123456789},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotientHalfUp(c.numerator, c.denominator), c.expected)
            << c.numerator << " / " << c.denominator;
}

TEST(TenthsOf, TakesOnePlaceAsItIsAndRoundsFinerOnesHalfUp) {
    const struct {
        const char* value;
        Tenths expected;
    } cases[] = {{"72.4", 724},  {"72", 720},  {"-2.3", -23},    {"0", 0},
                 {"-1.55", -15}, {"1.55", 16}, {"9999.9", 99999}};
    for (const auto& c : cases)
        EXPECT_EQ(tenthsOf(dec(c.value)), c.expected) << c.value;
    EXPECT_EQ(decimalOf(-23), dec("-2.3"));
}

} // namespace
} // namespace scorewell::test
