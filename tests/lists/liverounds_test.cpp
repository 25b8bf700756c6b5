/*
 * Checks two things the round list is built on. The first is that the fields RoundFacts asks for
 * are enough to build it, shown by comparing a partial read of a record with a full one. The
 * second is that RoundBlocks keeps rounds in position order, shown by making the same changes to
 * it and to a std::map and comparing the two.
 */
#include "listsfixture.h"

#include "data/recordfilelayout.h"

#include <map>
#include <random>

namespace scorewell::test {
namespace {

// Gives every field of a record its own value, so a field left out of a
// read shows as a difference.
struct DistinctValues {
    // One counter runs through every kind of field, so neighbouring fields get different values
    // whatever their type.
    int next = 1;
    template <class T> void integer(const char*, int, T& value) { value = static_cast<T>(next++); }
    template <int Width> void text(const char*, int, FixedText<Width>& value) {
        value = QStringLiteral("t%1").arg(next++);
    }
    void decimal(const char*, int, Decimal& value, DecimalShape) { value = Decimal(next++ % 100); }
};

TEST_F(ListsTest, RoundFactsNeedNoFieldBeyondTheirOwnList) {
    ScorewellRecord round;
    DistinctValues values;
    RecordLayout<ScorewellRecord>::visit(round, values);
    // The visitor numbers fields without regard to their meaning, so the record is made live again
    // here.
    round.DELETED = 0;
    writeRounds({round});

    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.open());
    file.setPhysicalOrder({}, RoundFacts::fields());
    ASSERT_TRUE(file.next()); // the header
    ASSERT_TRUE(file.next());
    const RecordPosition position = file.position();
    const RoundFacts fromPart = RoundFacts::of(file.buffer, position);
    // This reads the whole record into the same buffer, so the facts from the partial read have to
    // be taken before it.
    ASSERT_TRUE(file.get(position));
    EXPECT_EQ(fromPart, RoundFacts::of(file.buffer, position));
}

RoundFacts roundAt(RecordPosition position, int score) {
    RoundFacts round;
    round.entry.POINTER = position;
    round.entry.SCORE = static_cast<std::int16_t>(score);
    return round;
}

// The rounds held in blocks read as the same rounds in one ordered map would,
// through appends, puts in the middle that split blocks, replacements and
// removals that empty blocks.
TEST(RoundBlocksTest, HoldTheRoundsInPositionOrderThroughEveryChange) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    RoundBlocks blocks;
    std::map<RecordPosition, int> model;
    // Walks the blocks in their own order, so a misplaced round shows up as well as a lost or
    // doubled one. The size is compared separately from the walk.
    const auto same = [&] {
        std::vector<std::pair<RecordPosition, int>> held;
        for (const RoundFacts& round : blocks)
            held.emplace_back(round.entry.POINTER, round.entry.SCORE);
        return blocks.size() == model.size() &&
               held == std::vector<std::pair<RecordPosition, int>>(model.begin(), model.end());
    };
    RoundBlocks::Block first;
    // Gives 1000 rounds at 2, 5, 8 and so on to 2999, leaving gaps for the later puts to fill.
    for (RecordPosition p = 2; p < 3000; p += 3) {
        first.push_back(roundAt(p, 1));
        model[p] = 1;
    }
    blocks.append(std::move(first));
    // Appending an empty block must change nothing.
    blocks.append({});
    ASSERT_TRUE(same()) << "a block taken over as it is";

    const struct {
        const char* what;
        int steps;
        RecordPosition lowest, highest;
        bool remove;
    } phases[] = {{"appends", 2000, 3000, 3000, false},
                  {"puts anywhere, splitting blocks", 6000, 1, 9000, false},
                  {"removals anywhere, emptying blocks", 30000, 1, 9000, true}};
    RecordPosition appended = 3000;
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.what);
        for (int step = 0; step < phase.steps; ++step) {
            // Equal bounds mark the append phase, which counts up from 3000 to 4999. The other
            // phases draw from 1 to 9000, so puts also hit positions already held and removals
            // also hit absent ones.
            const RecordPosition position =
                phase.lowest == phase.highest
                    ? appended++
                    : std::uniform_int_distribution<RecordPosition>(phase.lowest, phase.highest)(random);
            if (phase.remove) {
                blocks.remove(position);
                model.erase(position);
            } else {
                // The score varies with the step, so a put that fails to replace an existing round
                // shows as a difference.
                blocks.put(roundAt(position, step % 100));
                model[position] = step % 100;
            }
        }
        ASSERT_TRUE(same());
    }
    // A copy is walked because the loop erases from model, which would invalidate the iterator in
    // use.
    const std::map<RecordPosition, int> left = model;
    for (const auto& [position, score] : left) {
        blocks.remove(position);
        model.erase(position);
    }
    EXPECT_TRUE(blocks.empty() && same());
    blocks.put(roundAt(5, 9));
    model[5] = 9;
    EXPECT_TRUE(same()) << "a put after the last block went";
}

} // namespace
} // namespace scorewell::test
