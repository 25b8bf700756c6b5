/*
 * Compares the short texts of a handicap index and the sentence that explains it with exact
 * expected strings. The display and file texts come straight from an optional index, while the
 * explanation reads a ScoringRecord, either its scores alone or the IndexCalculation put into it.
 * Each table row is one finished case.
 */
#include "handicap/indexexplanation.h"
#include "handicap/indextext.h"
#include "handicapfixture.h"

namespace scorewell::test {
namespace {

TEST(IndexText, ShowsAPlusIndexWithItsSignAndFilesKeepTheMinus) {
    const struct {
        std::optional<Decimal> index;
        const char* shown;
        const char* filed;
    } cases[] = {
        {dec("12.4"), "12.4", "12.4"}, {dec("-2.3"), "+2.3", "-2.3"}, {Decimal(), "0.0", "0.0"},
        {Decimal(54), "54.0", "54.0"}, {std::nullopt, "-", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(indexDisplayText(c.index).toStdString(), c.shown);
        EXPECT_EQ(indexFileText(c.index).toStdString(), c.filed);
    }
}

TEST(IndexExplanation, SaysHowTheIndexCameAbout) {
    ScoringRecord record;
    record.scores.resize(2);
    EXPECT_EQ(indexExplanation(record).toStdString(),
              "No index yet: it needs 3 scores and the record holds 2.");

    const struct {
        int considered;
        int lowest;
        const char* adjustment;
        const char* calculated;
        bool atMaximum;
        IndexCap cap;
        const char* index;
        const char* expected;
    } cases[] = {
        {3, 1, "-2.0", "-1.5", false, IndexCap::None, "-1.5",
         "The lowest of the last 3 score differentials, adjusted by -2.0: +1.5."},
        {20, 8, "0", "14.0", false, IndexCap::Soft, "13.5",
         "Average of the lowest 8 of the last 20 score differentials, capped: 14.0 is more than 3.0 "
         "above the low index 10.0, so half the excess counts: 13.5."},
        {20, 8, "0", "54.0", true, IndexCap::Hard, "15.0",
         "Average of the lowest 8 of the last 20 score differentials, held to the highest index 54.0, "
         "capped: 54.0 is held to 5.0 above the low index 10.0: 15.0."},
    };
    for (const auto& c : cases) {
        IndexCalculation calc;
        calc.considered = c.considered;
        calc.lowest = c.lowest;
        calc.adjustment = dec(c.adjustment);
        calc.calculated = dec(c.calculated);
        calc.atMaximum = c.atMaximum;
        calc.cap = c.cap;
        // The low index is filled in where a cap applies, because the sentence then quotes it.
        // With 10.0, a calculated 14.0 is 1.0 past the 3.0 margin and half of that gives 13.5;
        // 54.0 stops at 15.0.
        if (c.cap != IndexCap::None) calc.low = Decimal(10);
        calc.index = dec(c.index);
        // The record still holds 2 scores here, so the 3 and 20 in the expected sentences can come
        // from the calculation alone.
        record.calculation = calc;
        EXPECT_EQ(indexExplanation(record).toStdString(), c.expected);
    }
}

} // namespace
} // namespace scorewell::test
