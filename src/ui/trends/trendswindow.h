#pragma once

#include "data/records.h"
#include "trends/roundtrend.h"
#include "trends/trendrange.h"
#include "ui/trends/chartexport.h"
#include "ui/trends/trendcharts.h"

#include <QDialog>

#include <functional>
#include <span>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QXYSeries;
class QAbstractBarSeries;

namespace scorewell {

class FileChooser;
class HoleView;
class MainWindow;
class MessageService;
struct ProgramState;

// What the Trends window works with.
struct TrendsContext {
    ProgramState& state;
    QString tab; // the selected tab of the main window: "ALL" or a course name
    std::int32_t today;
    FileChooser& chooser;     // where a chart is saved
    MessageService& messages; // a chart that could not be saved
    // Selects the round at that position in the main window's round list;
    // false when the list of the tab does not hold it.
    std::function<bool(RecordPosition)> selectRound;
};

// The game over time for the selected tab: score with its moving averages,
// putts, greens and fairways, and the hole results of each round, over the
// range chosen (last 20 rounds, this year, all); with a course tab, the
// holes of one tee of that course. Pointing at a round shows it, clicking
// it selects it in the main window's list (with the keyboard: the arrow
// keys, Home and End step through the rounds of the chart that has the
// focus, Enter selects); each chart saves as PNG or SVG.
class TrendsWindow : public QDialog {
    Q_OBJECT
public:
    TrendsWindow(TrendsContext context, QWidget* parent = nullptr);
    ~TrendsWindow() override;

    // The rounds the charts show now, oldest first.
    std::span<const RoundTrendPoint> shownPoints() const { return m_shown; }
    // Every complete round of the tab.
    const std::vector<RoundTrendPoint>& allPoints() const { return m_points; }
    // The text of the round last pointed at or selected.
    QString statusText() const;

private:
    void setRange(TrendRange range);
    QWidget* chartPage(const QString& name, QChartView*& view, QLabel*& note, QStackedWidget*& stack);
    void showRounds();
    // The index over time: every dated row of the player file's record,
    // whatever the tab and range.
    void showIndex();
    void wireLines(QChartView& view);
    void wireBars(QChartView& view);
    void showPointed(const QString& text, bool byMouse);
    void pointedAt(int index, const QString& detail, bool byMouse = true);
    void clicked(int index);
    void barPointedAt(int bar, bool byMouse = true);
    void exportChart(ChartFile kind);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The arrow keys step through the rounds (or bars) of a chart, Enter selects.
    bool stepByKey(QChartView& view, int key);
    QChartView* currentChart() const;
    void updateExportButtons();

    TrendsContext m_context;
    std::vector<RoundTrendPoint> m_points;
    std::span<const RoundTrendPoint> m_shown;
    TrendRange m_range = TrendRange::Last20Rounds;
    int m_keyIndex = -1; // the round (or bar) the arrow keys reached; -1 for none

    QComboBox* m_rangeChoice = nullptr;
    QLabel* m_count = nullptr;
    QTabWidget* m_views = nullptr;
    struct Page {
        QChartView* view = nullptr;
        QLabel* note = nullptr;
        QStackedWidget* stack = nullptr;
    };
    Page m_score, m_stats, m_results, m_index;
    HoleView* m_holes = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_png = nullptr;
    QPushButton* m_svg = nullptr;
};

// The Trends window over the main window's selected tab, run to its end.
void TRENDS(MainWindow& window);

} // namespace scorewell
