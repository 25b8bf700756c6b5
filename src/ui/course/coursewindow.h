#pragma once

#include "lists/courselifecycle.h"
#include "ui/kit/dialogunits.h"
#include "ui/messages/windowglobals.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QTreeWidget;
class QToolButton;

namespace scorewell {

class HelpService;
class PictureLineEdit;
struct ProgramState;

// The course window "Add or Edit Golf Course": a form for the course in
// the COU buffer above the list of every course (CQUEUE). It keeps the
// course file and CQUEUE current itself. Controls are named as the window
// definition names them ("COU:COURSENAME", "COU:LENGTH1", "COURSELIST",
// "COURSESAVE", ...).
class CourseWindow : public QDialog {
    Q_OBJECT
public:
    CourseWindow(ProgramState& s, WindowGlobals& globals, HelpService& help, QWidget* parent = nullptr);

    const CourseEditState& state() const { return m_c; }
    // What sounds when a course is saved (the exclamation sound by default).
    void setExclamationSound(std::function<void()> sound) { m_exclamation = std::move(sound); }

    // Escape and the frame's close box leave the window as Exit does,
    // asking first when the form holds unsaved changes.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    PictureLineEdit* entry(const QString& name, QStringView picture, double x, double y, double width);

    // The window's routines.
    void OPENCOURSE();
    void DISPLAYCOURSESELECTION();
    void ADDCOURSERECORD();
    bool SAVECOURSERECORD();
    void DELETEPENDINGCOURSEADD();
    void SELECTCURRENTCOURSEENTRY();

    // Its events.
    void fieldSelected();
    void highlightMoved();
    void newPressed();
    void ratingsPressed();
    void savePressed();
    // Save's work: true when the course on the form is saved (or a blank
    // new one dropped).
    bool saveForm();
    void deletePressed();
    void exitPressed();
    void helpPressed();

    // Whether the form holds what is not saved: text typed and not stored,
    // or a course that differs from the one shown.
    bool hasUnsavedChanges() const;
    // Asks "Save the changes to this course?" when there are unsaved
    // changes; false when the window is to stay open.
    bool mayLeave();

    // After a placeholder went: the first course is highlighted and shown.
    void showFirstCourse();
    void refreshForm();
    void redisplayList();
    void highlightRow(int row); // from 0; the list's own move handler does not run
    int highlightedRow() const; // from 0, -1 for none
    int rowOf(RecordPosition position) const;

    ProgramState& m_s;
    WindowGlobals& m_globals;
    HelpService& m_help;
    CourseEditState m_c;
    CourseRecord m_shown; // the course as the form last showed it
    DialogUnits m_units;
    std::function<void()> m_exclamation;
    bool m_noticePending = false;

    PictureLineEdit* m_name = nullptr;
    QComboBox* m_tees = nullptr;
    QTreeWidget* m_list = nullptr;
    QToolButton* m_new = nullptr;
    QToolButton* m_save = nullptr;
    QToolButton* m_delete = nullptr;
};

// Runs the course window until it is left; then CQUEUE holds the current
// courses in order and no placeholder is pending. The caller refreshes its
// statistics and redisplays (courseWindowClosed).
void COURSE2(ProgramState& s, WindowGlobals& globals, HelpService& help, QWidget* parent = nullptr);

} // namespace scorewell
