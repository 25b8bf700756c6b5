/*
 * Checks the reading of a store file in runs, where the positions after the header are split into
 * consecutive ranges that several threads may read side by side. What the runs deliver, put
 * together in run order, is held against a plain pass with next() over the same fields.
 * readInRuns() works on an open file and makes more than one run only inside a transaction.
 * readAhead() needs just a file name and may return a version, which holdsVersion() later compares
 * with the file that was opened. Raw connections prepare the gaps, marks and damaged values.
 */
#include "earlierversion.h"
#include "storefixture.h"

#include <QDir>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include <sys/stat.h>

namespace scorewell::test {
namespace {

using R = ScorewellRecord;

// What each run of a pass in runs was handed, and on which thread.
struct Visited {
    // Both lists get their full length here and do not grow later. Readers on different threads
    // then touch only the element of their own run, so no lock is needed as long as one run has
    // one reader.
    explicit Visited(std::size_t runs) : records(runs), threads(runs) {}

    std::vector<std::vector<std::pair<RecordPosition, R>>> records;
    std::vector<std::set<std::thread::id>> threads;

    ScorewellFile::RunVisitor visitor() {
        // The function keeps a pointer to this object, which must therefore stay where it is until
        // the pass is over. at() throws for a run number beyond those allowed for.
        return [this](std::size_t run, RecordPosition position, R& record) {
            records.at(run).emplace_back(position, record);
            threads.at(run).insert(std::this_thread::get_id());
        };
    }
    // Takes the number of runs the pass really made, which may be smaller than the number asked
    // for but must not exceed the size given to the constructor. Runs cover rising ranges, so
    // joining them in order gives the order of positions.
    std::vector<std::pair<RecordPosition, R>> inOrder(std::size_t runs) const {
        std::vector<std::pair<RecordPosition, R>> all;
        for (std::size_t run = 0; run < runs; ++run)
            all.insert(all.end(), records[run].begin(), records[run].end());
        return all;
    }
};

class StoreRuns : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    QString path = dir.filePath(QStringLiteral("Rounds.GLF"));
    // STROKES is a series stored in several columns, such as STROKES4, so the pass reads more
    // columns than there are names here.
    const RecordFields<R> fields{&R::COURSE, &R::SCORE, &R::STROKES, &R::COURSERATING, &R::DELETED};

    // The player file and `other`, each one change away from the same file.
    void makeFilesOfAsManyChanges(const QString& other) {
        makePlayerFile(path, 40);
        ASSERT_TRUE(QFile::copy(path, other));
        // One UPDATE on each side keeps the number of changes equal while the contents differ: 71
        // at position 5 in the one file, 99 at position 6 in the other.
        RawDatabase(path).exec(QStringLiteral("UPDATE SCOREWELL SET SCORE = 71 WHERE RECORDPOSITION = 5"));
        RawDatabase(other).exec(QStringLiteral("UPDATE SCOREWELL SET SCORE = 99 WHERE RECORDPOSITION = 6"));
    }

    // The records after the header as one pass with `fields` reads them.
    std::vector<std::pair<RecordPosition, R>> onePass(ScorewellFile& file) {
        std::vector<std::pair<RecordPosition, R>> records;
        file.setPhysicalOrder({}, fields);
        // The first next() takes the header, which a pass in runs does not hand out.
        if (file.next())
            while (file.next())
                records.emplace_back(file.position(), file.buffer);
        return records;
    }
};

TEST_F(StoreRuns, RunsSideBySideReadWhatOnePassReads) {
    makePlayerFile(path, 60);
    {
        RawDatabase raw(path); // gaps, and dead records, as a file has them
        ASSERT_EQ(raw.exec(QStringLiteral("DELETE FROM SCOREWELL WHERE RECORDPOSITION BETWEEN 10 AND 25; "
                                          "UPDATE SCOREWELL SET DELETED = 1 WHERE RECORDPOSITION % 7 = 0")),
                  SQLITE_OK);
    }
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    const auto expected = onePass(file);
    // The 60 rounds are at positions 2 to 61, and deleting 10 to 25 takes 16 of them. Records
    // marked as deleted are still read.
    ASSERT_EQ(expected.size(), 44U);

    // positionsPerRun is the least a run should cover, so 60 positions give two runs at 30 each
    // and a single one at 100, though four were asked for. The last two cases have fewer readers
    // than runs, and more.
    const struct {
        std::size_t runs;
        int positionsPerRun;
        std::size_t readers; // none: one per run
        std::size_t made;    // the positions after the header are 2..61
    } cases[] = {{1, 1, 0, 1},  {2, 1, 0, 2},   {3, 1, 0, 3}, {7, 1, 0, 7},
                 {4, 30, 0, 2}, {4, 100, 0, 1}, {7, 1, 2, 7}, {2, 1, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.runs << " runs of " << c.positionsPerRun << ", " << c.readers << " readers");
        Visited visited(c.runs);
        file.buffer = sampleRound(99);
        // Without a transaction the pass would fall back to one run, whatever the case asks for.
        ASSERT_TRUE(file.beginTransaction());
        const auto pass = file.readInRuns({fields, c.runs, c.positionsPerRun, c.readers}, visited.visitor());
        const auto& runs = pass.runs;
        EXPECT_EQ(error.number(), RecordNotAvailable) << "the pass read to the end";
        if (c.made > 1) {
            EXPECT_EQ(pass.stored, 45) << "counted beside the runs, the header too";
        }
        ASSERT_EQ(runs.size(), c.made);
        int read = 0;
        std::set<std::thread::id> readers;
        for (std::size_t run = 0; run < runs.size(); ++run) {
            EXPECT_TRUE(runs[run].complete);
            EXPECT_EQ(static_cast<std::size_t>(runs[run].read), visited.records[run].size());
            read += runs[run].read;
            EXPECT_LE(visited.threads[run].size(), 1U) << "run " << run << " is read by one reader";
            readers.insert(visited.threads[run].begin(), visited.threads[run].end());
        }
        // This is only an upper limit, since a quick reader may finish several runs before another
        // has begun.
        EXPECT_LE(readers.size(), c.readers == 0 ? c.made : std::min(c.readers, c.made));
        EXPECT_EQ(read, 44);
        EXPECT_EQ(visited.inOrder(runs.size()), expected);
        EXPECT_EQ(file.buffer, sampleRound(99)) << "the file's buffer is left alone";
        EXPECT_FALSE(file.next()) << "the sequential read is at its end";
        ASSERT_TRUE(file.commit());
    }
}

// A screen reads the records it passes over no further than its tested
// fields: such a record arrives with the rest cleared, and damage in the
// rest is not met. Damage in a tested field is still reported, and a
// screen testing a field the pass does not read is left out.
TEST_F(StoreRuns, AScreenReadsTheRecordsItPassesOverNoFurtherThanItsTests) {
    makePlayerFile(path, 30);
    {
        RawDatabase raw(path);
        // Marks positions 3, 6 and so on up to 30. Position 12 is among them and also holds two
        // values too large for their fields, which the pass must not come upon as long as the
        // screen holds.
        ASSERT_EQ(raw.exec(QStringLiteral("UPDATE SCOREWELL SET DELETED = 1 WHERE RECORDPOSITION % 3 = 0; "
                                          "UPDATE SCOREWELL SET SCORE = 999, STROKES4 = 70000 "
                                          "WHERE RECORDPOSITION = 12")),
                  SQLITE_OK);
    }
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    const auto deleted = [](const R& r) { return r.DELETED != 0; };
    // The screen names the fields its test needs and the test itself, where true means that the
    // record is passed over. The pass is given only its address, so it has to outlive the pass.
    const RecordScreen<R> screen{RecordFields<R>(&R::DELETED), deleted};
    ASSERT_TRUE(file.beginTransaction());
    Visited visited(3);
    const auto pass = file.readInRuns({fields, 3, 1, 0, &screen}, visited.visitor());
    ASSERT_TRUE(file.commit());
    for (const auto& run : pass.runs)
        EXPECT_TRUE(run.complete) << "the damaged record 12 is passed over";
    const auto records = visited.inOrder(pass.runs.size());
    // Records passed over are still handed to the visitor, so all 30 arrive.
    ASSERT_EQ(records.size(), 30U);
    R passedOver{};
    passedOver.DELETED = 1;
    for (const auto& [position, record] : records) {
        if (position % 3 == 0) {
            EXPECT_EQ(record, passedOver) << "record " << position << " holds its tested field only";
        } else {
            // Round n is stored at position n + 1, after the header.
            EXPECT_EQ(record.SCORE, sampleRound(position - 1).SCORE)
                << "record " << position << " is read whole";
            EXPECT_EQ(record.COURSE, sampleRound(position - 1).COURSE);
        }
    }

    // Told apart, the records passed over go to a call of their own.
    std::vector<RecordPosition> wholeOnes;
    std::vector<RecordPosition> passedOverOnes;
    // Of the two functions the first gets the records read whole and the second those passed over.
    // Both append to plain vectors without a lock, which works because the passes using them have
    // a single run.
    const ScorewellFile::RunVisitor apart{
        [&](std::size_t, RecordPosition position, R&) { wholeOnes.push_back(position); },
        [&](std::size_t, RecordPosition position, R& record) {
            EXPECT_EQ(record, passedOver);
            passedOverOnes.push_back(position);
        }};
    ASSERT_TRUE(file.beginTransaction());
    EXPECT_TRUE(file.readInRuns({fields, 1, 1, 0, &screen}, apart).runs.at(0).complete);
    ASSERT_TRUE(file.commit());
    std::vector<RecordPosition> expectedPassedOver;
    for (const auto& [position, record] : records)
        if (position % 3 == 0) expectedPassedOver.push_back(position);
    EXPECT_EQ(passedOverOnes, expectedPassedOver);
    // Each record goes to one of the two functions, so together they must account for all 30.
    EXPECT_EQ(wholeOnes.size() + passedOverOnes.size(), records.size());

    // Position 15 was marked already; now the mark itself does not fit its byte. The screen has to
    // read that field, so this damage is met, while that in record 12 before it still is not.
    RawDatabase(path).exec(QStringLiteral("UPDATE SCOREWELL SET DELETED = 300 WHERE RECORDPOSITION = 15"));
    ASSERT_TRUE(file.beginTransaction());
    Visited damaged(1);
    EXPECT_FALSE(file.readInRuns({fields, 1, 1, 0, &screen}, damaged.visitor()).runs.at(0).complete);
    EXPECT_EQ(error.text(),
              QStringLiteral("Record 15 is damaged: DELETED holds 300, which does not fit its field"));

    // PUTTS is not among the fields of the pass. If this screen were used it would pass over every
    // record and hide the damage in record 12.
    const RecordScreen<R> unread{RecordFields<R>(&R::PUTTS), [](const R&) { return true; }};
    // The failed pass above has undone its transaction, so a new one can begin without a commit or
    // rollback in between.
    ASSERT_TRUE(file.beginTransaction());
    Visited whole(1);
    EXPECT_FALSE(file.readInRuns({fields, 1, 1, 0, &unread}, whole.visitor()).runs.at(0).complete)
        << "read whole, record 12 is met";
    EXPECT_EQ(whole.records.at(0).size(), 10U) << "records 2 to 11, each read whole";
}

// A read of more columns than SQLite hands one function call: each record
// still arrives whole, a screen on a late field passes over the same ones,
// and of two values that do not fit, the one first in column order is
// reported, as one pass reports it.
TEST_F(StoreRuns, ARecordOfMoreColumnsThanOneCallTakesArrivesWhole) {
    makePlayerFile(path, 30);
    RawDatabase(path).exec(QStringLiteral("UPDATE SCOREWELL SET COURSE = '' WHERE RECORDPOSITION % 4 = 0"));
    // The series, such as STROKES, LOST and HOLEPUTTS, take many columns each and bring the total
    // far above the number of names listed.
    const RecordFields<R> every{
        &R::DELETED,   &R::GRAPHICFILE,  &R::NUMBER,      &R::HOLES,       &R::PARHOLES,    &R::TEES,
        &R::FEES,      &R::STROKES,      &R::GREEN,       &R::SAND,        &R::WATER,       &R::OOB,
        &R::HOLEPUTTS, &R::DRIVE,        &R::LOST,        &R::FAIRWAY,     &R::CUST,        &R::COURSE,
        &R::DATE,      &R::COURSERATING, &R::SCORE,       &R::PUTTS,       &R::SLOPE,       &R::HANDICAP,
        &R::MONEY,     &R::CREATEDDATE,  &R::CREATEDTIME, &R::CHANGEDDATE, &R::CHANGEDTIME, &R::COURSEKEY,
        &R::SCOREKEY,  &R::DATEKEY};
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    std::vector<std::pair<RecordPosition, R>> expected;
    file.setPhysicalOrder({}, every);
    if (file.next())
        while (file.next())
            expected.emplace_back(file.position(), file.buffer);
    ASSERT_EQ(expected.size(), 30U);
    // Checks one record of the plain pass against its source, so that the comparisons below do not
    // rest on two reads that agree with each other. Index 4 is position 6, which holds round 5 and
    // is not among the blanked ones.
    EXPECT_EQ(expected[4].second.STROKES, sampleRound(5).STROKES);

    const auto blankCourse = [](const R& r) { return r.COURSE.isBlank(); };
    const RecordScreen<R> screen{RecordFields<R>(&R::COURSE), blankCourse};
    // Testing more fields than one call holds, the rows come as the statement's result.
    const RecordScreen<R> wideScreen{every, blankCourse};
    // With the narrow screen a record passed over holds nothing but its blank COURSE and so equals
    // an empty record. The wide screen has read every field before it can test, so nothing is
    // missing from the records it passes over.
    const struct {
        const char* name;
        const RecordScreen<R>* screen;
        bool clearsPassedOver;
    } screenings[] = {{"read whole", nullptr, false},
                      {"screened on COURSE", &screen, true},
                      {"screened on every field", &wideScreen, false}};
    for (const auto& screening : screenings) {
        SCOPED_TRACE(screening.name);
        ASSERT_TRUE(file.beginTransaction());
        Visited visited(3);
        // Screening must not change which records arrive or their order, only how much of them is
        // filled in. Hence the same count and positions are expected in all three rounds.
        const auto pass = file.readInRuns({every, 3, 1, 0, screening.screen}, visited.visitor());
        ASSERT_TRUE(file.commit());
        ASSERT_EQ(pass.runs.size(), 3U);
        for (const auto& run : pass.runs)
            EXPECT_TRUE(run.complete);
        const auto records = visited.inOrder(pass.runs.size());
        ASSERT_EQ(records.size(), expected.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool cleared = screening.clearsPassedOver && records[i].first % 4 == 0;
            EXPECT_EQ(records[i].first, expected[i].first);
            EXPECT_EQ(records[i].second, cleared ? R{} : expected[i].second) << "record " << records[i].first;
        }
    }

    // Puts two values that do not fit into one record: 300 in LOST15, and 50 characters in COURSE,
    // which takes 40.
    RawDatabase(path).exec(
        QStringLiteral("UPDATE SCOREWELL SET LOST15 = 300, COURSE = '%1' WHERE RECORDPOSITION = 12")
            .arg(QString(50, QLatin1Char('x'))));
    // The narrow screen reads COURSE before anything else and so meets its damage first. The
    // report must name LOST15 all the same, as it comes earlier in column order.
    const QString damage =
        QStringLiteral("Record 12 is damaged: LOST15 holds 300, which does not fit its field");
    for (const RecordScreen<R>* screening : {&screen, &wideScreen}) {
        ASSERT_TRUE(file.beginTransaction());
        Visited damaged(1);
        EXPECT_FALSE(file.readInRuns({every, 1, 1, 0, screening}, damaged.visitor()).runs.at(0).complete);
        EXPECT_EQ(error.text(), damage);
    }
    file.setPhysicalOrder({}, every);
    // The loop has no body because only its end matters: next() stops at record 12 and leaves the
    // reason in error.
    while (file.next()) {
    }
    EXPECT_EQ(error.text(), damage) << "as one pass reports it";
}

// A reader held up in its run leaves the runs after it to the other reader.
TEST_F(StoreRuns, AReaderHeldUpLeavesTheOtherRunsToTheOthers) {
    makePlayerFile(path, 60);
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    constexpr std::size_t Runs = 6;
    Visited visited(Runs);
    std::mutex mutex;
    std::condition_variable lastRunMet;
    bool metLastRun = false;
    bool waitedInVain = false;
    const auto inner = visited.visitor();
    // Holds the reader of run 0 until the last run is met. With two readers that can only happen
    // if the other one goes on to all the runs behind it.
    const ScorewellFile::RunVisitor visit = [&](std::size_t run, RecordPosition position, R& record) {
        // Recorded before the lock is taken, since each run has its own place in visited. The
        // mutex guards only the two flags.
        inner.read(run, position, record);
        std::unique_lock lock(mutex);
        if (run == Runs - 1) {
            metLastRun = true;
            lastRunMet.notify_all();
        } else if (run == 0 &&
                   !lastRunMet.wait_for(lock, std::chrono::seconds(20), [&] { return metLastRun; })) {
            waitedInVain = true;
        }
    };
    ASSERT_TRUE(file.beginTransaction());
    const auto runs = file.readInRuns({fields, Runs, 1, 2}, visit).runs;
    ASSERT_TRUE(file.commit());
    EXPECT_FALSE(waitedInVain) << "the last run was read while the first was held up";
    ASSERT_EQ(runs.size(), Runs);
    // The loop below takes the first element of this set, so it must not be empty.
    ASSERT_EQ(visited.threads[0].size(), 1U);
    for (std::size_t run = 1; run < Runs; ++run) {
        EXPECT_TRUE(runs[run].complete);
        // Had the six runs been dealt out beforehand, three to each reader, the one held up would
        // return to runs 1 and 2 and its thread would appear there.
        EXPECT_EQ(visited.threads[run].count(*visited.threads[0].begin()), 0U) << "run " << run;
    }
}

// Other connections do not see what this one has not committed, so the pass
// is one run on it then.
TEST_F(StoreRuns, WhereOtherConnectionsWouldReadOtherwiseThePassIsOneRun) {
    makePlayerFile(path, 40);
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());

    // Room for the four runs asked for, though only the first place is to be filled.
    Visited outside(4);
    EXPECT_EQ(file.readInRuns({fields, 4, 1}, outside.visitor()).runs.size(), 1U) << "without a transaction";
    EXPECT_EQ(outside.inOrder(1), onePass(file));

    ASSERT_TRUE(file.beginTransaction());
    file.buffer = sampleRound(77);
    ASSERT_TRUE(file.add());
    const RecordPosition added = file.position();
    Visited written(4);
    const auto runs = file.readInRuns({fields, 4, 1}, written.visitor()).runs;
    ASSERT_EQ(runs.size(), 1U) << "after a write in the transaction";
    // The 40 stored rounds and the one just added. Its position is the highest, so it comes last,
    // and it can be read only on the connection that wrote it.
    ASSERT_EQ(written.records[0].size(), 41U);
    EXPECT_EQ(written.records[0].back().first, added);
    EXPECT_EQ(written.records[0].back().second.COURSE, sampleRound(77).COURSE);
    EXPECT_TRUE(file.commit());
}

TEST_F(StoreRuns, AFileOfOnlyItsHeaderIsOneEmptyRun) {
    makePlayerFile(path, 0);
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.beginTransaction());
    Visited visited(4);
    const auto runs = file.readInRuns({fields, 4, 1}, visited.visitor()).runs;
    // An empty range still gives one run rather than none, complete with nothing read, and error
    // shows the ordinary end of a pass.
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_TRUE(runs[0].complete);
    EXPECT_EQ(runs[0].read, 0);
    EXPECT_EQ(error.number(), RecordNotAvailable);
    EXPECT_TRUE(file.commit());
}

// A record that cannot be read ends its run there; the pass then fails with
// it, and so does the caller's transaction, as in a pass with next().
TEST_F(StoreRuns, ARecordThatCannotBeReadEndsItsRunAndTheTransaction) {
    // One damaged record in each half, since a failure in the second run must count as much as one
    // in the first.
    for (const int damaged : {11, 31}) {
        SCOPED_TRACE(damaged);
        makePlayerFile(path, 40); // positions 2..41 in two runs: 2..21 and 22..41
        RawDatabase(path).exec(
            QStringLiteral("UPDATE SCOREWELL SET SCORE = 999 WHERE RECORDPOSITION = %1").arg(damaged));
        ScorewellFile file(error, path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        // Gives the add() below a proper round to store, so that its refusal comes from the undone
        // transaction and not from the buffer.
        file.buffer = sampleRound(90);
        Visited visited(2);
        const auto runs = file.readInRuns({fields, 2, 1}, visited.visitor()).runs;
        ASSERT_EQ(runs.size(), 2U);
        const std::size_t failing = damaged < 22 ? 0 : 1;
        EXPECT_FALSE(runs[failing].complete);
        // Both cases give 9: positions 2 to 10 before record 11, and 22 to 30 before record 31.
        EXPECT_EQ(runs[failing].read, damaged - (failing == 0 ? 2 : 22)) << "the records before it were read";
        const QString reason =
            QStringLiteral("Record %1 is damaged: SCORE holds 999, which does not fit its field")
                .arg(damaged);
        EXPECT_EQ(runs[failing].error.text(), reason);
        EXPECT_EQ(error.text(), reason);
        // Outside a transaction add() would store at once. Here it must refuse until the caller
        // has seen commit() fail, or part of the work would be kept. Neither refusal may replace
        // the first reason, as the last check shows.
        EXPECT_FALSE(file.add()) << "the transaction is undone";
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(error.text(), reason);
    }
}

// A read ahead vouches for what it read with a version only for a file it
// read whole as this program stores it; the load reads any other file itself.
TEST_F(StoreRuns, AReadAheadGivesNoVersionForAFileItCannotReadAsStored) {
    // Allows two runs to each read and returns the version, if there is one, along with the
    // records in order.
    const auto readAhead = [&](const QString& name) {
        Visited visited(2);
        auto ahead = ScorewellFile::readAhead(name, {fields, 2, 1}, visited.visitor());
        return std::pair{ahead.version, visited.inOrder(ahead.pass.runs.size())};
    };
    makePlayerFile(path, 40);
    {
        // The block closes the file before the cases below make copies of it.
        ScorewellFile file(error, path);
        ASSERT_TRUE(file.open());
        const auto [version, read] = readAhead(path);
        EXPECT_TRUE(version) << "a sound file";
        EXPECT_EQ(read, onePass(file));
    }

    const struct {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"missing", [](const QString&) {}},
        {"a folder", [](const QString& p) { QDir().mkdir(p); }},
        {"in write-ahead mode, made by another tool",
         [&](const QString& p) {
             // Write-ahead mode is recorded in the file itself and so remains when this connection
             // is gone.
             QFile::copy(path, p);
             EXPECT_EQ(RawDatabase(p).value(QStringLiteral("PRAGMA journal_mode = WAL")),
                       QStringLiteral("wal"));
         }},
        {"of the earlier version, migrated where it is opened",
         [&](const QString& p) {
             QFile::copy(path, p);
             ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(p, 1), SQLITE_OK);
         }},
        {"damaged in its second run",
         [&](const QString& p) {
             // Makes a larger file, so that the table spreads over enough pages for damage to fall
             // clearly in one half.
             makePlayerFile(p, 400);
             const int leaves =
                 RawDatabase(p)
                     .value(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = 'SCOREWELL' "
                                           "AND pagetype = 'leaf'"))
                     .toInt();
             // Three quarters of the way through the leaves lies in the second of two runs: of 20
             // leaves this picks number 15. The first run can then be read without trouble, and
             // the version must still be withheld.
             smashTableLeaf(p, QStringLiteral("SCOREWELL"), leaves * 3 / 4);
         }},
        {"with a hot journal left by a program killed in a transaction",
         [&](const QString& p) {
             QFile::copy(path, p);
             // SIGKILL leaves the program no chance to roll back, so its journal stays beside the
             // file. SQLite has to undo the half-done changes from it before the content counts.
             // 128 plus the signal number is the usual exit status for such an end.
             EXPECT_EQ(killInTransaction(p), 128 + SIGKILL);
             EXPECT_TRUE(QFile::exists(p + QStringLiteral("-journal")));
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = dir.filePath(QStringLiteral("case%1.GLF").arg(++n));
        c.make(name);
        // Noted before the read so that the missing file must still be missing afterwards, and the
        // others still there.
        const bool existed = QFileInfo::exists(name);
        EXPECT_FALSE(readAhead(name).first);
        EXPECT_EQ(QFileInfo::exists(name), existed) << "a read ahead makes no file";
    }
}

// The version names the file itself: reached through a symbolic or a hard
// link it is the same, and a file renamed over it is another even when it
// has seen as many changes.
TEST_F(StoreRuns, AReadAheadsVersionIsOfTheFileUnderEveryNameAndOfNoOther) {
    const QString other = dir.filePath(QStringLiteral("Other.GLF"));
    makeFilesOfAsManyChanges(other);
    const QString symbolic = dir.filePath(QStringLiteral("symbolic.GLF"));
    const QString hard = dir.filePath(QStringLiteral("hard.GLF"));
    ASSERT_TRUE(QFile::link(path, symbolic));
    // QFile::link() makes symbolic links, so the hard link needs the system call.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);

    const auto versionOf = [&](const QString& name) {
        Visited visited(2);
        return ScorewellFile::readAhead(name, {fields, 2, 1}, visited.visitor()).version;
    };
    // Opens the file anew under the given name and compares versions inside a transaction. It uses
    // EXPECT because a lambda returning a value cannot hold a fatal ASSERT.
    const auto heldBy = [&](const QString& name, const FileVersion& version) {
        ScorewellFile file(error, name);
        EXPECT_TRUE(file.open());
        EXPECT_TRUE(file.beginTransaction());
        return file.holdsVersion(version);
    };
    const auto read = versionOf(path);
    ASSERT_TRUE(read);
    for (const QString& name : {path, symbolic, hard}) {
        EXPECT_EQ(versionOf(name), read) << name.toStdString();
        EXPECT_TRUE(heldBy(name, *read)) << name.toStdString();
    }

    const auto otherVersion = versionOf(other);
    ASSERT_TRUE(otherVersion);
    // Without equal counts the refusals below could come from the number of changes alone and
    // would say nothing about which file it is.
    ASSERT_EQ(otherVersion->changes, read->changes) << "as many changes";
    // The system call replaces an existing file, which QFile::rename() refuses to do.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_FALSE(heldBy(path, *read)) << "replaced by rename";
    // A symbolic link leads to a name and not to a file, so it now reaches the replacement too.
    EXPECT_FALSE(heldBy(symbolic, *read));
}

// A file copied over the one read ahead, in place as a copy command writes
// it, is the same file with another content, even at as many changes.
TEST_F(StoreRuns, AReadAheadsVersionIsNotHeldByAFileRewrittenInPlace) {
    const QString other = dir.filePath(QStringLiteral("Other.GLF"));
    makeFilesOfAsManyChanges(other);
    Visited visited(2);
    const auto read = ScorewellFile::readAhead(path, {fields, 2, 1}, visited.visitor()).version;
    ASSERT_TRUE(read);

    QFile source(other);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    // The change time of the file's status moves with each write, down to nanoseconds where the
    // file system keeps them.
    const auto changedAt = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return std::pair{st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
    };
    const auto before = changedAt();
    // Rewritten until the file system's clock shows it written later.
    for (int n = 0; n < 400 && changedAt() == before; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Going out of scope at the end of each turn closes the file and writes out what is
        // buffered, before the loop condition looks at the time again.
        QFile target(path);
        ASSERT_TRUE(target.open(QIODevice::ReadWrite)); // the same file, not a new one
        ASSERT_EQ(target.write(bytes), bytes.size());
    }
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.beginTransaction());
    // Makes sure that the copy really arrived: in the file first read ahead, the score at position
    // 6 was not changed to 99.
    ASSERT_EQ(file.get(6), true);
    ASSERT_EQ(file.buffer.SCORE, 99) << "the other file's content";
    EXPECT_FALSE(file.holdsVersion(*read));
}

// Where no thread can be started, a pass in runs reads them all on the
// file's own connection rather than stop the program.
TEST_F(StoreRuns, WithoutThreadsAPassReadsEveryRunOnItsOwnConnection) {
    makePlayerFile(path, 40);
    // The work is done in a child process so that the ban on threads does not reach the other
    // tests. A number tells the parent how far it came: 0 for success, 1 to 4 for the step that
    // failed, 10 where threads could not be withheld.
    const int status = inChildProcess([&] {
        if (!withoutNewThreads(dir.path())) return 10;
        Visited ahead(4);
        const auto read = ScorewellFile::readAhead(path, {fields, 4, 1}, ahead.visitor());
        // All 40 rounds must arrive, the count of stored records must include the header, and the
        // version must be given just as with threads.
        if (!read.version || ahead.inOrder(read.pass.runs.size()).size() != 40 || read.pass.stored != 41)
            return 1;
        ScorewellFile file(error, path);
        if (!file.open() || !file.beginTransaction()) return 2;
        Visited visited(4);
        const auto pass = file.readInRuns({fields, 4, 1}, visited.visitor());
        // The pass still makes its four runs, only one after another, and their records match a
        // plain pass.
        if (pass.runs.size() != 4 || visited.inOrder(4) != onePass(file)) return 3;
        return file.commit() ? 0 : 4;
    });
    // A system that cannot withhold threads proves nothing either way, so the test is skipped and
    // not failed.
    if (status == 10) GTEST_SKIP() << "threads cannot be withheld here";
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace scorewell::test
