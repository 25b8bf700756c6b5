/*
 * Checks how calculateIndex turns a list of score differentials into a handicap index. Each test
 * parses decimals from text, passes them with the total number of scores and an optional low
 * index, and compares the one-decimal text of the result. Record size, rounding with the upper
 * limit, and the caps are covered in turn, and the tests share no state.
 */
#include "handicap/indexcalculation.h"
#include "handicapfixture.h"

#include <vector>

namespace scorewell::test {
namespace {

// Text that does not parse fails the running test inside dec but still adds a default Decimal, so
// the list keeps its length.
std::vector<Decimal> decimals(std::initializer_list<const char*> texts) {
    std::vector<Decimal> out;
    for (const char* t : texts)
        out.push_back(dec(t));
    return out;
}

TEST(IndexCalculation, AveragesTheLowestScoresByRecordSize) {
    // The order matters, as each case takes a prefix: the first three give 12, less 2.0 for so
    // short a record, hence 10.0; the first six average 9 and 11, less 1.0, hence 9.0.
    const std::vector<Decimal> all =
        decimals({"15", "12", "18", "9",    "20", "11", "14", "10",   "16", "13",
                  "17", "8",  "19", "12.5", "21", "7",  "22", "10.5", "23", "6"});
    const struct {
        int scores;
        int lowest;
        const char* index;
    } cases[] = {
        {3, 1, "10.0"},  {4, 1, "8.0"},   {5, 1, "9.0"},   {6, 2, "9.0"},  {7, 2, "10.0"}, {8, 2, "9.5"},
        {9, 3, "10.0"},  {10, 3, "10.0"}, {11, 3, "10.0"}, {12, 4, "9.5"}, {13, 4, "9.5"}, {14, 4, "9.5"},
        {15, 5, "10.0"}, {16, 5, "9.0"},  {17, 6, "9.5"},  {18, 6, "9.3"}, // 55.5 / 6 = 9.25
        {19, 7, "9.6"},                                                    // 67.5 / 7
        {20, 8, "9.2"},                                                    // 73.5 / 8 = 9.1875
    };
    for (const auto& c : cases) {
        const auto recent = std::span<const Decimal>(all).first(c.scores);
        const IndexCalculation calc = calculateIndex(recent, c.scores, std::nullopt);
        EXPECT_EQ(calc.lowest, c.lowest) << c.scores;
        EXPECT_EQ(str(calc.index), c.index) << c.scores;
        EXPECT_EQ(calc.cap, IndexCap::None);
    }
    // Past 20 scores the caller passes the latest 20; the lowest 8 still count.
    EXPECT_EQ(calculateIndex(all, 35, std::nullopt).lowest, 8);
}

TEST(IndexCalculation, RoundsNegativeAveragesHalfUpAndStopsAt54) {
    // Seven scores average the lowest two with no deduction, and the tie at -1.55 goes up towards
    // zero.
    const auto plus = decimals({"-1.0", "-2.1", "5", "5", "5", "5", "5"});
    EXPECT_EQ(str(calculateIndex(plus, 7, std::nullopt).index), "-1.5"); // -1.55
    const auto three = decimals({"-0.5", "3", "4"});
    EXPECT_EQ(str(calculateIndex(three, 3, std::nullopt).index), "-2.5");

    // The lowest, 58, less 2.0 is 56.0, which is held to 54.0 and flagged.
    const IndexCalculation high = calculateIndex(decimals({"60", "58", "59"}), 3, std::nullopt);
    EXPECT_TRUE(high.atMaximum);
    EXPECT_EQ(str(high.index), "54.0");
    EXPECT_FALSE(calculateIndex(decimals({"56", "58", "59"}), 3, std::nullopt).atMaximum); // 54.0 exactly
}

// Above low + 3.0 only half the excess counts: 14.0 over 10.0 gives 13.0 + 0.5. For 17.1 that
// would be 15.05, past low + 5.0, so the hard cap holds it at 15.0.
TEST(IndexCalculation, CapsSoftAboveLowPlusThreeAndHardAtLowPlusFive) {
    const struct {
        const char* calculated; // all 20 recent scores alike, so the calculation gives this
        const char* low;
        int scores;
        IndexCap cap;
        const char* index;
    } cases[] = {
        {"13.0", "10.0", 20, IndexCap::None, "13.0"}, // low + 3.0 exactly
        {"13.1", "10.0", 20, IndexCap::Soft, "13.1"}, // 13.05 rounded up
        {"14.0", "10.0", 20, IndexCap::Soft, "13.5"},
        {"17.0", "10.0", 21, IndexCap::Soft, "15.0"}, // reaches low + 5.0 exactly
        {"17.1", "10.0", 20, IndexCap::Hard, "15.0"},
        {"30.0", "10.0", 40, IndexCap::Hard, "15.0"},
        {"-1.1", "-5.0", 20, IndexCap::Soft, "-1.5"}, // -1.55 rounded up
        {"2.2", "-5.0", 20, IndexCap::Hard, "0.0"},
        {"30.0", "10.0", 19, IndexCap::None, "30.0"}, // no caps before the 20th score
    };
    for (const auto& c : cases) {
        // The list stops at 20 entries while the full count is passed separately.
        const std::vector<Decimal> recent(std::min(c.scores, 20), dec(c.calculated));
        const IndexCalculation calc = calculateIndex(recent, c.scores, dec(c.low));
        EXPECT_EQ(calc.cap, c.cap) << c.calculated << " over " << c.low;
        EXPECT_EQ(str(calc.index), c.index) << c.calculated << " over " << c.low;
        // The uncapped value must survive beside the capped index.
        EXPECT_EQ(str(calc.calculated), str(dec(c.calculated)));
    }
    // Without a low index there is nothing to cap against, even at 20 scores.
    const std::vector<Decimal> high(20, Decimal(30));
    EXPECT_EQ(calculateIndex(high, 20, std::nullopt).cap, IndexCap::None);
}

} // namespace
} // namespace scorewell::test
