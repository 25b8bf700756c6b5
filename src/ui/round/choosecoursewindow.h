#pragma once

#include "lists/listentries.h"

#include <QDialog>

#include <functional>

class QTreeWidget;

namespace scorewell {

struct ProgramState;

// The course chooser: the courses of CQUEUE in a list, with Okay and Exit.
// Okay reads the highlighted course into COU and hands it to `chosen`,
// with the window as the parent of what that opens, then closes; when the
// record cannot be read the error check shows and the window closes with
// nothing chosen. Return in the list and a double-click on a row act as
// Okay. Okay with no course in the list says so and the window stays open;
// with courses but no highlighted row it does nothing. Its buttons
// act on any event they get: a click, or the focus arriving by the Tab key
// or a mouse press, so tabbing onto Okay chooses the highlighted course.
class ChooseCourseWindow : public QDialog {
    Q_OBJECT
public:
    using Chosen = std::function<void(const CourseEntry& entry, QWidget* window)>;
    // `procedure` is the procedure's name, the window's object name.
    ChooseCourseWindow(ProgramState& s, const QString& procedure, Chosen chosen, QWidget* parent = nullptr);

private:
    enum class Control { Okay, Cancel };
    // Queues the control's action for the window's event loop, once: the
    // window closes after the first.
    void post(Control control);
    void okay();
    void sayThereAreNoCourses();
    bool rowHighlighted() const;

    ProgramState& m_state;
    Chosen m_chosen;
    QTreeWidget* m_list = nullptr;
    bool m_acting = false;
    bool m_telling = false;
};

} // namespace scorewell
