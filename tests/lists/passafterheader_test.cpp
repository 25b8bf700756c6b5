#include "listsfixture.h"

#include "lists/passafterheader.h"

#include <stdexcept>

namespace scorewell::test {
namespace {

using Pass = PassAfterHeader<ScorewellRecord>;

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("Blue"), 1};

class PassAfterHeaderTest : public ListsTest {
protected:
    void SetUp() override {
        writeRounds({makeRound(Pines, 4), makeRound(Pines, 5), makeRound(Pines, 6)});
        ASSERT_TRUE(files.SCOREWELL.open());
    }
};

// The header is never visited, with or without a transaction, whole or in part.
TEST_F(PassAfterHeaderTest, VisitsTheRecordsAfterTheHeaderInPhysicalOrder) {
    for (const Pass::Transaction transaction : {Pass::Transaction::None, Pass::Transaction::Own}) {
        Pass pass(files.SCOREWELL, error, transaction);
        EXPECT_EQ(pass.inTransaction(), transaction == Pass::Transaction::Own);
        std::vector<int> scores;
        std::vector<RecordPosition> positions;
        const auto visit = [&](const ScorewellRecord& GLF, RecordPosition position) {
            scores.push_back(GLF.SCORE);
            positions.push_back(position);
        };
        EXPECT_EQ(pass.read(visit), 3);
        EXPECT_EQ(pass.read(RecordFields<ScorewellRecord>(&ScorewellRecord::SCORE), visit), 3);
        EXPECT_EQ(scores, (std::vector<int>{72, 90, 108, 72, 90, 108}));
        EXPECT_EQ(positions, (std::vector<RecordPosition>{2, 3, 4, 2, 3, 4}));
        EXPECT_TRUE(pass.readToEnd());
        pass.noteEnd();
        pass.noteStored(files.SCOREWELL.records());
        EXPECT_TRUE(pass.commit());
        EXPECT_FALSE(pass.failure().failed());
    }
}

// More records stored than the pass met is a short read, shown as the
// load's failure would be.
TEST_F(PassAfterHeaderTest, AReadThatMissedRecordsIsReported) {
    Pass pass(files.SCOREWELL, error, Pass::Transaction::None);
    pass.read([](const ScorewellRecord&, RecordPosition) {});
    pass.noteEnd();
    pass.noteStored(10);
    EXPECT_FALSE(pass.report(files, QStringLiteral("Caption"), true));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Caption"));
    EXPECT_TRUE(
        messages.shown().front().text.contains(QStringLiteral("only 3 of its 9 records could be read")));
}

// A pass left by an exception undoes what it wrote and leaves the file free
// for the next transaction.
TEST_F(PassAfterHeaderTest, APassLeftByAnExceptionRollsBack) {
    EXPECT_THROW(
        {
            Pass pass(files.SCOREWELL, error, Pass::Transaction::Own);
            files.SCOREWELL.buffer = makeRound(Pines, 3);
            ASSERT_TRUE(files.SCOREWELL.add());
            pass.read([](const ScorewellRecord& GLF, RecordPosition) {
                if (GLF.SCORE == 54) throw std::runtime_error("stop");
            });
        },
        std::runtime_error);
    EXPECT_EQ(storedRounds().size(), 3u);
    EXPECT_TRUE(files.SCOREWELL.beginTransaction(1));
    files.SCOREWELL.rollback();
}

} // namespace
} // namespace scorewell::test
