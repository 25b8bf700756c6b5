#include "mainwindow_fixture.h"

#include "reports/pagedump.h"
#include "ui/reports/reportpages.h"
#include "ui/reports/reportpreview.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

namespace scorewell::mainwindowtest {
namespace {

// Three rounds (90 and 72 at Augusta Pines, 108 at Meadow Links) over
// three courses, as in the rounds tests.
class ReportsTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeCourses({Augusta, Cedar, Meadow});
        writePlayerFile(
            {makeRound(Augusta, 5, 80100), makeRound(Augusta, 4, 80200), makeRound(Meadow, 6, 80300)});
        start(QSize(640, 400));
        settle();
    }

    // True when another holder is refused the player file: the program
    // still has it open and locked.
    bool playerFileLocked() {
        LastError otherError;
        ScorewellFile other(otherError, program->files().SCOREWELLFILE);
        const bool opened = other.open();
        if (opened) other.close();
        return !opened && otherError.number() == FileLocked;
    }

    // Runs the menu item; `inPreview` acts on the preview when one opens
    // (progress windows on the way are let run), then it is left by Exit.
    // Returns the objectNames of the windows seen.
    QStringList runReport(const char* item, std::function<void(ReportPreviewWindow&)> inPreview = {}) {
        QStringList seen;
        std::function<void(QWidget&)> act;
        act = [&](QWidget& w) {
            seen << w.objectName();
            if (w.objectName() == QLatin1String("PROGRESSWINDOW")) {
                EXPECT_TRUE(playerFileLocked()) << "during the run";
                whenModal(act);
                return;
            }
            if (auto* preview = qobject_cast<ReportPreviewWindow*>(&w)) {
                EXPECT_TRUE(playerFileLocked()) << "in the preview";
                if (inPreview) inPreview(*preview);
            }
            if (w.isVisible()) w.close();
        };
        whenModal(act);
        window().findChild<QAction*>(QLatin1String(item))->trigger();
        settle();
        return seen;
    }

    static QString dumpOf(const ReportPreviewWindow& preview) {
        const auto* pages = dynamic_cast<const ReportPages*>(&preview.pages());
        return pages ? dumpPages(pages->pages()) : QString();
    }
};

// Every report ends in the preview; afterwards the lists of the files it
// read are reloaded from them (a round or course changed behind the lists
// shows), the panel shows the selected round with its own course, and the
// player file was never let go.
TEST_F(ReportsTest, EachReportIsPreviewedAndTheListsItReadAreReloaded) {
    struct Case {
        const char* item;
        bool reloadsRounds;
        bool reloadsCourses;
    };
    const Case cases[] = {
        {"COURSEREPORT", true, false},     {"DATEREPORT", true, false},   {"SCOREREPORT", true, false},
        {"ROUNDREPORT", true, true},       {"TOTALSREPORT", false, true}, {"COURSELISTREPORT", false, true},
        {"COURSEONLYREPORT", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(window().findChild<QAction*>(QLatin1String(c.item))->isEnabled());
        clickRow(QStringLiteral("Augusta Pines|72"));
        const int roundsBefore = static_cast<int>(state().lists.ALLQUEUE.size());
        const int coursesBefore = state().lists.CQUEUE.records();
        // A round and a course gone from the files, but still in the lists.
        const ScorewellRecord extraRound = makeRound(Cedar, 3, 80400);
        program->files().SCOREWELL.buffer = extraRound;
        ASSERT_TRUE(program->files().SCOREWELL.add());
        CourseRecord extraCourse;
        extraCourse.COURSENAME = QStringLiteral("Zebra Dunes");
        extraCourse.TEES = QStringLiteral("Gold");
        extraCourse.NUMBER = 9;
        program->files().COURSE.buffer = extraCourse;
        ASSERT_TRUE(program->files().COURSE.add());

        int response = 0;
        const QStringList seen = runReport(c.item, [&](ReportPreviewWindow& preview) {
            EXPECT_GE(preview.state().IMAGECOUNT, 1);
            scorewell::test::saveScreenshot(preview, QStringLiteral("report-") +
                                                         QString::fromLatin1(c.item).toLower());
            QTest::keyClick(&preview, Qt::Key_Escape);
        });
        response = window().globals().GLOBALRESPONSE;
        EXPECT_TRUE(seen.contains(QStringLiteral("REPORTPREVIEW")))
            << seen.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(response, 2);
        EXPECT_EQ(static_cast<int>(state().lists.ALLQUEUE.size()), roundsBefore + (c.reloadsRounds ? 1 : 0));
        EXPECT_EQ(state().lists.CQUEUE.records(), coursesBefore + (c.reloadsCourses ? 1 : 0));
        EXPECT_TRUE(playerFileLocked()) << "after the report";
        // The panel shows a round of the list with its own course's par.
        const QString shownCourse = state().GLF.COURSE.str();
        EXPECT_EQ(value(QStringLiteral("COU:RATING")), shownCourse == Meadow.name  ? QStringLiteral("71")
                                                       : shownCourse == Cedar.name ? QStringLiteral("70")
                                                                                   : QStringLiteral("72"))
            << shownCourse.toStdString();
        EXPECT_EQ(state().COU.COURSENAME.str(), shownCourse);

        // Back to the three rounds and courses for the next case.
        program->window().closeDown();
        program.reset();
        SetUp();
    }
}

// After a report the tab and the round the golfer had chosen are chosen
// again, the round by its record: a round added behind the lists moves it
// down a row in the reload, and the next Print Selected Round Data must
// still print it.
TEST_F(ReportsTest, AfterEachReportTheTabAndTheRoundChosenAreChosenAgain) {
    int extraDate = 80400;
    for (const char* item : {"COURSEREPORT", "DATEREPORT", "SCOREREPORT", "ROUNDREPORT", "TOTALSREPORT",
                             "COURSELISTREPORT", "COURSEONLYREPORT"}) {
        SCOPED_TRACE(item);
        clickTab(Augusta.name);
        clickRow(QStringLiteral("Augusta Pines|90"));
        const std::int32_t chosen = state().selection.CURRENTPOINTER;
        // A better round at the same course, stored behind the lists.
        program->files().SCOREWELL.buffer = makeRound(Augusta, 3, extraDate++);
        ASSERT_TRUE(program->files().SCOREWELL.add());

        runReport(item);

        EXPECT_EQ(window().sheet().tabText(window().sheet().currentIndex()), Augusta.name);
        EXPECT_EQ(state().selection.CURRENTTEXT.str(), Augusta.name);
        const int row = window().selectedRow();
        ASSERT_GE(row, 1);
        EXPECT_TRUE(rows()[row - 1].startsWith(QStringLiteral("Augusta Pines|90")))
            << rows()[row - 1].toStdString();
        EXPECT_EQ(state().selection.CURRENTPOINTER, chosen);
        EXPECT_EQ(value(QStringLiteral("RSTROKES")), QStringLiteral("90"));
    }
}

// A round whose course was deleted is listed as "Deleted": Print Selected
// Course has no course to print for it, whatever course was shown before,
// and says so instead of starting the report.
TEST_F(ReportsTest, SelectedCourseOfARoundWithoutCourseSaysThereIsNothingToPrint) {
    program->window().closeDown();
    program.reset();
    const CourseSpec gone{QStringLiteral("Gone Acres"), QStringLiteral("Blue"), 7, 69};
    writePlayerFile({makeRound(Augusta, 5, 80100), makeRound(gone, 4, 80200)});
    start(QSize(640, 400));
    settle();
    clickRow(QStringLiteral("Augusta Pines"));
    clickRow(QStringLiteral("Deleted"));
    ASSERT_EQ(state().GLF.NUMBER, gone.number);

    QStringList seen;
    QString text;
    whenModal([&](QWidget& w) {
        seen << w.objectName();
        if (auto* label = w.findChild<QLabel*>(QStringLiteral("MessageText"))) text = label->text();
        clickButton(w, QStringLiteral("ButtonOk"));
    });
    window().findChild<QAction*>(QStringLiteral("COURSEONLYREPORT"))->trigger();
    settle();
    EXPECT_EQ(seen, QStringList{QStringLiteral("MESSAGEBOX")});
    EXPECT_TRUE(text.contains(QStringLiteral("no course to print"))) << text.toStdString();
    EXPECT_TRUE(state().COU.COURSENAME.isBlank());
}

TEST_F(ReportsTest, SelectedRoundAndCourseReportsPrintTheRoundOnScreen) {
    for (const char* item : {"ROUNDREPORT", "COURSEONLYREPORT", "ROUNDCARDREPORT"}) {
        clickRow(QStringLiteral("Meadow Links"));
        // Something else in the round buffer, as the statistics pass leaves it.
        ASSERT_TRUE(program->files().SCOREWELL.get(state().lists.ALLQUEUE.front().POINTER));
        ASSERT_NE(state().GLF.COURSE.str(), Meadow.name);
        QString dump;
        runReport(item, [&](ReportPreviewWindow& preview) { dump = dumpOf(preview); });
        EXPECT_TRUE(dump.contains(Meadow.name)) << item;
        EXPECT_FALSE(dump.contains(Augusta.name)) << item;
    }
}

TEST_F(ReportsTest, TheCardsFollowTheScoreCardInTheReportsMenu) {
    auto* reports = window().findChild<QMenu*>(QStringLiteral("REPORTSMENU"));
    ASSERT_NE(reports, nullptr);
    QStringList names;
    for (const QAction* action : reports->actions())
        if (!action->isSeparator()) names << action->objectName();
    const qsizetype card = names.indexOf(QStringLiteral("SCORECARDREPORT"));
    ASSERT_GE(card, 0);
    EXPECT_EQ(names.mid(card, 4),
              (QStringList{QStringLiteral("SCORECARDREPORT"), QStringLiteral("ROUNDCARDREPORT"),
                           QStringLiteral("SCORECARDSIREPORT"), QStringLiteral("TRENDS")}));
    EXPECT_EQ(window().findChild<QAction*>(QStringLiteral("ROUNDCARDREPORT"))->text(),
              QStringLiteral("Print Round Card"));
}

TEST_F(ReportsTest, CancelInTheProgressWindowGivesNoPreview) {
    program->window().closeDown();
    program.reset();
    // Enough rounds for several ticks of 25, written in one go.
    {
        LastError error;
        ScriptedMessageService messages;
        DataFiles files(error, messages, Clock::fixed(80000, 1), settings());
        ScorewellFile& file = files.SCOREWELL;
        file.setPhysicalName(QStringLiteral("Rounds.GLF"));
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        file.buffer.clear();
        ASSERT_TRUE(file.add());
        for (int i = 0; i < 400; ++i) {
            file.buffer = makeRound(i % 2 ? Augusta : Meadow, 4 + i % 3, 80000 + i);
            ASSERT_TRUE(file.add());
        }
        ASSERT_TRUE(file.commit());
    }
    start(QSize(640, 400));
    settle();

    QStringList seen;
    whenModal([&](QWidget& w) {
        seen << w.objectName();
        clickButton(w, QStringLiteral("PROGRESS:CANCEL"));
        // Whatever opens after the cancel is noted and closed.
        QTimer::singleShot(300, &window(), [&seen] {
            if (QWidget* next = QApplication::activeModalWidget()) {
                seen << next->objectName();
                next->close();
            }
        });
    });
    window().findChild<QAction*>(QStringLiteral("COURSEREPORT"))->trigger();
    QTest::qWait(400);
    settle();
    EXPECT_EQ(seen, QStringList{QStringLiteral("PROGRESSWINDOW")});
    EXPECT_EQ(window().globals().GLOBALRESPONSE, 2);
    EXPECT_EQ(state().lists.ALLQUEUE.size(), 400u);
    EXPECT_TRUE(playerFileLocked());
}

// With no round in the file the two reports of the selection say there is
// nothing to print (not that there is nothing to edit).
TEST_F(ReportsTest, SelectedRoundReportsWithoutRoundsSayThereIsNothingToPrint) {
    program->window().closeDown();
    program.reset();
    writePlayerFile({});
    start(QSize(640, 400));
    settle();
    const struct {
        const char* item;
        const char* says;
    } cases[] = {{"ROUNDREPORT", "There is no round to print."},
                 {"ROUNDCARDREPORT", "There is no round to print."},
                 {"COURSEONLYREPORT", "There is no round selected, so there is no course to print."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QString shown;
        QString text;
        whenModal([&](QWidget& notice) {
            shown = notice.objectName() + QLatin1Char(' ') + notice.windowTitle();
            if (auto* label = notice.findChild<QLabel*>(QStringLiteral("MessageText"))) text = label->text();
            clickButton(notice, QStringLiteral("ButtonOk"));
        });
        window().findChild<QAction*>(QLatin1String(c.item))->trigger();
        settle();
        EXPECT_EQ(shown, QStringLiteral("MESSAGEBOX Nothing to Print"));
        EXPECT_EQ(text, QLatin1String(c.says));
    }
}

// The careful open runs before any window of the report: a file it cannot
// open (here let go by the window and then held by another program) shows
// its warning and the halt, and the program ends from the command, with
// no progress window or preview opened around the stop.
TEST_F(ReportsTest, AStopInTheCarefulOpenEndsTheProgramBeforeAnyReportWindow) {
    struct Case {
        const char* item;
        bool courseFile;
    };
    for (const Case& c : {Case{"TOTALSREPORT", true}, Case{"COURSEREPORT", false}}) {
        SCOPED_TRACE(c.item);
        LastError otherError;
        ScriptedMessageService otherMessages;
        DataFiles other(otherError, otherMessages, Clock::fixed(80000, 1), settings());
        other.SCOREWELL.setPhysicalName(program->files().SCOREWELLFILE);
        if (c.courseFile) {
            program->files().COURSE.close();
            ASSERT_TRUE(other.COURSE.open());
        } else {
            program->files().SCOREWELL.close();
            ASSERT_TRUE(other.SCOREWELL.open());
        }

        QStringList seen;
        std::function<void(QWidget&)> answer;
        answer = [&](QWidget& w) {
            seen << w.objectName() + QLatin1Char(' ') + w.windowTitle();
            if (w.objectName() != QLatin1String("MESSAGEBOX")) {
                w.close();
                return;
            }
            if (seen.size() < 2) whenModal(answer);
            clickButton(w, QStringLiteral("ButtonOk"));
        };
        whenModal(answer);
        QTimer::singleShot(0, &window(),
                           [this, &c] { window().findChild<QAction*>(QLatin1String(c.item))->trigger(); });
        EXPECT_EQ(program->run(), 0);
        EXPECT_EQ(seen, (QStringList{QStringLiteral("MESSAGEBOX File Access Error"),
                                     QStringLiteral("MESSAGEBOX Halt")}));
        EXPECT_FALSE(program->files().SCOREWELL.isOpen());
        EXPECT_FALSE(program->files().COURSE.isOpen());
        EXPECT_FALSE(window().isVisible());

        program.reset();
        other.COURSE.close();
        other.SCOREWELL.close();
        SetUp();
    }
}

TEST_F(ReportsTest, ScoreCardRunsThroughTheChooserAndReloadsCoursesOnlyWhenPrinted) {
    // A course the list does not hold yet.
    CourseRecord extra;
    extra.COURSENAME = QStringLiteral("Zebra Dunes");
    extra.NUMBER = 9;
    program->files().COURSE.buffer = extra;
    ASSERT_TRUE(program->files().COURSE.add());
    const int coursesBefore = state().lists.CQUEUE.records();
    for (const bool okay : {false, true}) {
        SCOPED_TRACE(okay ? "Okay" : "Exit");

        QStringList seen;
        QString dump;
        std::function<void(QWidget&)> inReport;
        inReport = [&](QWidget& w) {
            seen << w.objectName();
            if (w.objectName() == QLatin1String("PROGRESSWINDOW")) {
                whenModal(inReport);
                return;
            }
            if (auto* preview = qobject_cast<ReportPreviewWindow*>(&w)) dump = dumpOf(*preview);
            w.close();
        };
        whenModal([&](QWidget& chooser) {
            seen << chooser.objectName();
            if (!okay) {
                clickButton(chooser, QStringLiteral("CANCEL"));
                return;
            }
            auto& list = *chooser.findChild<QTreeWidget*>(QStringLiteral("CHOOSECOURSELIST"));
            list.setCurrentItem(list.topLevelItem(1)); // Cedar Creek
            whenModal(inReport);
            clickButton(chooser, QStringLiteral("OKAY"));
        });
        window().findChild<QAction*>(QStringLiteral("SCORECARDREPORT"))->trigger();
        settle();
        EXPECT_EQ(state().flags.PRINTED, okay ? 1 : 0);
        EXPECT_EQ(state().lists.CQUEUE.records(), coursesBefore + (okay ? 1 : 0));
        if (okay) {
            EXPECT_TRUE(seen.contains(QStringLiteral("REPORTPREVIEW")));
            EXPECT_TRUE(dump.contains(Cedar.name));
        }
        EXPECT_TRUE(playerFileLocked());
    }
}

} // namespace
} // namespace scorewell::mainwindowtest
