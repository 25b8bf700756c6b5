#include "listsfixture.h"

#include "data/hostilefiles.h"
#include "data/storefixture.h"

namespace scorewell::test {
namespace {

const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("Blue"), 1};

class LoadFailureTest : public ListsTest {
protected:
    // A player file of `count` rounds on Pines, `dead` superseded versions
    // between them, written in one transaction.
    void writeManyRounds(int count, int dead = 0) {
        writeCourses({Pines});
        writeRounds({});
        ScorewellFile& file = files.SCOREWELL;
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        for (int n = 0; n < count + dead; ++n) {
            file.buffer = makeRound(Pines, 4 + n % 3, 70000 + n);
            file.buffer.DELETED = n < dead ? 1 : 0;
            ASSERT_TRUE(file.add());
        }
        ASSERT_TRUE(file.commit());
        file.close();
    }

    QStringList boxes() const {
        QStringList seen;
        for (const MessageRequest& r : messages.shown())
            seen << r.title + QStringLiteral(": ") + r.text.trimmed();
        return seen;
    }
};

// A load that cannot read to the end of the records says so, and which
// part it lists; a short list never passes for the whole file.
TEST_F(LoadFailureTest, ALoadThatMeetsDamageSaysSo) {
    const struct {
        const char* name;
        std::function<void(const QString& player, const QString& courses)> damage;
        const char* box;
    } cases[] = {
        {"a page of rounds unreadable",
         [](const QString& player, const QString&) {
             smashTableLeaf(player, QStringLiteral("SCOREWELL"), 3);
         },
         "Can't Read Scorewell: database disk image is malformed; only the first "},
        {"a value beyond its field",
         [](const QString& player, const QString&) {
             RawDatabase(player).exec(
                 QStringLiteral("UPDATE SCOREWELL SET SCORE = 300 WHERE RECORDPOSITION = 30"));
         },
         "Can't Read Scorewell: Record 30 is damaged: SCORE holds 300, which does not fit its field; only "
         "the "
         "first 28 records could be read"},
        {"a course beyond its field",
         [](const QString&, const QString& courses) {
             RawDatabase(courses).exec(
                 QStringLiteral("UPDATE COURSE SET HAND3 = 256 WHERE RECORDPOSITION = 2"));
         },
         "Can't Read Courses: Record 2 is damaged: HAND3 holds 256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clearRecord();
        writeManyRounds(200);
        c.damage(files.SCOREWELLFILE, files.COURSE.physicalName());
        load();
        ASSERT_EQ(boxes().size(), 1) << boxes().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxes().front().startsWith(QString::fromUtf8(c.box))) << boxes().front().toStdString();
        files.SCOREWELL.close();
        files.COURSE.close();
    }
}

// Damaged keys met by a load are offered for rebuilding; the rebuilt file
// lists every round.
TEST_F(LoadFailureTest, DamagedKeysAreOfferedForRebuilding) {
    for (const int answer : {ButtonNo, ButtonYes}) {
        SCOPED_TRACE(answer == ButtonYes ? "rebuilt" : "declined");
        messages.clearRecord();
        writeManyRounds(50, 20);
        smashIndexPage(files.SCOREWELLFILE, QStringLiteral("SCOREKEYKEY"));
        messages.answer(answer);
        load();
        ASSERT_FALSE(messages.shown().isEmpty());
        EXPECT_EQ(messages.shown().front().title, QStringLiteral("Invalid Key"));
        EXPECT_EQ(messages.shown().size(), 1);
        if (answer == ButtonYes) {
            EXPECT_EQ(s.lists.ALLQUEUE.size(), 50u);
            EXPECT_EQ(liveRounds().size(), 50u);
            EXPECT_EQ(storedRounds().size(), 50u) << "the dead versions are purged once the keys are sound";
        }
        files.SCOREWELL.close();
    }
}

// The purge deletes no record it finds damaged: a dead round or course
// changed inside after the load found it dead (its checksum no longer
// matches) or holding a value of another type than its column's is
// reported with the record, and stays in the file.
TEST_F(LoadFailureTest, APurgeDeletesNoDamagedRecord) {
    const auto liftStrict = [](const QString& path, const char* table) {
        RawDatabase(path).execUnsealed(
            QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, ') "
                           "STRICT', ')') WHERE name = '%1'")
                .arg(QLatin1String(table)));
    };
    const struct {
        const char* what;
        bool course; // else a round
        std::function<void(const QString& path)> damage;
        const char* box;
    } cases[] = {
        {"a dead round changed inside", false,
         [](const QString& path) {
             RawDatabase(path).execUnsealed(
                 QStringLiteral("UPDATE SCOREWELL SET MONEY = MONEY + 1 WHERE RECORDPOSITION = 3"));
         },
         "Can't Read Scorewell: Record 3 is damaged: its fields do not match its checksum"},
        {"a dead round with a text for its score", false,
         [&](const QString& path) {
             liftStrict(path, "SCOREWELL");
             RawDatabase(path).exec(
                 QStringLiteral("UPDATE SCOREWELL SET SCORE = 'seventy' WHERE RECORDPOSITION = 3"));
         },
         "Can't Read Scorewell: Record 3 is damaged: SCORE holds a text"},
        {"a dead course changed inside", true,
         [](const QString& path) {
             RawDatabase(path).execUnsealed(
                 QStringLiteral("UPDATE COURSE SET RATING = RATING + 1 WHERE RECORDPOSITION = 3"));
         },
         "Can't Read Courses: Record 3 is damaged: its fields do not match its checksum"},
        {"a dead course with a real for a par", true,
         [&](const QString& path) {
             liftStrict(path, "COURSE");
             RawDatabase(path).exec(QStringLiteral("UPDATE COURSE SET HAND1 = 4.5 WHERE RECORDPOSITION = 3"));
         },
         "Can't Read Courses: Record 3 is damaged: HAND1 holds a real number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clearRecord();
        writeManyRounds(3, 3); // rounds 2 to 4 dead
        CourseSpec gone{QStringLiteral("Gone"), QStringLiteral("Red"), 2};
        gone.deleted = 1;
        CourseSpec goneToo{QStringLiteral("Gone too"), QStringLiteral("Red"), 3};
        goneToo.deleted = 1;
        writeCourses({Pines, gone, goneToo}); // courses 3 and 4 dead
        OPENCOURSE(s);
        OPENSCOREWELL(s);
        ASSERT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(s.purgePending);
        const QString path = c.course ? files.COURSE.physicalName() : files.SCOREWELLFILE;
        const char* table = c.course ? "COURSE" : "SCOREWELL";
        const auto stored = [&] {
            return RawDatabase(path).value(
                QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        };
        const QString before = stored();
        files.COURSE.setPhysicalOrder(); // lets go of the read of its header, which keeps others out
        c.damage(path);
        purgeDeadRecords(s);
        window.runPostedEvents(s);
        ASSERT_FALSE(boxes().isEmpty());
        EXPECT_TRUE(boxes().front().startsWith(QString::fromUtf8(c.box))) << boxes().front().toStdString();
        EXPECT_EQ(stored(), before) << "not one record purged beside the damaged one";
        EXPECT_EQ(
            RawDatabase(path).value(
                QStringLiteral("SELECT count(*) FROM %1 WHERE RECORDPOSITION = 3").arg(QLatin1String(table))),
            QStringLiteral("1"));
        files.SCOREWELL.close();
        files.COURSE.close();
    }
}

// A flipped bit in the course file's tree makes the course load pass over
// a leaf of courses without an error from the read: the load says the file
// is damaged, and not one dead course is purged, as the structure check
// has not passed.
TEST_F(LoadFailureTest, NoDeadCourseIsPurgedFromACourseFileWithADamagedTree) {
    std::vector<CourseSpec> courses;
    for (int n = 1; n <= 200; ++n) {
        CourseSpec course{QStringLiteral("Course %1").arg(n), QStringLiteral("Blue"), n};
        course.deleted = n % 3 == 0 ? 1 : 0;
        courses.push_back(course);
    }
    for (const int cell : {1, 3}) {
        SCOPED_TRACE(cell);
        messages.clearRecord();
        writeCourses(courses);
        writeRounds({makeRound(courses[0])});
        const QString path = files.COURSE.physicalName();
        flipChildPointer(path, QStringLiteral("COURSE"), cell);
        const QByteArray before = fileBytes(path);
        load();
        ASSERT_FALSE(boxes().isEmpty());
        EXPECT_TRUE(boxes().front().startsWith(QStringLiteral("Can't Read Courses: ")))
            << boxes().front().toStdString();
        EXPECT_TRUE(s.deadCourses.empty());
        files.SCOREWELL.close();
        files.COURSE.close();
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST_F(LoadFailureTest, ADeleteThatCannotBeWrittenIsShownAndTheRoundStaysListed) {
    writeManyRounds(3);
    load();
    ASSERT_EQ(s.lists.ALLQUEUE.size(), 3u);
    RawDatabase reader(files.SCOREWELLFILE);
    ASSERT_EQ(reader.exec(QStringLiteral("BEGIN; SELECT count(*) FROM SCOREWELL;")), SQLITE_OK);
    sqlite3_stmt* holding = nullptr;
    sqlite3_prepare_v2(reader.get(), "SELECT RECORDPOSITION FROM SCOREWELL", -1, &holding, nullptr);
    ASSERT_EQ(sqlite3_step(holding), SQLITE_ROW); // another program in the middle of a read

    ASSERT_TRUE(beginDeleteRound(s));
    s.flags.RDELETE = 1;
    finishDeleteRound(s);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Can't Delete Round: File Is Already Locked")});
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 3u);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 3);
    sqlite3_finalize(holding);
    reader.exec(QStringLiteral("COMMIT"));

    messages.clearRecord();
    ASSERT_TRUE(beginDeleteRound(s));
    s.flags.RDELETE = 1;
    finishDeleteRound(s);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(s.lists.ALLQUEUE.size(), 2u);
}

} // namespace
} // namespace scorewell::test
