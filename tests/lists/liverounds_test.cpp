#include "listsfixture.h"

#include "data/recordfilelayout.h"

namespace scorewell::test {
namespace {

// Gives every field of a record its own value, so a field left out of a
// read shows as a difference.
struct DistinctValues {
    int next = 1;
    template <class T>
    void integer(const char*, int, T& value) {
        value = static_cast<T>(next++);
    }
    template <int Width>
    void text(const char*, int, FixedText<Width>& value) {
        value = QStringLiteral("t%1").arg(next++);
    }
    void decimal(const char*, int, Decimal& value, DecimalShape) { value = Decimal(next++ % 100); }
};

TEST_F(ListsTest, RoundFactsNeedNoFieldBeyondTheirOwnList) {
    ScorewellRecord round;
    DistinctValues values;
    RecordLayout<ScorewellRecord>::visit(round, values);
    round.DELETED = 0;
    writeRounds({round});

    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.open());
    file.setPhysicalOrder({}, RoundFacts::fields());
    ASSERT_TRUE(file.next()); // the header
    ASSERT_TRUE(file.next());
    const RecordPosition position = file.position();
    const RoundFacts fromPart = RoundFacts::of(file.buffer, position);
    ASSERT_TRUE(file.get(position));
    EXPECT_EQ(fromPart, RoundFacts::of(file.buffer, position));
}

} // namespace
} // namespace scorewell::test
