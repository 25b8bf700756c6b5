/*
 * Checks how a load, a change of order, a choice of tab and a saved or deleted round shape the
 * round list, the course tabs and the stored files. A typical test writes the course file and then
 * the round file, runs the load on the shared state s, and compares the queues, the test window
 * and the records left on disk. The list order is read from s.selection, so it is set before the
 * load or the sort that should use it. Rounds are added and deleted in steps: a begin call, the
 * user's answer put into s, then the finish call. The sort is also run alone, on a queue filled by
 * hand.
 */
#include "listsfixture.h"

namespace scorewell::test {
namespace {

// The last value is the course number. A load finds a round's course by it, so a round that holds
// an outdated name still reaches the right course.
const CourseSpec Pines{QStringLiteral("Pines"), QStringLiteral("White"), 1};
const CourseSpec Oaks{QStringLiteral("Oaks"), QStringLiteral("Blue"), 2};

// SCORE is set by itself and the strokes stay at those of makeRound, so the two need not agree.
// The keys contain the score and are therefore rebuilt last.
ScorewellRecord roundOf(const CourseSpec& c, int score, int date) {
    ScorewellRecord r = makeRound(c, 4, date);
    r.SCORE = static_cast<std::uint8_t>(score);
    BUILDKEYS(r);
    return r;
}

// DATEKEY holds a value BUILDKEYS would not compose, which shows that only the other two keys are
// rewritten.
TEST(BuildKeys, ComposesCourseAndScoreKeysCutTo50) {
    ScorewellRecord r;
    r.COURSE = QStringLiteral("Pines");
    r.SCORE = 85;
    r.DATEKEY = QStringLiteral("kept");
    BUILDKEYS(r);
    EXPECT_EQ(r.COURSEKEY.str(), QStringLiteral("Pines - 85"));
    EXPECT_EQ(r.SCOREKEY.str(), QStringLiteral("85 - Pines"));
    EXPECT_EQ(r.DATEKEY.str(), QStringLiteral("kept"));

    r.COURSE = QString(40, QLatin1Char('x'));
    r.SCORE = 100;
    BUILDKEYS(r);
    EXPECT_EQ(r.COURSEKEY.str(), QString(40, QLatin1Char('x')) + QStringLiteral(" - 100"));
    EXPECT_EQ(r.SCOREKEY.str(), (QStringLiteral("100 - ") + QString(40, QLatin1Char('x'))).left(50));
}

// One list order with the rows and the first column header it must give. The header text also
// becomes the suffix of the test's name, so it must be unique and hold only characters allowed
// there.
struct OrderCase {
    std::uint8_t order;
    std::vector<const char*> rows; // "course score date"
    QString firstColumn;
};

// GoogleTest finds this by its name and argument types and uses it to describe the parameter in a
// failure, in place of a dump of the object's bytes.
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << "by " << c.firstColumn.toStdString();
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one ListsTest already has.
class ListOrder : public ListsTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    static QStringList expected() {
        QStringList rows;
        for (const char* row : GetParam().rows)
            rows << QString::fromUtf8(row);
        return rows;
    }
    // Reads ALLQUEUE itself and includes the date, because two of the rounds are both "Pines 85"
    // and only their dates show which of them comes first.
    QStringList rowsWithDates() const {
        QStringList rows;
        for (const AllEntry& e : s.lists.ALLQUEUE)
            rows << QStringLiteral("%1 %2 %3").arg(e.COURSE.str()).arg(e.SCORE).arg(e.DATE.str());
        return rows;
    }
};

// Score 100 sorts after 85 although "Pines - 100" < "Pines - 85" as text.
const std::vector<ScorewellRecord> orderRounds = {roundOf(Pines, 100, 70002), roundOf(Pines, 85, 70003),
                                                  roundOf(Oaks, 90, 70001), roundOf(Pines, 85, 70001)};

TEST_P(ListOrder, LoadAndChangeOfOrderListInTheOrdersFields) {
    writeCourses({Pines, Oaks});
    writeRounds(orderRounds);
    s.selection.LISTBYSCORE = GetParam().order;
    load();
    EXPECT_EQ(rowsWithDates(), expected());
    EXPECT_EQ(window.format()[0].header, GetParam().firstColumn);

    // From another order back to this one by the List By buttons.
    s.selection.LISTBYSCORE = GetParam().order == ByCourse ? ByScore : ByCourse;
    // The detour always passes through a different order: ByCourse goes by way of ByScore, the
    // other two by way of ByCourse. The second change therefore has a list to rearrange.
    changeListOrder(s);
    s.selection.LISTBYSCORE = GetParam().order;
    changeListOrder(s);
    EXPECT_EQ(rowsWithDates(), expected());
    // A change of order puts the selection back on the first row, and CURRENTPOINTER must name the
    // record now standing there, not the one selected before.
    EXPECT_EQ(window.selectedRow(), 1);
    EXPECT_EQ(s.selection.CURRENTPOINTER, s.lists.ALLQUEUE.front().POINTER);
}

// The file starts without "Pines 85 70003", which is then saved as a new round. It belongs third
// by course, second by score and last by date, so appending it would pass in the date order only.
TEST_P(ListOrder, ASavedRoundGoesToItsPlaceInTheOrder) {
    writeCourses({Pines, Oaks});
    writeRounds({orderRounds[0], orderRounds[2], orderRounds[3]});
    s.selection.LISTBYSCORE = GetParam().order;
    load();
    ASSERT_TRUE(beginNewRound(s));
    s.GLF = orderRounds[1];
    // Set between begin and finish: finishNewRound without SAVEROUND abandons the round.
    s.flags.SAVEROUND = 1;
    finishNewRound(s);
    EXPECT_EQ(rowsWithDates(), expected());
}

// Where course and score are equal the date decides: 70001 comes before 70003 although orderRounds
// holds them the other way round.
INSTANTIATE_TEST_SUITE_P(
    Orders, ListOrder,
    ::testing::Values(OrderCase{ByCourse,
                                {"Oaks 90 70001", "Pines 85 70001", "Pines 85 70003", "Pines 100 70002"},
                                QStringLiteral("Course")},
                      OrderCase{ByScore,
                                {"Pines 85 70001", "Pines 85 70003", "Oaks 90 70001", "Pines 100 70002"},
                                QStringLiteral("Score")},
                      OrderCase{ByDate,
                                {"Oaks 90 70001", "Pines 85 70001", "Pines 100 70002", "Pines 85 70003"},
                                QStringLiteral("Date")}),
    [](const auto& info) { return "By" + info.param.firstColumn.toStdString(); });

// The sort of a large list works on ranks and numbers made of the texts; it
// must give exactly the order of listsBefore, ties in list order, for texts
// that differ in case or length, blank ones, names held in one string or
// in copies, and dates that are not digits.
TEST_F(ListsTest, SortingTheListGivesTheOrderOfTheFieldsWithTiesInListOrder) {
    const QStringList courses = {QStringLiteral("Pines"),      QStringLiteral("pines"),
                                 QStringLiteral("Oaks"),       QString(),
                                 QStringLiteral("Pines West"), QStringLiteral("Deleted")};
    // Different lengths make the order of text and of numbers disagree: as text 100000 comes
    // before 70001 and 9999 last, as numbers 9999 comes first and 100000 last.
    const QStringList dates = {QStringLiteral("70001"),  QStringLiteral("9999"),
                               QStringLiteral("70001"),  QString(),
                               QStringLiteral("100000"), QStringLiteral("70002")};
    std::vector<AllEntry> entries;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same 300 entries
    // on every run.
    std::uint32_t dice = 7;
    for (int i = 0; i < 300; ++i) {
        dice = dice * 1103515245U + 12345U;
        AllEntry e;
        // After the shift at most 24 bits are left, so the cast to int cannot turn negative and
        // the remainder is a valid index.
        const QString& course = courses[static_cast<int>(dice >> 8) % courses.size()];
        e.COURSE = i % 2 ? course : QString(course.constData(), course.size()); // a copy of its own
        e.DATE = dates[static_cast<int>(dice >> 16) % dates.size()];
        // 0 and 255 are the ends of the range of std::uint8_t.
        e.SCORE = static_cast<std::uint8_t>(std::array{85, 100, 0, 255, 90}[(dice >> 24) % 5]);
        // Six courses, five different dates and five scores make 150 combinations for 300 entries,
        // so ties are certain. The distinct POINTER tells tied entries apart.
        e.POINTER = i + 2;
        entries.push_back(e);
    }
    std::vector<AllEntry> oddDates = entries;
    // A single date without a numeric value, so this list cannot be put in order by numbers alone.
    oddDates[5].DATE = QStringLiteral("7000x");
    for (const auto& [order, list] : {std::pair{ByCourse, entries}, std::pair{ByScore, entries},
                                      std::pair{ByDate, entries}, std::pair{ByDate, oddDates}}) {
        SCOPED_TRACE(order);
        s.selection.LISTBYSCORE = order;
        s.lists.ALLQUEUE = list;
        std::vector<CourseTabEntry> names;
        sortAllQueue(s, &names);
        std::vector<AllEntry> expected = list;
        // The reference result: stable_sort keeps entries that listsBefore holds equal in the
        // order of the input list.
        std::stable_sort(expected.begin(), expected.end(),
                         [order](const AllEntry& a, const AllEntry& b) { return listsBefore(a, b, order); });
        EXPECT_EQ(s.lists.ALLQUEUE, expected);
        QStringList namesGiven;
        for (const CourseTabEntry& name : names)
            namesGiven << name.COURSE.str();
        // The names come back once each, without the blank one and in the same order whatever the
        // list is sorted by. Case counts: "pines" follows "Pines West" because capitals sort
        // before small letters.
        EXPECT_EQ(namesGiven,
                  (QStringList{QStringLiteral("Deleted"), QStringLiteral("Oaks"), QStringLiteral("Pines"),
                               QStringLiteral("Pines West"), QStringLiteral("pines")}));
    }
}

// The load lists the live records only and leaves the dead ones for the
// purge that follows in transactions of its own; a program that ends
// before the purge leaves them for the next load, which lists the same.
TEST_F(ListsTest, LoadListsTheLiveRecordsAndThePurgeThenDeletesTheDeadOnesFromBothFiles) {
    CourseSpec gone{QStringLiteral("Gone"), QStringLiteral("Red"), 7};
    gone.deleted = 1;
    CourseSpec nameless{QString(), QStringLiteral("Red"), 8};
    writeCourses({Pines, gone, nameless});

    ScorewellRecord superseded = makeRound(Pines);
    superseded.DELETED = 1;
    ScorewellRecord placeholder;
    placeholder.DELETED = 1;
    placeholder.CREATEDDATE = Today;
    // Not marked deleted, but a round without a course name counts as dead too and is purged with
    // the others.
    ScorewellRecord nameLost = makeRound(Pines);
    nameLost.COURSE.clear();
    writeRounds({superseded, makeRound(Pines, 5), placeholder, nameLost});
    // Both starts must find the same files, since opening and listing alone delete nothing: four
    // rounds after the header, and four course records with the header counted.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        OPENCOURSE(s);
        OPENSCOREWELL(s);
        EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 90")});
        EXPECT_EQ(s.lists.CQUEUE.records(), 1);
        EXPECT_TRUE(s.purgePending);
        EXPECT_EQ(storedRounds().size(), 4u);
        EXPECT_EQ(files.COURSE.records(), 4);
        files.SCOREWELL.close(); // the program ends here, before its purge
        files.COURSE.close();
    }
    load();
    EXPECT_FALSE(s.purgePending);

    ASSERT_EQ(s.lists.CQUEUE.records(), 1);
    EXPECT_EQ(s.lists.CQUEUE.at(0).COURSENAME.str(), QStringLiteral("Pines"));
    // The purged courses had the numbers 7 and 8, and neither raises COURSENUMBER.
    EXPECT_EQ(s.lists.COURSENUMBER, 1);
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 90")});
    const auto stored = storedRounds();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].SCORE, 90);
    files.COURSE.setPhysicalOrder();
    EXPECT_EQ(files.COURSE.records(), 2); // header and Pines
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ListsTest, AFileOfOnlySupersededVersionsLoadsEmpty) {
    writeCourses({Pines});
    ScorewellRecord superseded = makeRound(Pines);
    superseded.DELETED = 1;
    writeRounds({superseded, superseded});
    load();
    EXPECT_TRUE(s.lists.ALLQUEUE.empty());
    EXPECT_TRUE(window.courseTabs().isEmpty());
    EXPECT_TRUE(storedRounds().empty());
    EXPECT_EQ(s.statistics.totals, OverallStatistics{});
}

TEST_F(ListsTest, LoadRefreshesCourseFieldsAndListsRoundsOfMissingCoursesAsDeleted) {
    // The leading blanks are dropped before the cut to 30 characters, so the name ends in "Golf
    // Co". If the blanks counted, it would end two characters earlier.
    const QString longName = QStringLiteral("  Royal Windermere Links Golf Course Old");
    CourseSpec renamed{longName, QStringLiteral("  Gold"), 3, 71};
    writeCourses({renamed});
    ScorewellRecord stale = makeRound(CourseSpec{QStringLiteral("Old Name"), QStringLiteral("Gold"), 3, 70});
    stale.GRAPHICFILE[0] = QStringLiteral("/photos/old.jpg"); // fields the rewrite must keep
    stale.CUST[17] = QStringLiteral("windy");
    stale.HANDICAP = Decimal(-2);
    ScorewellRecord orphan =
        makeRound(CourseSpec{QStringLiteral("Closed Club"), QStringLiteral("Red"), 99, 68});
    writeRounds({stale, orphan});
    load();

    const QString cut = QStringLiteral("Royal Windermere Links Golf Co");
    EXPECT_EQ(window.courseTabs(), (QStringList{QStringLiteral("Deleted"), cut}));
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Deleted 72"), cut + QStringLiteral(" 72")}));

    const auto stored = storedRounds();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].COURSE.str(), cut);
    EXPECT_EQ(stored[0].TEES.str(), QStringLiteral("Gold"));
    EXPECT_EQ(stored[0].COURSERATING, Decimal(71));
    // Starting from the whole stale record makes the comparison cover the fields a refresh must
    // not touch, such as the photo, the custom text and the handicap.
    ScorewellRecord refreshed = stale;
    refreshed.COURSE = cut;
    refreshed.TEES = QStringLiteral("Gold");
    refreshed.COURSERATING = Decimal(71);
    EXPECT_EQ(stored[0], refreshed);
    EXPECT_EQ(stored[1], orphan); // untouched
}

TEST_F(ListsTest, OpenFailurePostsFileNewAndLoadsNothing) {
    writeCourses({Pines});
    // The directory does not exist either, so the file can be neither opened nor created there.
    files.SCOREWELLFILE = dir.filePath(QStringLiteral("missing/none.GLF"));
    load();
    EXPECT_EQ(window.postedFileNew(), 1);
    EXPECT_TRUE(s.lists.ALLQUEUE.empty());
    EXPECT_TRUE(window.title().endsWith(QStringLiteral(" (") + files.SCOREWELLFILE + QStringLiteral(")")));
    // The quoted name has 11 characters, and 29 blanks fill it to 40 before the blank and bracket
    // that introduce the path.
    EXPECT_TRUE(window.title().startsWith(QStringLiteral("'Scorewell'") + QString(29, QLatin1Char(' ')) +
                                          QStringLiteral(" (")));
}

TEST_F(ListsTest, CourseTabsFilterTheListAndShareOneTabAcrossTees) {
    const CourseSpec pinesBlue{QStringLiteral("Pines"), QStringLiteral("Blue"), 4};
    writeCourses({Pines, Oaks, pinesBlue});
    writeRounds({roundOf(Pines, 80, 1), roundOf(Oaks, 90, 1), roundOf(pinesBlue, 70, 1)});
    load();
    EXPECT_EQ(window.courseTabs(), (QStringList{QStringLiteral("Oaks"), QStringLiteral("Pines")}));

    pickTab(QStringLiteral("Pines"));
    EXPECT_EQ(s.selection.CURRENTTEXT.str(), QStringLiteral("Pines"));
    // Course tabs are numbered from 33 in name order: Oaks is 33 and Pines 34.
    EXPECT_EQ(s.selection.CURRENTTAB, 34);
    EXPECT_EQ(window.boundList(), BoundList::Tab);
    EXPECT_EQ(activeRows(), (QStringList{QStringLiteral("Pines 70"), QStringLiteral("Pines 80")}));
    EXPECT_EQ(s.selection.CURRENTPOINTER, s.lists.TABQUEUE.front().POINTER);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 2);

    pickTab(QStringLiteral("ALL"));
    EXPECT_EQ(window.boundList(), BoundList::All);
    EXPECT_EQ(s.activeCount(), 3);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 3);
}

TEST_F(ListsTest, ATabWhoseRoundsWereDeletedIsRemovedWhenChosen) {
    writeCourses({Pines, Oaks});
    writeRounds({roundOf(Pines, 80, 1), roundOf(Oaks, 90, 1)});
    load();
    pickRound(QStringLiteral("Oaks 90"));
    ASSERT_TRUE(beginDeleteRound(s));
    s.flags.RDELETE = 1;
    finishDeleteRound(s);
    window.runPostedEvents(s);
    // The delete leaves the emptied tab standing; it goes only when it is chosen, and the
    // selection then falls back to "ALL".
    EXPECT_EQ(window.courseTabs(), (QStringList{QStringLiteral("Oaks"), QStringLiteral("Pines")}));

    pickTab(QStringLiteral("Oaks"));
    EXPECT_EQ(window.courseTabs(), QStringList{QStringLiteral("Pines")});
    EXPECT_EQ(window.selectedTabText(), QStringLiteral("ALL"));
    EXPECT_EQ(s.selection.CURRENTTEXT.str(), QStringLiteral("ALL"));
    EXPECT_EQ(window.boundList(), BoundList::All);
    EXPECT_EQ(activeRows(), QStringList{QStringLiteral("Pines 80")});
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(ListsTest, ReloadRebuildsTheTabsAndReturnsToAll) {
    writeCourses({Pines, Oaks});
    writeRounds({roundOf(Pines, 80, 1), roundOf(Oaks, 90, 1)});
    load();
    pickTab(QStringLiteral("Pines"));
    // Forgets the calls of the first load, so that the list begins with the reload. Its first two
    // calls must remove the old tabs, before any new one is made.
    window.calls.clear();
    OPENSCOREWELL(s);
    EXPECT_EQ(window.calls.mid(0, 2),
              (QStringList{QStringLiteral("destroy 33"), QStringLiteral("destroy 34")}));
    EXPECT_EQ(window.courseTabs(), (QStringList{QStringLiteral("Oaks"), QStringLiteral("Pines")}));
    EXPECT_EQ(window.selectedTabIndex(), 1);
    EXPECT_EQ(s.statistics.totals.TOT18ROUNDS, 2); // of "ALL", not of the tab selected before
}

} // namespace
} // namespace scorewell::test
