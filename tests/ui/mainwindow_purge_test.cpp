#include "mainwindow_fixture.h"

namespace scorewell::mainwindowtest {
namespace {

// The dead records a load leaves are purged once the window shows the
// lists, in a transaction of their own.
TEST_F(MainWindowTest, TheWindowPurgesTheDeadRecordsAfterTheLoadHasListedTheLiveOnes) {
    writeCourses({Augusta, Meadow});
    ScorewellRecord superseded = makeRound(Augusta, 6);
    superseded.DELETED = 1;
    writePlayerFile({superseded, makeRound(Augusta, 5), superseded, makeRound(Meadow, 4)});
    start(QSize(640, 400));
    settle();

    EXPECT_EQ(rows().size(), 2);
    EXPECT_FALSE(state().purgePending);
    const auto stored = storedRounds();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].SCORE, 90);
    EXPECT_EQ(stored[1].SCORE, 72);
}

} // namespace
} // namespace scorewell::mainwindowtest
