/*
 * Drives a round through adding, editing, deleting and saving a photo, and checks that the list on
 * screen, the statistics and the player file agree afterwards. Each command is a begin/finish
 * pair: begin prepares s.GLF, the test then plays the entry window by changing GLF and setting a
 * flag such as SAVEROUND or RDELETE, and finish acts on that flag. Tab changes are posted to the
 * window, so they take effect once runPostedEvents is called. The last tests break a save halfway,
 * by closing the file or killing the process, and expect the old version of the round to survive.
 */
#include "listsfixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace scorewell::test {
namespace {

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1, 72};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2, 70};
const CourseSpec Aspen{QStringLiteral("Aspen"), QStringLiteral("Red"), 3, 71};

// The figure is (score - rating) * 113 / slope, so a slope of 113 leaves the difference as it is:
// 90 - 70.5 = 19.5. With slope 130, 13 * 113 / 130 = 11.3. A score under the rating gives a
// negative figure.
TEST(Handicap, IsStrokesOverRatingScaledBySlope) {
    struct Case {
        int score;
        const char* rating;
        int slope;
        const char* handicap;
    };
    for (const Case& c : {Case{85, "72", 113, "13"}, Case{70, "72", 113, "-2"}, Case{90, "70.5", 113, "19.5"},
                          Case{85, "72", 130, "11.3"}}) {
        EXPECT_EQ(handicapFigure(static_cast<std::uint8_t>(c.score),
                                 *Decimal::parse(QString::fromLatin1(c.rating)),
                                 static_cast<std::uint8_t>(c.slope)),
                  *Decimal::parse(QString::fromLatin1(c.handicap)))
            << c.score << " on " << c.rating;
    }
}

class Lifecycle : public ListsTest {
protected:
    // What the course chooser and the Add Round window leave in GLF.
    void enterRound(const CourseSpec& course, int strokesPerHole) {
        ScorewellRecord& GLF = s.GLF;
        GLF.NUMBER = course.number;
        GLF.COURSE = course.name;
        GLF.TEES = course.tees;
        GLF.COURSERATING = Decimal(course.rating);
        GLF.STROKES.fill(static_cast<std::int16_t>(strokesPerHole));
        GLF.HOLES = 18;
        GLF.PARHOLES = 72;
        // The total must fit eight bits, so strokesPerHole may be at most 14 (18 * 14 = 252).
        GLF.SCORE = static_cast<std::uint8_t>(18 * strokesPerHole);
        s.flags.SAVEROUND = 1;
    }

    void addRound(const CourseSpec& course, int strokesPerHole) {
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(beginNewRound(s));
        enterRound(course, strokesPerHole);
        finishNewRound(s);
        window.runPostedEvents(s);
    }

    void editShownRound(int firstHoleStrokes) {
        ASSERT_TRUE(beginEditRound(s));
        s.GLF.STROKES[0] = static_cast<std::int16_t>(firstHoleStrokes);
        // Assumes the other 17 holes are still at 4 strokes, as makeRound(course, 4) leaves them:
        // a first hole of 5 gives 73, and 6 gives 74.
        s.GLF.SCORE = static_cast<std::uint8_t>(firstHoleStrokes + 17 * 4);
        s.flags.SAVEROUND = 1;
        finishEditRound(s);
    }

    void deleteShownRound() {
        ASSERT_TRUE(beginDeleteRound(s));
        s.flags.RDELETE = 1;
        finishDeleteRound(s);
        window.runPostedEvents(s);
    }
};

TEST_F(Lifecycle, NewRoundReplacesItsPlaceholderWithTheSavedRound) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4)});
    load();
    ASSERT_TRUE(beginNewRound(s));
    // The second row is the placeholder: its course is blank and its score is 0, which activeRows
    // joins as " 0".
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Pines 72"), QStringLiteral(" 0")}));
    EXPECT_EQ(window.selectedRow(), 2);
    EXPECT_EQ(s.flags.PENDINGADD, s.selection.CURRENTPOINTER);
    ASSERT_EQ(storedRounds().size(), 2u);
    // The placeholder is stored already marked deleted, so an add that is never finished leaves
    // nothing that counts as a live round.
    EXPECT_EQ(storedRounds()[1].DELETED, 1);
    EXPECT_EQ(storedRounds()[1].CREATEDDATE, Today);

    enterRound(Pines, 5);
    finishNewRound(s);
    EXPECT_EQ(s.flags.PENDINGADD, 0);
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Pines 72"), QStringLiteral("Pines 90")}));
    EXPECT_EQ(window.selectedRow(), 2);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 2);

    const auto live = liveRounds();
    ASSERT_EQ(live.size(), 2u);
    const ScorewellRecord& saved = live[1];
    EXPECT_EQ(saved.COURSEKEY.str(), QStringLiteral("Pines - 90"));
    EXPECT_EQ(saved.SCOREKEY.str(), QStringLiteral("90 - Pines"));
    // Neither enterRound nor the course file is given a slope, so 113 is filled in by the routines
    // under test. The handicap is then (90 - 72) * 113 / 113 = 18.
    EXPECT_EQ(saved.SLOPE, 113);
    EXPECT_EQ(saved.HANDICAP, Decimal(18));
    EXPECT_EQ(saved.CREATEDDATE, Today);
    EXPECT_EQ(saved.CREATEDTIME, Now);
    EXPECT_EQ(saved.CHANGEDDATE, Today);
    // The saved record is now the current one, and the pointer in its list row must agree, since
    // later commands find the round by it.
    EXPECT_EQ(s.selection.CURRENTPOINTER, s.lists.ALLQUEUE[1].POINTER);
}

TEST_F(Lifecycle, AbandonedNewRoundLeavesNoRecordAndNoRow) {
    struct Case {
        const char* name;
        std::uint8_t saveRound;
    };
    for (const Case& c : {Case{"cancel", 0}, Case{"chooser exit with SAVEROUND left at 1", 1}}) {
        writeCourses({Pines});
        writeRounds({makeRound(Pines, 4)});
        load();
        ASSERT_TRUE(beginNewRound(s));
        // A blank course alone is enough to abandon the round, even with SAVEROUND at 1.
        s.flags.SAVEROUND = c.saveRound; // the course stays blank
        finishNewRound(s);
        EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 72")}) << c.name;
        // The placeholder is removed from the file at once, without waiting for a purge.
        EXPECT_EQ(storedRounds().size(), 1u) << c.name;
        EXPECT_EQ(s.flags.PENDINGADD, 0) << c.name;
    }
}

TEST_F(Lifecycle, CommandsWithNothingToWorkOnWriteNothing) {
    writeCourses({});
    writeRounds({});
    load();
    EXPECT_FALSE(beginNewRound(s)); // no courses
    EXPECT_FALSE(beginEditRound(s));
    EXPECT_FALSE(beginDeleteRound(s));
    EXPECT_FALSE(saveViewedRound(s));
    EXPECT_TRUE(storedRounds().empty());
}

TEST_F(Lifecycle, EditingTwiceThenReloadingLeavesOneLiveRecord) {
    writeCourses({Pines});
    ScorewellRecord original = makeRound(Pines, 4);
    original.CREATEDDATE = 123;
    original.CREATEDTIME = 456;
    writeRounds({original});
    load();
    editShownRound(5);
    editShownRound(6);
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 74")});
    // Each edit adds a new version and marks the one before it deleted: one original plus two
    // edits makes three records, of which one is live.
    EXPECT_EQ(storedRounds().size(), 3u);

    OPENSCOREWELL(s);
    purgeDeadRecords(s);
    const auto stored = storedRounds();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].STROKES[0], 6);
    EXPECT_EQ(stored[0].SCORE, 74);
    // The creation stamp is carried from version to version, while the change date is taken from
    // the fixed clock.
    EXPECT_EQ(stored[0].CREATEDDATE, 123);
    EXPECT_EQ(stored[0].CREATEDTIME, 456);
    EXPECT_EQ(stored[0].CHANGEDDATE, Today);
}

TEST_F(Lifecycle, CancelledEditIsNotSavedByALaterPhotoCommand) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4)});
    load();
    ASSERT_TRUE(beginEditRound(s));
    s.GLF.STROKES[0] = 9;
    s.flags.SAVEROUND = 0;
    finishEditRound(s);
    // Cancelling must put the stored values back into GLF, because a photo command saves the round
    // from GLF and would otherwise write the 9 as well.
    EXPECT_EQ(s.GLF.STROKES[0], 4);

    ASSERT_TRUE(changeRoundPhoto(s, 1, QStringLiteral("/photos/hole1.jpg")));
    const auto live = liveRounds();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].STROKES[0], 4);
    EXPECT_EQ(live[0].GRAPHICFILE[0].str(), QStringLiteral("/photos/hole1.jpg"));
    EXPECT_EQ(window.photo(), QStringLiteral("/photos/hole1.jpg"));
}

TEST_F(Lifecycle, APhotoPathLongerThanItsFieldIsRefusedNotCut) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4)});
    load();
    // The prefix has 8 characters, so 172 more make 180, which is stored whole. Adding ".jpg"
    // makes 184, which is refused.
    const QString fits = QStringLiteral("/photos/") + QString(172, QLatin1Char('a'));
    ASSERT_EQ(fits.size(), 180);
    ASSERT_TRUE(changeRoundPhoto(s, 1, fits));
    const QString tooLong = fits + QStringLiteral(".jpg");
    EXPECT_FALSE(changeRoundPhoto(s, 2, tooLong));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("Can't Save Photo"));
    EXPECT_TRUE(messages.shown().front().text.endsWith(tooLong));
    const auto live = liveRounds();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].GRAPHICFILE[0].str(), fits);
    EXPECT_TRUE(live[0].GRAPHICFILE[1].isBlank()) << "no cut path saved";
}

TEST_F(Lifecycle, ANewCourseNameGetsItsTabInOrderAndTheSelectedTabStays) {
    writeCourses({Pines, Aspen});
    writeRounds({makeRound(Pines, 4)});
    load();
    pickTab(QStringLiteral("Pines"));
    // Course tabs are numbered from 33, and Aspen has no round yet, so Pines is the first of them.
    ASSERT_EQ(s.selection.CURRENTTAB, 33);

    addRound(Aspen, 5);
    EXPECT_EQ(window.courseTabs(), (QStringList{QStringLiteral("Aspen"), QStringLiteral("Pines")}));
    EXPECT_EQ(window.selectedTabText(), QStringLiteral("Pines"));
    // Aspen sorts ahead of Pines and takes 33, so the selection has to follow the tab's text to
    // its new number, not stay on the old one.
    EXPECT_EQ(s.selection.CURRENTTAB, 34);
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 72")});
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 2u);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 1); // the statistics of the tab
}

TEST_F(Lifecycle, DeletingTheLastRoundOfTheSelectedTabRemovesItAndShowsAll) {
    writeCourses({Pines, Oaks});
    writeRounds({makeRound(Pines, 4), makeRound(Oaks, 5)});
    load();
    pickTab(QStringLiteral("Oaks"));
    deleteShownRound();
    EXPECT_EQ(window.courseTabs(), QStringList{QStringLiteral("Pines")});
    EXPECT_EQ(window.selectedTabText(), QStringLiteral("ALL"));
    EXPECT_EQ(s.selection.CURRENTTEXT.str(), QStringLiteral("ALL"));
    EXPECT_EQ(window.boundList(), BoundList::All);
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 72")});
    // With the tab gone, the current round must move to one in the ALL list; the next
    // deleteShownRound works on this round.
    EXPECT_EQ(s.selection.CURRENTPOINTER, s.lists.ALLQUEUE[0].POINTER);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 1);
    EXPECT_TRUE(messages.shown().isEmpty());

    // The deleted round is gone for good, and cannot come back through a photo save.
    deleteShownRound();
    EXPECT_TRUE(s.lists.ALLQUEUE.empty());
    EXPECT_EQ(s.statistics.totals, OverallStatistics{});
    // With the list empty there is no viewed round, so the save must refuse; otherwise GLF could
    // write the deleted round back.
    EXPECT_FALSE(saveViewedRound(s));
    EXPECT_TRUE(liveRounds().empty());
    OPENSCOREWELL(s);
    purgeDeadRecords(s);
    EXPECT_TRUE(storedRounds().empty());
}

TEST_F(Lifecycle, AFailedSaveKeepsTheOldVersionLiveAndListed) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4)});
    load();
    // The hook runs after the old version is marked deleted and before the new one is added.
    // Closing the file there leaves the save half done, and the mark on the old version must be
    // undone.
    s.afterSupersedeHook = [this] { files.SCOREWELL.close(); }; // the add then fails
    editShownRound(7);
    ASSERT_FALSE(messages.shown().isEmpty());
    EXPECT_EQ(messages.shown().first().title, QStringLiteral("Can't Add Saved Record"));
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 72")});

    s.afterSupersedeHook = nullptr;
    // The hook closed the file, so it is opened again and the checks below read what is really on
    // disk.
    OPENSCOREWELL(s);
    const auto live = liveRounds();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].STROKES[0], 4);
}

TEST_F(Lifecycle, AProcessKilledInTheMiddleOfASaveLosesNothing) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4)});
    const QString playerFile = files.SCOREWELLFILE;
    const QString ini = dir.filePath(QStringLiteral("config/Scorewell.INI"));

    // writeCourses and writeRounds each close their file, so no open database connection is
    // carried across the fork. The child opens its own through a separate DataFiles.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LastError e;
        ScriptedMessageService m;
        DataFiles f(e, m, Clock::fixed(Today, Now), Settings(ini));
        f.SCOREWELLFILE = playerFile;
        HeadlessMainWindow w;
        ProgramState c(f, w);
        OPENCOURSE(c);
        OPENSCOREWELL(c);
        // The child reports through its exit code, as its test assertions would not reach the
        // parent: 2 means the edit could not begin, 3 means the save ran past the kill. _exit
        // skips destructors, so the parent's temporary directory is not removed by the child.
        if (!beginEditRound(c)) _exit(2);
        c.GLF.STROKES[0] = 9;
        c.flags.SAVEROUND = 1;
        // SIGKILL cannot be caught, so no cleanup or rollback code runs in the child; recovery is
        // left to the next open.
        c.afterSupersedeHook = [] { std::raise(SIGKILL); };
        finishEditRound(c);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    load();
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 72")});
    const auto stored = storedRounds();
    // Neither half of the save may remain: no added version, and no deleted mark on the original.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].DELETED, 0);
    EXPECT_EQ(stored[0].STROKES[0], 4);
}

} // namespace
} // namespace scorewell::test
