/*
 * Drives the report runner by hand through open(), step() or stepFor() until finished(), and
 * close(), and checks ticks, the progress bar, pages, messages and the files' use counts. A
 * LOCALRESPONSE of 1 means a completed report and 2 one that was cancelled or had nothing to
 * print. Failures are brought in by wrapping a report's own reader or by locking or moving its
 * files. After close() the counts in session.USED have to be back at zero, also when the read
 * failed or was cancelled.
 */
#include "reportfixture.h"

#include "reports/roundlistreports.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace scorewell::test {
namespace {

// The by-course report of a file of `count` live rounds.
class RunnerTest : public ReportTest {
protected:
    void writeRoundsCount(int count) {
        const CourseRecord course = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("White"), 1);
        writeCourses({course});
        std::vector<ScorewellRecord> rounds;
        // The strokes go 3, 4, 5, 6 a hole and start again, so totals run through 54, 72, 90 and
        // 108, with one round a day from 80000 on.
        for (int i = 0; i < count; ++i)
            rounds.push_back(roundOn(course, 3 + i % 4, 80000 + i));
        writeRounds(rounds);
    }
    ReportSpec byCourse() {
        return makeReport(ReportKind::ByCourse, session, ReportInputs{{}, {}, {}, LetterPage});
    }
};

// Ticks are the records divided by 25, rounded up: 145 need 6. The percentage changes once per
// record up to 100 records and 100 times beyond that. A page takes 22 rounds, so 145 fill 7 pages
// and 600 fill 28.
struct ProgressCase {
    int records;
    int ticks;
    const char* lastText;
    int changes; // how often the percentage was redrawn
    int pages;
};

// googletest finds this function by the argument's type, so it has to stay in the same namespace
// as ProgressCase.
void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << c.records << " records";
}

class RunnerProgress : public RunnerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(RunnerProgress, PrintsAtMostTwentyFiveDetailsATickAndCountsWholePercents) {
    const ProgressCase c = GetParam();
    writeRoundsCount(c.records);
    load();
    ReportRun run(session, byCourse());
    run.open();
    // A file without rounds is finished before the first step, which is why its case expects no
    // tick and 0%.
    while (!run.finished())
        run.step();
    EXPECT_EQ(run.ticks(), c.ticks);
    EXPECT_EQ(run.percentText(), QLatin1String(c.lastText));
    EXPECT_EQ(run.progressChanges(), c.changes);
    EXPECT_EQ(run.RECORDSPROCESSED, c.records);
    const ReportOutcome outcome = run.close();
    EXPECT_EQ(outcome.LOCALRESPONSE, c.records == 0 ? 2 : 1);
    EXPECT_EQ(static_cast<int>(outcome.pages.size()), c.pages);
    EXPECT_TRUE(messages.shown().isEmpty()); // an empty report says nothing
    EXPECT_EQ(session.USED.SCOREWELL, 0);
}

// The name of each case is made from its record count, so two cases with the same count would
// clash.
INSTANTIATE_TEST_SUITE_P(Records, RunnerProgress,
                         ::testing::Values(ProgressCase{0, 0, "0% Completed", 0, 0},
                                           ProgressCase{1, 1, "100% Completed", 1, 1},
                                           ProgressCase{25, 1, "100% Completed", 25, 2},
                                           ProgressCase{26, 2, "100% Completed", 26, 2},
                                           ProgressCase{50, 2, "100% Completed", 50, 3},
                                           ProgressCase{145, 6, "100% Completed", 100, 7},
                                           ProgressCase{500, 20, "100% Completed", 100, 23},
                                           ProgressCase{600, 24, "100% Completed", 100, 28}),
                         [](const auto& info) { return std::to_string(info.param.records) + "Records"; });

// The bar counts against the records the read passes over: on a few hundred
// rounds it keeps up with the details printed, and it shows 100 only once
// the read is at its end, also when the file still holds superseded rounds
// that the read passes over without printing.
TEST_F(RunnerTest, TheBarTracksTheDetailsPrintedAndReachesOneHundredOnlyAtTheEnd) {
    const CourseRecord course = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("White"), 1);
    writeCourses({course});
    const struct {
        int live;
        int superseded;
    } cases[] = {{340, 0}, {130, 0}, {300, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.superseded);
        std::vector<ScorewellRecord> rounds;
        for (int i = 0; i < c.live + c.superseded; ++i) {
            rounds.push_back(roundOn(course, 3 + i % 4, 80000 + i));
            // Marks the last of every eight rounds until the wanted number is reached. With 300
            // live and 40 superseded that is 7, 15 and so on up to 319, out of 340 records.
            rounds.back().DELETED = i % 8 == 7 && i / 8 < c.superseded ? 1 : 0;
        }
        writeRounds(rounds);
        OPENCOURSE(s);
        OPENSCOREWELL(s); // as the lists are between a change and the next purge
        ReportRun run(session, byCourse());
        run.open();
        int printed = 0;
        int last = 0;
        while (!run.finished()) {
            run.step();
            // A tick prints 25 details and the last one only what is left, as with 130 rounds: 25,
            // 50, 75, 100, 125, 130.
            printed = std::min(printed + 25, c.live);
            // With superseded rounds in the file the bar also moves on records that print nothing,
            // so its distance from the printed count is not checked.
            if (c.superseded == 0) {
                // Whole percents, and the record read ahead for the next detail.
                EXPECT_NEAR(run.thermometer(), 100.0 * printed / c.live, 1.0 + 100.0 / c.live) << printed;
            }
            // The bar may stand still between two ticks but must not go back.
            EXPECT_GE(run.thermometer(), last) << printed;
            if (printed < c.live) {
                EXPECT_LT(run.thermometer(), 100) << printed;
            }
            last = run.thermometer();
        }
        EXPECT_EQ(printed, c.live);
        EXPECT_EQ(run.percentText(), QStringLiteral("100% Completed"))
            << run.RECORDSPROCESSED << " of " << run.RECORDSTOPROCESS;
        EXPECT_TRUE(run.close().completed());
    }
}

TEST_F(RunnerTest, ATimedTickPrintsWhatFitsInItsTimeAndTheSamePagesAsFixedTicks) {
    writeRoundsCount(600);
    load();
    // The pages made by fixed ticks are the measure for both timed runs.
    const QString fixed = dumpPages(runReport(session, byCourse()).pages);
    const struct {
        std::chrono::nanoseconds budget;
        // An hour is enough for all 600 rounds in one tick. A budget of zero has run out at once,
        // yet each tick must still get a record further, or the loop below would not end.
        bool oneTick;
    } cases[] = {{std::chrono::hours(1), true}, {std::chrono::nanoseconds(0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oneTick);
        ReportRun run(session, byCourse());
        run.open();
        int lastProcessed = run.RECORDSPROCESSED;
        while (!run.finished()) {
            run.stepFor(c.budget);
            EXPECT_GT(run.RECORDSPROCESSED, lastProcessed); // every tick gets on, however short
            lastProcessed = run.RECORDSPROCESSED;
        }
        EXPECT_EQ(run.ticks() == 1, c.oneTick);
        EXPECT_EQ(run.percentText(), QStringLiteral("100% Completed"));
        EXPECT_EQ(run.progressChanges(), 100);
        const ReportOutcome outcome = run.close();
        EXPECT_TRUE(outcome.completed());
        EXPECT_EQ(dumpPages(outcome.pages), fixed);
        EXPECT_EQ(session.USED.SCOREWELL, 0);
    }

    // Cancel between timed ticks, as the progress window's button does.
    ReportRun cancelled(session, byCourse());
    cancelled.open();
    cancelled.stepFor(std::chrono::nanoseconds(0));
    cancelled.cancel();
    // The run is already cancelled, so even an hour's budget does nothing and the tick count stays
    // at 1.
    cancelled.stepFor(std::chrono::hours(1));
    EXPECT_EQ(cancelled.ticks(), 1);
    EXPECT_TRUE(cancelled.close().pages.empty());
}

TEST_F(RunnerTest, TheTotalsPageIsCompleteAtItsFirstTickWhateverTheCourseFileHolds) {
    std::vector<CourseRecord> courses;
    for (int i = 0; i < 40; ++i)
        courses.push_back(courseRecord(QStringLiteral("Course %1").arg(i), QStringLiteral("White"), i + 1));
    writeCourses(courses);
    writeRounds({});
    load();
    ReportRun run(session, makeReport(ReportKind::Totals, session));
    run.open();
    // The 40 courses and the header record.
    EXPECT_EQ(run.RECORDSTOPROCESS, 41);
    run.step();
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.ticks(), 1);
    EXPECT_EQ(run.percentText(), QStringLiteral("100% Completed"));
    EXPECT_EQ(run.close().pages.size(), 1u);

    // A course file without a single record, not even its header.
    files.COURSE.close();
    // The file is created anew without the blank record that writeFile would add, so the report
    // meets a file of no records at all.
    ASSERT_TRUE(files.COURSE.create());
    // The spec can still be read from a run that has been closed.
    EXPECT_EQ(run.spec().name, QStringLiteral("TOTALSREPORT"));
    const ReportOutcome empty = runReport(session, makeReport(ReportKind::Totals, session));
    EXPECT_TRUE(empty.completed());
    EXPECT_EQ(empty.pages.size(), 1u);
    EXPECT_EQ(session.USED.COURSE, 0);
    EXPECT_FALSE(files.COURSE.isOpen()); // the report opened it, so the report closed it
}

TEST_F(RunnerTest, CancelBetweenTicksGivesNoPagesAndReleasesTheFiles) {
    writeRoundsCount(100);
    load();
    ReportRun run(session, byCourse());
    run.open();
    // One tick prints 25 of the 100 rounds, so the run is still under way when it is cancelled.
    run.step();
    EXPECT_FALSE(run.finished());
    run.cancel();
    EXPECT_TRUE(run.finished());
    run.step(); // a tick that was already queued does nothing
    EXPECT_EQ(run.ticks(), 1);
    const ReportOutcome outcome = run.close();
    EXPECT_EQ(outcome.LOCALRESPONSE, 2);
    EXPECT_TRUE(outcome.pages.empty());
    // Even with the flag for printing set, a cancelled report gives 2.
    EXPECT_EQ(globalResponseAfter(outcome, true), 2);
    EXPECT_EQ(session.USED.SCOREWELL, 0);
}

TEST_F(RunnerTest, ACancelWhileATickShowsAMessageEndsTheTickAndGivesNoPages) {
    writeRoundsCount(10);
    load();
    const std::function<void(ReportRun&)> ticks[] = {
        [](ReportRun& run) { run.step(); }, [](ReportRun& run) { run.stepFor(std::chrono::hours(1)); }};
    for (const auto& tick : ticks) {
        ReportSpec spec = byCourse();
        // The hook has to be set before the run takes the spec over, so it reaches the run through
        // this pointer, which is filled in once the run exists. The pointer and the counter are
        // declared first and outlive the run.
        ReportRun* running = nullptr;
        int details = 0;
        // A message shown before the third detail, in whose loop the golfer presses Cancel.
        spec.beforeDetail = [&] {
            if (++details == 3) running->cancel();
        };
        ReportRun run(session, std::move(spec));
        running = &run;
        run.open();
        tick(run); // one tick would print all ten
        EXPECT_EQ(details, 3);
        const ReportOutcome outcome = run.close();
        EXPECT_FALSE(outcome.completed());
        EXPECT_TRUE(outcome.pages.empty());
    }
}

TEST_F(RunnerTest, GlobalResponseIsOneOnlyWhenACompletedReportIsPrinted) {
    ReportOutcome outcome;
    outcome.LOCALRESPONSE = 1;
    EXPECT_EQ(globalResponseAfter(outcome, true), 1);
    // The report is complete but was not printed, and that counts as 2 as well.
    EXPECT_EQ(globalResponseAfter(outcome, false), 2);
}

// Stands for the file's read, failing the fetch numbered `failAt` with a
// store error, and recording the read-ahead hints between the fetches.
class FailingReader : public ReportReader {
public:
    FailingReader(std::unique_ptr<ReportReader> inner, LastError& error, int failAt, QStringList& log)
        : m_inner(std::move(inner)), m_error(error), m_failAt(failAt), m_log(log) {}
    bool setUp() override { return m_inner->setUp(); }
    bool fetch() override {
        m_log << QStringLiteral("fetch");
        // The count is raised before it is compared, so failAt 1 fails the very first fetch and 0
        // fails none. The wrapped reader is not asked for the record that fails.
        if (++m_fetches == m_failAt) {
            m_error.setFileSystemError(QStringLiteral("disk I/O error"), QStringLiteral("10"));
            return false;
        }
        return m_inner->fetch();
    }
    void announceScan(bool on) override {
        m_log << (on ? QStringLiteral("scan on") : QStringLiteral("scan off"));
        m_inner->announceScan(on);
    }
    long long records() override { return m_inner->records(); }

private:
    std::unique_ptr<ReportReader> m_inner;
    LastError& m_error;
    int m_failAt;
    int m_fetches = 0;
    QStringList& m_log;
};

TEST_F(RunnerTest, AFailedFetchWarnsNamingTheFileAndEndsTheReadThere) {
    const struct {
        ReportKind kind;
        int failAt;
        int localResponse;
        std::size_t pages;
        const char* file;
    } cases[] = {{ReportKind::ByCourse, 1, 2, 0, "Scorewell"},
                 {ReportKind::ByCourse, 31, 1, 2, "Scorewell"},
                 {ReportKind::CourseList, 1, 2, 0, "Course"}};
    writeRoundsCount(60);
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        // The record of messages is emptied for each case, as exactly one is expected below.
        messages.clearRecord();
        QStringList log;
        ReportSpec spec = makeReport(c.kind, session, ReportInputs{{}, {}, {}, LetterPage});
        // The report's own reader moves into the wrapper, which then takes its place in the spec.
        // The wrapper gets the session's error object, the one the failure has to show up in.
        spec.reader = std::make_unique<FailingReader>(std::move(spec.reader), session.error, c.failAt, log);
        const ReportOutcome outcome = runReport(session, std::move(spec));
        EXPECT_EQ(outcome.LOCALRESPONSE, c.localResponse);
        EXPECT_EQ(outcome.pages.size(), c.pages); // 30 rounds printed: 22 and 8
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown().first().title, QStringLiteral("Record Retrieval Error"));
        EXPECT_TRUE(messages.shown().first().text.contains(
            QStringLiteral("from the %1 file").arg(QLatin1String(c.file))));
        EXPECT_EQ(session.USED.SCOREWELL, 0);
        EXPECT_EQ(session.USED.COURSE, 0);
        // The read-ahead hint is on for exactly the read.
        EXPECT_EQ(log.first(), QStringLiteral("scan on"));
        EXPECT_EQ(log.last(), QStringLiteral("scan off"));
        // No fetch follows the one that failed.
        EXPECT_EQ(log.count(QStringLiteral("fetch")), c.failAt);
    }
}

// A reader whose filter cannot be set.
class UnfilteredReader : public FailingReader {
public:
    using FailingReader::FailingReader;
    bool setUp() override { return false; }
};

TEST_F(RunnerTest, AFilterThatCannotBeSetWarnsAndPrintsNothing) {
    writeRoundsCount(5);
    load();
    QStringList log;
    ReportSpec spec = byCourse();
    // A failAt of 0 keeps the fetches from failing, so the warning can only come from setUp.
    spec.reader = std::make_unique<UnfilteredReader>(std::move(spec.reader), session.error, 0, log);
    const ReportOutcome outcome = runReport(session, std::move(spec));
    EXPECT_FALSE(outcome.completed());
    EXPECT_TRUE(outcome.pages.empty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().first().title, QStringLiteral("View Open Error"));
    EXPECT_EQ(log.count(QStringLiteral("fetch")), 0);
}

TEST_F(RunnerTest, TheMainWindowsFilesStayOpenAndLockedThroughTheReportAndTheReload) {
    writeRoundsCount(3);
    load();
    ASSERT_TRUE(files.SCOREWELL.isOpen());
    // Stands for a second program: it opens the same player file with an error object of its own,
    // so the session's error stays untouched. A refusal must be due to the lock and nothing else.
    const auto otherProgramCanOpen = [this] {
        LastError otherError;
        ScorewellFile other(otherError, files.SCOREWELLFILE);
        const bool opened = other.open();
        EXPECT_TRUE(opened || otherError.number() == FileLocked);
        return opened;
    };
    for (const ReportKind kind : {ReportKind::ByCourse, ReportKind::Round}) {
        ReportSpec spec = makeReport(kind, session);
        ReportRun run(session, std::move(spec));
        run.open();
        // The count is 1 while the report runs; the main window's own open file is not part of it.
        EXPECT_EQ(session.USED.SCOREWELL, 1);
        while (!run.finished())
            run.step();
        EXPECT_TRUE(run.close().completed());
        EXPECT_EQ(session.USED.SCOREWELL, 0);
        EXPECT_EQ(session.USED.COURSE, 0);
        EXPECT_TRUE(files.SCOREWELL.isOpen());
        EXPECT_FALSE(otherProgramCanOpen());
        // The lock is tested both before and after the reload, since closing and reopening the
        // file in between would give another program its chance.
        reloadAfterReport(session, run.spec());
        EXPECT_TRUE(files.SCOREWELL.isOpen());
        EXPECT_TRUE(files.COURSE.isOpen());
        EXPECT_FALSE(otherProgramCanOpen());
        EXPECT_EQ(s.lists.ALLQUEUE.size(), 3u);
    }
}

TEST_F(RunnerTest, TheReloadAfterAReportKeepsTheOpenFileRatherThanOpeningItAgain) {
    writeRoundsCount(3);
    load();
    ASSERT_TRUE(run(ReportKind::ByDate).completed());
    // Were the file closed and opened again, a file that cannot be opened
    // now would leave the window without one.
    ASSERT_TRUE(QFile::rename(files.SCOREWELLFILE, files.SCOREWELLFILE + QStringLiteral(".moved")));
    HeadlessMainWindow window;
    session.attachWindow(window);
    reloadAfterReport(session, makeReport(ReportKind::ByDate, session));
    // The window is a local of this test and has to be detached before it is destroyed, as the
    // session lives longer.
    session.detachWindow();
    EXPECT_EQ(window.postedFileNew(), 0);
    EXPECT_TRUE(files.SCOREWELL.isOpen());
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 3u);
}

TEST_F(RunnerTest, AFileTheReportOpensItselfIsClosedAtTheEnd) {
    writeRoundsCount(3);
    load();
    // With both files closed beforehand, the report has to open them itself and so has to close
    // them too.
    files.SCOREWELL.close();
    files.COURSE.close();
    EXPECT_TRUE(run(ReportKind::Round).completed());
    EXPECT_FALSE(files.SCOREWELL.isOpen());
    EXPECT_FALSE(files.COURSE.isOpen());
    EXPECT_EQ(session.USED.SCOREWELL, 0);
    EXPECT_EQ(session.USED.COURSE, 0);
}

TEST_F(RunnerTest, AStopInTheCarefulOpenOfTheSecondFileReleasesTheFirst) {
    writeRoundsCount(3);
    load();
    files.SCOREWELL.close();
    files.COURSE.close();
    // Another program holds the player file: the round report opens the
    // course file, then the careful open of the player file ends the program.
    LastError otherError;
    ScorewellFile other(otherError, files.SCOREWELLFILE);
    // This second handle keeps the player file locked until the test ends.
    ASSERT_TRUE(other.open());
    ReportRun run(session, makeReport(ReportKind::Round, session));
    // The course file is open by the time the player file stops the program. The checks below show
    // that the exception gives it back, without a call to close().
    EXPECT_THROW(run.open(), ProgramStop);
    EXPECT_EQ(session.USED.COURSE, 0);
    EXPECT_EQ(session.USED.SCOREWELL, 0);
    EXPECT_FALSE(files.COURSE.isOpen());
}

TEST_F(RunnerTest, AMissingCourseFileIsCreatedAndTheCourseListIsEmpty) {
    // Only the round file is written, so no course file exists when the report starts.
    writeRounds({});
    EXPECT_FALSE(run(ReportKind::CourseList).completed());
    EXPECT_TRUE(QFile::exists(files.COURSE.physicalName()));
    EXPECT_TRUE(messages.shown().isEmpty());
}

} // namespace
} // namespace scorewell::test
