#pragma once

#include "data/datafiles.h"
#include "lists/headlessmainwindow.h"
#include "lists/routines.h"
#include "messages/scriptedmessageservice.h"
#include "support/tempdir.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace scorewell {
inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.toString().toStdString();
}
} // namespace scorewell

namespace scorewell::test {

// The window as the routines see it, recording what they asked of it.
class RecordingWindow : public HeadlessMainWindow {
public:
    QStringList calls;

    void createCourseTab(int controlNumber) override {
        calls << QStringLiteral("create %1").arg(controlNumber);
        HeadlessMainWindow::createCourseTab(controlNumber);
    }
    void destroyCourseTab(int controlNumber) override {
        calls << QStringLiteral("destroy %1").arg(controlNumber);
        HeadlessMainWindow::destroyCourseTab(controlNumber);
    }
    void postSheetNewSelection() override {
        calls << QStringLiteral("post sheet");
        HeadlessMainWindow::postSheetNewSelection();
    }
    void postFileNew() override {
        calls << QStringLiteral("post file new");
        HeadlessMainWindow::postFileNew();
    }

    // Texts of the course tabs 33... in order.
    QStringList courseTabs() const {
        QStringList texts;
        for (const auto& [control, text] : tabs())
            if (control > 32) texts << text;
        return texts;
    }
    QString selectedTabText() const { return tabText(selectedTabIndex() + 31); }
};

inline constexpr std::int32_t Today = 80000;
inline constexpr std::int32_t Now = 4500001;

// A course with every hole a par 4 unless told otherwise.
struct CourseSpec {
    QString name;
    QString tees = QStringLiteral("White");
    std::int32_t number = 1;
    int rating = 72;
    PerHole<std::uint8_t> pars = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    std::uint8_t deleted = 0;
};

// Creates `file` with its header and these courses (in this physical order).
inline void writeCourseFile(CourseFile& file, const std::vector<CourseSpec>& courses) {
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(file.open());
    for (const CourseSpec& c : courses) {
        file.buffer.clear();
        file.buffer.COURSENAME = c.name;
        file.buffer.TEES = c.tees;
        file.buffer.NUMBER = c.number;
        file.buffer.RATING = Decimal(c.rating);
        file.buffer.HAND = c.pars;
        file.buffer.DELETED = c.deleted;
        ASSERT_TRUE(file.add());
    }
    file.close();
}

// A complete round of 18 holes on `course`, `strokes` on every hole.
inline ScorewellRecord makeRound(const CourseSpec& course, int strokesPerHole = 4, int date = 70000) {
    ScorewellRecord r;
    r.COURSE = course.name;
    r.TEES = course.tees;
    r.NUMBER = course.number;
    r.COURSERATING = Decimal(course.rating);
    r.STROKES.fill(static_cast<std::int16_t>(strokesPerHole));
    r.HOLES = 18;
    r.SCORE = static_cast<std::uint8_t>(18 * strokesPerHole);
    r.DATE = QString::number(date);
    BUILDKEYS(r);
    return r;
}

// A program over a course file and a player file in a fresh working
// directory, with a recording window and a scripted message service.
class ListsTest : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    ScriptedMessageService messages;
    DataFiles files{error, messages, Clock::fixed(Today, Now),
                    Settings(dir.filePath(QStringLiteral("config/Scorewell.INI")))};
    RecordingWindow window;
    ProgramState s{files, window};

    ListsTest() { files.SCOREWELLFILE = dir.filePath(QStringLiteral("Player.GLF")); }

    // Writes a course file with its header and these courses (in this physical order).
    void writeCourses(const std::vector<CourseSpec>& courses) {
        files.COURSE.close();
        writeCourseFile(files.COURSE, courses);
    }

    // Writes a player file with its header and these records (in this physical order).
    void writeRounds(const std::vector<ScorewellRecord>& records) {
        ScorewellFile& file = files.SCOREWELL;
        file.close();
        file.setPhysicalName(files.SCOREWELLFILE);
        ScorewellRecord header;
        header.CREATEDDATE = 1;
        ASSERT_TRUE(file.create(header));
        ASSERT_TRUE(file.open());
        for (const ScorewellRecord& r : records) {
            file.buffer = r;
            ASSERT_TRUE(file.add());
        }
        file.close();
    }

    // Start-up: the course list, then the round list, then the purge the
    // window runs once it shows them.
    void load() {
        OPENCOURSE(s);
        OPENSCOREWELL(s);
        purgeDeadRecords(s);
        window.runPostedEvents(s);
    }

    // Every record of the player file after the header, in physical order.
    std::vector<ScorewellRecord> storedRounds() {
        std::vector<ScorewellRecord> records;
        const ScorewellRecord kept = files.SCOREWELL.buffer;
        files.SCOREWELL.setPhysicalOrder();
        if (files.SCOREWELL.next())
            while (files.SCOREWELL.next())
                records.push_back(files.SCOREWELL.buffer);
        files.SCOREWELL.buffer = kept;
        return records;
    }

    std::vector<ScorewellRecord> liveRounds() {
        std::vector<ScorewellRecord> live;
        for (const ScorewellRecord& r : storedRounds())
            if (r.DELETED == 0) live.push_back(r);
        return live;
    }

    // "course score" of each row of the active list.
    QStringList activeRows() const {
        QStringList rows;
        for (int row = 1; row <= s.activeCount(); ++row) {
            const RoundListEntry& e = s.activeEntry(row);
            rows << QStringLiteral("%1 %2").arg(e.COURSE.str()).arg(e.SCORE);
        }
        return rows;
    }

    // Selects the round list row of the round with this score and course, as the user would.
    void pickRound(const QString& row) {
        const int n = static_cast<int>(activeRows().indexOf(row)) + 1;
        ASSERT_GT(n, 0) << row.toStdString();
        window.selectRow(n);
        roundListNewSelection(s);
    }

    // Selects a tab by its text, as the user would.
    void pickTab(const QString& text) {
        const int index = window.tabIndexOf(text);
        ASSERT_GT(index, 0) << text.toStdString();
        window.selectTab(index);
        sheetNewSelection(s);
        window.runPostedEvents(s);
    }
};

} // namespace scorewell::test
