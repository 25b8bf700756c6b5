#pragma once

#include "lists/listentries.h"

#include <QDialog>

#include <optional>
#include <vector>

class QTabWidget;

namespace scorewell {

class HelpService;
struct ProgramState;

// ROUNDWINDOW: the date, the green fee and, hole by hole on a "Front 9" and a
// "Back 9" tab, strokes, par, putts, drive and six yes/no boxes. Every cell
// works directly on the round buffer GLF (and shows the pars of COU): a cell
// stores its value as the golfer leaves it, and refuses a value its picture
// or field cannot hold. Save leaves SAVEROUND 1 with the derived values
// filled in; Cancel and the close box leave it 0.
class RoundWindow : public QDialog {
    Q_OBJECT
public:
    // With `chosen` the window adds a round on that course ("Add Round");
    // without, it edits the round in GLF ("Edit Round").
    RoundWindow(ProgramState& s, HelpService& help, std::optional<CourseEntry> chosen,
                QWidget* parent = nullptr);

private:
    void buildHeader();
    void buildSheet();
    void buildHoleGrid(int half);
    void buildButtons();
    void showHalf(int half);
    // The first strokes cell of a half takes the focus.
    void focusFirstCell(int half);
    void save();

    ProgramState& m_state;
    HelpService& m_help;
    std::optional<CourseEntry> m_chosen;
    QTabWidget* m_sheet = nullptr;
    // The cells of the front and the back nine; they lie over the sheet and
    // only those of the selected tab are shown.
    std::vector<QWidget*> m_halves[2];
};

} // namespace scorewell
