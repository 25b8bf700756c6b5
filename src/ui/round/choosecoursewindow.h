#pragma once

#include <QDialog>

class QTreeWidget;

namespace scorewell {

class HelpService;
struct ProgramState;

// The course chooser: the courses of CQUEUE in a list, with Okay and Exit.
// Its buttons act on any event they get: a click, or the focus arriving by
// the Tab key or a mouse press, so tabbing onto Okay opens the Add Round
// window for the highlighted course.
class ChooseCourseWindow : public QDialog {
    Q_OBJECT
public:
    ChooseCourseWindow(ProgramState& s, HelpService& help, QWidget* parent = nullptr);

private:
    enum class Control { Okay, Cancel };
    // Queues the control's action for the window's event loop, once: the
    // window closes after the first.
    void post(Control control);
    void okay();

    ProgramState& m_state;
    HelpService& m_help;
    QTreeWidget* m_list = nullptr;
    bool m_acting = false;
};

} // namespace scorewell
