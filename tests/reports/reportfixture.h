/*
 * Gives the report tests their sample courses and rounds and a program session whose files lie in
 * a temporary folder. A test writes courses and rounds with writeCourses and writeRounds, calls
 * load() to open the files and fill the lists, and then runs a report with run(). The clock is
 * fixed and messages go to a scripted service, so results do not depend on the day and a test can
 * read what was shown.
 */
#pragma once

#include "lists/listsfixture.h"
#include "lists/programsession.h"
#include "reports/pagedump.h"
#include "reports/reportcatalogue.h"
#include "reports/reportrun.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace scorewell::test {

// A course and tee with its hole pars and lengths.
inline CourseRecord courseRecord(const QString& name, const QString& tees, std::int32_t number,
                                 int lengthPerHole = 350) {
    CourseRecord c;
    c.COURSENAME = name;
    c.TEES = tees;
    c.NUMBER = number;
    c.RATING = Decimal(72);
    c.HAND = {4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
    for (std::size_t i = 0; i < HoleCount; ++i)
        c.HOLELENGTH[i] = static_cast<std::int16_t>(lengthPerHole + static_cast<int>(i));
    // The holes are lengthPerHole plus 0 to 17, and those extras add up to 153; at 350 a hole the
    // course is 6453 long.
    c.LENGTH = Decimal(18 * lengthPerHole + 153);
    return c;
}

// A round on `course` with these strokes on each hole, its keys built.
inline ScorewellRecord roundOn(const CourseRecord& course, int strokesPerHole, int date = 80000) {
    ScorewellRecord r;
    r.COURSE = course.COURSENAME.str().left(30);
    r.TEES = course.TEES;
    r.NUMBER = course.NUMBER;
    r.COURSERATING = course.RATING;
    r.STROKES.fill(static_cast<std::int16_t>(strokesPerHole));
    r.HOLEPUTTS.fill(2);
    r.DRIVE.fill(230);
    r.HOLES = 18;
    // Eight bits hold the total up to 14 strokes a hole (252); 15 would make 270 and wrap round.
    r.SCORE = static_cast<std::uint8_t>(18 * strokesPerHole);
    r.MONEY = 45;
    // A date of zero or less leaves the field blank.
    if (date > 0) r.DATE = QString::number(date);
    BUILDKEYS(r);
    return r;
}

// A program session without a window over files in a fresh working folder.
class ReportTest : public ::testing::Test {
protected:
    // The order of these members matters: the session is built from the folder and the message
    // service and destroyed before them, and the two references point into the session.
    WorkingTempDir dir;
    ScriptedMessageService messages;
    ProgramSession session{messages, Clock::fixed(Today, Now),
                           Settings(dir.filePath(QStringLiteral("config/Scorewell.INI")))};
    DataFiles& files = session.files;
    ProgramState& s = session.state;

    ReportTest() {
        files.SCOREWELLFILE = dir.filePath(QStringLiteral("Player.GLF"));
        files.COURSE.setPhysicalName(dir.filePath(QStringLiteral("CourseFl")));
    }

    template <class Record>
    static void writeFile(RecordFile<Record>& file, const std::vector<Record>& records) {
        // The file is closed first because a test may write it again while it is loaded. A failed
        // assertion returns from this function only.
        file.close();
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.beginTransaction());
        file.buffer = Record{};
        // The first record is a blank header, so a file of 40 courses holds 41 records.
        ASSERT_TRUE(file.add()); // the header
        for (const Record& r : records) {
            file.buffer = r;
            ASSERT_TRUE(file.add());
        }
        ASSERT_TRUE(file.commit());
        file.close();
    }
    void writeCourses(const std::vector<CourseRecord>& courses) { writeFile(files.COURSE, courses); }
    void writeRounds(const std::vector<ScorewellRecord>& rounds) {
        files.SCOREWELL.setPhysicalName(files.SCOREWELLFILE);
        writeFile(files.SCOREWELL, rounds);
    }

    // Start-up: the course list, then the round list, as the main window loads them.
    void load() {
        OPENCOURSE(s);
        OPENSCOREWELL(s);
        // Rounds marked DELETED go here; a test that needs them in the file makes the two open
        // calls itself.
        purgeDeadRecords(s);
    }

    ReportOutcome run(ReportKind kind, ReportInputs inputs = {}) {
        // The paper is always set to Letter, whatever the inputs say; a test of another size has
        // to call runReport itself.
        inputs.paper = LetterPage;
        return runReport(session, makeReport(kind, session, inputs));
    }

    // The texts of a page, in drawing order.
    static QStringList texts(const ReportPage& page) {
        QStringList list;
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Kind::Text) list << item.text;
        return list;
    }
};

} // namespace scorewell::test
