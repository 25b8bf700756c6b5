/*
 * Tests the trends window through the running main window, with a round file written for each
 * test. A test first picks a course tab if it needs one, then withTrends opens the window from the
 * menu, runs the checks while it is modal and closes it. The helpers find widgets and series by
 * object name and turn data points into mouse positions. Expected numbers follow from the rounds
 * written in SetUp, so a change there moves counts, averages and labels in many tests.
 */
#include "mainwindow_fixture.h"

#include "common/daynumber.h"
#include "common/picture.h"
#include "ui/trends/trendswindow.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTableWidget>

namespace scorewell::mainwindowtest {
namespace {

using scorewell::test::saveScreenshot;

// Today is 9 January 2020 (day 80000).
std::int32_t day(int y, int m, int d) {
    // The conversion's result is dereferenced without a check, so the three numbers must form a
    // real date.
    return *DayNumber::fromYmd(y, m, d);
}

// The lookups here throw when a name is not found, so a renamed widget or series gives a message
// with its name instead of a null pointer.
class TrendsWindowTest : public MainWindowTest {
protected:
    // Augusta Pines: 25 rounds in 2019 and 2 in 2020; Cedar Creek: 3 complete
    // rounds and a 9-hole one; Meadow Links: one round.
    void SetUp() override {
        writeCourses({Augusta, Cedar, Meadow});
        std::vector<ScorewellRecord> rounds;
        for (int i = 0; i < 25; ++i) {
            // One round a week. The last, i = 24, is 168 days after the first, so Augusta's rounds
            // overlap Cedar Creek's in August and the trend over all courses mixes the two.
            ScorewellRecord r = makeRound(Augusta, 4, day(2019, 3, 1) + 7 * i);
            for (int h = 0; h < i % 7; ++h)
                r.STROKES[static_cast<std::size_t>(h)] = 5; // 72 to 78
            // Has to agree with the strokes set above: i % 7 holes get one stroke more than 4, so
            // i = 9 gives two 5s and a score of 74.
            r.SCORE = static_cast<std::uint8_t>(72 + i % 7);
            for (int h = 0; h < 18; ++h) {
                // The first i % 5 holes take one putt, the following ones two, and those from
                // index 16 - i % 4 on take three. For i = 7 that is 2 ones, 11 twos and 5 threes,
                // 39 putts in all.
                r.HOLEPUTTS[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(h < i % 5        ? 1
                                                                                     : h < 16 - i % 4 ? 2
                                                                                                      : 3);
                // Varies from 5 to 10 fairways hit; the greens on the next line vary from 4 to 10
                // in another rhythm, so the two lines do not coincide.
                r.FAIRWAY[static_cast<std::size_t>(h)] = h < 5 + i % 6;
                r.GREEN[static_cast<std::size_t>(h)] = h < 4 + (i * 3) % 7;
            }
            BUILDKEYS(r);
            rounds.push_back(r);
        }
        // These two are the only rounds of the current year, so the range for this year has
        // exactly two points, 90 and then 72.
        rounds.push_back(makeRound(Augusta, 5, day(2020, 1, 4)));
        rounds.push_back(makeRound(Augusta, 4, day(2020, 1, 8)));
        ScorewellRecord cedar = makeRound(Cedar, 4, day(2019, 8, 1));
        // All 18 greens are hit in this round and it is Cedar Creek's earliest, which fixes the
        // first GREENS point and the 33 per cent in the hole table.
        cedar.GREEN.fill(1);
        rounds.push_back(cedar);
        rounds.push_back(makeRound(Cedar, 5, day(2019, 8, 2)));
        rounds.push_back(makeRound(Cedar, 3, day(2019, 8, 3)));
        ScorewellRecord nine = makeRound(Cedar, 9, day(2019, 8, 4));
        // Keeps this round out of the trend, which takes complete 18-hole rounds only: 25 + 2 + 3
        // + 1 = 31 remain.
        nine.HOLES = 9;
        rounds.push_back(nine);
        rounds.push_back(makeRound(Meadow, 4, day(2019, 9, 1)));
        writePlayerFile(rounds);
        // Comes last, so that the courses and rounds are on disk before the program starts.
        start();
    }

    // Opens the Trends window from the end of the Reports menu and runs
    // `check` on it, then closes it.
    void withTrends(const std::function<void(TrendsWindow&)>& check) {
        // A fatal assertion in the lambda leaves only the lambda. This flag tells the code after
        // the trigger whether the right window really came up.
        bool opened = false;
        whenModal([&](QWidget& window) {
            auto* trends = qobject_cast<TrendsWindow*>(&window);
            ASSERT_NE(trends, nullptr) << window.objectName().toStdString();
            opened = true;
            check(*trends);
            // A fatal assertion inside `check` returns only from `check`, so this click still
            // happens and the modal window does not stay open.
            clickButton(*trends, QStringLiteral("CLOSE"));
        });
        auto* reports = window().findChild<QMenu*>(QStringLiteral("REPORTSMENU"));
        ASSERT_NE(reports, nullptr);
        auto* trends = reports->findChild<QAction*>(QStringLiteral("TRENDS"));
        ASSERT_NE(trends, nullptr);
        EXPECT_EQ(trends->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        // Does not return until the window has been closed, so the lambda above must already be
        // registered.
        trends->trigger();
        EXPECT_TRUE(opened);
        settle();
    }

    template <class T = QWidget> static T& child(QWidget& window, const QString& name) {
        auto* widget = window.findChild<T*>(name);
        if (!widget) throw std::runtime_error("no child " + name.toStdString());
        return *widget;
    }

    // The series found must be a line series, since the cast is not checked; the bar charts are
    // read by other means.
    static QLineSeries& line(QWidget& window, const QString& chart, const QString& series) {
        for (QAbstractSeries* s : child<QChartView>(window, chart).chart()->series())
            if (s->objectName() == series) return *qobject_cast<QLineSeries*>(s);
        throw std::runtime_error("no series " + series.toStdString());
    }

    // Where point `index` of `series` is drawn in the chart view's viewport.
    static QPoint onScreen(QChartView& view, QLineSeries& series, int index) {
        // The value is mapped to chart coordinates, then to the scene and then to the viewport.
        // The index counts from 0, while the x value of the same point counts from 1 within the
        // shown range.
        const QPointF inChart = view.chart()->mapToPosition(series.at(index), &series);
        return view.mapFromScene(view.chart()->mapToScene(inChart));
    }

    // Steps with the arrow keys as a user would, because setCurrentIndex() alone does not emit
    // activated(). The index must exist and the box must be enabled, or the loops would not end.
    static void chooseRange(TrendsWindow& trends, int index) {
        auto& range = child<QComboBox>(trends, QStringLiteral("TRENDRANGE"));
        range.setFocus();
        while (range.currentIndex() < index)
            QTest::keyClick(&range, Qt::Key_Down);
        while (range.currentIndex() > index)
            QTest::keyClick(&range, Qt::Key_Up);
    }

    static void showView(TrendsWindow& trends, int page) {
        auto& views = child<QTabWidget>(trends, QStringLiteral("TRENDVIEWS"));
        // Pages count from 0: score, putts with greens and fairways, hole results, holes. The
        // events are processed afterwards so that positions read next belong to the page now
        // showing.
        QTest::mouseClick(views.tabBar(), Qt::LeftButton, {}, views.tabBar()->tabRect(page).center());
        QCoreApplication::processEvents();
    }
};

TEST_F(TrendsWindowTest, EachRangeShowsItsRoundsInEverySeries) {
    withTrends([&](TrendsWindow& trends) {
        EXPECT_EQ(trends.windowTitle(), QStringLiteral("Trends - ALL"));
        EXPECT_EQ(trends.allPoints().size(), 31u); // the 9-hole round is left out
        // The averages are drawn from the round with their whole window, the
        // 5th and the 20th of the 31.
        struct Case {
            int range;
            int points;
            const char* count;
            int average5, average20;
        };
        // With 31 rounds, averages over 5 exist from the 5th round on and those over 20 from the
        // 20th. The last 20 rounds are numbers 12 to 31, so all 20 have the short average and 31 -
        // 19 = 12 the long one. Over all rounds the counts are 31 - 4 = 27 and again 12.
        const Case cases[] = {
            {0, 20, "20 of 31 complete 18-hole rounds under the tab ALL", 20, 12},
            {1, 2, "2 of 31 complete 18-hole rounds under the tab ALL", 2, 2},
            {2, 31, "31 of 31 complete 18-hole rounds under the tab ALL", 27, 12},
        };
        for (const Case& c : cases) {
            chooseRange(trends, c.range);
            SCOPED_TRACE(c.count);
            EXPECT_EQ(child<QLabel>(trends, QStringLiteral("ROUNDCOUNT")).text(),
                      QString::fromLatin1(c.count));
            for (const char* name : {"SCORE", "OVERPAR"})
                EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QString::fromLatin1(name)).count(),
                          c.points)
                    << name;
            EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("AVG5")).count(), c.average5);
            EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("AVG20")).count(),
                      c.average20);
            for (const char* name : {"PUTTS", "GREENS", "FAIRWAYS"})
                EXPECT_EQ(line(trends, QStringLiteral("STATSCHART"), QString::fromLatin1(name)).count(),
                          c.points)
                    << name;
            const auto* bars = qobject_cast<QStackedBarSeries*>(
                child<QChartView>(trends, QStringLiteral("RESULTSCHART")).chart()->series().at(0));
            // Five result bands, each with one value per shown round, even where a round has no
            // hole in that band.
            ASSERT_EQ(bars->count(), 5);
            for (QBarSet* set : bars->barSets())
                EXPECT_EQ(set->count(), c.points) << set->objectName().toStdString();
        }
        // This year: the two rounds of January 2020, the 5s first.
        chooseRange(trends, 1);
        QLineSeries& score = line(trends, QStringLiteral("SCORECHART"), QStringLiteral("SCORE"));
        // The x values start again at 1 for the chosen range, although this is the 30th round of
        // the trend. Eighteen 5s make 90, which is 18 over the par of 72.
        EXPECT_EQ(score.at(0), QPointF(1, 90));
        EXPECT_EQ(score.at(1), QPointF(2, 72));
        EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("OVERPAR")).at(0),
                  QPointF(1, 18));
        // The averages are those of the whole trend, not of the range: the
        // last five are Augusta's 74 and 75 of August, Meadow's 72, then 90 and 72.
        EXPECT_EQ(trends.shownPoints()[1].average5.toString(2), QStringLiteral("76.60"));
    });
}

TEST_F(TrendsWindowTest, PointingAtARoundShowsItAndClickingSelectsItInTheRoundList) {
    withTrends([&](TrendsWindow& trends) {
        saveScreenshot(trends, QStringLiteral("trends-score"));
        showView(trends, 1);
        saveScreenshot(trends, QStringLiteral("trends-putts-greens-fairways"));
        showView(trends, 2);
        saveScreenshot(trends, QStringLiteral("trends-hole-results"));
        // The score page has to be in front again, because the mouse positions below are meant for
        // its chart.
        showView(trends, 0);
        auto& view = child<QChartView>(trends, QStringLiteral("SCORECHART"));
        QLineSeries& score = line(trends, QStringLiteral("SCORECHART"), QStringLiteral("SCORE"));
        // No range has been chosen, so the last 20 of 31 rounds show and index 4 is the 16th of
        // the trend: Augusta's round with i = 15 and a score of 73.
        const RoundTrendPoint& round = trends.shownPoints()[4];
        ASSERT_EQ(round.course, QStringLiteral("Augusta Pines"));

        // Through the window, as the platform delivers a move of the mouse;
        // from off the chart first, as a move to where the mouse already is
        // (an earlier test's click here) points at nothing new.
        QTest::mouseMove(trends.windowHandle(), QPoint(1, 1));
        // onScreen answers in viewport coordinates, but the window handle expects those of the
        // whole window, hence the mapping.
        QTest::mouseMove(trends.windowHandle(), view.viewport()->mapTo(&trends, onScreen(view, score, 4)));
        QCoreApplication::processEvents();
        const QString date = Picture(QStringLiteral("d01")).format(DayNumber::toText(round.day));
        EXPECT_EQ(trends.statusText(),
                  date + QStringLiteral("  Augusta Pines (Blue)  Score %1").arg(round.score));

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onScreen(view, score, 4));
        EXPECT_TRUE(trends.statusText().startsWith(QStringLiteral("Selected in the round list: ") + date));
        // The click is followed through the main window: the selection holds the round's record
        // position, the selected row points to the same record, and the score field shows that
        // round.
        EXPECT_EQ(state().selection.CURRENTPOINTER, round.position);
        const int row = window().roundList().selectedRow();
        ASSERT_GT(row, 0);
        EXPECT_EQ(state().activeEntry(row).POINTER, round.position);
        EXPECT_EQ(value(QStringLiteral("RSTROKES")).trimmed(), QString::number(round.score));
    });
}

TEST_F(TrendsWindowTest, TheKeyboardStepsThroughTheRoundsAndSelectsOne) {
    withTrends([&](TrendsWindow& trends) {
        chooseRange(trends, 2);
        auto& view = child<QChartView>(trends, QStringLiteral("SCORECHART"));
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_End);
        const RoundTrendPoint& newest = trends.shownPoints().back();
        EXPECT_EQ(trends.statusText(), roundText(newest));
        // Home followed by Right reaches index 1 from whatever point was current, here the newest.
        QTest::keyClick(&view, Qt::Key_Home);
        QTest::keyClick(&view, Qt::Key_Right);
        const RoundTrendPoint& second = trends.shownPoints()[1];
        EXPECT_EQ(trends.statusText(), roundText(second));
        // Return selects the round last stepped to, with the same effect on the selection and the
        // status text as a mouse click.
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_EQ(state().selection.CURRENTPOINTER, second.position);
        EXPECT_EQ(trends.statusText(), QStringLiteral("Selected in the round list: ") + roundText(second));
    });
}

TEST_F(TrendsWindowTest, EveryViewOfACourseTabWithItsHoles) {
    // The tab is chosen first, since the window opens for the tab that is active and is modal from
    // then on.
    clickTab(QStringLiteral("Cedar Creek"));
    withTrends([&](TrendsWindow& trends) {
        EXPECT_EQ(trends.windowTitle(), QStringLiteral("Trends - Cedar Creek"));
        // Cedar Creek has four rounds in the file; the 9-hole one does not count.
        ASSERT_EQ(trends.shownPoints().size(), 3u);
        EXPECT_EQ(line(trends, QStringLiteral("STATSCHART"), QStringLiteral("GREENS")).at(0), QPointF(1, 18));

        // Holes: Cedar Creek White has the pars 4 3 5 4 ...; the rounds were all 4s, 5s and 3s.
        showView(trends, 3);
        saveScreenshot(trends, QStringLiteral("trends-holes"));
        EXPECT_EQ(child<QComboBox>(trends, QStringLiteral("TEE")).currentText(), QStringLiteral("White"));
        auto& table = child<QTableWidget>(trends, QStringLiteral("HOLETABLE"));
        // A score card: one column per hole, one row per figure.
        ASSERT_EQ(table.columnCount(), 18);
        QStringList hole2;
        // Column 1 is hole 2, as columns count from 0.
        for (int row = 0; row < table.rowCount(); ++row)
            hole2 << table.item(row, 1)->text();
        // A par 3 has no fairway to hit; the shares are whole per cent.
        EXPECT_EQ(hole2, (QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("4.00"),
                                      QStringLiteral("1.00"), QStringLiteral("0.00"), QStringLiteral("33"),
                                      QStringLiteral("-"), QStringLiteral("0")}));
        EXPECT_EQ(table.item(5, 0)->text(), QStringLiteral("33"));
        // Hole 1 is a par 4, so it does have a fairway: 0 says that none was hit, where the par 3
        // shows a dash.
        EXPECT_EQ(table.item(6, 0)->text(), QStringLiteral("0"));
        // Every figure shows whole at the window's first size.
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column = 0; column < table.columnCount(); ++column) {
                const QString text = table.item(row, column)->text();
                EXPECT_LE(table.fontMetrics().horizontalAdvance(text) + 6, table.columnWidth(column))
                    << text.toStdString() << " in row " << row << ", hole " << column + 1;
            }
        // The range choice is for the round charts: the holes count every round of the tee.
        EXPECT_FALSE(child<QComboBox>(trends, QStringLiteral("TRENDRANGE")).isEnabled());
        // Hole 2 (1 over) is in the worst band, hole 3 (par 5, 1 under) in the best.
        const auto* bars = qobject_cast<QStackedBarSeries*>(
            child<QChartView>(trends, QStringLiteral("HOLECHART")).chart()->series().at(0));
        // Looked up by name, so the checks do not depend on the order in which the bands are
        // stacked.
        std::map<QString, QBarSet*> bands;
        for (QBarSet* set : bars->barSets())
            bands[set->objectName()] = set;
        // A hole has its strokes against par in one band and 0 in the others. Hole 3 averages 4 on
        // a par 5, so its bar is -1 and goes below the axis.
        EXPECT_EQ(bands.at(QStringLiteral("ONEOVER"))->at(1), 1.0);
        EXPECT_EQ(bands.at(QStringLiteral("UNDERPAR"))->at(2), -1.0);
        EXPECT_EQ(bands.at(QStringLiteral("UNDERPAR"))->at(1), 0.0);
        EXPECT_TRUE(child<QPushButton>(trends, QStringLiteral("EXPORTPNG")).isEnabled());
    });
}

TEST_F(TrendsWindowTest, FewerThanTwoRoundsSaySoInsteadOfAChart) {
    clickTab(QStringLiteral("Meadow Links"));
    withTrends([&](TrendsWindow& trends) {
        for (const char* page : {"SCOREPAGE", "STATSPAGE", "RESULTSPAGE"}) {
            auto& stack = child<QStackedWidget>(trends, QString::fromLatin1(page));
            // The expected name comes from the page's own, SCOREPAGE giving SCORENOTE. The check
            // is fatal because the next one casts this widget to a label and uses it.
            ASSERT_EQ(stack.currentWidget()->objectName(),
                      QString::fromLatin1(page).replace(QStringLiteral("PAGE"), QStringLiteral("NOTE")));
            EXPECT_EQ(qobject_cast<QLabel*>(stack.currentWidget())->text(),
                      QStringLiteral(
                          "Only one complete 18-hole round at Meadow Links: a trend needs at least two."));
        }
        // With a note in place of the chart there is nothing to export.
        EXPECT_FALSE(child<QPushButton>(trends, QStringLiteral("EXPORTPNG")).isEnabled());
        saveScreenshot(trends, QStringLiteral("trends-too-few-rounds"));
        // The holes page has a note of its own, which also names the tee, because holes are
        // counted per tee and not just per course.
        showView(trends, 3);
        EXPECT_EQ(
            child<QLabel>(trends, QStringLiteral("HOLENOTE")).text(),
            QStringLiteral("Meadow Links, tee Red, has only one complete 18-hole round: the holes need at "
                           "least two."));
    });
}

TEST_F(TrendsWindowTest, ChartsSaveAsPngAndSvg) {
    // Given without an extension on purpose: the file is read back below as score.png, so saving
    // has to add it. The SVG name already has its extension and must stay as it is.
    const QString png = dir.filePath(QStringLiteral("score"));
    const QString svg = dir.filePath(QStringLiteral("score.svg"));
    withTrends([&](TrendsWindow& trends) {
        // The file dialog opens on top of the trends window and holds up the click that opened it,
        // so its answer is registered just before each click.
        whenModal([&](QWidget& dialog) { answerFileDialog(dialog, png); });
        clickButton(trends, QStringLiteral("EXPORTPNG"));
        whenModal([&](QWidget& dialog) { answerFileDialog(dialog, svg); });
        clickButton(trends, QStringLiteral("EXPORTSVG"));
        EXPECT_EQ(trends.statusText(), QStringLiteral("Saved the chart as ") + svg);
    });
    const QImage image(png + QStringLiteral(".png"));
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The title names the tab and the range. It is searched for in the file's bytes, so the
    // drawing must hold it as text and not as outlines.
    EXPECT_TRUE(text.contains("Score and strokes over par: ALL, Last 20 rounds")) << "what the chart shows";
}

// A saved chart of the holes names its course and tee; the window's own
// chart keeps its short title.
TEST_F(TrendsWindowTest, ASavedHoleChartNamesItsCourseAndTee) {
    clickTab(QStringLiteral("Cedar Creek"));
    const QString svg = dir.filePath(QStringLiteral("holes.svg"));
    withTrends([&](TrendsWindow& trends) {
        showView(trends, 3);
        const QString title = child<QChartView>(trends, QStringLiteral("HOLECHART")).chart()->title();
        whenModal([&](QWidget& dialog) { answerFileDialog(dialog, svg); });
        clickButton(trends, QStringLiteral("EXPORTSVG"));
        // Exporting may not leave the longer title behind on the chart in the window.
        EXPECT_EQ(child<QChartView>(trends, QStringLiteral("HOLECHART")).chart()->title(), title);
    });
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(drawing.readAll().contains("Cedar Creek, tee White"));
}

// The rounds stand on the x axis by the date they were played, and a
// moving average is drawn only where it has its whole window of rounds.
TEST_F(TrendsWindowTest, TheAxisShowsDatesAndAveragesStartWithAFullWindow) {
    withTrends([&](TrendsWindow& trends) {
        chooseRange(trends, 2);
        saveScreenshot(trends, QStringLiteral("trends-dates"));
        const auto dateOf = [&](int index) {
            return Picture(QStringLiteral("d01"))
                .format(DayNumber::toText(trends.shownPoints()[static_cast<std::size_t>(index)].day));
        };
        // Collects the visible labels of a chart's horizontal axes. Line charts and bar charts use
        // different axis classes, so both casts are tried and the one that fits supplies the
        // texts.
        const auto labels = [&](const QString& chart) {
            QStringList shown;
            for (QAbstractAxis* axis : child<QChartView>(trends, chart).chart()->axes(Qt::Horizontal)) {
                EXPECT_EQ(axis->titleText(), QStringLiteral("Date played, oldest first"));
                QStringList texts;
                if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
                    texts = categories->categoriesLabels();
                if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis)) texts = bars->categories();
                // Blank labels are left out, so only readable dates are counted. Zero-width spaces
                // are removed because they cannot be seen but would make a label differ from the
                // plain date it is compared with.
                for (const QString& text : texts)
                    if (!text.trimmed().isEmpty()) shown << QString(text).remove(QChar(0x200B));
            }
            return shown;
        };
        for (const char* chart : {"SCORECHART", "STATSCHART", "RESULTSCHART"}) {
            SCOPED_TRACE(chart);
            const QStringList shown = labels(QString::fromLatin1(chart));
            // Fatal, because front() below needs at least one label.
            ASSERT_GE(shown.size(), 5);
            // 31 rounds are shown, so at most 16 labels means that no more than about every second
            // round carries its date.
            EXPECT_LE(shown.size(), 16);
            EXPECT_EQ(shown.front(), dateOf(0));
        }
        // All rounds are shown here, so x is the round's number in the trend and the first full
        // windows end at 5 and 20.
        EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("AVG5")).at(0).x(), 5);
        EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("AVG20")).at(0).x(), 20);
    });
    clickTab(QStringLiteral("Cedar Creek"));
    withTrends([&](TrendsWindow& trends) {
        ASSERT_EQ(trends.shownPoints().size(), 3u);
        // Three rounds fill neither window. The series still have to exist, only empty, because
        // line() throws for a missing one.
        EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("AVG5")).count(), 0);
        EXPECT_EQ(line(trends, QStringLiteral("SCORECHART"), QStringLiteral("AVG20")).count(), 0);
    });
}

// A round whose course number is gone is listed under "Deleted" but, as the
// statistics count it, still belongs to the trend of its stored course.
class TrendsOfARemovedCourseTest : public TrendsWindowTest {
protected:
    // Replaces the larger setup without calling it, so these two rounds are the whole file.
    void SetUp() override {
        writeCourses({Meadow});
        ScorewellRecord orphan = makeRound(Meadow, 5, day(2019, 9, 2));
        // No course with this number was written. The rest of the record still describes Meadow
        // Links, and its date makes it the second point of the trend.
        orphan.NUMBER = 99;
        writePlayerFile({makeRound(Meadow, 4, day(2019, 9, 1)), orphan});
        start();
    }
};

TEST_F(TrendsOfARemovedCourseTest, ClickingARoundTheTabDoesNotListSaysSo) {
    clickTab(QStringLiteral("Meadow Links"));
    // The list shows one round where the trend below has two; the difference is the round clicked
    // on.
    ASSERT_EQ(rows().size(), 1);
    const RecordPosition shown = state().selection.CURRENTPOINTER;
    withTrends([&](TrendsWindow& trends) {
        ASSERT_EQ(trends.shownPoints().size(), 2u);
        auto& view = child<QChartView>(trends, QStringLiteral("SCORECHART"));
        QLineSeries& score = line(trends, QStringLiteral("SCORECHART"), QStringLiteral("SCORE"));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onScreen(view, score, 1));
        EXPECT_EQ(trends.statusText(),
                  QStringLiteral("Not in the round list of this tab: ") + roundText(trends.shownPoints()[1]));
        // A click that finds no row must leave the earlier selection as it was.
        EXPECT_EQ(state().selection.CURRENTPOINTER, shown);
    });
}

} // namespace
} // namespace scorewell::mainwindowtest
