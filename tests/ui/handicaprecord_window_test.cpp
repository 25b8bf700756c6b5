/*
 * Runs the Handicap Record window and the index page of the Trends window against a player file
 * written for the test, and compares the texts, table rows and chart points they show. A test
 * first writes the rated course and the rounds to disk and starts the main window on them. It then
 * hands whenModal the checks for the next modal window before triggering the menu action, because
 * the result is tested as soon as the trigger returns. The checks run inside that window and end
 * by closing it. A flag set inside them proves that the window really opened.
 */
#include "mainwindow_fixture.h"

#include "support/ninerounds.h"
#include "ui/main/handicaprecordwindow.h"
#include "ui/reports/reportpreview.h"
#include "ui/trends/trendswindow.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace scorewell::mainwindowtest {
namespace {

using scorewell::test::asNine;
using scorewell::test::saveScreenshot;

// Augusta Pines rated 71.3 / 125: three 18-hole scores, a pair of nines
// and a round kept out of the index.
class HandicapRecordWindowTest : public MainWindowTest {
protected:
    // Writes the course file first and then changes one record through the program's own file
    // class. The get comes before the put because it fills the buffer: only the rating and the
    // slope are set here, and the other fields go back as they were read. The file is closed again
    // before the window is started on it.
    void writeRatedCourse() {
        writeCourses({Augusta});
        LastError error;
        ScriptedMessageService messages;
        DataFiles files(error, messages, Clock::fixed(80000, 1), settings());
        CourseFile& file = files.COURSE;
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.get(2)); // the first course after the header
        file.buffer.COURSERATING = *Decimal::parse(u"71.3");
        file.buffer.SLOPE = Decimal(125);
        ASSERT_TRUE(file.put());
        file.close();
    }

    // Two rounds are written in any case: one that counts and one marked as not for handicap. With
    // `withScores` four more entries follow, which makes four scores, since the two nines combine
    // into one. The entries are not in date order (79900, 79950, 79920 and so on), so the
    // newest-first list in the window cannot simply be the order of the file.
    void writeRecord(bool withScores) {
        writeRatedCourse();
        ScorewellRecord kept = makeRound(Augusta, 6, 79950);
        kept.NOTFORHANDICAP = 1;
        std::vector<ScorewellRecord> rounds{makeRound(Augusta, 5, 79900), kept};
        if (withScores) {
            // The round that sets the index: 70 against a rating of 71.3 and a slope of 125 gives
            // (70 - 71.3) x 113 / 125 = -1.2 after rounding. With the adjustment of -1.0 that is
            // -2.2, which the windows write as +2.2.
            ScorewellRecord best = makeRound(Augusta, 4, 79990);
            best.STROKES[2] = 2;
            best.SCORE = 70;
            for (const ScorewellRecord& r :
                 {makeRound(Augusta, 4, 79920), asNine(makeRound(Augusta, 4, 79930), true),
                  asNine(makeRound(Augusta, 4, 79940), false), best})
                rounds.push_back(r);
        }
        writePlayerFile(rounds);
        start(QSize(640, 400));
        settle();
    }

    // Throws when the child is missing, because a function that returns a reference cannot use the
    // ASSERT macros, which need a void return. The type has to match too: a child of that name but
    // of another class counts as missing.
    template <class T = QWidget> static T& child(QWidget& window, const QString& name) {
        auto* widget = window.findChild<T*>(name);
        if (!widget) throw std::runtime_error("no child " + name.toStdString());
        return *widget;
    }

    // Opens the Handicap Record from the Reports menu, right after Trends,
    // and runs `check` on it before it is closed.
    void withRecord(const std::function<void(HandicapRecordWindow&)>& check) {
        auto& reports = child<QMenu>(window(), QStringLiteral("REPORTSMENU"));
        const QList<QAction*> items = reports.actions();
        // Checked before the entries are taken from the end of the list, as the one before the
        // last is indexed below. The name check that follows stops the test before another menu
        // entry could be triggered.
        ASSERT_GE(items.size(), 2);
        ASSERT_EQ(items.last()->objectName(), QStringLiteral("HANDICAPRECORD"));
        EXPECT_EQ(items.last()->text(), QStringLiteral("&Handicap Record..."));
        EXPECT_EQ(items[items.size() - 2]->objectName(), QStringLiteral("TRENDS"));
        bool opened = false;
        whenModal([&](QWidget& w) {
            auto* record = qobject_cast<HandicapRecordWindow*>(&w);
            ASSERT_NE(record, nullptr) << w.objectName().toStdString();
            opened = true;
            // An exception must not travel through Qt's event handling, so one thrown by child()
            // is turned into a test failure here. The window is then still closed, and the trigger
            // below can return.
            try {
                check(*record);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            clickButton(*record, QStringLiteral("CLOSE"));
        });
        items.last()->trigger();
        EXPECT_TRUE(opened);
        settle();
    }

    // Reads one column from top to bottom, so that comparing it with a list checks the values,
    // their order and the number of rows at once.
    static QStringList column(const QTableWidget& table, int c) {
        QStringList cells;
        for (int r = 0; r < table.rowCount(); ++r)
            cells << table.item(r, c)->text();
        return cells;
    }
};

TEST_F(HandicapRecordWindowTest, ShowsTheIndexTheSentenceAndTheTwoTabs) {
    writeRecord(true);
    withRecord([](HandicapRecordWindow& record) {
        EXPECT_EQ(child<QLabel>(record, QStringLiteral("HANDICAPTITLE")).text(),
                  QStringLiteral("Rounds.GLF: Handicap Index +2.2"));
        // The four differentials come from the rounds of 10-01, 10-21 and 12-30 and from the pair
        // of nines. The lowest is -1.2, and -1.2 - 1.0 gives the plus index of 2.2.
        EXPECT_EQ(child<QLabel>(record, QStringLiteral("INDEXEXPLANATION")).text(),
                  QStringLiteral("The lowest of the last 4 score differentials, adjusted by -1.0: +2.2."));
        auto& tabs = child<QTabWidget>(record, QStringLiteral("RECORDTABS"));
        ASSERT_EQ(tabs.count(), 2);
        const auto& recent = child<QTableWidget>(record, QStringLiteral("RECENTSCORES"));
        // Five rows stand for four scores, since the nines of 10-31 and 11-10 keep a row each. The
        // round of 79950 would fall on 11-20 and must not appear here.
        EXPECT_EQ(column(recent, 1), (QStringList{QStringLiteral("2019-12-30"), QStringLiteral("2019-11-10"),
                                                  QStringLiteral("2019-10-31"), QStringLiteral("2019-10-21"),
                                                  QStringLiteral("2019-10-01")}))
            << "newest first, both nines of the pair";
        // With four scores a single differential makes up the index, so exactly one row carries
        // the star.
        EXPECT_EQ(column(recent, 0).count(QStringLiteral("*")), 1);
        EXPECT_EQ(recent.item(0, 0)->text(), QStringLiteral("*")) << "the best score makes up the index";
        // Row 1 is the later nine of the pair, dated 2019-11-10.
        EXPECT_EQ(recent.item(1, 10)->text(), QStringLiteral("pair of nines"));
        const auto& others = child<QTableWidget>(record, QStringLiteral("OTHERROUNDS"));
        ASSERT_EQ(others.rowCount(), 1);
        EXPECT_EQ(others.item(0, 10)->text(), QStringLiteral("not for handicap"));
        saveScreenshot(record, QStringLiteral("handicap-record"));
        // The second tab has to be in front before its picture is taken.
        tabs.setCurrentIndex(1);
        saveScreenshot(record, QStringLiteral("handicap-record-others"));
    });
}

// Print runs the report as the Reports menu runs one: through the progress
// window into the preview, over the record's window.
TEST_F(HandicapRecordWindowTest, PrintShowsTheReportInThePreview) {
    writeRecord(true);
    withRecord([](HandicapRecordWindow& record) {
        QStringList seen;
        QStringList texts;
        // Declared before it is assigned so that the lambda can capture it by reference and pass
        // itself on to whenModal again.
        std::function<void(QWidget&)> act;
        act = [&](QWidget& w) {
            seen << w.objectName();
            if (w.objectName() == QLatin1String("PROGRESSWINDOW")) {
                // Waits for the window that comes after the progress window. The progress window
                // is left open here, because closing it would interfere with the report still
                // being made.
                whenModal(act);
                return;
            }
            if (qobject_cast<ReportPreviewWindow*>(&w))
                saveScreenshot(w, QStringLiteral("handicap-record-preview"));
            w.close();
        };
        whenModal(act);
        clickButton(record, QStringLiteral("PRINT"));
        // Two windows in all: the progress window, then the one that was closed by the handler.
        EXPECT_EQ(seen.size(), 2) << seen.join(u' ').toStdString();
        EXPECT_EQ(seen.value(0), QStringLiteral("PROGRESSWINDOW"));
        EXPECT_TRUE(record.isVisible()) << "the record stays open behind the preview";
    });
}

TEST_F(HandicapRecordWindowTest, TheTrendsWindowChartsTheIndexOverTime) {
    writeRecord(true);
    bool opened = false;
    whenModal([&](QWidget& w) {
        opened = true;
        auto& views = child<QTabWidget>(w, QStringLiteral("TRENDVIEWS"));
        auto& stack = child<QStackedWidget>(w, QStringLiteral("INDEXPAGE"));
        // The stack is itself a page of the tabs. Which of its own pages lies in front depends on
        // whether there is an index: the chart here, the note in the test without one.
        views.setCurrentWidget(&stack);
        auto& chart = child<QChartView>(w, QStringLiteral("INDEXCHART"));
        EXPECT_EQ(stack.currentWidget(), &chart);
        const QList<QAbstractSeries*> series = chart.chart()->series();
        // Stops before series[0] is read, and the count of points is checked in the same way
        // before at(2).
        ASSERT_EQ(series.size(), 1);
        auto* index = qobject_cast<QLineSeries*>(series[0]);
        ASSERT_NE(index, nullptr);
        // The index after the third score, the (same) one after the round
        // kept out, and after the fourth: the plus index lies below 0.
        ASSERT_EQ(index->count(), 3);
        EXPECT_LT(index->at(2).y(), 0);
        EXPECT_FALSE(child<QComboBox>(w, QStringLiteral("TRENDRANGE")).isEnabled()) << "every round counts";
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("HOVERTEXT")).text(),
                  QStringLiteral("Point at the line to see the index after a date."));
        // Pointing near the last point shows its date and the plus index.
        Q_EMIT index->hovered(index->at(2) - QPointF(3600.0 * 1000, 0), true);
        // The signal was sent 3,600,000 ms, one hour, to the left of the last point and at the
        // same height. The text must still give that point's own date rather than one worked out
        // from the pointer.
        EXPECT_EQ(child<QLabel>(w, QStringLiteral("HOVERTEXT")).text(),
                  QStringLiteral("12/30/19  Handicap Index +2.2"));
        saveScreenshot(w, QStringLiteral("trends-index"));
        clickButton(w, QStringLiteral("CLOSE"));
    });
    child<QAction>(window(), QStringLiteral("TRENDS")).trigger();
    EXPECT_TRUE(opened);
    settle();
}

TEST_F(HandicapRecordWindowTest, WithoutAnIndexTheWindowAndTheChartSaySo) {
    // Leaves one round that counts, two short of the three an index needs. The round kept out must
    // not raise that number to 2.
    writeRecord(false);
    withRecord([](HandicapRecordWindow& record) {
        EXPECT_EQ(child<QLabel>(record, QStringLiteral("HANDICAPTITLE")).text(),
                  QStringLiteral("Rounds.GLF: Handicap Index -"));
        EXPECT_EQ(child<QLabel>(record, QStringLiteral("INDEXEXPLANATION")).text(),
                  QStringLiteral("No index yet: it needs 3 scores and the record holds 1."));
        EXPECT_EQ(child<QTableWidget>(record, QStringLiteral("RECENTSCORES")).rowCount(), 1)
            << "a first score is in the record before there is an index";
    });
    bool opened = false;
    whenModal([&](QWidget& w) {
        opened = true;
        auto& stack = child<QStackedWidget>(w, QStringLiteral("INDEXPAGE"));
        child<QTabWidget>(w, QStringLiteral("TRENDVIEWS")).setCurrentWidget(&stack);
        auto& note = child<QLabel>(w, QStringLiteral("INDEXNOTE"));
        // With no index the note takes the place of the chart, and it repeats the sentence shown
        // in the record's window.
        EXPECT_EQ(stack.currentWidget(), &note);
        EXPECT_EQ(note.text(), QStringLiteral("No index yet: it needs 3 scores and the record holds 1."));
        saveScreenshot(w, QStringLiteral("trends-index-empty"));
        clickButton(w, QStringLiteral("CLOSE"));
    });
    child<QAction>(window(), QStringLiteral("TRENDS")).trigger();
    EXPECT_TRUE(opened);
    settle();
}

} // namespace
} // namespace scorewell::mainwindowtest
