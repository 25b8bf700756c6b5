#include "round_fixture.h"
#include "screenshot.h"

#include "ui/course/printcoursechooser.h"

#include <QAbstractButton>
#include <QTreeWidget>

namespace scorewell::test {
namespace {

// The score card chooser over the round fixture's courses; the report
// only notes the course it was given.
class PrintCourseChooserTest : public RoundEntryTest {
protected:
    QStringList printed;

    void choose(std::function<void(QWidget&)> action) {
        drive([&] { CHOOSEPRINTCOURSE(s, [&](QWidget*) { printed << s.COU.COURSENAME.str(); }); },
              std::move(action));
    }
};

// The buttons act when the focus reaches them: Tab from the list lands on
// Okay and prints the highlighted course; Shift+Tab wraps to Exit.
TEST_F(PrintCourseChooserTest, FocusOnTheButtonsPrintsOrLeaves) {
    struct Case {
        Qt::Key key;
        QStringList printed;
        int PRINTED;
    };
    const Case cases[] = {{Qt::Key_Tab, {QStringLiteral("Pine Hills")}, 1}, {Qt::Key_Backtab, {}, 0}};
    for (const Case& c : cases) {
        start({PineHills, CedarCreek});
        printed.clear();
        s.flags.PRINTED = 0;
        choose([&](QWidget& chooser) {
            EXPECT_EQ(chooser.objectName(), QStringLiteral("CHOOSEPRINTCOURSE"));
            EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Choose Golf Course"));
            saveScreenshot(chooser, QStringLiteral("print_course_chooser"));
            auto& list = control<QTreeWidget>(chooser, QStringLiteral("CHOOSECOURSELIST"));
            list.setCurrentItem(list.topLevelItem(1));
            QTest::keyClick(&list, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        });
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(s.flags.PRINTED, c.PRINTED);
    }
}

TEST_F(PrintCourseChooserTest, ExitEscapeAndTheCloseBoxPrintNothing) {
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& w) { clickButton(w, QStringLiteral("CANCEL")); },
        [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](QWidget& w) { w.close(); },
    };
    start({PineHills});
    for (const auto& way : ways) {
        choose(way);
        EXPECT_TRUE(printed.isEmpty());
        EXPECT_EQ(s.flags.PRINTED, 0);
    }
}

// Okay with no course to choose says so, once, and prints nothing.
TEST_F(PrintCourseChooserTest, OkayOnAnEmptyListSaysThereAreNoCourses) {
    start({});
    choose([&](QWidget& chooser) {
        clickButton(chooser, QStringLiteral("OKAY"));
        QApplication::processEvents();
        EXPECT_TRUE(chooser.isVisible());
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral(
                      "There are no golf courses to choose from. Please enter one using the Course button."));
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Choose Golf Course"));
        clickButton(chooser, QStringLiteral("CANCEL"));
    });
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(s.flags.PRINTED, 0);
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(PrintCourseChooserTest, ACourseThatCannotBeReadPrintsNothing) {
    start({PineHills});
    // The course went from the file after the list was loaded.
    ASSERT_TRUE(files.COURSE.get(s.lists.CQUEUE.at(0).POINTER));
    ASSERT_TRUE(files.COURSE.remove());
    choose([](QWidget& chooser) { clickButton(chooser, QStringLiteral("OKAY")); });
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(s.flags.PRINTED, 0);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Can't Get Course"));
}

} // namespace
} // namespace scorewell::test
