/*
 * Exercises a store file through one fixture that starts each test with a new, open file holding
 * nothing but its header record. Records travel through file.buffer: add() writes it as a new
 * record, get() and next() fill it, and put() and remove() act on the record last made current,
 * whose place position() tells. Failures come back as false with the reason in the shared
 * LastError, where RecordNotAvailable also marks the ordinary end of a pass. A RawDatabase beside
 * the store looks at the stored columns, or puts values there that the store itself would refuse.
 */
#include "storefixture.h"

namespace scorewell::test {
namespace {

// The members depend on their order: path is made from dir, and file from error and path. They are
// destroyed in reverse, so file goes while the error object and the folder it was given still
// exist.
class StoreOperations : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    QString path = dir.filePath(QStringLiteral("Rounds.GLF"));
    ScorewellFile file{error, path};

    // A fatal failure here keeps the test body from running. The header written by create() counts
    // as a record, so records() starts at 1 and the first add() makes it 2.
    void SetUp() override {
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open());
    }
};

TEST_F(StoreOperations, NewFileHoldsItsHeaderAsTheFirstRecord) {
    file.close();
    ScorewellRecord header;
    header.CREATEDDATE = 81234;
    header.copyCreatedToChanged();
    // Creating over the existing file replaces it: the count below is 1, not 2, so the header from
    // SetUp() is gone and the given one stands in its place.
    ASSERT_TRUE(file.create(header));
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.records(), 1);
    file.buffer = sampleRound(1);
    ASSERT_TRUE(file.add());
    const auto all = readAll(file);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].second, header);
    EXPECT_LT(all[0].first, all[1].first);
}

TEST_F(StoreOperations, EveryFieldSurvivesTheRoundTrip) {
    const ScorewellRecord round = sampleRound(7);
    file.buffer = round;
    ASSERT_TRUE(file.add());
    const RecordPosition pos = file.position();
    file.close();

    // Closing and reopening, then clearing the buffer, makes sure that the values compared below
    // come from the file and not from what add() left in memory.
    ASSERT_TRUE(file.open());
    file.buffer.clear();
    ASSERT_TRUE(file.get(pos));
    EXPECT_EQ(file.buffer, round);
    EXPECT_EQ(file.position(), pos);

    CourseFile courses(error, dir.filePath(QStringLiteral("CourseFl")));
    ASSERT_TRUE(courses.create());
    ASSERT_TRUE(courses.open());
    courses.buffer = sampleCourse(3);
    ASSERT_TRUE(courses.add());
    // The comparison is with the buffer as add() left it, not with a second sampleCourse(3), so it
    // asks whether get() returns what the buffer held after the write.
    const CourseRecord course = courses.buffer;
    courses.buffer.clear();
    ASSERT_TRUE(courses.get(courses.position()));
    EXPECT_EQ(courses.buffer, course);
}

TEST_F(StoreOperations, DecimalsAreStoredExactlyAtTheirPlaces) {
    struct Case {
        const char16_t* given;
        const char16_t* stored; // as read back, one place
    };
    // Rounding to one place goes half away from zero: 1.25 becomes 1.3 and -1.25 becomes -1.3,
    // while 0.04 is less than half a tenth and becomes 0.
    const Case cases[] = {{u"72.5", u"72.5"}, {u"-1.25", u"-1.3"},  {u"1.25", u"1.3"},
                          {u"0.04", u"0"},    {u"999.9", u"999.9"}, {u"-12.35", u"-12.4"}};
    for (const Case& c : cases) {
        file.buffer.clear();
        file.buffer.HANDICAP = *Decimal::parse(c.given);
        ASSERT_TRUE(file.add());
        // Reading the record back replaces the given value in the buffer with the stored one,
        // which is what the next line compares.
        ASSERT_TRUE(file.get(file.position()));
        EXPECT_EQ(file.buffer.HANDICAP, *Decimal::parse(c.stored))
            << QString::fromUtf16(c.given).toStdString();
    }
    RawDatabase raw(path);
    // OFFSET 1 steps over the header's row to the first case. Its 72.5 lies in the column as the
    // whole number 725, counted in tenths, so no binary fraction can blur it.
    EXPECT_EQ(
        raw.value(QStringLiteral("SELECT HANDICAP FROM SCOREWELL ORDER BY RECORDPOSITION LIMIT 1 OFFSET 1")),
        QStringLiteral("725"));
}

// A value its field cannot hold is refused, never written as another: by
// add(), and by create() for the header, which leaves the old file as it was.
TEST_F(StoreOperations, AValueThatDoesNotFitItsFieldIsNeverWritten) {
    const QString refusal = QStringLiteral("The value of HANDICAP does not fit its field");
    ScorewellRecord unfit;
    unfit.HANDICAP = *Decimal::parse(u"10000");
    file.buffer = unfit;
    EXPECT_FALSE(file.add());
    EXPECT_EQ(error.text(), refusal);
    // Only the header is counted, so the refused add() left no row behind.
    EXPECT_EQ(file.records(), 1);

    file.buffer = sampleRound(1);
    ASSERT_TRUE(file.add());
    file.close();
    // The value has to be checked before the old file is given up. The count of 2 after reopening
    // is the old header and the round added above.
    EXPECT_FALSE(file.create(unfit));
    EXPECT_EQ(error.text(), refusal);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.records(), 2) << "the old file stays";
}

TEST_F(StoreOperations, TextIsStoredTrimmedAndBoundAsAValue) {
    file.buffer.clear();
    // The quotes, the bracket and the SQL words must come back as plain characters. Only the three
    // trailing blanks are cut; the two leading ones belong to the text.
    file.buffer.COURSE = QStringLiteral("  Tom's \"Old\" x'); DROP TABLE T;--   ");
    file.buffer.TEES = QStringLiteral("Grün");
    ASSERT_TRUE(file.add());
    RawDatabase raw(path);
    // The header has position 1, so the condition picks the added round alone. The other
    // connection can see it because an add() outside a transaction is committed at once.
    EXPECT_EQ(
        raw.value(QStringLiteral("SELECT COURSE FROM SCOREWELL WHERE RECORDPOSITION > 1")).toStdString(),
        "  Tom's \"Old\" x'); DROP TABLE T;--");
    EXPECT_EQ(raw.value(QStringLiteral("SELECT TEES FROM SCOREWELL WHERE RECORDPOSITION > 1")).toStdString(),
              "Grün");
}

TEST_F(StoreOperations, PutRemoveAndGetWorkOnTheCurrentRecord) {
    for (int n = 1; n <= 3; ++n) {
        file.buffer = sampleRound(n);
        ASSERT_TRUE(file.add());
    }
    const RecordPosition second = readAll(file)[2].first; // after the header and the first

    // get() makes the record current, and put() and remove() take no position but act on that one.
    // Reading it again after put() shows that the mark reached the file.
    ASSERT_TRUE(file.get(second));
    file.buffer.DELETED = 1;
    ASSERT_TRUE(file.put());
    ASSERT_TRUE(file.get(second));
    EXPECT_EQ(file.buffer.DELETED, 1);

    ASSERT_TRUE(file.remove());
    // The header and three rounds made four records, and one is gone.
    EXPECT_EQ(file.records(), 3);
    EXPECT_FALSE(file.get(second));
    EXPECT_EQ(error.number(), RecordNotAvailable);
    EXPECT_FALSE(file.put()) << "the current record is gone";
    EXPECT_EQ(error.number(), RecordNotAvailable);
    EXPECT_FALSE(file.remove());
    EXPECT_EQ(error.number(), RecordNotAvailable);
    // Zero is what position() gives when there is no current record, so it must not lead to one.
    EXPECT_FALSE(file.get(0));
    EXPECT_EQ(error.number(), RecordNotAvailable);
}

TEST_F(StoreOperations, PositionsAreNeverReused) {
    file.buffer = sampleRound(1);
    ASSERT_TRUE(file.add());
    // The unchanged buffer is added a second time and becomes a record of its own. With the header
    // at 1 the two rounds are at 2 and 3; once 3 is removed, the next add() must go beyond 3 even
    // after reopening, so the highest position used has to be remembered in the file.
    ASSERT_TRUE(file.add());
    const RecordPosition last = file.position();
    ASSERT_TRUE(file.remove());
    file.close();
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.add());
    EXPECT_GT(file.position(), last);
}

TEST_F(StoreOperations, PositionsBeyondSixteenBitsWork) {
    file.buffer = sampleRound(1);
    ASSERT_TRUE(file.add());
    file.close();
    {
        RawDatabase raw(path);
        // SQLite keeps the highest position given out in sqlite_sequence, and the next one is one
        // more: 70000 leads to 70001, beyond the 65535 that sixteen bits can hold. The file is
        // closed meanwhile, and reopening must pick up the new number.
        ASSERT_EQ(raw.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = 70000")), SQLITE_OK);
    }
    ASSERT_TRUE(file.open());
    file.buffer = sampleRound(2);
    ASSERT_TRUE(file.add());
    EXPECT_EQ(file.position(), 70001);
    file.buffer.clear();
    ASSERT_TRUE(file.get(70001));
    EXPECT_EQ(file.buffer, sampleRound(2));
    const auto all = readAll(file);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].first, 70001);
}

TEST_F(StoreOperations, RemoveAllDeletesTheListedRecordsFromTableAndKeys) {
    std::vector<RecordPosition> added;
    for (int n = 1; n <= 5; ++n) {
        file.buffer = sampleRound(n);
        ASSERT_TRUE(file.add());
        added.push_back(file.position());
    }
    // Reads by way of a key, so a record deleted from the table but left in the key, or the other
    // way round, would show in the scores. EXPECT is used because a fatal ASSERT cannot return
    // from a lambda that yields a value.
    const auto scoresByKey = [&] {
        std::vector<int> seen;
        EXPECT_TRUE(file.setKeyOrder(QStringLiteral("SCORESHORTKEY")));
        while (file.next())
            seen.push_back(file.buffer.SCORE);
        return seen;
    };

    // A position without a record is passed over; the others still go.
    const std::vector<RecordPosition> doomed{added[1], 9999, added[3]};
    // False tells that not every listed record was there, not that nothing was done: six records
    // less the two found leave four. No record is current afterwards, so position() is 0.
    EXPECT_FALSE(file.removeAll(doomed));
    EXPECT_EQ(error.number(), RecordNotAvailable);
    EXPECT_EQ(file.position(), 0);
    EXPECT_EQ(file.records(), 4);
    // Round n scores 80 + n, so with rounds 2 and 4 gone the key lists 81, 83 and 85.
    EXPECT_EQ(scoresByKey(), (std::vector<int>{81, 83, 85}));

    ASSERT_TRUE(file.beginTransaction());
    ASSERT_TRUE(file.removeAll(std::vector<RecordPosition>{added[0], added[4]}));
    EXPECT_EQ(error.number(), NoError);
    EXPECT_EQ(file.records(), 2);
    // Undoing the transaction must bring the records back in the key as well as in the table,
    // which the two checks below look at separately.
    file.rollback();
    EXPECT_EQ(scoresByKey(), (std::vector<int>{81, 83, 85}));
    ASSERT_TRUE(file.get(added[4]));
    EXPECT_EQ(file.buffer, sampleRound(5));
}

TEST_F(StoreOperations, RemoveAfterHeaderTakesWhatTheConditionSaysOfTheBuffer) {
    using R = ScorewellRecord;
    using Test = RecordCondition<R>;
    // The same condition object is asked about the buffer and handed to removeAfterHeader(). Both
    // must give the same answer for each record that can be read.
    const Test dead = Test::set(&R::DELETED) || (Test::blank(&R::SCORE) && Test::blank(&R::COURSE));
    struct Case {
        const char* name;
        const char* stored; // SQL assignments made beside the store, or ""
        bool dead;
        bool damaged = false; // a value does not fit its field: the read refuses the record
    };
    // The odd values are chosen so that cutting them to their field would turn the answer round.
    // 256 and 512 both leave 0 in a byte, and printf makes 40 blanks and an x, 41 characters of
    // which the first 40 look blank. The condition has to judge the value as it is stored.
    const Case cases[] = {
        {"marked deleted", "DELETED = 1", true},
        {"no course and no score", "COURSE = '', SCORE = 0", true},
        {"no course but a score", "COURSE = ''", false},
        {"no score but a course", "SCORE = 0", false},
        {"a course after leading blanks", "COURSE = '  x', SCORE = 0", false},
        {"blanks as stored by another program", "COURSE = '   ', SCORE = 0", true},
        {"text beyond the field's 40 characters", "COURSE = printf('%40sx', ''), SCORE = 0", false, true},
        {"a deleted flag beyond its byte still marks", "DELETED = 256", true, true},
        {"a score beyond its byte is not blank", "COURSE = '', SCORE = 512", false, true},
    };
    const RecordPosition header = 1; // the header meets the condition too, and stays
    std::vector<RecordPosition> positions;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        file.buffer = sampleRound(static_cast<int>(i));
        ASSERT_TRUE(file.add());
        positions.push_back(file.position());
    }
    file.close();
    {
        // The values go in by SQL because add() refuses what does not fit its field.
        RawDatabase raw(path);
        for (std::size_t i = 0; i < std::size(cases); ++i)
            ASSERT_EQ(raw.exec(QStringLiteral("UPDATE SCOREWELL SET %1 WHERE RECORDPOSITION = %2")
                                   .arg(QString::fromUtf8(cases[i].stored))
                                   .arg(positions[i])),
                      SQLITE_OK)
                << cases[i].name;
    }
    ASSERT_TRUE(file.open());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // get() must fail for exactly the damaged records. For those the buffer is no use, so the
        // condition is tried in memory on the others only.
        ASSERT_EQ(file.get(positions[i]), !cases[i].damaged) << cases[i].name;
        if (!cases[i].damaged) {
            EXPECT_EQ(dead(file.buffer), cases[i].dead) << "in memory: " << cases[i].name;
        }
    }

    ASSERT_TRUE(file.removeAfterHeader(dead));
    EXPECT_EQ(file.position(), 0);
    EXPECT_TRUE(file.get(header));
    // Of ten records four meet the condition: the first two cases, the course of blanks only and
    // the flag of 256.
    EXPECT_EQ(file.records(), 6) << "the header, three live records and two damaged ones";
    // Rows are counted by SQL rather than read with get(), which would fail for a damaged record
    // that was kept just as for one that was removed.
    RawDatabase raw(path);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(
            raw.value(
                QStringLiteral("SELECT count(*) FROM SCOREWELL WHERE RECORDPOSITION = %1").arg(positions[i])),
            cases[i].dead ? QStringLiteral("0") : QStringLiteral("1"))
            << "in the file: " << cases[i].name;
}

TEST_F(StoreOperations, PartialPassFillsTheChosenFieldsAndClearsTheRest) {
    using R = ScorewellRecord;
    std::vector<RecordPosition> added;
    for (int n = 1; n <= 2; ++n) {
        file.buffer = sampleRound(n);
        ASSERT_TRUE(file.add());
        added.push_back(file.position());
    }
    // PUTTS is the round total, not the series PUTTS1..18 (HOLEPUTTS).
    const RecordFields<R> fields(&R::COURSE, &R::STROKES, &R::HANDICAP, &R::PUTTS);
    // Starts from an empty record and copies only the chosen fields, so a comparison with it also
    // demands that everything else in the buffer is blank.
    const auto expected = [](int n) {
        const R full = sampleRound(n);
        R r;
        r.COURSE = full.COURSE;
        r.STROKES = full.STROKES;
        r.HANDICAP = full.HANDICAP;
        r.PUTTS = full.PUTTS;
        return r;
    };

    // The buffer begins full of another round, so a field that the pass failed to clear would show
    // up as left over.
    file.buffer = sampleRound(9);
    file.setPhysicalOrder({}, fields);
    ASSERT_TRUE(file.beginTransaction());
    ASSERT_TRUE(file.next()); // the header
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file.buffer, expected(1));
    ASSERT_TRUE(file.commit()); // the pass resumes after the transaction
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file.buffer, expected(2));
    EXPECT_EQ(file.position(), added[1]);

    // Its blanks must not overwrite the stored fields.
    EXPECT_FALSE(file.put());
    EXPECT_EQ(error.number(), FileSystemError);
    // A get() reads the whole record again, and with that put() is allowed once more.
    ASSERT_TRUE(file.get(added[1]));
    EXPECT_EQ(file.buffer, sampleRound(2));
    file.buffer.MONEY = 7;
    EXPECT_TRUE(file.put());

    // The filter sees the record as read.
    file.setPhysicalOrder([](const R& r) { return r.COURSE == QStringLiteral("O'Malley's Links 1"); },
                          fields);
    // The header does not match the filter, so the first call already lands on round 1; round 2
    // has another course name and the pass ends.
    ASSERT_TRUE(file.next());
    EXPECT_EQ(file.buffer, expected(1));
    EXPECT_FALSE(file.next());
    EXPECT_EQ(error.number(), RecordNotAvailable);
}

TEST_F(StoreOperations, PhysicalPassMayPurgeAndRewriteAsItGoes) {
    for (int n = 1; n <= 6; ++n) {
        file.buffer = sampleRound(n);
        // Marks rounds 1, 3 and 5 and leaves 2, 4 and 6 live.
        file.buffer.DELETED = n % 2;
        ASSERT_TRUE(file.add());
    }
    // The load: skip nothing, purge marked records, rewrite the live ones.
    ASSERT_TRUE(file.beginTransaction());
    file.setPhysicalOrder();
    int seen = 0;
    while (file.next()) {
        ++seen;
        if (file.buffer.DELETED) {
            // The pass is standing on the record it deletes here, and next() must still find the
            // one after it.
            ASSERT_TRUE(file.remove());
        } else {
            file.buffer.SLOPE = 99;
            ASSERT_TRUE(file.put());
        }
    }
    // A read error would end the loop too; this number shows that it ran to the end.
    EXPECT_EQ(error.number(), RecordNotAvailable);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(seen, 7); // the header and six rounds

    const auto all = readAll(file);
    // The header is not marked, so it was rewritten like the three live rounds and carries the
    // same SLOPE.
    ASSERT_EQ(all.size(), 4u);
    for (const auto& [pos, round] : all) {
        EXPECT_EQ(round.DELETED, 0);
        EXPECT_EQ(round.SLOPE, 99);
    }
}

TEST_F(StoreOperations, PassGoesOnAfterAWriteOutsideATransaction) {
    for (int n = 1; n <= 4; ++n) {
        file.buffer = sampleRound(n);
        ASSERT_TRUE(file.add());
    }
    file.setPhysicalOrder();
    ASSERT_TRUE(file.next()); // the header
    ASSERT_TRUE(file.next());
    ASSERT_TRUE(file.next());
    file.buffer.MONEY = 12;
    ASSERT_TRUE(file.put());
    {
        // The rewrite is committed at once, not held back by the pass.
        RawDatabase raw(path);
        EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM SCOREWELL WHERE MONEY = 12")),
                  QStringLiteral("1"));
    }
    std::vector<int> rest;
    while (file.next())
        rest.push_back(file.buffer.NUMBER);
    // The third next() stood on round 2 when it was rewritten. The pass goes on with round 3 and
    // neither repeats a record nor stops.
    EXPECT_EQ(rest, (std::vector<int>{1003, 1004}));
}

TEST_F(StoreOperations, FilteredReadsInPhysicalAndKeyOrder) {
    const struct {
        const char* courseKey;
        int score;
    } rounds[] = {{"Pines 85", 85}, {"pines 100", 100}, {"", 90}, {"Acorn 80", 80}, {"PINES 100", 101}};
    for (const auto& r : rounds) {
        file.buffer.clear();
        file.buffer.COURSEKEY = QString::fromUtf8(r.courseKey);
        file.buffer.SCORE = static_cast<std::uint8_t>(r.score);
        ASSERT_TRUE(file.add());
    }
    const auto scores = [&] {
        std::vector<int> seen;
        while (file.next())
            seen.push_back(file.buffer.SCORE);
        // Tells a pass that reached its end from one cut short by an error.
        EXPECT_EQ(error.number(), RecordNotAvailable);
        return seen;
    };

    // Text order without regard to case, ties by position; the blank key is left out.
    ASSERT_TRUE(file.setKeyOrder(QStringLiteral("GLF:COURSEKEYKEY")));
    // "pines 100" and "PINES 100" are equal without regard to case and keep the order they were
    // added in. "Pines 85" comes after them because the key is text, where 1 sorts before 8.
    EXPECT_EQ(scores(), (std::vector<int>{80, 100, 101, 85}));

    // The key is found without its prefix and in small letters as well.
    ASSERT_TRUE(file.setKeyOrder(QStringLiteral("coursekeykey"),
                                 [](const ScorewellRecord& r) { return r.SCORE > 90; }));
    EXPECT_EQ(scores(), (std::vector<int>{100, 101}));

    file.setPhysicalOrder([](const ScorewellRecord& r) { return r.SCORE >= 90; });
    // The round with the blank key, scoring 90, is back, since a physical pass uses no key.
    EXPECT_EQ(scores(), (std::vector<int>{100, 90, 101}));

    ASSERT_TRUE(file.setKeyOrder(QStringLiteral("SCORESHORTKEY")));
    EXPECT_EQ(scores(), (std::vector<int>{80, 85, 90, 100, 101}));

    // A key that the file does not have is refused here already, before any next().
    EXPECT_FALSE(file.setKeyOrder(QStringLiteral("COU:KEYCOURSENAME")));
    EXPECT_EQ(error.number(), FileSystemError);
}

TEST_F(StoreOperations, KeyOrderPassResumesAfterATransactionEnds) {
    for (int n = 1; n <= 5; ++n) {
        file.buffer.clear();
        // The dates fall as the positions rise, from 80009 down to 80005, so a pass resumed by
        // position instead of by key would give another list. The two reads before the commit take
        // 80005 and 80006.
        file.buffer.DATE = QString::number(80010 - n);
        ASSERT_TRUE(file.add());
    }
    ASSERT_TRUE(file.setKeyOrder(QStringLiteral("DATEKEYKEY")));
    ASSERT_TRUE(file.beginTransaction());
    ASSERT_TRUE(file.next());
    ASSERT_TRUE(file.next());
    ASSERT_TRUE(file.commit());
    QStringList rest;
    while (file.next())
        rest << file.buffer.DATE.str();
    EXPECT_EQ(rest, (QStringList{QStringLiteral("80007"), QStringLiteral("80008"), QStringLiteral("80009")}));
}

// Does without the fixture, whose SetUp() would create the very file that must not appear.
TEST(StoreClosedFile, OperationsOnAClosedFileFailHarmlessly) {
    WorkingTempDir dir;
    LastError error;
    ScorewellFile file(error, dir.filePath(QStringLiteral("never.GLF")));
    // Closing or rolling back where nothing is open counts as no error, while the calls below that
    // need an open file report one. records() answers 0.
    file.close();
    EXPECT_EQ(error.number(), NoError);
    file.rollback();
    EXPECT_EQ(error.number(), NoError);
    EXPECT_FALSE(file.next());
    EXPECT_TRUE(error.failed());
    EXPECT_FALSE(file.add());
    EXPECT_TRUE(error.failed());
    EXPECT_FALSE(file.removeAll(std::vector<RecordPosition>{2}));
    EXPECT_TRUE(error.failed());
    EXPECT_FALSE(file.beginTransaction());
    EXPECT_TRUE(error.failed());
    EXPECT_EQ(file.records(), 0);
    EXPECT_FALSE(QFile::exists(file.physicalName())) << "nothing creates the file";
}

} // namespace
} // namespace scorewell::test
