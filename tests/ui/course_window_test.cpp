/*
 * Drives a real CourseWindow with simulated mouse and keyboard input and compares what it shows
 * with the list in s.lists.CQUEUE and the records in the course file. A test calls start to write
 * the courses, open the file and show the window, then acts through helpers such as press, type
 * and pickRow. Reading the file fills s.COU, the same record buffer the window works on, so the
 * helpers that read records put it back. Modal windows run inside the call that opens them, so
 * each answer is arranged before the press that needs it. The ratings tests use the same fixture
 * with a second window opened from the first.
 */
#include "lists/listsfixture.h"
#include "modaldriver.h"
#include "round_fixture.h"
#include "screenshot.h"

#include "ui/course/coursewindow.h"
#include "ui/kit/fieldhint.h"
#include "ui/kit/helpservice.h"
#include "ui/kit/helpviewer.h"
#include "ui/kit/picturelineedit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace scorewell::test {
namespace {

// The fields are name, tee, number and par. Pines is written first and has number 1, but the list
// is ordered by name, so with both courses Oaks is row 0 and Pines row 1.
const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1, 72};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2, 70};

// Handling one event can queue another, such as a focus change or a repaint, so several passes are
// made before a test looks at the result.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Closes every modal window that opens while it lives and notes its name,
// so a window that should not open cannot leave the test waiting.
class ModalCatcher {
public:
    // Names in the order the windows were closed. A window that stayed open after close() would be
    // noted again at the next tick.
    QStringList seen;

    // A modal window runs its own event loop inside the call that opened it, so the test cannot
    // act on it from the next statement. The timer still fires in that loop and closes the window
    // from there. The catcher must not outlive the course window it is given.
    explicit ModalCatcher(QWidget* course) : m_course(course) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The course window may itself be the active modal widget, and closing it would end
            // the test's subject, so it is passed over.
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_course) {
                seen << modal->objectName();
                modal->close();
            }
        });
        // Tests wait 50 ms before they read the names, which leaves room for several of these 10
        // ms ticks.
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    // Not owned, and used only for the comparison in the timer's handler.
    QWidget* m_course;
};

// Fixture for one course window at a time on the session s of ListsTest. The tests reach controls
// by object name, so renaming a control in the window breaks them at run time, not when compiling.
class CourseWindowTest : public ListsTest {
protected:
    WindowGlobals globals;
    ViewerHelpService help;
    // Declared after globals and help, so it is destroyed before the objects it was given. It
    // stays null until open runs, and the control helpers below must not be used before that.
    std::unique_ptr<CourseWindow> courseWindow;
    // Counts calls of the window's exclamation sound. The tests read one call as one completed
    // save; the count carries on over a restart.
    int sounds = 0;

    CourseWindowTest() { help.setHelpFile(QStringLiteral("GOLF.HLP")); }

    // The order given is the order of writing, not of the list. A test may call this again for a
    // fresh file; the loops below reset courseWindow first, so no old window is left while the
    // file is rewritten.
    void start(const std::vector<CourseSpec>& courses) {
        writeCourses(courses);
        OPENCOURSE(s);
        open();
    }

    // The window must be active before a test goes on, since clicks into fields and the hasFocus
    // checks depend on keyboard focus. A failed assertion here returns from open only: the failure
    // is recorded, but the calling test carries on.
    void open() {
        courseWindow = std::make_unique<CourseWindow>(s, globals, help);
        courseWindow->setExclamationSound([this] { ++sounds; });
        courseWindow->show();
        courseWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(courseWindow.get()));
    }

    // The program started again on the same course file.
    void restart() {
        // The window goes before the file is closed, so it never stands over a closed file. No
        // courses are written here, so the new window sees just what the old one left in the file.
        courseWindow.reset();
        files.COURSE.close();
        OPENCOURSE(s);
        open();
    }

    // Finds a control by both name and class, so a control of another class counts as missing. The
    // function returns a reference and so cannot use ASSERT, which needs a void function; it
    // records the failure and throws to end the test instead of going on with a null pointer.
    template <class Widget = QLineEdit> Widget& control(const QString& name) {
        auto* widget = courseWindow->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        if (!widget) throw std::runtime_error(name.toStdString());
        return *widget;
    }
    QTreeWidget& list() { return control<QTreeWidget>(QStringLiteral("COURSELIST")); }
    // Serves the tool buttons only. RATINGSBUTTON is a QPushButton and would not be found through
    // this.
    QToolButton& button(const QString& name) { return control<QToolButton>(name); }
    QString text(const QString& field) { return control(field).text(); }

    // When the press opens a modal window, this returns only after that window has closed, so
    // whenModal, a ModalCatcher or messages.answer has to be set up beforehand.
    void press(const QString& name) {
        QTest::mouseClick(&button(name), Qt::LeftButton);
        settle();
    }
    // Uses a real click so the field gains focus as it would for a user. With a course shown, that
    // alone enables Save, even if nothing is typed.
    void clickInto(const QString& field) {
        QTest::mouseClick(&control(field), Qt::LeftButton);
        settle();
    }
    // Selecting everything first makes the typed text replace the old value. Focus stays in the
    // field afterwards, so whatever the window does on leaving a field has not happened yet when
    // this returns.
    void type(const QString& field, const QString& typed) {
        clickInto(field);
        control(field).selectAll();
        QTest::keyClicks(&control(field), typed);
    }
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the tree itself. The row must exist. If a field was entered before, the click also saves the
    // course being left.
    void pickRow(int row) {
        QTreeWidget& l = list();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.topLevelItem(row)).center());
        settle();
    }
    // Gives -1 when no row is current.
    int highlighted() { return list().indexOfTopLevelItem(list().currentItem()); }

    // "name/tee" of every row of the list.
    QStringList rows() {
        // A new course without name and tee reads as "/".
        QStringList texts;
        for (int i = 0; i < list().topLevelItemCount(); ++i)
            texts << list().topLevelItem(i)->text(0) + QLatin1Char('/') + list().topLevelItem(i)->text(1);
        return texts;
    }

    // Returns every record after the first in physical order, including those marked deleted. The
    // first record is stepped over, so a file written with two courses gives two entries here
    // although it yields three records.
    std::vector<CourseRecord> stored() {
        std::vector<CourseRecord> records;
        // Each next() overwrites s.COU, which holds what the window is editing. Without the copy,
        // a check in the middle of a test would change the form's record.
        const CourseRecord kept = s.COU;
        // Must come before the first next(). Only the buffer is restored at the end; the file's
        // order and position stay where this loop leaves them.
        files.COURSE.setPhysicalOrder();
        if (files.COURSE.next())
            while (files.COURSE.next())
                records.push_back(s.COU);
        s.COU = kept;
        return records;
    }
    // The record at `position`, read beside the window's buffer.
    CourseRecord storedAt(RecordPosition position) {
        // If the read fails, the test is marked failed but a record is still returned, holding
        // whatever was in the buffer.
        const CourseRecord kept = s.COU;
        EXPECT_TRUE(files.COURSE.get(position));
        const CourseRecord record = s.COU;
        s.COU = kept;
        return record;
    }
    // Leaves out the superseded versions that stored() includes. After one save in a file of two
    // courses, stored() has 3 records and this gives 2.
    int liveCount() {
        int live = 0;
        for (const CourseRecord& r : stored())
            live += r.DELETED == 0 ? 1 : 0;
        return live;
    }

    // Presses Delete and answers the two warnings with these buttons ("" when
    // the warning should not open); returns the names of the windows seen.
    QStringList deleteAnswering(const QString& first, const QString& second) {
        QStringList seen;
        // The handler is armed before Delete is pressed and runs while that press is still in
        // progress. This is why it may capture the local variables by reference.
        whenModal([&](QWidget& warning) {
            seen << warning.objectName();
            saveScreenshot(warning, QStringLiteral("course-delete-check"));
            if (first == QLatin1String("OK")) {
                // The second warning follows from OK in the first, so its handler has to be in
                // place before OK is clicked below.
                whenModal([&](QWidget& again) {
                    seen << again.objectName();
                    saveScreenshot(again, QStringLiteral("course-delete-rounds-warning"));
                    if (second.isEmpty())
                        QTest::keyClick(&again, Qt::Key_Escape);
                    else
                        clickButton(again, second);
                });
            }
            // An empty answer is given as Escape if the warning does open; whether it should have
            // opened is for the caller to check from the names returned.
            if (first.isEmpty())
                QTest::keyClick(&warning, Qt::Key_Escape);
            else
                clickButton(warning, first);
        });
        press(QStringLiteral("COURSEDELETE"));
        return seen;
    }
};

// With no course, entering a field must bring up the PRESSADD notice and leave the record
// unchanged and Save disabled.
TEST_F(CourseWindowTest, OpensEmptyWithSaveDisabledAndEnteringAFieldShowsHowToAdd) {
    start({});
    EXPECT_EQ(list().topLevelItemCount(), 0);
    EXPECT_TRUE(text(QStringLiteral("COU:COURSENAME")).isEmpty());
    EXPECT_FALSE(button(QStringLiteral("COURSESAVE")).isEnabled());
    EXPECT_TRUE(button(QStringLiteral("COURSEADD")).isEnabled());

    ModalCatcher catcher(courseWindow.get());
    clickInto(QStringLiteral("COU:HAND5"));
    QTest::qWait(50);
    EXPECT_EQ(catcher.seen, QStringList{QStringLiteral("PRESSADD")});
    EXPECT_FALSE(button(QStringLiteral("COURSESAVE")).isEnabled());
    EXPECT_EQ(courseWindow->state().COURSERECORDCHANGED, 0);

    press(QStringLiteral("COURSEDELETE"));
    QTest::qWait(50);
    // The one name is still the notice from the click into HAND5, so Delete opened nothing.
    EXPECT_EQ(catcher.seen.size(), 1) << "Delete with no course does nothing";
    EXPECT_EQ(stored().size(), 0u);
}

// Checks the state right after opening: the first course by name is shown, and Save stays disabled
// until a field is entered.
TEST_F(CourseWindowTest, ShowsTheFirstCourseWithItsControlsAsLaidOut) {
    start({Pines, Oaks});
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Oaks/Blue"), QStringLiteral("Pines/White")}));
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Oaks"));
    EXPECT_EQ(text(QStringLiteral("COU:RATING")), QStringLiteral("70"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("COU:TEES")).currentText(), QStringLiteral("Blue"));
    EXPECT_FALSE(button(QStringLiteral("COURSESAVE")).isEnabled());

    QComboBox& tees = control<QComboBox>(QStringLiteral("COU:TEES"));
    QStringList choices;
    for (int i = 0; i < tees.count(); ++i)
        choices << tees.itemText(i);
    // The order matters as well as the names: another test picks Gold by its index, 3.
    EXPECT_EQ(choices, (QStringList{QStringLiteral("Blue"), QStringLiteral("White"), QStringLiteral("Red"),
                                    QStringLiteral("Gold"), QStringLiteral("Ladies Red"),
                                    QStringLiteral("Ladies White"), QStringLiteral("Championship")}));
    for (int n = 1; n <= 18; ++n) {
        EXPECT_NE(courseWindow->findChild<QLineEdit*>(QStringLiteral("COU:LENGTH%1").arg(n)), nullptr) << n;
        EXPECT_NE(courseWindow->findChild<QLineEdit*>(QStringLiteral("COU:HAND%1").arg(n)), nullptr) << n;
    }
    // Hole 10 sits below hole 1, hole 2 to the right of it.
    const QRect one = control(QStringLiteral("COU:LENGTH1")).geometry();
    EXPECT_EQ(control(QStringLiteral("COU:LENGTH10")).x(), one.x());
    EXPECT_GT(control(QStringLiteral("COU:LENGTH2")).x(), one.right());
    // Compared in dialog units, not in pixels.
    EXPECT_EQ(DialogUnits::of(*courseWindow).units(courseWindow->size()), QSize(314, 240));
    EXPECT_EQ(button(QStringLiteral("CANCEL")).text(), QStringLiteral("Exit"));

    press(QStringLiteral("HELPCOURSE"));
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_EQ(help.viewer()->currentTopic(), QStringLiteral("~Filenew"));
    help.viewer()->close();
    saveScreenshot(*courseWindow, QStringLiteral("course-window"));
}

// The unsaved course sits at the end of the list, out of name order, until it is saved or dropped.
TEST_F(CourseWindowTest, NewListsABlankCourseWithPar72AndSaveWithoutANameDropsIt) {
    start({Pines, Oaks});
    press(QStringLiteral("COURSEADD"));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().last(), QStringLiteral("/"));
    EXPECT_EQ(highlighted(), 2);
    EXPECT_EQ(text(QStringLiteral("COU:RATING")), QStringLiteral("72"));
    EXPECT_TRUE(text(QStringLiteral("COU:COURSENAME")).isEmpty());
    EXPECT_TRUE(control(QStringLiteral("COU:COURSENAME")).hasFocus());
    EXPECT_FALSE(button(QStringLiteral("COURSEADD")).isEnabled());
    EXPECT_TRUE(button(QStringLiteral("COURSESAVE")).isEnabled());
    EXPECT_NE(courseWindow->state().PENDINGCOURSEADD, 0);

    press(QStringLiteral("COURSESAVE"));
    EXPECT_TRUE(courseWindow->isVisible());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Oaks/Blue"), QStringLiteral("Pines/White")}));
    EXPECT_EQ(courseWindow->state().PENDINGCOURSEADD, 0);
    EXPECT_TRUE(button(QStringLiteral("COURSEADD")).isEnabled());
    // stored() also returns records marked deleted, so a count of 2 means the placeholder was
    // removed, not just marked.
    EXPECT_EQ(stored().size(), 2u) << "the placeholder is gone from the file";
    EXPECT_EQ(sounds, 0) << "nothing was saved";
}

// Follows a new course from the form to the file, then renames another course to check that the
// highlight follows the record and not the row number.
TEST_F(CourseWindowTest, SaveWithANameStoresTheNewCourseAndHighlightsIt) {
    start({Pines, Oaks});
    press(QStringLiteral("COURSEADD"));
    type(QStringLiteral("COU:COURSENAME"), QStringLiteral("Birch"));
    type(QStringLiteral("COU:LENGTH18"), QStringLiteral("-12"));
    // Index 3 is Gold; New has already set par 72, which the test leaves alone.
    control<QComboBox>(QStringLiteral("COU:TEES")).setCurrentIndex(3);
    press(QStringLiteral("COURSESAVE"));

    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Birch/Gold"), QStringLiteral("Oaks/Blue"),
                                   QStringLiteral("Pines/White")}));
    EXPECT_EQ(highlighted(), 0) << "the saved course is highlighted";
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Birch"));
    EXPECT_TRUE(button(QStringLiteral("COURSEADD")).isEnabled());
    EXPECT_FALSE(button(QStringLiteral("COURSESAVE")).isEnabled());
    EXPECT_TRUE(list().hasFocus());

    ASSERT_EQ(s.lists.CQUEUE.at(0).COURSENAME, QStringLiteral("Birch"));
    // The position is taken from the list after the save, so this reads the record that the list
    // now points to.
    const CourseRecord birch = storedAt(s.lists.CQUEUE.at(0).POINTER);
    // The courses written have numbers 1 and 2, so the next one is 3.
    EXPECT_EQ(birch.NUMBER, 3);
    EXPECT_EQ(birch.RATING, Decimal(72));
    EXPECT_EQ(birch.SLOPE, Decimal(113));
    // The array counts from 0, so index 17 is hole 18.
    EXPECT_EQ(birch.HOLELENGTH[17], -12);
    EXPECT_EQ(birch.TEES, QStringLiteral("Gold"));
    EXPECT_EQ(liveCount(), 3);

    // A rename moves the course in the list; the highlight follows it.
    pickRow(2);
    // Row 2 is Pines now that Birch has come in at the top. As Alder it sorts ahead of Birch and
    // moves to row 0.
    type(QStringLiteral("COU:COURSENAME"), QStringLiteral("Alder"));
    press(QStringLiteral("COURSESAVE"));
    EXPECT_EQ(rows().first(), QStringLiteral("Alder/White"));
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Alder"));
}

// A save does not overwrite: it adds a new record and marks the old one deleted. The test holds on
// to the old position to see both sides of that.
TEST_F(CourseWindowTest, EnteringAFieldThenPickingAnotherRowSavesANewVersion) {
    start({Pines, Oaks});
    // Must be read before the save, because afterwards the list points to the new version.
    const RecordPosition oaks = s.lists.CQUEUE.at(0).POINTER;

    // Only entering a field, typing nothing, is enough.
    clickInto(QStringLiteral("COU:LENGTH1"));
    EXPECT_TRUE(button(QStringLiteral("COURSESAVE")).isEnabled());
    // Leaving Oaks saves it: 2 records become 3, and the one at the old position is marked
    // deleted.
    pickRow(1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Pines"));
    EXPECT_EQ(highlighted(), 1) << "the row picked stays highlighted";
    EXPECT_FALSE(button(QStringLiteral("COURSESAVE")).isEnabled());
    EXPECT_EQ(stored().size(), 3u) << "one superseded version, until the next load";
    EXPECT_EQ(storedAt(oaks).DELETED, 1);

    // What was typed goes with the save.
    type(QStringLiteral("COU:HAND1"), QStringLiteral("5"));
    pickRow(0);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Oaks"));
    // Row 1 is Pines, and its POINTER already leads to the version just saved.
    const CourseRecord pines = storedAt(s.lists.CQUEUE.at(1).POINTER);
    EXPECT_EQ(pines.COURSENAME, QStringLiteral("Pines"));
    EXPECT_EQ(pines.HAND[0], 5);
    // A new version keeps the course's number, although its position in the file changes.
    EXPECT_EQ(pines.NUMBER, 1);

    // Moving without entering a field saves nothing.
    pickRow(1);
    EXPECT_EQ(sounds, 2);
}

TEST_F(CourseWindowTest, DeleteAsksTwiceAndDeletesOnlyWhenBothAreConfirmed) {
    // One pair of answers, with the warnings that should appear and whether the course should be
    // gone afterwards.
    struct Case {
        const char* first;
        const char* second;
        QStringList seen;
        bool deleted;
    };
    const QString check = QStringLiteral("DELETECOURSEWARNING");
    const QString rounds = QStringLiteral("DELETEROUNDSNOCOURSEWARNING");
    // The cases share one window and one file, so the only one that deletes has to come last. The
    // four before it must leave both courses in place.
    const Case cases[] = {
        {"Cancel", "", {check}, false},           {"", "", {check}, false}, // Escape
        {"OK", "Cancel", {check, rounds}, false}, {"OK", "", {check, rounds}, false},
        {"OK", "Delete", {check, rounds}, true},
    };
    start({Pines, Oaks});
    for (const Case& c : cases) {
        const QStringList seen = deleteAnswering(QLatin1String(c.first), QLatin1String(c.second));
        EXPECT_EQ(seen, c.seen) << c.first << "/" << c.second;
        EXPECT_EQ(rows().size(), c.deleted ? 1 : 2) << c.first << "/" << c.second;
        EXPECT_EQ(liveCount(), c.deleted ? 1 : 2) << c.first << "/" << c.second;
    }
    // Oaks was the highlighted course, so it is the one deleted, and the form moves on to Pines.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Pines/White")});
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Pines"));
    EXPECT_EQ(globals.GLOBALRESPONSE, 2);
}

// Deleting the last course leaves its data on the form and Save enabled. Pressing Save then must
// not bring the course back into the file.
TEST_F(CourseWindowTest, WithTheLastCourseDeletedSaveAndDeleteActOnNothing) {
    start({Pines});
    // Entering a field is what enables Save, which the second half of the test needs.
    clickInto(QStringLiteral("COU:LENGTH"));
    deleteAnswering(QStringLiteral("OK"), QStringLiteral("Delete"));
    EXPECT_EQ(rows().size(), 0);
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Pines"))
        << "the form keeps the deleted course";
    ASSERT_TRUE(button(QStringLiteral("COURSESAVE")).isEnabled());

    ModalCatcher catcher(courseWindow.get());
    press(QStringLiteral("COURSESAVE"));
    press(QStringLiteral("COURSEDELETE"));
    QTest::qWait(50);
    // Two presses give one notice. It comes from Save, since Delete with no course opens nothing.
    EXPECT_EQ(catcher.seen, QStringList{QStringLiteral("PRESSADD")}) << "only the how-to-add notice";
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(liveCount(), 0) << "nothing was stored again";
    EXPECT_EQ(rows().size(), 0);
}

// Insert in the list works as New does. Delete acts on the course only while the list has the
// focus, and in a field it belongs to the text.
TEST_F(CourseWindowTest, InsertAndDeleteKeysActOnlyInTheList) {
    start({Pines});
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Insert);
    settle();
    EXPECT_EQ(rows().size(), 2);
    EXPECT_NE(courseWindow->state().PENDINGCOURSEADD, 0);

    QTest::keyClick(&control(QStringLiteral("COU:COURSENAME")), Qt::Key_Delete);
    settle();
    EXPECT_EQ(rows().size(), 2) << "Delete in a field is the field's own";

    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Delete); // a pending new course goes without a question
    settle();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Pines/White")});
    EXPECT_EQ(courseWindow->state().PENDINGCOURSEADD, 0);
    EXPECT_EQ(stored().size(), 1u);
}

// Each of the three ways out has to take the placeholder out of the list and the file when the
// question is answered with No.
TEST_F(CourseWindowTest, LeavingWithAPendingNewCourseRemovesItWhicheverWayTheWindowCloses) {
    for (const char* how : {"Exit", "Escape", "close box"}) {
        start({Pines});
        press(QStringLiteral("COURSEADD"));
        type(QStringLiteral("COU:COURSENAME"), QStringLiteral("Unsaved"));
        ASSERT_EQ(s.lists.CQUEUE.records(), 2);
        // Set before the window is asked to close, because the question comes up during that call.
        messages.answer(ButtonNo); // "Save the changes to this course?"
        if (how == std::string_view("Exit"))
            press(QStringLiteral("CANCEL"));
        else if (how == std::string_view("Escape"))
            QTest::keyClick(&control(QStringLiteral("COU:COURSENAME")), Qt::Key_Escape);
        else
            courseWindow->close();
        settle();
        EXPECT_FALSE(courseWindow->isVisible()) << how;
        EXPECT_EQ(courseWindow->state().PENDINGCOURSEADD, 0) << how;
        EXPECT_EQ(s.lists.CQUEUE.records(), 1) << how;
        EXPECT_EQ(stored().size(), 1u) << how << ": the placeholder is gone";
        // Removes the hidden window before the next round of the loop writes the course file
        // again.
        courseWindow.reset();
    }
}

// Exit with changes on the form asks first; without changes it just closes.
TEST_F(CourseWindowTest, ExitAsksBeforeDroppingTypedChanges) {
    struct Case {
        const char* how;
        int answer;
        bool closes;
        const char* storedPar; // the par of "Pines" in the file afterwards
    };
    // Yes must store 68 and close, No must close and keep 72, and Cancel must keep both the window
    // and the stored 72.
    for (const Case c : {Case{"Exit", ButtonYes, true, "68"}, Case{"Exit", ButtonNo, true, "72"},
                         Case{"Exit", ButtonCancel, false, "72"}, Case{"Escape", ButtonCancel, false, "72"},
                         Case{"close box", ButtonYes, true, "68"}}) {
        SCOPED_TRACE(std::string(c.how) + " answered " + std::to_string(c.answer));
        start({Pines});
        // Forgets the messages of the case before, so the count of exactly one below is for this
        // case alone.
        messages.clearRecord();
        // Focus is still in the field when the window is asked to close, so the window has to take
        // up the text without the field having been left.
        type(QStringLiteral("COU:RATING"), QStringLiteral("68")); // typed, not yet left
        messages.answer(c.answer);
        if (c.how == std::string_view("Exit"))
            press(QStringLiteral("CANCEL"));
        else if (c.how == std::string_view("Escape"))
            QTest::keyClick(&control(QStringLiteral("COU:RATING")), Qt::Key_Escape);
        else
            courseWindow->close();
        settle();
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save the changes to this course?"));
        EXPECT_EQ(messages.shown()[0].buttons, ButtonYes | ButtonNo | ButtonCancel);
        EXPECT_EQ(courseWindow->isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(text(QStringLiteral("COU:RATING")), QStringLiteral("68")) << "nothing is lost";
        }
        // After Yes the old record with par 72 is still in the file, marked deleted, so only the
        // live version is compared.
        std::vector<CourseRecord> live;
        for (const CourseRecord& r : stored())
            if (r.DELETED == 0) live.push_back(r);
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0].RATING.toString(), QLatin1String(c.storedPar));
        courseWindow.reset();
    }

    // Looking at the courses, even entering a field, changes nothing: no question.
    start({Pines, Oaks});
    messages.clearRecord();
    clickInto(QStringLiteral("COU:LENGTH"));
    pickRow(1);
    press(QStringLiteral("CANCEL"));
    EXPECT_FALSE(courseWindow->isVisible());
    EXPECT_TRUE(messages.shown().isEmpty());
}

// A course name takes at most 30 characters; a longer stored name still
// shows whole.
TEST_F(CourseWindowTest, ACourseNameTakesAtMostThirtyCharacters) {
    // This name has 35 characters, 5 over the limit for typing.
    const CourseSpec longer{QStringLiteral("Augusta Pines Golf and Country Club"), QStringLiteral("Blue"), 2,
                            72};
    start({Pines, longer});
    pickRow(0); // Augusta...
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), longer.name);

    pickRow(1); // Pines
    type(QStringLiteral("COU:COURSENAME"), QStringLiteral("Pinehurst Resort and Country Club No. 2"));
    // The typed name has 39 characters; the first 30 stay and the last 9 are refused.
    EXPECT_EQ(text(QStringLiteral("COU:COURSENAME")), QStringLiteral("Pinehurst Resort and Country C"));
    auto* hint = courseWindow->findChild<QLabel*>(QStringLiteral("FIELDHINT"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), QStringLiteral("At most 30 characters."));
}

// Runs the window through COURSE2, not through the fixture's open. courseWindow stays null here,
// so controls are looked up in the window handed to the handler.
TEST_F(CourseWindowTest, ARenamedCourseReachesItsRoundsAtTheNextLoad) {
    writeCourses({Pines, Oaks});
    writeRounds({makeRound(Pines, 4), makeRound(Oaks, 5)});
    load();
    // As the main window runs it.
    whenModal([&](QWidget& shown) {
        auto& courses = *shown.findChild<QTreeWidget*>(QStringLiteral("COURSELIST"));
        courses.setCurrentItem(courses.topLevelItem(1)); // Pines
        settle();
        auto& name = *shown.findChild<QLineEdit*>(QStringLiteral("COU:COURSENAME"));
        name.setFocus(Qt::MouseFocusReason);
        name.selectAll();
        QTest::keyClicks(&name, QStringLiteral("Pinehurst"));
        clickButton(shown, QStringLiteral("COURSESAVE"));
        settle();
        clickButton(shown, QStringLiteral("CANCEL"));
    });
    // Returns only once the handler above has pressed Exit, so the handler must be armed before
    // this call.
    COURSE2(s, globals, help);
    courseWindowClosed(s);

    // The totals come from makeRound: 18 holes of 4 strokes make 72 and 18 holes of 5 make 90.
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Oaks 90"), QStringLiteral("Pines 72")}))
        << "rounds keep their course name until the next load";
    OPENSCOREWELL(s);
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Oaks 90"), QStringLiteral("Pinehurst 72")}));
    EXPECT_EQ(window.courseTabs(), (QStringList{QStringLiteral("Oaks"), QStringLiteral("Pinehurst")}));
}

// Birch gets number 3 and is deleted, and after a restart Cedar must get 4 and not 3 again.
TEST_F(CourseWindowTest, ANewCourseNumberIsHigherThanAnyEverGivenAcrossARestart) {
    start({Pines, Oaks});
    press(QStringLiteral("COURSEADD"));
    type(QStringLiteral("COU:COURSENAME"), QStringLiteral("Birch"));
    press(QStringLiteral("COURSESAVE"));
    ASSERT_EQ(s.lists.CQUEUE.at(0).NUMBER, 3);
    // The save left Birch highlighted, so Delete acts on it.
    deleteAnswering(QStringLiteral("OK"), QStringLiteral("Delete")); // Birch, the highest
    ASSERT_EQ(s.lists.CQUEUE.records(), 2);

    restart();
    // Loading leaves this at 2, with Pines and Oaks the only courses listed, so the 4 expected
    // below cannot come from adding one to it.
    EXPECT_EQ(s.lists.COURSENUMBER, 2);
    press(QStringLiteral("COURSEADD"));
    type(QStringLiteral("COU:COURSENAME"), QStringLiteral("Cedar"));
    press(QStringLiteral("COURSESAVE"));
    ASSERT_EQ(s.lists.CQUEUE.at(0).COURSENAME, QStringLiteral("Cedar"));
    EXPECT_EQ(s.lists.CQUEUE.at(0).NUMBER, 4);
}

// --- the tee's ratings, in their own window

// What the ratings window's hint says, blank when it shows none.
QString hintOf(QWidget& window) {
    // A window without a hint and one whose hint is hidden both give a blank string.
    const FieldHint* hint = FieldHint::of(window);
    return hint && hint->isVisible() ? hint->text() : QString();
}

class TeeRatingsTest : public CourseWindowTest {
protected:
    // Returns after the ratings window has closed, so the handler that works that window must be
    // armed first.
    void pressRatings() {
        QTest::mouseClick(&control<QPushButton>(QStringLiteral("RATINGSBUTTON")), Qt::LeftButton);
        settle();
    }
};

// Takes ratings along the whole path: OK in the ratings window hands them to the form, Save writes
// them to the file, and a restart reads them back.
TEST_F(TeeRatingsTest, RatingsAreSavedWithTheCourseAndReadBack) {
    start({Pines});
    whenModal([](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tee Ratings"));
        typeAndLeave(w, QStringLiteral("COU:COURSERATING"), QStringLiteral("71.3"));
        typeAndLeave(w, QStringLiteral("COU:SLOPE"), QStringLiteral("128"));
        typeAndLeave(w, QStringLiteral("COU:FRONTRATING"), QStringLiteral("35.9"));
        typeAndLeave(w, QStringLiteral("COU:FRONTSLOPE"), QStringLiteral("131"));
        // The hardest hole first: 18, 17, ... down to 1 on hole 18.
        for (int hole = 1; hole <= HoleCount; ++hole)
            typeAndLeave(w, QStringLiteral("COU:SI%1").arg(hole), QString::number(HoleCount + 1 - hole));
        saveScreenshot(w, QStringLiteral("course-tee-ratings"));
        clickButton(w, QStringLiteral("RATINGSOK"));
    });
    pressRatings();
    EXPECT_TRUE(button(QStringLiteral("COURSESAVE")).isEnabled());
    saveScreenshot(*courseWindow, QStringLiteral("course-window-ratings-button"));
    press(QStringLiteral("COURSESAVE"));

    std::vector<CourseRecord> live;
    for (const CourseRecord& r : stored())
        if (r.DELETED == 0) live.push_back(r);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].COURSERATING.toString(), QStringLiteral("71.3"));
    EXPECT_EQ(live[0].SLOPE.toString(), QStringLiteral("128"));
    EXPECT_EQ(live[0].FRONTRATING.toString(), QStringLiteral("35.9"));
    EXPECT_EQ(live[0].FRONTSLOPE.toString(), QStringLiteral("131"));
    EXPECT_EQ(live[0].BACKRATING.toString(), QStringLiteral("0")) << "0 derives the back nine";
    // Hole 1 was given 19 - 1 = 18 and hole 18 was given 19 - 18 = 1.
    EXPECT_EQ(live[0].SI[0], 18);
    EXPECT_EQ(live[0].SI[17], 1);

    restart();
    // Filled by the handler while pressRatings runs, and compared after it returns.
    QStringList shown;
    whenModal([&](QWidget& w) {
        for (const char* name :
             {"COU:COURSERATING", "COU:SLOPE", "COU:FRONTRATING", "COU:BACKSLOPE", "COU:SI1"})
            shown << test::control(w, QLatin1String(name)).text();
        clickButton(w, QStringLiteral("RATINGSCANCEL"));
    });
    pressRatings();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("71.3"), QStringLiteral("128"), QStringLiteral("35.9"),
                                  QStringLiteral("0"), QStringLiteral("18")}));
}

// Each field refuses what it cannot hold, with a hint; a stroke index that
// repeats one names the hole that has it, and OK waits for every hole's.
TEST_F(TeeRatingsTest, RatingsWindowRefusesWhatATeeCannotHold) {
    start({Pines});
    struct Case {
        const char* field;
        const char* typed;
        const char* hint; // blank: stored
    };
    // The order matters for the stroke indexes: hole 1 must hold 5 before hole 7 tries it. Zero is
    // refused for SLOPE but taken for BACKSLOPE.
    const Case cases[] = {
        {"COU:SLOPE", "54", "A slope: a whole number from 55 to 155."},
        {"COU:SLOPE", "156", "A slope: a whole number from 55 to 155."},
        {"COU:SLOPE", "0", "A slope: a whole number from 55 to 155."},
        {"COU:SLOPE", "155", ""},
        {"COU:BACKSLOPE", "0", ""},
        {"COU:BACKSLOPE", "40", "0 (taken from the 18 holes), or a whole number from 55 to 155."},
        {"COU:COURSERATING", "71.35", "0 (not rated), or a rating such as 71.3."},
        {"COU:SI1", "19", "A stroke index from 1 to 18, or blank for none."},
        {"COU:SI1", "5", ""},
        {"COU:SI7", "5", "Stroke index 5 is already on hole 1."},
        {"COU:SI7", "6", ""},
    };
    // Starts as true so that the check after pressRatings fails if the handler never runs.
    bool okClosed = true;
    QString missingHint;
    whenModal([&](QWidget& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " " + c.typed);
            typeAndLeave(w, QLatin1String(c.field), QLatin1String(c.typed));
            // test::control searches the ratings window; the fixture's own control would search
            // the course window. The cast is unchecked and relies on these fields being
            // PictureLineEdit.
            auto& field = static_cast<PictureLineEdit&>(test::control(w, QLatin1String(c.field)));
            EXPECT_EQ(field.isRefused(), *c.hint != 0);
            if (*c.hint) {
                // typeAndLeave has moved the focus away, so the field is entered again to bring up
                // its hint.
                field.setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                EXPECT_EQ(hintOf(w), QLatin1String(c.hint));
                if (c.field == std::string_view("COU:SI7"))
                    saveScreenshot(w, QStringLiteral("course-tee-ratings-repeated-index"));
                // Drops the refused text, so it does not carry over into later cases or the press
                // of OK.
                field.refresh(); // back to what it holds
            }
        }
        // Only holes 1 and 7 have an index by now, so OK must keep the window open and name hole
        // 2, the first without one. Cancel then closes it, which lets pressRatings return.
        clickButton(w, QStringLiteral("RATINGSOK"));
        QApplication::processEvents();
        okClosed = !w.isVisible();
        missingHint = hintOf(w);
        clickButton(w, QStringLiteral("RATINGSCANCEL"));
    });
    pressRatings();
    EXPECT_FALSE(okClosed) << "two holes of 18 with a stroke index";
    EXPECT_EQ(missingHint, QStringLiteral("Hole 2 has no stroke index: give every hole one, or none."));
    // The window had accepted 155 as the slope, but s.COU still has the 0 it started with:
    // accepted fields do not reach the record unless OK goes through.
    EXPECT_EQ(s.COU.SLOPE.toString(), QStringLiteral("0")) << "Cancel keeps none of it";
    EXPECT_EQ(s.COU.SI[0], 0);
}

// Ratings changed count as typed: Exit asks before dropping them.
TEST_F(TeeRatingsTest, ExitAsksBeforeDroppingChangedRatings) {
    start({Pines});
    whenModal([](QWidget& w) {
        typeAndLeave(w, QStringLiteral("COU:COURSERATING"), QStringLiteral("70.1"));
        // OK only puts the rating on the form. Save is not pressed, so Exit finds an unsaved
        // change.
        clickButton(w, QStringLiteral("RATINGSOK"));
    });
    pressRatings();
    messages.clearRecord();
    messages.answer(ButtonYes);
    press(QStringLiteral("CANCEL"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Save the changes to this course?"));
    EXPECT_FALSE(courseWindow->isVisible());
    restart();
    // The window was opened anew on the file, so this value comes from the record that Yes stored.
    EXPECT_EQ(s.COU.COURSERATING.toString(), QStringLiteral("70.1"));
}

} // namespace
} // namespace scorewell::test
