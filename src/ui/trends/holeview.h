#pragma once

#include "trends/trendsources.h"

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace scorewell {

struct ProgramState;

// The holes of one tee of a course: a table of the figures of each hole
// and a bar chart of its average over par, coloured from good to bad.
class HoleView : public QWidget {
    Q_OBJECT
public:
    HoleView(ProgramState& state, const QString& course, QWidget* parent = nullptr);

    // The chart, when the chosen tee has the rounds to show one.
    QChartView* shownChart() const;
    // The tee whose holes are shown.
    QString teeShown() const;

Q_SIGNALS:
    void changed();

private:
    void showTee(int choice);

    ProgramState& m_state;
    QString m_course;
    std::vector<int> m_courseIndexes; // CQUEUE entry of each tee choice
    QComboBox* m_tee = nullptr;
    QLabel* m_caption = nullptr;
    QStackedWidget* m_stack = nullptr;
    QTableWidget* m_table = nullptr;
    QChartView* m_chart = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace scorewell
