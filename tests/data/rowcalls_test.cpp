#include "data/rowcalls.h"

#include <gtest/gtest.h>

namespace scorewell::test {
namespace {

// The columns spread over calls of at most so many arguments, the first
// call's number and the columns asked for first, then the others in order;
// each call after the first is made only when the one before answers true.
TEST(RowCalls, ColumnsAreSpreadOverCallsWithTheFirstOnesTogether) {
    const std::vector<QByteArray> columns{"P", "A", "B", "C", "D"};
    const struct {
        std::vector<int> first;
        int mostArguments;
        const char* results; // none: no plan
        std::vector<std::vector<int>> argumentOf;
    } cases[] = {
        {{0}, 127, "f(0, P, A, B, C, D)", {{1, 2, 3, 4, 5}}},
        {{0, 4}, 127, "f(0, P, D, A, B, C)", {{1, 3, 4, 5, 2}}},
        {{0, 4}, 4, "CASE WHEN f(0, P, D, A) THEN f(1, B, C) END", {{1, 3, -1, -1, 2}, {-1, -1, 1, 2, -1}}},
        {{0, 4},
         3,
         "CASE WHEN f(0, P, D) THEN CASE WHEN f(1, A, B) THEN f(2, C) END END",
         {{1, -1, -1, -1, 2}, {-1, 1, 2, -1, -1}, {-1, -1, -1, 1, -1}}},
        {{0, 1, 2}, 3, nullptr, {}}, // the first ones do not fit one call
        {{0}, 1, nullptr, {}},       // a call holds its number only
        {{0, 5}, 127, nullptr, {}},  // no such column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mostArguments << " arguments, " << c.first.size() << " first");
        const auto plan = planRowCalls(columns, c.first, c.mostArguments, "f");
        if (!c.results) {
            EXPECT_FALSE(plan.has_value());
            continue;
        }
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->results, QByteArray(c.results));
        EXPECT_EQ(plan->argumentOf, c.argumentOf);
    }
}

} // namespace
} // namespace scorewell::test
