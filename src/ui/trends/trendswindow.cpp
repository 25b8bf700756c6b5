/*
 * Runs the dialog that charts a tab's rounds and turns mouse and keyboard input on those charts
 * into status text, a selection or a saved picture. The constructor reads the rounds once into
 * m_points; each range change narrows them to m_shown, rebuilds the score, statistics and results
 * charts, and wires their new series. Hovers, clicks and key steps all come down to an index into
 * m_shown, so charts and m_shown have to change together. The index page is filled once and
 * ignores the range, and the hole page is a widget of its own. Saving works on whichever chart the
 * current tab shows.
 */
#include "ui/trends/trendswindow.h"

#include "common/daynumber.h"
#include "common/picture.h"
#include "data/filechooser.h"
#include "handicap/indexexplanation.h"
#include "lists/alltab.h"
#include "lists/handicaprounds.h"
#include "lists/programstate.h"
#include "lists/routines.h"
#include "messages/messageservice.h"
#include "trends/trendsources.h"
#include "ui/kit/windowsetup.h"
#include "ui/main/mainwindow.h"
#include "ui/main/roundlistbox.h"
#include "ui/main/statisticspanel.h"
#include "ui/trends/holeview.h"
#include "ui/trends/indexchart.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace scorewell {

namespace {

const QString Hint = QStringLiteral("Point at a round to see it; click it to select it in the round list.");
const QString IndexHint = QStringLiteral("Point at the line to see the index after a date.");

// The figure a line series draws for a round, as text.
QString seriesValue(const QString& series, const RoundTrendPoint& p) {
    // The names compared are the object names the chart makers give their series, not the names
    // shown to the user.
    if (series == QLatin1String("OVERPAR")) return p.overPar.toString(2);
    if (series == QLatin1String("AVG5")) return p.average5.toString(2);
    if (series == QLatin1String("AVG20")) return p.average20.toString(2);
    if (series == QLatin1String("PUTTS")) return QString::number(p.putts);
    if (series == QLatin1String("GREENS")) return QString::number(p.greens);
    if (series == QLatin1String("FAIRWAYS")) return QString::number(p.fairways);
    // Any other name falls through to the score. wireLines passes no detail for "SCORE", because
    // the round's text already holds the score.
    return QString::number(p.score);
}

// Ends the sentences about the rounds found: "under the tab ALL", or "at Pine Valley" for a course
// tab.
QString tabPhrase(const QString& tab) {
    return isAllTab(tab) ? QStringLiteral("under the tab ALL") : QStringLiteral("at %1").arg(tab);
}

} // namespace

// Builds the widgets first, then connects the signals, then fills the pages, so the slots for tab
// and range changes find the buttons and labels they use. The context is moved into m_context, so
// the body reads only the member; the state, chooser and message service in it are references and
// must outlive the window.
TrendsWindow::TrendsWindow(TrendsContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    const DialogUnits units =
        setUpWindow(*this, {QStringLiteral("TRENDS"), QStringLiteral("Trends - %1").arg(m_context.tab),
                            QStringLiteral("ghole.ico"), 0, 0, defaultWindowFont()});
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(units.size(480, 350));
    // Read once for the life of the window; a change of range only picks from these rounds.
    m_points = roundTrendOf(m_context.state, m_context.tab);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* show = new QLabel(QStringLiteral("&Show:"), this);
    m_rangeChoice = new QComboBox(this);
    m_rangeChoice->setObjectName(QStringLiteral("TRENDRANGE"));
    // The row number is cast straight to TrendRange, so the rows must keep the order of its
    // values. Row 0 matches the initial m_range, and the signal is connected only further down, so
    // filling the box triggers no rebuild.
    m_rangeChoice->addItems(
        {QStringLiteral("Last 20 rounds"), QStringLiteral("This year"), QStringLiteral("All rounds")});
    show->setBuddy(m_rangeChoice);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("ROUNDCOUNT"));
    top->addWidget(show);
    top->addWidget(m_rangeChoice);
    top->addSpacing(units.x(8));
    top->addWidget(m_count);
    top->addStretch();
    layout->addLayout(top);

    m_views = new QTabWidget(this);
    m_views->setObjectName(QStringLiteral("TRENDVIEWS"));
    m_views->addTab(chartPage(QStringLiteral("SCORE"), m_score.view, m_score.note, m_score.stack),
                    QStringLiteral("S&core"));
    m_views->addTab(chartPage(QStringLiteral("STATS"), m_stats.view, m_stats.note, m_stats.stack),
                    QStringLiteral("&Putts, Greens, Fairways"));
    m_views->addTab(chartPage(QStringLiteral("RESULTS"), m_results.view, m_results.note, m_results.stack),
                    QStringLiteral("Hole &Results"));
    // With the tab ALL there is no single course to show holes for: m_holes stays null, and code
    // that uses it has to allow for that.
    if (!isAllTab(m_context.tab)) {
        m_holes = new HoleView(m_context.state, m_context.tab, m_views);
        m_views->addTab(m_holes, QStringLiteral("&Holes"));
        connect(m_holes, &HoleView::changed, this, &TrendsWindow::updateExportButtons);
    }
    m_views->addTab(chartPage(QStringLiteral("INDEX"), m_index.view, m_index.note, m_index.stack),
                    QStringLiteral("Handicap &Index"));
    layout->addWidget(m_views, 1);

    m_status = new QLabel(Hint, this);
    m_status->setObjectName(QStringLiteral("HOVERTEXT"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    auto* bottom = new QHBoxLayout;
    m_png = new QPushButton(QStringLiteral("Save as P&NG..."), this);
    m_png->setObjectName(QStringLiteral("EXPORTPNG"));
    m_svg = new QPushButton(QStringLiteral("Save as S&VG..."), this);
    m_svg->setObjectName(QStringLiteral("EXPORTSVG"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CLOSE"));
    close->setDefault(true);
    // Push buttons in a dialog are auto-default, and one that has the focus would take Enter over
    // from Close. Switching that off keeps Close the default throughout.
    for (QPushButton* b : {m_png, m_svg})
        b->setAutoDefault(false);
    bottom->addWidget(m_png);
    bottom->addWidget(m_svg);
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(m_png, &QPushButton::clicked, this, [this] { exportChart(ChartFile::Png); });
    connect(m_svg, &QPushButton::clicked, this, [this] { exportChart(ChartFile::Svg); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_views, &QTabWidget::currentChanged, this, &TrendsWindow::updateExportButtons);
    // The index line stands for dates, not rounds: its hint says so.
    connect(m_views, &QTabWidget::currentChanged, this, [this] {
        // Entering the index tab replaces whatever the status line said, with an empty text if the
        // page shows its note. On other tabs only the index hint or an empty line is replaced, so
        // the text of a round last pointed at survives a move between the round charts.
        const bool index = m_views->currentWidget() == m_index.stack;
        if (index)
            m_status->setText(m_index.stack->currentWidget() == m_index.view ? IndexHint : QString());
        else if (m_status->text() == IndexHint || m_status->text().isEmpty())
            m_status->setText(m_shown.size() >= 2 ? Hint : QString());
    });
    connect(m_rangeChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { setRange(static_cast<TrendRange>(index)); });
    // The index page is filled here only, since the range does not affect it; showRounds runs
    // again for each new range and ends by setting the buttons.
    showIndex();
    showRounds();
}

TrendsWindow::~TrendsWindow() = default;

// Makes a page that shows either a chart or a centred note in its place, and hands the parts back
// through the reference parameters. The stack has no parent until addTab takes it over. The object
// names are built from the given name: "SCORE" gives "SCOREPAGE", "SCORECHART" and "SCORENOTE".
QWidget* TrendsWindow::chartPage(const QString& name, QChartView*& view, QLabel*& note,
                                 QStackedWidget*& stack) {
    stack = new QStackedWidget;
    stack->setObjectName(name + QStringLiteral("PAGE"));
    view = new QChartView(stack);
    view->setObjectName(name + QStringLiteral("CHART"));
    view->setRenderHint(QPainter::Antialiasing);
    // Without tracking, a widget gets mouse moves only while a button is held, and pointing at a
    // round needs them without one.
    view->viewport()->setMouseTracking(true);
    // The view must be able to take the focus, by Tab or click, for key presses to reach the event
    // filter installed next.
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(this);
    stack->addWidget(view);
    note = new QLabel(stack);
    note->setObjectName(name + QStringLiteral("NOTE"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    stack->addWidget(note);
    return stack;
}

QString TrendsWindow::statusText() const {
    return m_status->text();
}

// Does not move the combo box; the call comes from the box's own change of row.
void TrendsWindow::setRange(TrendRange range) {
    m_range = range;
    showRounds();
}

// Rebuilds everything that depends on the range: the count, the hint, the three round charts and
// their connections. With fewer than two rounds each page shows the same explaining sentence
// instead of a chart.
void TrendsWindow::showRounds() {
    // m_shown is a span and owns no rounds, so m_points must not be refilled or resized while it
    // is in use.
    m_shown = pointsInRange(m_points, m_range, m_context.today);
    // The key position counts within the former range and would mean another round in the new one.
    m_keyIndex = -1;
    // The plural follows the total, not the number shown: "1 of 12 complete 18-hole rounds", but
    // "1 of 1 complete 18-hole round". The two texts go into one arg call, so a percent sign in a
    // course name is not taken for a placeholder.
    m_count->setText(
        QStringLiteral("%1 of %2 complete 18-hole round%3 %4")
            .arg(m_shown.size())
            .arg(m_points.size())
            .arg(m_points.size() == 1 ? QString() : QStringLiteral("s"), tabPhrase(m_context.tab)));
    const bool enough = m_shown.size() >= 2;
    m_status->setText(enough ? Hint : QString());
    QString sentence;
    if (!enough) {
        const QString when = m_range == TrendRange::ThisYear ? QStringLiteral(" this year") : QString();
        sentence =
            QStringLiteral("%1 complete 18-hole round%2%3 %4: a trend needs at least two.")
                .arg(m_shown.empty() ? QStringLiteral("No") : QStringLiteral("Only one"),
                     m_shown.empty() ? QStringLiteral("s") : QString(), when, tabPhrase(m_context.tab));
    }
    // One row per round chart: the page to fill, the function that makes its chart, and whether
    // its series are bars, which need other signals than lines.
    struct Build {
        Page& page;
        std::unique_ptr<QChart> (*make)(std::span<const RoundTrendPoint>);
        bool bars;
    };
    for (const Build& b : {Build{m_score, &makeScoreChart, false}, Build{m_stats, &makeStatsChart, false},
                           Build{m_results, &makeResultsChart, true}}) {
        // setChart takes ownership of the new chart and gives up the old one, which must be
        // deleted here. Its series go with it, and so do their connections; the new series are
        // therefore wired below each time.
        QChart* old = b.page.view->chart();
        b.page.view->setChart(enough ? b.make(m_shown).release() : new QChart);
        delete old;
        b.page.note->setText(sentence);
        b.page.stack->setCurrentWidget(enough ? static_cast<QWidget*>(b.page.view) : b.page.note);
        if (enough) {
            if (b.bars)
                wireBars(*b.page.view);
            else
                wireLines(*b.page.view);
        }
    }
    // A page may have switched between chart and note, which decides whether there is anything to
    // save.
    updateExportButtons();
}

// Fills the index page from the scoring record. Without a single index point the page shows the
// explanation of the index instead, and no chart is made.
void TrendsWindow::showIndex() {
    const ScoringRecord record = handicapScoringRecord(m_context.state);
    const std::vector<IndexPoint> points = indexPoints(record);
    if (points.empty()) {
        m_index.note->setText(indexExplanation(record));
        m_index.stack->setCurrentWidget(m_index.note);
        return;
    }
    QChart* old = m_index.view->chart();
    m_index.view->setChart(makeIndexChart(points).release());
    delete old;
    m_index.stack->setCurrentWidget(m_index.view);
    // The lambda keeps its own copy of the points, as the local vector is gone by the time the
    // pointer moves. The early return above guarantees that the copy is not empty, so min_element
    // has a result to dereference.
    for (QAbstractSeries* s : m_index.view->chart()->series())
        if (auto* series = qobject_cast<QLineSeries*>(s))
            connect(series, &QLineSeries::hovered, this, [this, points](const QPointF& at, bool state) {
                // The signal also comes when the pointer leaves the line; the last text then
                // stays.
                if (!state) return;
                // The point nearest in time to where the pointer is.
                const auto nearest = std::min_element(
                    points.begin(), points.end(), [&at](const IndexPoint& a, const IndexPoint& b) {
                        return std::abs(indexPointTime(a) - at.x()) < std::abs(indexPointTime(b) - at.x());
                    });
                showPointed(indexPointText(*nearest), true);
            });
}

// Connects the line series of a freshly made chart; series of another kind are skipped.
void TrendsWindow::wireLines(QChartView& view) {
    for (QAbstractSeries* s : view.chart()->series()) {
        auto* series = qobject_cast<QLineSeries*>(s);
        if (!series) continue;
        // Recovers the round from the x value, where rounds count from 1: x = 3.4 rounds to 3 and
        // gives index 2. Going by x rather than by the place in the series also suits the
        // averages, whose lines start at a later round.
        const auto indexAt = [](const QPointF& point) {
            return static_cast<int>(std::lround(point.x())) - 1;
        };
        connect(series, &QLineSeries::hovered, this,
                [this, series, indexAt](const QPointF& point, bool state) {
                    const int index = indexAt(point);
                    if (state && index >= 0 && index < static_cast<int>(m_shown.size()))
                        pointedAt(index, series->objectName() == QLatin1String("SCORE")
                                             ? QString()
                                             : QStringLiteral("%1 %2").arg(
                                                   series->name(),
                                                   seriesValue(series->objectName(),
                                                               m_shown[static_cast<std::size_t>(index)])));
                });
        // The index goes on unchecked here because clicked rejects one outside the range.
        connect(series, &QLineSeries::clicked, this,
                [this, indexAt](const QPointF& point) { clicked(indexAt(point)); });
    }
}

void TrendsWindow::wireBars(QChartView& view) {
    for (QAbstractSeries* s : view.chart()->series()) {
        auto* series = qobject_cast<QStackedBarSeries*>(s);
        if (!series) continue;
        connect(series, &QStackedBarSeries::hovered, this, [this](bool state, int bar, QBarSet*) {
            if (state) barPointedAt(bar);
        });
        // A bar that stands for several rounds names no single one to select, so a click on it
        // does nothing. With one round per bar, the bar number is the round's index.
        connect(series, &QStackedBarSeries::clicked, this, [this](int bar, QBarSet*) {
            const ResultBars layout = resultBarsFor(static_cast<int>(m_shown.size()));
            if (layout.roundsPerBar == 1) clicked(bar);
        });
    }
}

void TrendsWindow::showPointed(const QString& text, bool byMouse) {
    m_status->setText(text);
    // Beside the mouse; the keyboard's steps show in the status line only.
    if (byMouse) QToolTip::showText(QCursor::pos(), text, this);
}

// Shows the round's text, with the detail after two spaces if there is one. The index is not
// checked here and must lie within m_shown.
void TrendsWindow::pointedAt(int index, const QString& detail, bool byMouse) {
    showPointed(roundText(m_shown[static_cast<std::size_t>(index)]) +
                    (detail.isEmpty() ? QString() : QStringLiteral("  ") + detail),
                byMouse);
}

// Sums the hole results over the rounds of a bar and shows them: as the round itself if the bar
// holds one, otherwise as averages with the span of rounds and dates.
void TrendsWindow::barPointedAt(int bar, bool byMouse) {
    const int rounds = static_cast<int>(m_shown.size());
    const ResultBars layout = resultBarsFor(rounds);
    if (bar < 0 || bar >= layout.bars) return;
    const auto [first, last] = layout.roundsOf(bar, rounds);
    double eagles = 0, birdies = 0, pars = 0, bogeys = 0, worse = 0;
    for (int i = first; i <= last; ++i) {
        const RoundTrendPoint& p = m_shown[static_cast<std::size_t>(i)];
        eagles += p.eagles;
        birdies += p.birdies;
        pars += p.pars;
        bogeys += p.bogeys;
        worse += p.worse;
    }
    // Both ends belong to the bar: first 4 and last 6 make three rounds.
    const int n = last - first + 1;
    // A single round gives whole counts; a group gives one decimal, so 7 birdies in 3 rounds read
    // "2.3".
    const auto mean = [n](double sum) { return QString::number(sum / n, 'f', n == 1 ? 0 : 1); };
    const QString counts = QStringLiteral("Eagles %1  Birdies %2  Pars %3  Bogeys %4  Worse %5")
                               .arg(mean(eagles), mean(birdies), mean(pars), mean(bogeys), mean(worse));
    if (n == 1) {
        pointedAt(first, counts, byMouse);
        return;
    }
    const auto date = [this](int i) {
        const std::int32_t day = m_shown[static_cast<std::size_t>(i)].day;
        return day > 0 ? Picture(QStringLiteral("d01")).format(DayNumber::toText(day))
                       : QStringLiteral("no date");
    };
    // Round numbers are shown counting from 1, as on the x axis, so indexes 4 to 6 read "Rounds 5
    // to 7".
    const QString text = QStringLiteral("Rounds %1 to %2 (%3 to %4), a round on average: %5")
                             .arg(first + 1)
                             .arg(last + 1)
                             .arg(date(first), date(last), counts);
    showPointed(text, byMouse);
}

// Asks the owner of the round list to select the round and reports the outcome. An x value that
// rounds to 0 arrives as index -1 and is dropped here.
void TrendsWindow::clicked(int index) {
    if (index < 0 || index >= static_cast<int>(m_shown.size())) return;
    const RoundTrendPoint& point = m_shown[static_cast<std::size_t>(index)];
    // An empty selectRound counts as not selected, and it is tested first because calling an empty
    // std::function throws.
    const bool selected = m_context.selectRound && m_context.selectRound(point.position);
    m_status->setText((selected ? QStringLiteral("Selected in the round list: ")
                                : QStringLiteral("Not in the round list of this tab: ")) +
                      roundText(point));
}

bool TrendsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a round chart that is on view takes keys. The index view has the filter too but is not
    // among these pages, so its keys go on to the default handling, as do those stepByKey
    // declines.
    if (event->type() == QEvent::KeyPress)
        for (const Page* p : {&m_score, &m_stats, &m_results})
            if (watched == p->view && p->stack->currentWidget() == p->view &&
                stepByKey(*p->view, static_cast<QKeyEvent*>(event)->key()))
                return true;
    return QDialog::eventFilter(watched, event);
}

bool TrendsWindow::stepByKey(QChartView& view, int key) {
    // Positions count bars on the results chart and rounds on the others, though all of them share
    // m_keyIndex.
    const bool bars = &view == m_results.view;
    const int rounds = static_cast<int>(m_shown.size());
    const int count = bars ? resultBarsFor(rounds).bars : rounds;
    if (count == 0) return false;
    const int last = count - 1;
    switch (key) {
    case Qt::Key_Left:
        // With no position yet, the first Left or Right goes to the newest entry: of 20 rounds,
        // index 19. Another Left gives 18, while Right at 19 stays there.
        m_keyIndex = m_keyIndex < 0 ? last : std::max(0, m_keyIndex - 1);
        break;
    case Qt::Key_Right:
        m_keyIndex = m_keyIndex < 0 ? last : std::min(last, m_keyIndex + 1);
        break;
    case Qt::Key_Home:
        m_keyIndex = 0;
        break;
    case Qt::Key_End:
        m_keyIndex = last;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The position may come from a chart with a different count, so it is checked against this
        // one's last entry. As with a click, a bar of several rounds selects nothing.
        if (m_keyIndex >= 0 && m_keyIndex <= last && (!bars || resultBarsFor(rounds).roundsPerBar == 1))
            clicked(m_keyIndex);
        // The key counts as handled even if nothing was selected; otherwise Enter would go on to
        // the dialog and press its default button, Close.
        return true;
    default:
        return false;
    }
    if (bars)
        barPointedAt(m_keyIndex, false);
    else
        pointedAt(m_keyIndex, QString(), false);
    return true;
}

// Gives the chart to be saved, or null if the current page shows its note. The tab widget has
// pages, so its current one is not null and cannot match m_holes when that is null.
QChartView* TrendsWindow::currentChart() const {
    QWidget* page = m_views->currentWidget();
    if (page == m_holes) return m_holes->shownChart();
    for (const Page* p : {&m_score, &m_stats, &m_results, &m_index})
        if (page == p->stack) return p->stack->currentWidget() == p->view ? p->view : nullptr;
    return nullptr;
}

// Runs after a change of tab, of range or in the hole view, since each can change which chart is
// on view. It also sets whether the range can be chosen.
void TrendsWindow::updateExportButtons() {
    // The holes count every round of the tee and the index every round of
    // the file, whatever the range.
    m_rangeChoice->setEnabled(m_views->currentWidget() != m_index.stack &&
                              (!m_holes || m_views->currentWidget() != m_holes));
    const bool chart = currentChart() != nullptr;
    m_png->setEnabled(chart);
    m_svg->setEnabled(chart);
}

void TrendsWindow::exportChart(ChartFile kind) {
    QChartView* view = currentChart();
    if (!view) return;
    const bool png = kind == ChartFile::Png;
    const auto chosen = m_context.chooser.choose(
        {png ? QStringLiteral("Save Chart as PNG") : QStringLiteral("Save Chart as SVG"),
         png ? QStringLiteral("PNG image|*.png") : QStringLiteral("SVG drawing|*.svg"),
         FileChooserKind::Save});
    if (!chosen) return;
    QString path = *chosen;
    const QString suffix = png ? QStringLiteral(".png") : QStringLiteral(".svg");
    // Ignores case, so "trend.PNG" stays as it is, while "trend" becomes "trend.png".
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    // A saved picture is seen away from this window: its title says what it shows.
    const QString shownTitle = view->chart()->title();
    // The hole chart is named by its tee and the index by "every round", because the chosen range
    // applies to neither. The check of m_holes comes first as there is no hole view under the tab
    // ALL.
    const QString what = view == (m_holes ? m_holes->shownChart() : nullptr)
                             ? QStringLiteral("%1, tee %2").arg(m_context.tab, m_holes->teeShown())
                         : view == m_index.view
                             ? QStringLiteral("every round")
                             : QStringLiteral("%1, %2").arg(m_context.tab, m_rangeChoice->currentText());
    view->chart()->setTitle(QStringLiteral("%1: %2").arg(shownTitle, what));
    const auto failed = saveChart(*view, path, kind);
    // Put back before the outcome is looked at, so the window shows its own title again whether or
    // not the save worked.
    view->chart()->setTitle(shownTitle);
    // A value here is the reason for a failure; an empty result means the file was saved.
    if (const auto& why = failed)
        m_context.messages.message({QStringLiteral("The chart could not be saved as %1: %2").arg(path, *why),
                                    QStringLiteral("Save Chart"), MessageIcon::Exclamation, ButtonOk,
                                    ButtonOk});
    else
        m_status->setText(QStringLiteral("Saved the chart as %1").arg(path));
}

void TRENDS(MainWindow& window) {
    ProgramState& s = window.state();
    TrendsContext context{s,
                          s.selection.CURRENTTEXT.str(),
                          s.files.clock.today(),
                          window.services().chooser,
                          window.services().messages,
                          [&window, &s](RecordPosition position) {
                              // Row 0 means the list does not hold the round, and then nothing is
                              // changed. Otherwise the selection moves first, and the list and
                              // statistics panel are brought up to date after it, while this
                              // dialog is still open.
                              const int row = s.activeRowOf(position);
                              if (row == 0) return false;
                              window.selectRow(row);
                              roundListNewSelection(s);
                              window.roundList().sync();
                              window.statisticsPanel().refresh();
                              return true;
                          }};
    // exec returns only once the dialog is closed, so the references the context and its lambda
    // hold to this function's window and state stay valid throughout.
    TrendsWindow trends(std::move(context), &window);
    trends.exec();
}

} // namespace scorewell
