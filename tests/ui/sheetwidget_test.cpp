/*
 * Checks that a SheetWidget, which holds back its tab bar layout during a batch of changes, ends
 * up looking just like a plain QTabWidget given the same changes. A batch is a list of Change
 * values that TwoSheets::apply plays on both sheets, leaving the layout held. The hold then ends
 * by releaseLayout, by a paint or by the event loop, and expectSameBar compares the two bars tab
 * by tab.
 */
#include "ui/main/sheettabbar.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace scorewell;

namespace {

// One change of a sheet's tabs, as the main window makes them.
struct Change {
    enum Kind { Add, Remove, Rename, Select } kind;
    int index = 0; // the tab removed, renamed or selected
    QString text = {};
};

// Pads the number to three digits, so 7 gives "Course 007 Links" and the names all have the same
// length up to 999.
QString courseName(int n) {
    return QStringLiteral("Course %1 Links").arg(n, 3, 10, QLatin1Char('0'));
}

// Appends count tabs, naming each right after it is added. The rename uses n as the tab index, so
// the sheet must already hold exactly first tabs: ALL at 0 and courses 1 to first - 1. With 10
// courses, addRenamed(11, 3) names tabs 11, 12 and 13.
std::vector<Change> addRenamed(int first, int count) {
    std::vector<Change> changes;
    for (int n = first; n < first + count; ++n) {
        changes.push_back({Change::Add});
        changes.push_back({Change::Rename, n, courseName(n)});
    }
    return changes;
}

// A sheet whose changes hold its layout, beside a plain tab widget given
// the same changes one at a time, in one shown window: after the hold a
// golfer must see the same bar on both.
class TwoSheets {
public:
    explicit TwoSheets(int courses = 0, int current = 0) {
        // Both sheets are 600 by 120, so their bars can be compared rectangle by rectangle, and
        // narrow enough that dozens of tabs have to scroll.
        window.resize(620, 300);
        held = new SheetWidget(&window);
        held->setGeometry(0, 0, 600, 120);
        plain = new QTabWidget(&window);
        plain->setGeometry(0, 150, 600, 120);
        elsewhere = new QLineEdit(&window);
        elsewhere->setGeometry(0, 275, 100, 20);
        add(QStringLiteral("ALL"));
        for (int n = 1; n <= courses; ++n)
            add(courseName(n));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        held->setCurrentIndex(current);
        plain->setCurrentIndex(current);
        window.activateWindow();
        // Neither bar starts with the focus; a test that wants it on the held bar moves it there
        // itself.
        elsewhere->setFocus(Qt::OtherFocusReason);
    }

    void add(const QString& text) {
        held->addPage(new QWidget, text);
        plain->addTab(new QWidget, text);
        // Released after each tab, so a test starts with nothing held; apply does not release and
        // leaves that to its caller.
        held->releaseLayout();
    }

    // Makes the changes to both sheets as one command of the main window.
    void apply(const std::vector<Change>& changes) {
        const QSignalBlocker heldBlocker(held);
        const QSignalBlocker plainBlocker(plain);
        for (const Change& change : changes) {
            switch (change.kind) {
            case Change::Add:
                held->addPage(new QWidget, QString());
                plain->addTab(new QWidget, QString());
                break;
            case Change::Remove: {
                // The page is fetched before the removal, since afterwards the index belongs to
                // the next tab, and is then deleted here. On the plain sheet, deleting the page
                // takes its tab away as well.
                QWidget* page = held->widget(change.index);
                held->removePage(change.index);
                delete page;
                delete plain->widget(change.index);
                break;
            }
            case Change::Rename:
                held->renamePage(change.index, change.text);
                plain->setTabText(change.index, change.text);
                break;
            case Change::Select:
                held->setCurrentIndex(change.index);
                plain->setCurrentIndex(change.index);
                break;
            }
        }
    }

    void expectSameBar() {
        EXPECT_FALSE(held->layoutHeld());
        EXPECT_TRUE(held->isVisible());
        EXPECT_TRUE(held->tabBar()->isVisible());
        // Stops here if the counts differ, as the loop below uses one index for both sheets.
        ASSERT_EQ(held->count(), plain->count());
        EXPECT_EQ(held->currentIndex(), plain->currentIndex());
        EXPECT_EQ(held->currentWidget()->geometry(), plain->currentWidget()->geometry());
        const QTabBar& heldBar = *held->tabBar();
        const QTabBar& plainBar = *plain->tabBar();
        EXPECT_EQ(heldBar.geometry(), plainBar.geometry());
        for (int i = 0; i < held->count(); ++i) {
            EXPECT_EQ(held->tabText(i), plain->tabText(i)) << i;
            EXPECT_TRUE(held->isTabVisible(i)) << i;
            // The rectangle is where the tab is drawn, scrolled as the bar is.
            EXPECT_EQ(heldBar.tabRect(i), plainBar.tabRect(i)) << i;
        }
    }

    QWidget window;
    SheetWidget* held = nullptr;
    QTabWidget* plain = nullptr;
    QLineEdit* elsewhere = nullptr; // where the keyboard focus is
};

TEST(SheetWidget, ABatchOfChangesEndsWithTheBarAPlainSheetShows) {
    struct Case {
        const char* name;
        int coursesBefore;
        int currentBefore;
        std::vector<Change> changes;
    };
    std::vector<Case> cases;
    cases.push_back({"a first load of many courses", 0, 0, addRenamed(1, 60)});
    {
        // ALL is selected first, so no removal touches the current tab. Removing from 30 down to 1
        // keeps the remaining indexes valid, and 40 new tabs then follow ALL.
        std::vector<Change> reload{{Change::Select, 0}};
        for (int n = 30; n >= 1; --n)
            reload.push_back({Change::Remove, n});
        for (const Change& c : addRenamed(1, 40))
            reload.push_back(c);
        cases.push_back({"a reload from a course tab far along the bar", 30, 25, reload});
    }
    {
        // The new tab lands at the end, as 31, and the names move instead: tab 10 stays "Course
        // 010 Links" and tab 11 becomes "Course 012 Links". The current tab keeps index 25 under a
        // new name.
        std::vector<Change> insert{{Change::Add}};
        for (int n = 1; n <= 31; ++n)
            insert.push_back({Change::Rename, n, courseName(n + (n > 10 ? 1 : 0))});
        cases.push_back({"a course added while a course tab is current", 30, 25, insert});
    }
    {
        // Tab 10 is current when it goes, with three tabs not yet laid out behind it; the plain
        // sheet decides which tab should become current.
        std::vector<Change> removeCurrent = addRenamed(11, 3);
        removeCurrent.push_back({Change::Remove, 10});
        cases.push_back({"the current tab removed after tabs were added", 10, 10, removeCurrent});
    }
    {
        // Tabs 2 to 6 are added and 6, the last, is selected before the bar has been laid out with
        // it.
        std::vector<Change> selectNew = addRenamed(2, 5);
        selectNew.push_back({Change::Select, 6});
        cases.push_back({"a tab added and selected", 1, 0, selectNew});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool barFocused : {false, true}) {
            SCOPED_TRACE(barFocused ? "the bar has the keyboard focus" : "the focus is elsewhere");
            TwoSheets sheets(c.coursesBefore, c.currentBefore);
            if (barFocused) sheets.held->tabBar()->setFocus(Qt::TabFocusReason);

            sheets.apply(c.changes);
            // Attached after the batch, so it hears the release alone, and laying out the bar must
            // not report a change of the current tab.
            QSignalSpy currentChanged(sheets.held, &QTabWidget::currentChanged);
            sheets.held->releaseLayout();
            EXPECT_EQ(currentChanged.count(), 0);
            sheets.expectSameBar();
            EXPECT_EQ(QApplication::focusWidget(), barFocused ? static_cast<QWidget*>(sheets.held->tabBar())
                                                              : static_cast<QWidget*>(sheets.elsewhere));
        }
    }
}

// A command that never releases the layout leaves it to the event loop,
// and a window painted first paints the bar laid out.
TEST(SheetWidget, AHeldLayoutIsReleasedByThePaintOrTheEventLoop) {
    for (bool barFocused : {false, true}) {
        SCOPED_TRACE(barFocused ? "the bar has the keyboard focus" : "the focus is elsewhere");
        TwoSheets sheets;
        if (barFocused) sheets.held->tabBar()->setFocus(Qt::TabFocusReason);
        sheets.apply(addRenamed(1, 20));
        ASSERT_TRUE(sheets.held->layoutHeld());
        // Sent directly to the window, so the paint path is tried without running the event loop,
        // which could release the layout first.
        QEvent paint(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&sheets.window, &paint);
        sheets.expectSameBar();

        // A second batch on the same sheet has to start a new hold after the first was released.
        sheets.apply(addRenamed(21, 20));
        ASSERT_TRUE(sheets.held->layoutHeld());
        QCoreApplication::processEvents();
        sheets.expectSameBar();
    }
}

} // namespace
