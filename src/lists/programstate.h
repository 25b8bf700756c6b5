#pragma once

#include "common/fixedtext.h"
#include "data/datafiles.h"
#include "data/records.h"
#include "lists/alltab.h"
#include "lists/courselist.h"
#include "lists/listentries.h"
#include "lists/listformat.h"
#include "lists/liverounds.h"
#include "lists/mainwindowport.h"
#include "lists/roundprefetch.h"
#include "lists/statistics.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace scorewell {

// The sort-key field of the active list that matches the list order
// (ACT:SORTKEY): COURSEKEY for course order, SCOREKEY for score order,
// DATEKEY for date order.
enum class SortKeyField { CourseKey, ScoreKey, DateKey };

// The lists the main window shows and keeps: every live round, the rounds
// of the selected tab, the courses and the distinct course names of the
// rounds, and which of the round lists the list box shows.
struct ProgramLists {
    std::vector<AllEntry> ALLQUEUE;          // every live round, in list order
    std::vector<TabEntry> TABQUEUE;          // the rounds of the selected course tab
    CourseList CQUEUE;                       // every live course
    std::vector<CourseTabEntry> COURSEQUEUE; // distinct round course names, ascending
    std::int32_t COURSENUMBER = 0;           // highest COU:NUMBER loaded

    // ACTQUEUE: the list the round list box shows, and ACT:SORTKEY.
    BoundList ACTQUEUE = BoundList::All;
    SortKeyField ACTSORTKEY = SortKeyField::CourseKey;
};

// What the golfer has selected: the tab, the list order, the round shown
// (and the keys that find it again after the list moves), the photo.
struct ProgramSelection {
    FixedText<80> CURRENTTEXT = allTabText();
    std::int16_t CURRENTTAB = 32;
    std::uint8_t LISTBYSCORE = ByCourse;
    std::int32_t CURRENTPOINTER = 0;
    ScorewellRecord CURRENTRECORD; // the displayed round as last read
    FixedText<80> CURRENTSORTKEY;
    FixedText<80> NEWSORTKEY;
    std::int16_t GRAPHICNUMBER = 1;
};

// The flags one routine leaves for another: a round being added or edited,
// and the answers of the windows that ask before a delete or a print.
struct ProgramFlags {
    std::int32_t PENDINGADD = 0; // position of the placeholder of a round being added
    std::uint8_t SAVEROUND = 0;
    std::uint8_t RDELETE = 0;
    std::uint8_t PRINTED = 0;
};

// The figures of the statistics panel.
struct ProgramStatistics {
    OverallStatistics totals; // TOT... and AVE...
    // Counts the passes that computed `totals`: what is worked out from the
    // same rounds (the Handicap Index) need not be again until it moves.
    std::uint64_t passes = 0;
    RoundStatistics round; // RSTROKES ... RBOGIES of the last ROUNDADD
};

// The state the main window's routines share: the lists, the selection,
// the flags and the statistics, beside the data files (with their buffers
// GLF and COU) and the window they act on. One per running program, passed
// by reference.
struct ProgramState {
    ProgramState(DataFiles& files, MainWindowPort& window);
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    DataFiles& files;
    MainWindowPort& window;
    ScorewellRecord& GLF; // files.SCOREWELL.buffer
    CourseRecord& COU;    // files.COURSE.buffer

    ProgramLists lists;
    ProgramSelection selection;
    ProgramFlags flags;
    ProgramStatistics statistics;

    // The live rounds of the player file as the routines last wrote or read them.
    LiveRounds liveRounds;
    // Dead records a load left in the course file, and whether a load left
    // any in either file, for purgeDeadRecords.
    std::vector<RecordPosition> deadCourses;
    bool purgePending = false;
    // The player file read ahead as the program started, for its first load.
    std::unique_ptr<RoundPrefetch> prefetch;

    // The course file the program started with, for a player file with no
    // "CourseFl" beside it; the pairs of course-file identities (recorded
    // by the player file, open) the golfer has been told of.
    QString startingCourseFile;
    std::set<std::pair<QString, QString>> courseFileNoticesShown;

    // Runs between the two writes of SAVERECORD (tests of crash safety).
    std::function<void()> afterSupersedeHook;

    // The active list: its size and its entry at `row` (from 1).
    int activeCount() const;
    const RoundListEntry& activeEntry(int row) const;
    // ACT:SORTKEY of an entry.
    const FixedText<80>& sortKeyOf(const RoundListEntry& entry) const;
    // Row (from 1) of the active-list entry for `position`, 0 when none.
    int activeRowOf(RecordPosition position) const;
    bool onAllTab() const;
};

} // namespace scorewell
