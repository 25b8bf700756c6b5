#include "listsfixture.h"

#include "data/hostilefiles.h"
#include "data/storefixture.h"

#include <QThread>

#include <set>

namespace scorewell::test {
namespace {

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2};

// A file large enough that a load reads it in runs side by side, with dead
// records, rounds of a course that is gone and rounds whose course was
// renamed spread over every run: the lists must be those of one pass.
TEST_F(ListsTest, ALoadInRunsListsWhatOnePassWould) {
    if (QThread::idealThreadCount() < 2) GTEST_SKIP() << "one processor: the load reads in one run";
    writeCourses({Pines, Oaks});
    constexpr int Rounds = 12000;
    ScorewellFile& file = files.SCOREWELL;
    file.setPhysicalName(files.SCOREWELLFILE);
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.beginTransaction());
    std::set<RecordPosition> dead;
    std::set<RecordPosition> gone;
    std::set<RecordPosition> renamed;
    for (int n = 1; n <= Rounds; ++n) {
        const bool isGone = n % 7 == 0;
        const bool isRenamed = n % 11 == 0;
        file.buffer =
            makeRound(isGone      ? CourseSpec{QStringLiteral("Closed"), QStringLiteral("Red"), 99}
                      : isRenamed ? CourseSpec{QStringLiteral("Old Oaks"), QStringLiteral("Blue"), 2}
                                  : Pines,
                      4, 70000 + n);
        file.buffer.DELETED = n % 5 == 0 ? 1 : 0;
        ASSERT_TRUE(file.add());
        const RecordPosition position = file.position();
        if (n % 5 == 0)
            dead.insert(position);
        else if (isGone)
            gone.insert(position);
        else if (isRenamed)
            renamed.insert(position);
    }
    ASSERT_TRUE(file.commit());
    file.close();

    OPENCOURSE(s);
    OPENSCOREWELL(s);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(s.liveRounds.dead(), dead);
    ASSERT_EQ(s.liveRounds.rounds().size(), static_cast<std::size_t>(Rounds) - dead.size());
    ASSERT_EQ(s.lists.ALLQUEUE.size(), s.liveRounds.rounds().size());
    RecordPosition before = 0;
    for (const RoundFacts& round : s.liveRounds.rounds()) {
        EXPECT_GT(round.entry.POINTER, before) << "in position order";
        before = round.entry.POINTER;
    }
    std::set<RecordPosition> listedDeleted;
    for (const AllEntry& e : s.lists.ALLQUEUE) {
        const RecordPosition p = e.POINTER;
        EXPECT_EQ(e.DATE.str(), QString::number(70000 + p - 1)) << p;
        if (e.COURSE == QStringLiteral("Deleted"))
            listedDeleted.insert(p);
        else
            EXPECT_EQ(e.COURSE.str(), renamed.contains(p) ? QStringLiteral("Oaks") : QStringLiteral("Pines"))
                << p;
    }
    EXPECT_EQ(listedDeleted, gone);

    int rewritten = 0;
    for (const ScorewellRecord& r : storedRounds())
        rewritten += r.COURSE == QStringLiteral("Oaks") ? 1 : 0;
    EXPECT_EQ(rewritten, static_cast<int>(renamed.size())) << "every renamed course's round is rewritten";
}

std::size_t roundsIn(const RoundRuns& runs) {
    std::size_t rounds = 0;
    for (const RoundRun& run : runs.found)
        for (const auto& block : run.blocks)
            rounds += block.size();
    return rounds;
}

// A read ahead serves the load only while the file holds what it read; the
// load reads the file itself otherwise, so a change made after the read
// ahead is never lost from the lists.
TEST_F(ListsTest, AReadAheadIsTakenOnlyWhileTheFileHoldsWhatItRead) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4), makeRound(Pines, 5)});
    const QString path = files.SCOREWELLFILE;
    ScorewellFile& file = files.SCOREWELL;
    const auto openInTransaction = [&] {
        file.close();
        file.setPhysicalName(path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
    };

    {
        RoundPrefetch ahead(path);
        ahead.finish(); // the load opens the file only then
        openInTransaction();
        const auto taken = ahead.take(file);
        ASSERT_TRUE(taken);
        EXPECT_EQ(roundsIn(*taken), 2U);
        EXPECT_FALSE(ahead.take(file)) << "once only";
        file.rollback();
    }
    {
        RoundPrefetch ahead(path);
        ahead.finish();
        openInTransaction();
        file.buffer = makeRound(Pines, 6);
        ASSERT_TRUE(file.add());
        EXPECT_FALSE(ahead.take(file)) << "after a write in the load's transaction";
        file.rollback();
    }
    file.close();
    {
        LastError otherError;
        ScorewellFile other(otherError, path);
        ASSERT_TRUE(other.open()); // another program holds the file
        RoundPrefetch ahead(path);
        ahead.finish();
        other.close();
        openInTransaction();
        EXPECT_FALSE(ahead.take(file)) << "a file held elsewhere is not read ahead";
        file.rollback();
    }
    file.close();

    // Changed after the read ahead and before the load: the load reads it.
    s.prefetch = std::make_unique<RoundPrefetch>(path);
    s.prefetch->finish();
    {
        LastError otherError;
        ScorewellFile other(otherError, path);
        ASSERT_TRUE(other.open());
        other.buffer = makeRound(Pines, 3);
        ASSERT_TRUE(other.add());
    }
    load();
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Pines 54"), QStringLiteral("Pines 72"),
                                         QStringLiteral("Pines 90")}));
    EXPECT_FALSE(s.prefetch) << "it served the first load only";
    EXPECT_TRUE(messages.shown().isEmpty());
}

// Damage in a later run ends the list where one pass would end it: the runs
// after it are read, but neither listed nor counted as read, whether the
// load reads the file itself or a read ahead tried first.
TEST_F(ListsTest, ALoadInRunsThatMeetsDamageListsOnlyTheRecordsBeforeIt) {
    if (QThread::idealThreadCount() < 2) GTEST_SKIP() << "one processor: the load reads in one run";
    writeCourses({Pines});
    writeRounds({});
    constexpr int Rounds = 10000; // positions 2..10001, in two runs from 5002
    constexpr int Damaged = 6000;
    {
        ScorewellFile& file = files.SCOREWELL;
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        for (int n = 0; n < Rounds; ++n) {
            file.buffer = makeRound(Pines, 4, 70000 + n);
            ASSERT_TRUE(file.add());
        }
        ASSERT_TRUE(file.commit());
        file.close();
    }
    RawDatabase(files.SCOREWELLFILE)
        .exec(QStringLiteral("UPDATE SCOREWELL SET SCORE = 300 WHERE RECORDPOSITION = %1").arg(Damaged));

    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead ? "read ahead first" : "read by the load");
        messages.clearRecord();
        files.SCOREWELL.close();
        if (readAhead) s.prefetch = std::make_unique<RoundPrefetch>(files.SCOREWELLFILE);
        load();
        ASSERT_EQ(messages.shown().size(), 1U);
        EXPECT_EQ(messages.shown().front().text.trimmed(),
                  QStringLiteral(
                      "Record %1 is damaged: SCORE holds 300, which does not fit its field; only the first "
                      "%2 records could be read, the rest of the file is not listed")
                      .arg(Damaged)
                      .arg(Damaged - 2));
        ASSERT_EQ(s.lists.ALLQUEUE.size(), static_cast<std::size_t>(Damaged - 2));
        EXPECT_EQ(s.lists.ALLQUEUE.back().POINTER, Damaged - 1);
    }
}

// The structure check that starts with a read ahead serves the load only
// while the file holds the version it checked: a damaged tree it found is
// reported and nothing is purged; a file put in its place after the check
// (sound or damaged) is checked again by the load.
TEST_F(ListsTest, AReadAheadsStructureCheckServesOnlyTheFileItChecked) {
    writeCourses({Pines});
    std::vector<ScorewellRecord> rounds;
    for (int n = 0; n < 60; ++n) {
        ScorewellRecord round = makeRound(Pines, 4, 70000 + n);
        round.DELETED = n % 7 == 0 ? 1 : 0;
        rounds.push_back(round);
    }
    writeRounds(rounds);
    const QString sound = dir.filePath(QStringLiteral("Sound.GLF"));
    const QString damaged = dir.filePath(QStringLiteral("Damaged.GLF"));
    ASSERT_TRUE(QFile::copy(files.SCOREWELLFILE, sound));
    ASSERT_TRUE(QFile::copy(files.SCOREWELLFILE, damaged));
    flipChildPointer(damaged, QStringLiteral("SCOREWELL"), 1);
    const struct {
        const char* what;
        const QString& checked;
        const QString& loaded;
    } cases[] = {{"damaged as checked", damaged, damaged},
                 {"damaged after the check", sound, damaged},
                 {"sound after the check", damaged, sound}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clearRecord();
        files.SCOREWELL.close();
        QFile::remove(files.SCOREWELLFILE);
        ASSERT_TRUE(QFile::copy(c.checked, files.SCOREWELLFILE));
        s.prefetch = std::make_unique<RoundPrefetch>(files.SCOREWELLFILE);
        s.prefetch->finish();
        ASSERT_TRUE(s.prefetch->checksStructure());
        // Replaced by another file (another inode) once the check had it.
        const QString moved = dir.filePath(QStringLiteral("Moved.GLF"));
        QFile::remove(moved);
        ASSERT_TRUE(QFile::copy(c.loaded, moved));
        ASSERT_TRUE(QFile::remove(files.SCOREWELLFILE) && QFile::rename(moved, files.SCOREWELLFILE));
        const QByteArray before = fileBytes(files.SCOREWELLFILE);
        load();
        const bool isDamaged = &c.loaded == &damaged;
        if (isDamaged) {
            ASSERT_EQ(messages.shown().size(), 1U);
            EXPECT_TRUE(messages.shown().front().text.contains(QStringLiteral("the file is damaged")))
                << messages.shown().front().text.toStdString();
            files.SCOREWELL.close();
            EXPECT_EQ(fileBytes(files.SCOREWELLFILE), before) << "nothing purged or rewritten";
        } else {
            EXPECT_TRUE(messages.shown().isEmpty());
            EXPECT_EQ(s.lists.ALLQUEUE.size(), 60U - 9U);
        }
    }
}

// A start where no thread can be had loads the file without a read ahead.
TEST_F(ListsTest, WithoutAThreadThereIsNoReadAheadAndTheLoadReadsTheFile) {
    writeCourses({Pines});
    writeRounds({makeRound(Pines, 4), makeRound(Pines, 5)});
    files.SCOREWELL.close();
    files.COURSE.close();
    const int status = inChildProcess([&] {
        if (!withoutNewThreads(dir.path())) return 10;
        s.prefetch = std::make_unique<RoundPrefetch>(files.SCOREWELLFILE);
        load();
        return s.lists.ALLQUEUE.size() == 2 && messages.shown().isEmpty() ? 0 : 1;
    });
    if (status == 10) GTEST_SKIP() << "threads cannot be withheld here";
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace scorewell::test
