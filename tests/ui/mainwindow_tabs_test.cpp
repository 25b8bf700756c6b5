#include "mainwindow_fixture.h"

namespace scorewell::mainwindowtest {
namespace {

// The sheet lays out the course tabs of a load once, when the load is
// over: then every tab has its natural size and can be clicked.
TEST_F(MainWindowTest, CourseTabsOfALoadAreLaidOutAndChosenByClicking) {
    std::vector<CourseSpec> courses;
    std::vector<ScorewellRecord> rounds;
    QStringList expected{QStringLiteral("ALL")};
    for (int n = 1; n <= 40; ++n) {
        const CourseSpec course{QStringLiteral("Course %1").arg(n, 2, 10, QLatin1Char('0')),
                                QStringLiteral("White"), n};
        courses.push_back(course);
        rounds.push_back(makeRound(course, 4 + n % 3));
        expected << course.name;
    }
    writeCourses(courses);
    writePlayerFile(rounds);
    start(QSize(640, 400));

    EXPECT_EQ(tabs(), expected);
    const QTabBar& bar = *window().sheet().tabBar();
    const int height = bar.tabRect(0).height();
    for (int i = 1; i < bar.count(); ++i) {
        EXPECT_GT(bar.tabRect(i).width(), 20) << i;
        EXPECT_EQ(bar.tabRect(i).height(), height) << i;
        EXPECT_GT(bar.tabRect(i).left(), bar.tabRect(i - 1).left()) << i;
    }

    clickTab(QStringLiteral("Course 02"));
    EXPECT_EQ(state().selection.CURRENTTEXT.str(), QStringLiteral("Course 02"));
    EXPECT_EQ(state().lists.TABQUEUE.size(), 1U);
}

} // namespace
} // namespace scorewell::mainwindowtest
