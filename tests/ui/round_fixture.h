#pragma once

#include "lists/listsfixture.h"
#include "modaldriver.h"

#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/round/roundentry.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <vector>

namespace scorewell::test {

// A help service that only notes the topics asked for.
class RecordingHelp final : public HelpService {
public:
    QStringList topics;

    void setHelpFile(const QString& name) override { m_file = name; }
    QString helpFile() const override { return m_file; }
    void showTopic(const QString& keyword) override { topics << keyword; }
    void showSearch() override { topics << QStringLiteral("search"); }

private:
    QString m_file;
};

// Pars 4 3 5 4 4 3 4 5 4 | 4 4 3 5 4 4 3 5 4: 36 out, 36 in.
inline const CourseSpec PineHills{QStringLiteral("Pine Hills"),
                                  QStringLiteral("Blue"),
                                  7,
                                  72,
                                  {4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4}};
inline const CourseSpec CedarCreek{QStringLiteral("Cedar Creek"), QStringLiteral("White"), 3, 70};

// The round entry windows over a course file with these courses and an
// empty player file, both open, as the main window holds them.
class RoundEntryTest : public ListsTest {
protected:
    RecordingHelp help;

    void start(const std::vector<CourseSpec>& courses) {
        writeCourses(courses);
        writeRounds({});
        load();
    }

    // When the next window opens, `action` runs on it. A round window the
    // action left open is closed without a question and a failed lookup closes the window,
    // so a failing check cannot leave the test waiting.
    static void onNextWindow(std::function<void(QWidget&)> action, bool* opened = nullptr) {
        whenModal([action = std::move(action), opened](QWidget& window) {
            if (opened) *opened = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            try {
                action(window);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                window.close();
            }
            if (window.isVisible() && window.objectName() == QLatin1String("ROUNDWINDOW"))
                static_cast<QDialog&>(window).done(QDialog::Rejected);
        });
    }

    // Runs `procedure`, with `action` on the window it opens.
    static void drive(const std::function<void()>& procedure, std::function<void(QWidget&)> action) {
        bool opened = false;
        onNextWindow(std::move(action), &opened);
        procedure();
        EXPECT_TRUE(opened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a window is still open";
    }

    // Add Round on CQUEUE entry `index`, its record read into COU as the chooser does.
    void addRound(int index, const std::function<void(QWidget&)>& action) {
        const CourseEntry chosen = s.lists.CQUEUE.at(index);
        ASSERT_TRUE(files.COURSE.get(chosen.POINTER));
        drive([&] { NEWROUND(s, help, chosen); }, action);
    }

    void editRound(const std::function<void(QWidget&)>& action) {
        drive([&] { EDITROUND(s, help); }, action);
    }
};

template <class Widget = QLineEdit> Widget& control(QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        throw std::runtime_error("no control " + name.toStdString() + " in " +
                                 window.objectName().toStdString());
    return *widget;
}

// Types into an entry field as the golfer does, replacing its text, and
// leaves it with Tab.
inline void typeAndLeave(QWidget& window, const QString& name, const QString& text) {
    QLineEdit& cell = control(window, name);
    cell.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(cell.hasFocus()) << name.toStdString() << " did not take the focus";
    cell.selectAll();
    QTest::keyClick(&cell, Qt::Key_Backspace);
    QTest::keyClicks(&cell, text);
    QTest::keyClick(&cell, Qt::Key_Tab);
    QApplication::processEvents();
}

// Brings the "Front 9" (0) or "Back 9" (1) tab forward with a click on it.
inline void clickTab(QWidget& window, int index) {
    QTabBar& bar = *control<QTabWidget>(window, QStringLiteral("ROUNDSHEET")).tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
    QApplication::processEvents();
}

// Types strokes hole by hole from hole 1, on the tab each hole is on; a 0
// leaves the hole untouched.
inline void typeStrokes(QWidget& window, const std::vector<int>& strokes) {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (i == 0 || i == 9) clickTab(window, i == 0 ? 0 : 1);
        if (strokes[i] != 0)
            typeAndLeave(window, QStringLiteral("GLF:STROKES%1").arg(i + 1), QString::number(strokes[i]));
    }
}

} // namespace scorewell::test
