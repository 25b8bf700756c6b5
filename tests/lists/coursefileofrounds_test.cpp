#include "listsfixture.h"

#include "data/filecommands.h"

#include <QDir>
#include <QFile>

namespace scorewell::test {
namespace {

// Rounds point to their course by number, and numbers start again in every
// course file: the club's own course file numbers Pine Ridge 1, the data
// folder's numbers Lakeside Links 1.
class CourseFileOfRoundsTest : public ListsTest {
protected:
    const CourseSpec pine{QStringLiteral("Pine Ridge"), QStringLiteral("Blue"), 1, 72};
    const CourseSpec lake{QStringLiteral("Lakeside Links"),
                          QStringLiteral("White"),
                          2,
                          54,
                          {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}};
    QString club = dir.filePath(QStringLiteral("club"));

    CourseFileOfRoundsTest() {
        QDir().mkpath(club);
        CourseSpec lakeHere = lake;
        lakeHere.number = 1;
        CourseSpec pineHere = pine;
        pineHere.number = 2;
        writeCourses({lakeHere, pineHere}); // the data folder's CourseFl
        CourseFile clubCourses(error, club + QStringLiteral("/CourseFl"));
        writeCourseFile(clubCourses, {pine, lake});
        files.SCOREWELLFILE = club + QStringLiteral("/Player.GLF");
        writeRounds({makeRound(pine, 4, 70000), makeRound(lake, 3, 70001)});
    }

    // Opens the player file at `path`, as the File menu or a double-click does.
    void openPlayer(const QString& path) {
        files.SCOREWELL.close();
        files.SCOREWELLFILE = path;
        OPENSCOREWELL(s);
        window.runPostedEvents(s);
    }
};

TEST_F(CourseFileOfRoundsTest, APlayerFileMovedToAnotherCourseFileKeepsItsNamesAndStatistics) {
    load(); // the data folder's course file, then the club's beside the player file
    const QStringList rows{QStringLiteral("Lakeside Links 54"), QStringLiteral("Pine Ridge 72")};
    ASSERT_EQ(activeRows(), rows);
    const OverallStatistics clubTotals = s.statistics.totals;
    EXPECT_EQ(clubTotals.TOTPARS, 36);
    EXPECT_TRUE(messages.shown().isEmpty()) << "saved with this course file";

    const QString moved = dir.filePath(QStringLiteral("Player.GLF"));
    files.SCOREWELL.close();
    ASSERT_TRUE(QFile::copy(files.SCOREWELLFILE, moved));
    openPlayer(moved);
    EXPECT_TRUE(isSameFile(files.COURSE.physicalName(), dir.filePath(QStringLiteral("CourseFl"))));
    EXPECT_EQ(activeRows(), rows);
    EXPECT_EQ(window.courseTabs(),
              (QStringList{QStringLiteral("Lakeside Links"), QStringLiteral("Pine Ridge")}));
    EXPECT_EQ(s.statistics.totals, clubTotals);
    const auto stored = storedRounds();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].COURSE.str(), QStringLiteral("Pine Ridge"));
    EXPECT_EQ(stored[0].TEES.str(), QStringLiteral("Blue"));
    EXPECT_EQ(stored[1].COURSE.str(), QStringLiteral("Lakeside Links"));

    // Told once which course file the rounds came from, not at every open.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains(club + QStringLiteral("/CourseFl")))
        << messages.shown()[0].text.toStdString();
    openPlayer(moved);
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(s.statistics.totals, clubTotals);

    // Back beside its own course file, its numbers hold again.
    openPlayer(club + QStringLiteral("/Player.GLF"));
    EXPECT_EQ(activeRows(), rows);
    EXPECT_EQ(s.statistics.totals, clubTotals);
    EXPECT_EQ(messages.shown().size(), 1);
}

// A player file of an earlier version records no course file: the first
// load records the one it is read with, and the numbers link the rounds.
TEST_F(CourseFileOfRoundsTest, APlayerFileThatRecordsNoCourseFileTakesTheOneItIsLoadedWith) {
    load();
    ScorewellFile& file = files.SCOREWELL;
    ASSERT_TRUE(file.get(1));
    ASSERT_TRUE(file.buffer.COURSEFILE == QDir(club).filePath(QStringLiteral("CourseFl")))
        << file.buffer.COURSEFILE.str().toStdString();
    EXPECT_EQ(file.buffer.COURSEFILEIDENTITY.str().size(), 32);
    files.COURSE.setPhysicalOrder();
    ASSERT_TRUE(files.COURSE.next());
    EXPECT_EQ(file.buffer.COURSEFILEIDENTITY, files.COURSE.buffer.IDENTITY);
}

} // namespace
} // namespace scorewell::test
