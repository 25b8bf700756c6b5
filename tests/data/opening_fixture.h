#pragma once

#include "data/datafiles.h"
#include "data/playerfile.h"
#include "messages/scriptedmessageservice.h"
#include "support/tempdir.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace scorewell::test {

inline constexpr std::int32_t FixedDay = 80000;
inline constexpr std::int32_t FixedTime = 4500001;

// A program's data files in a fresh working directory, with a settings file
// of their own and a scripted message service.
class OpeningTest : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    ScriptedMessageService messages;
    DataFiles files{error, messages, Clock::fixed(FixedDay, FixedTime),
                    Settings(dir.filePath(QStringLiteral("config/Scorewell.INI")))};

    // Every record of a closed data file in physical order.
    template <class Record> static std::vector<Record> readAll(const QString& path) {
        LastError own;
        RecordFile<Record> file(own, path);
        std::vector<Record> records;
        if (!file.open()) return records;
        file.setPhysicalOrder();
        while (file.next())
            records.push_back(file.buffer);
        file.close();
        return records;
    }
    static std::vector<ScorewellRecord> readRounds(const QString& path) {
        return readAll<ScorewellRecord>(path);
    }
    static std::vector<CourseRecord> readCourses(const QString& path) { return readAll<CourseRecord>(path); }

    // A player file with its header and one round per course name.
    static void writePlayerFile(const QString& path, const QStringList& courses) {
        LastError own;
        ScorewellFile file(own, path);
        ASSERT_TRUE(file.create(playerFileHeader(Clock::fixed(1, 1))));
        ASSERT_TRUE(file.open());
        for (const QString& course : courses) {
            file.buffer.clear();
            file.buffer.COURSE = course;
            file.buffer.SCORE = 90;
            ASSERT_TRUE(file.add());
        }
        file.close();
    }

    // A course file that is not a database at all.
    QString writeForeignCourseFile() const {
        const QString path = dir.filePath(QStringLiteral("CourseFl"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(foreignContents());
        return path;
    }
    static QByteArray foreignContents() { return QByteArrayLiteral("these are not courses\n"); }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList boxTitles() const {
        QStringList titles;
        for (const MessageRequest& box : messages.shown())
            titles << box.title;
        return titles;
    }
};

} // namespace scorewell::test
