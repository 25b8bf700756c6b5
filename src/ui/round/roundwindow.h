#pragma once

#include "data/records.h"
#include "lists/listentries.h"
#include "ui/round/coursehandicapline.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QTabWidget;

namespace scorewell {

class HelpService;
class PictureLineEdit;
struct ProgramState;

// ROUNDWINDOW: the date, the green fee and, hole by hole on a "Front 9" and a
// "Back 9" tab, strokes, par, putts, drive and six yes/no boxes. Every cell
// works directly on the round buffer GLF (and shows the pars of COU): a cell
// stores its value as the golfer leaves it, and refuses a value its picture
// or field cannot hold (a fee with cents among it). Out, In and Total of
// strokes and putts follow the cells as they are typed. A new round starts
// on today's date. Save leaves SAVEROUND 1 with the derived values filled
// in, after asking once when the round has no date; Cancel and the close
// box leave it 0, after asking when anything was typed.
class RoundWindow : public QDialog {
    Q_OBJECT
public:
    // With `chosen` the window adds a round on that course ("Add Round");
    // without, it edits the round in GLF ("Edit Round").
    RoundWindow(ProgramState& s, HelpService& help, std::optional<CourseEntry> chosen,
                QWidget* parent = nullptr);

protected:
    // Tab runs on from the last box of hole 9 to the strokes of hole 10, on
    // the other tab, and Shift+Tab back.
    bool focusNextPrevChild(bool next) override;

public Q_SLOTS:
    // Cancel, Escape and the close box: a card with anything typed on it is
    // only thrown away when the golfer says so.
    void reject() override;

private:
    void buildHeader();
    void buildTotals();
    void showTotals();
    bool hasTypedAnything() const;
    // A Yes/No question of the window, No the default; the button chosen.
    int ask(const QString& question);
    bool mayLeaveUndated();
    void buildSheet();
    void buildHoleGrid(int half);
    // The course handicap beside the tabs and the button of the round's
    // handicap scoring (PCC, not for handicap).
    void buildHandicap();
    void buildButtons();
    void showHalf(int half);
    // The first strokes cell of a half takes the focus.
    void focusFirstCell(int half);
    void save();

    ProgramState& m_state;
    HelpService& m_help;
    std::optional<CourseEntry> m_chosen;
    QTabWidget* m_sheet = nullptr;
    QLabel* m_strokesTotals = nullptr;
    QLabel* m_puttsTotals = nullptr;
    // The cells the totals add up.
    std::array<PictureLineEdit*, HoleCount> m_strokesCells{};
    std::array<PictureLineEdit*, HoleCount> m_puttsCells{};
    // The round as the window opened on it, to tell whether anything was typed.
    ScorewellRecord m_opened;
    bool m_switchingHalf = false;
    // The golfer's course handicap on the round's tee as the window opened.
    CourseHandicapLine m_handicap;
    // The cells of the front and the back nine; they lie over the sheet and
    // only those of the selected tab are shown.
    std::vector<QWidget*> m_halves[2];
};

} // namespace scorewell
