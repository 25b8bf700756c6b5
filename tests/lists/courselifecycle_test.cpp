/*
 * Takes courses through adding, saving, deleting and reloading on a real course file, and checks
 * the file and the list in memory against each other. The first record of the file is a header
 * that keeps the highest course number handed out. A save adds a new live record and marks the one
 * it replaces as deleted, and marked records stay in the file until the purge of the next start.
 * Reads of the file fill s.COU, the same record that the form edits and the save writes, so the
 * order of reads and edits matters throughout.
 */
#include "listsfixture.h"

#include "data/storefixture.h"

#include "lists/courselifecycle.h"
#include <limits>

namespace scorewell::test {
namespace {

// The numbers leave a gap and follow neither the names nor a count: the next number must be 6,
// from the highest, and not 4, from the three courses.
const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1, 72};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2, 70};
const CourseSpec Aspen{QStringLiteral("Aspen"), QStringLiteral("Red"), 5, 71};

class CourseLifecycle : public ListsTest {
protected:
    CourseEditState c;

    void SetUp() override {
        writeCourses({Pines, Oaks, Aspen});
        OPENCOURSE(s);
    }

    // The program started again on the same course file.
    void restart() {
        files.COURSE.close();
        // A new start has no course shown and no placeholder pending; pointers kept from before
        // could refer to records that the purge removes.
        c = CourseEditState{};
        OPENCOURSE(s);
        purgeDeadRecords(s);
    }

    // Every record of the course file after the header, in physical order.
    std::vector<std::pair<RecordPosition, CourseRecord>> storedCourses() {
        std::vector<std::pair<RecordPosition, CourseRecord>> records;
        // Stepping through the file overwrites s.COU, so a copy is put back afterwards; without it
        // a check in the middle of a test would lose the course being edited. The file's own
        // position is not restored.
        const CourseRecord kept = s.COU;
        files.COURSE.setPhysicalOrder();
        if (files.COURSE.next())
            while (files.COURSE.next())
                records.emplace_back(files.COURSE.position(), s.COU);
        s.COU = kept;
        return records;
    }

    std::int32_t headerNumber() {
        const CourseRecord kept = s.COU;
        files.COURSE.setPhysicalOrder();
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns one. addNew has the same limit.
        EXPECT_TRUE(files.COURSE.next());
        const std::int32_t number = s.COU.NUMBER;
        s.COU = kept;
        return number;
    }

    int rowOf(const QString& name) const {
        for (int i = 0; i < s.lists.CQUEUE.records(); ++i)
            if (s.lists.CQUEUE.at(i).COURSENAME == name) return i;
        return -1;
    }

    QStringList listedNames() const {
        QStringList names;
        for (const CourseEntry& e : s.lists.CQUEUE)
            names << e.COURSENAME.str();
        return names;
    }

    // Shows the course of that row on the form, as the window does.
    void show(const QString& name) {
        const int row = rowOf(name);
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on
        // with the course shown before.
        ASSERT_GE(row, 0) << name.toStdString();
        c.CURRENTCOURSEPOINTER = s.lists.CQUEUE.at(row).POINTER;
        ASSERT_TRUE(files.COURSE.get(c.CURRENTCOURSEPOINTER));
    }

    // New, then a name typed and Save: the number the new course got.
    std::int32_t addNew(const QString& name) {
        s.COU.clear();
        s.COU.SLOPE = Decimal(113);
        EXPECT_TRUE(ADDCOURSERECORD(s, c));
        // The placeholder becomes the course shown and is read back before the name is set, since
        // the read would overwrite the name. Pending is cleared before the save, which then
        // replaces the placeholder like any other version read.
        c.CURRENTCOURSEPOINTER = c.PENDINGCOURSEADD;
        EXPECT_TRUE(files.COURSE.get(c.CURRENTCOURSEPOINTER));
        s.COU.COURSENAME = name;
        c.PENDINGCOURSEADD = 0;
        EXPECT_TRUE(SAVECOURSERECORD(s, c));
        return s.COU.NUMBER;
    }

    // Makes every write of this kind to the course file fail from now on.
    void refuse(const char* event) {
        // The trigger is stored in the course file through a second connection, so it also stops
        // the writes of the connection under test, and it lasts until it is dropped. The event is
        // an SQL keyword: INSERT stops new records, UPDATE stops the marking of old ones.
        RawDatabase raw(files.COURSE.physicalName());
        ASSERT_EQ(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON COURSE BEGIN "
                                          "SELECT RAISE(ABORT, 'refused'); END")
                               .arg(QLatin1String(event))),
                  SQLITE_OK);
    }

    QStringList captions() const {
        QStringList seen;
        for (const MessageRequest& r : messages.shown())
            seen << r.title;
        return seen;
    }
};

// Birch had 6 and is gone after the restart, so the highest listed number is 5 again while the
// header still says 6. Cedar therefore gets 7; counting on from the list would give it Birch's
// number, and rounds that point to 6 would then show Cedar.
TEST_F(CourseLifecycle, NewCoursesNeverReuseANumberEvenAfterTheHighestWasDeletedAndTheListReloaded) {
    EXPECT_EQ(addNew(QStringLiteral("Birch")), 6);
    EXPECT_EQ(headerNumber(), 6);

    // The highest course goes, and the list is loaded again.
    ASSERT_TRUE(deleteCourseRecord(s, s.lists.CQUEUE.at(rowOf(QStringLiteral("Birch"))).POINTER));
    restart();
    EXPECT_EQ(s.lists.COURSENUMBER, 5);
    EXPECT_EQ(addNew(QStringLiteral("Cedar")), 7);

    // A course that arrives with its own number keeps it and is never outnumbered.
    s.COU.clear();
    s.COU.COURSENAME = QStringLiteral("Imported");
    s.COU.NUMBER = 40;
    ASSERT_TRUE(addCourse(s));
    restart();
    EXPECT_EQ(addNew(QStringLiteral("Elm")), 41);
    EXPECT_EQ(headerNumber(), 41);
}

// At 2147483647 no number is returned, the reason goes to the error text, and the header keeps its
// value.
TEST_F(CourseLifecycle, TheLastCourseNumberIsNeverPassed) {
    s.COU.clear();
    s.COU.COURSENAME = QStringLiteral("Last");
    s.COU.NUMBER = std::numeric_limits<std::int32_t>::max();
    ASSERT_TRUE(addCourse(s));
    restart();
    EXPECT_EQ(handOutCourseNumber(s), std::nullopt) << "the next number would wrap to the most negative one";
    EXPECT_EQ(error.text(),
              QStringLiteral("every course number up to 2147483647 has been handed out; no new course "
                             "can be numbered"));
    EXPECT_EQ(headerNumber(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(CourseLifecycle, SaveSupersedesTheVersionReadAndListsTheNewOneInOrderWithItsNumber) {
    show(QStringLiteral("Pines"));
    const RecordPosition old = c.CURRENTCOURSEPOINTER;
    s.COU.COURSENAME = QStringLiteral("Alder");
    s.COU.HOLELENGTH[17] = 410;
    ASSERT_TRUE(SAVECOURSERECORD(s, c));

    EXPECT_EQ(listedNames(),
              (QStringList{QStringLiteral("Alder"), QStringLiteral("Aspen"), QStringLiteral("Oaks")}));
    const CourseEntry& saved = s.lists.CQUEUE.at(0);
    // The pointer moves on to the new record, so a second save would replace this version and not
    // the one already superseded.
    EXPECT_EQ(saved.POINTER, c.CURRENTCOURSEPOINTER);
    EXPECT_NE(saved.POINTER, old);
    EXPECT_EQ(saved.NUMBER, 1) << "an edited course keeps its number";
    EXPECT_EQ(headerNumber(), 5) << "the header keeps the highest number";

    const auto stored = storedCourses();
    // The three courses written at the start and the new version, which is added at the end; the
    // old one keeps its place and its old name.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].first, old);
    EXPECT_EQ(stored[0].second.DELETED, 1) << "the version read is superseded";
    EXPECT_EQ(stored[0].second.COURSENAME, QStringLiteral("Pines"));
    EXPECT_EQ(stored[3].second.DELETED, 0);
    EXPECT_EQ(stored[3].second.HOLELENGTH[17], 410);

    restart();
    EXPECT_EQ(storedCourses().size(), 3u) << "the next load purges the superseded version";
}

TEST_F(CourseLifecycle, AFailedSaveIsReportedAndLeavesFileAndListAsTheyWere) {
    show(QStringLiteral("Oaks"));
    const RecordPosition old = c.CURRENTCOURSEPOINTER;
    const QStringList before = listedNames();
    // Updates still work, so a save that marked the old version before adding the new one would
    // leave Oaks deleted with nothing in its place. The loop at the end looks for exactly that.
    refuse("INSERT");
    s.COU.COURSENAME = QStringLiteral("Maple");
    EXPECT_FALSE(SAVECOURSERECORD(s, c));

    EXPECT_EQ(captions(), QStringList{QStringLiteral("Can't Add Saved Record")});
    EXPECT_EQ(listedNames(), before);
    EXPECT_EQ(c.CURRENTCOURSEPOINTER, old);
    EXPECT_EQ(s.COU.COURSENAME, QStringLiteral("Maple")) << "the form keeps the edited course";
    for (const auto& [position, record] : storedCourses())
        EXPECT_EQ(record.DELETED, 0) << position;
}

TEST_F(CourseLifecycle, DeletingALiveCourseMarksItOrReportsTheFailureAndKeepsItListed) {
    const RecordPosition oaks = s.lists.CQUEUE.at(rowOf(QStringLiteral("Oaks"))).POINTER;
    // Deleting only marks the record, which is an update, so this is the write to block.
    refuse("UPDATE");
    EXPECT_FALSE(deleteCourseRecord(s, oaks));
    EXPECT_EQ(captions(), QStringList{QStringLiteral("Can't Delete Course")});
    EXPECT_GE(rowOf(QStringLiteral("Oaks")), 0);
    // Reads the record again from the file, as the list alone would not show whether the mark was
    // written.
    ASSERT_TRUE(files.COURSE.get(oaks));
    EXPECT_EQ(s.COU.DELETED, 0);

    RawDatabase(files.COURSE.physicalName()).exec(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(deleteCourseRecord(s, oaks));
    EXPECT_EQ(rowOf(QStringLiteral("Oaks")), -1);
    ASSERT_TRUE(files.COURSE.get(oaks));
    EXPECT_EQ(s.COU.DELETED, 1);
    restart();
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Aspen"), QStringLiteral("Pines")}));
}

// The placeholder is stored already marked as deleted, so a course that is started and not saved
// goes with the next purge. In the list it comes last, although its blank name would sort first.
TEST_F(CourseLifecycle, APlaceholderIsABlankLastRowUntilItIsRemovedOrSaved) {
    s.COU.clear();
    ASSERT_TRUE(ADDCOURSERECORD(s, c));
    EXPECT_EQ(s.COU.RATING, Decimal(72));
    const RecordPosition placeholder = c.PENDINGCOURSEADD;
    ASSERT_NE(placeholder, 0);
    ASSERT_EQ(s.lists.CQUEUE.records(), 4);
    EXPECT_EQ(s.lists.CQUEUE.at(3).POINTER, placeholder);
    EXPECT_TRUE(s.lists.CQUEUE.at(3).COURSENAME.isBlank());
    ASSERT_TRUE(files.COURSE.get(placeholder));
    EXPECT_EQ(s.COU.DELETED, 1);

    EXPECT_TRUE(DELETEPENDINGCOURSEADD(s, c));
    EXPECT_EQ(c.PENDINGCOURSEADD, 0);
    EXPECT_EQ(s.lists.CQUEUE.records(), 3);
    // Removing a placeholder takes the record out of the file at once, unlike deleting a live
    // course, which leaves it there marked.
    EXPECT_FALSE(files.COURSE.get(placeholder));
    EXPECT_FALSE(DELETEPENDINGCOURSEADD(s, c)) << "nothing is pending any more";

    // Saved with a name, the placeholder is superseded by a live course.
    EXPECT_EQ(addNew(QStringLiteral("Birch")), 6);
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Aspen"), QStringLiteral("Birch"),
                                          QStringLiteral("Oaks"), QStringLiteral("Pines")}));
    const auto stored = storedCourses();
    // The three first courses and Birch; Birch's own placeholder is still stored but marked as
    // deleted.
    EXPECT_EQ(
        std::count_if(stored.begin(), stored.end(), [](const auto& r) { return r.second.DELETED == 0; }), 4);
}

} // namespace
} // namespace scorewell::test
