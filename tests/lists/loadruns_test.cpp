#include "listsfixture.h"

#include <QThread>

#include <set>

namespace scorewell::test {
namespace {

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2};

// A file large enough that a load reads it in runs side by side, with dead
// records, rounds of a course that is gone and rounds whose course was
// renamed spread over every run: the lists must be those of one pass.
TEST_F(ListsTest, ALoadInRunsListsWhatOnePassWould) {
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one processor: the load reads in one run";
    writeCourses({Pines, Oaks});
    constexpr int Rounds = 12000;
    ScorewellFile& file = files.SCOREWELL;
    file.setPhysicalName(files.SCOREWELLFILE);
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.beginTransaction());
    std::set<RecordPosition> dead;
    std::set<RecordPosition> gone;
    std::set<RecordPosition> renamed;
    for (int n = 1; n <= Rounds; ++n) {
        const bool isGone = n % 7 == 0;
        const bool isRenamed = n % 11 == 0;
        file.buffer = makeRound(isGone ? CourseSpec{QStringLiteral("Closed"), QStringLiteral("Red"), 99}
                                : isRenamed ? CourseSpec{QStringLiteral("Old Oaks"), QStringLiteral("Blue"), 2}
                                            : Pines,
                                4, 70000 + n);
        file.buffer.DELETED = n % 5 == 0 ? 1 : 0;
        ASSERT_TRUE(file.add());
        const RecordPosition position = file.position();
        if (n % 5 == 0)
            dead.insert(position);
        else if (isGone)
            gone.insert(position);
        else if (isRenamed)
            renamed.insert(position);
    }
    ASSERT_TRUE(file.commit());
    file.close();

    OPENCOURSE(s);
    OPENSCOREWELL(s);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(s.liveRounds.dead(), dead);
    ASSERT_EQ(s.liveRounds.rounds().size(), static_cast<std::size_t>(Rounds) - dead.size());
    ASSERT_EQ(s.ALLQUEUE.size(), s.liveRounds.rounds().size());
    RecordPosition before = 0;
    for (const RoundFacts& round : s.liveRounds.rounds()) {
        EXPECT_GT(round.entry.POINTER, before) << "in position order";
        before = round.entry.POINTER;
    }
    std::set<RecordPosition> listedDeleted;
    for (const AllEntry& e : s.ALLQUEUE) {
        const RecordPosition p = e.POINTER;
        EXPECT_EQ(e.DATE.str(), QString::number(70000 + p - 1)) << p;
        if (e.COURSE == QStringLiteral("Deleted"))
            listedDeleted.insert(p);
        else
            EXPECT_EQ(e.COURSE.str(), renamed.contains(p) ? QStringLiteral("Oaks") : QStringLiteral("Pines")) << p;
    }
    EXPECT_EQ(listedDeleted, gone);

    int rewritten = 0;
    for (const ScorewellRecord& r : storedRounds())
        rewritten += r.COURSE == QStringLiteral("Oaks") ? 1 : 0;
    EXPECT_EQ(rewritten, static_cast<int>(renamed.size())) << "every renamed course's round is rewritten";
}

} // namespace
} // namespace scorewell::test
