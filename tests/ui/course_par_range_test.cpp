#include "lists/listsfixture.h"

#include "ui/course/coursewindow.h"
#include "ui/kit/helpservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace scorewell::test {
namespace {

// Every round on a course takes its par over as a field of one decimal
// place in three digits: the course window takes no par the rounds could
// not hold.
class CourseParRange : public ListsTest {
protected:
    WindowGlobals globals;
    ViewerHelpService help;
};

TEST_F(CourseParRange, TheCourseWindowTakesAParOfTwoDigitsAtMost) {
    writeCourses({CourseSpec{QStringLiteral("Pines"), QStringLiteral("White"), 1, 72}});
    OPENCOURSE(s);
    CourseWindow window(s, globals, help);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* par = window.findChild<QLineEdit*>(QStringLiteral("COU:RATING"));
    ASSERT_NE(par, nullptr);
    auto* save = window.findChild<QAbstractButton*>(QStringLiteral("COURSESAVE"));
    ASSERT_NE(save, nullptr);
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"150", 72}, {"100", 72}, {"99", 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(par, Qt::LeftButton);
        par->selectAll();
        QTest::keyClicks(par, QString::fromLatin1(c.typed));
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        const CourseRecord kept = s.COU;
        ASSERT_TRUE(files.COURSE.get(s.lists.CQUEUE.at(0).POINTER)); // a save adds a new version
        EXPECT_EQ(s.COU.RATING, Decimal(c.stored));
        s.COU = kept;
    }
}

} // namespace
} // namespace scorewell::test
