#pragma once

#include "data/recordchecksum.h"
#include "data/recordfile.h"
#include "data/recordfileschema.h"
#include "support/tempdir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace scorewell::test {

// Direct SQL on a data file, beside the store, to inspect or damage it.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        registerRecordChecksum(m_db);
    }
    ~RawDatabase() { sqlite3_close_v2(m_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs `sql`, then gives every record the checksum of its fields as the
    // program would (a value so changed is met by the checks of the values
    // themselves); returns SQLite's result code.
    int exec(const QString& sql) {
        const sqlite3_int64 before = sqlite3_total_changes64(m_db);
        const int rc = execUnsealed(sql);
        if (rc == SQLITE_OK && sqlite3_total_changes64(m_db) != before) {
            // A table this file does not have fails, and is passed over.
            for (const QByteArray& seal : {recordFileSchema<ScorewellRecord>().sealAllSql(),
                                           recordFileSchema<CourseRecord>().sealAllSql()})
                sqlite3_exec(m_db, seal.constData(), nullptr, nullptr, nullptr);
        }
        return rc;
    }
    // Runs `sql` and leaves the checksums as they are, as a tool that knows
    // nothing of them would.
    int execUnsealed(const QString& sql) {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }

    // The first column of every row of `sql`, as text.
    QStringList column(const QString& sql) {
        QStringList values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return {QString::fromUtf8(sqlite3_errmsg(m_db))};
        while (sqlite3_step(statement) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return values;
    }
    QString value(const QString& sql) { return column(sql).value(0); }

    sqlite3* get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Overwrites page `page` (from 1) of the file at `path` with garbage.
inline void smashPage(const QString& path, long long page) {
    ASSERT_GT(page, 1);
    long long pageSize = 0;
    {
        RawDatabase raw(path);
        pageSize = raw.value(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((page - 1) * pageSize);
    file.write(QByteArray(static_cast<int>(pageSize), '\xA5'));
}

// Overwrites the root page of index `index` with garbage, as a torn write
// or a bad sector would.
inline void smashIndexPage(const QString& path, const QString& index) {
    const long long root =
        RawDatabase(path)
            .value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(index))
            .toLongLong();
    smashPage(path, root);
}

// Overwrites the nth leaf page (from 0, in page order) of `table` with
// garbage: the records on it can no longer be read.
inline void smashTableLeaf(const QString& path, const QString& table, int nth) {
    const long long page =
        RawDatabase(path)
            .value(QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = "
                                  "'leaf' ORDER BY pageno LIMIT 1 OFFSET %2")
                       .arg(table)
                       .arg(nth))
            .toLongLong();
    smashPage(path, page);
}

// Runs `child` in a forked process and returns its exit status; the child
// ends with _exit so none of this process's state is torn down twice.
inline int inChildProcess(const std::function<int()>& child) {
    const pid_t pid = fork();
    if (pid == 0) {
        int status = 125; // an exception left the child
        try {
            status = child();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A round with a distinct value in every field, so a column read into the
// wrong member shows.
inline ScorewellRecord sampleRound(int n) {
    ScorewellRecord r;
    r.DELETED = 0;
    for (int i = 0; i < 3; ++i)
        r.GRAPHICFILE[static_cast<std::size_t>(i)] =
            QStringLiteral("/photos/%1/it's #%2.jpg").arg(n).arg(i + 1);
    r.NUMBER = 1000 + n;
    r.HOLES = 18;
    r.PARHOLES = 72;
    r.TEES = QStringLiteral("Blue");
    r.FEES = -7;
    for (int h = 0; h < HoleCount; ++h) {
        const auto i = static_cast<std::size_t>(h);
        r.STROKES[i] = static_cast<std::int16_t>(3 + h % 4);
        r.GREEN[i] = static_cast<std::uint8_t>(h % 2);
        r.SAND[i] = static_cast<std::uint8_t>(h % 3 == 0);
        r.WATER[i] = static_cast<std::uint8_t>(h == 4);
        r.OOB[i] = static_cast<std::uint8_t>(h == 5);
        r.HOLEPUTTS[i] = static_cast<std::int16_t>(1 + h % 3);
        r.DRIVE[i] = static_cast<std::int16_t>(200 + h);
        r.LOST[i] = static_cast<std::uint8_t>(h == 6);
        r.FAIRWAY[i] = static_cast<std::uint8_t>(h % 2 == 0);
        r.CUST[i] = h == 17 ? QStringLiteral("end") : QString();
    }
    r.COURSE = QStringLiteral("O'Malley's Links %1").arg(n);
    r.DATE = QStringLiteral("%1").arg(80000 + n);
    r.COURSERATING = *Decimal::parse(u"72.5");
    r.SCORE = static_cast<std::uint8_t>(80 + n % 20);
    r.PUTTS = 33;
    r.SLOPE = 113;
    r.HANDICAP = *Decimal::parse(u"-12.4");
    r.MONEY = -45;
    r.CREATEDDATE = 81000 + n;
    r.CREATEDTIME = 360001;
    r.CHANGEDDATE = 81001 + n;
    r.CHANGEDTIME = 8640000;
    r.COURSEKEY = QStringLiteral("O'Malley %1").arg(n);
    r.SCOREKEY = QStringLiteral("%1 O'Malley").arg(80 + n % 20);
    r.DATEKEY = QString();
    return r;
}

inline CourseRecord sampleCourse(int n) {
    CourseRecord c;
    c.COURSENAME = QStringLiteral("Pine \"Valley\" %1").arg(n);
    c.NUMBER = n;
    c.DELETED = 0;
    c.SLOPE = 113;
    c.LENGTH = 6543;
    c.PAR = 71;
    c.RATING = 72;
    c.TEES = QStringLiteral("White");
    c.CUSTOM = QStringLiteral("custom");
    for (int h = 0; h < HoleCount; ++h) {
        c.HOLELENGTH[static_cast<std::size_t>(h)] = static_cast<std::int16_t>(300 + h);
        c.HAND[static_cast<std::size_t>(h)] = static_cast<std::uint8_t>(3 + h % 3);
    }
    return c;
}

// A new player file at `path` holding a header and `rounds` sample rounds.
inline void makePlayerFile(const QString& path, int rounds) {
    LastError error;
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.create()) << error.text().toStdString();
    ASSERT_TRUE(file.open()) << error.text().toStdString();
    ASSERT_TRUE(file.beginTransaction());
    for (int n = 1; n <= rounds; ++n) {
        file.buffer = sampleRound(n);
        ASSERT_TRUE(file.add()) << error.text().toStdString();
    }
    ASSERT_TRUE(file.commit());
    file.close();
}

// Every record of an open file in physical order, with its position.
template <class Record> std::vector<std::pair<RecordPosition, Record>> readAll(RecordFile<Record>& file) {
    std::vector<std::pair<RecordPosition, Record>> records;
    file.setPhysicalOrder();
    while (file.next())
        records.emplace_back(file.position(), file.buffer);
    return records;
}

// Runs a program that marks every record of the player file `path` deleted
// and adds rounds until SQLite has written pages into the file, and kills it
// there: the file is left with a hot journal. Answers the child's status.
inline int killInTransaction(const QString& path) {
    return inChildProcess([&] {
        LastError e;
        ScorewellFile f(e, path);
        if (!f.open() || !f.beginTransaction(1)) return 1;
        f.setPhysicalOrder();
        while (f.next()) {
            f.buffer.DELETED = 1;
            f.put();
        }
        f.buffer = sampleRound(50);
        for (auto& text : f.buffer.CUST)
            text = QString(40, QLatin1Char('x'));
        const qint64 committedSize = QFileInfo(path).size();
        for (int n = 0; QFileInfo(path).size() == committedSize; ++n)
            if (n == 200000 || !f.add()) return 2;
        raise(SIGKILL);
        return 3;
    });
}

// In a child process: no further thread can be started from here on. Root,
// whom the process limit does not bind, becomes an ordinary user that can
// still read and write the files in `folder`. False when that cannot be done.
inline bool withoutNewThreads(const QString& folder) {
    if (::geteuid() == 0) {
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            ::chmod(QFile::encodeName(QDir(folder).filePath(name)).constData(), 0666);
        if (::chmod(QFile::encodeName(folder).constData(), 0777) != 0 || ::setgid(65534) != 0 ||
            ::setuid(65534) != 0)
            return false;
    }
    const rlimit none{1, 1};
    if (::setrlimit(RLIMIT_NPROC, &none) != 0) return false;
    pthread_t probe{};
    if (::pthread_create(
            &probe, nullptr, [](void*) -> void* { return nullptr; }, nullptr) == 0) {
        ::pthread_join(probe, nullptr);
        return false;
    }
    return true;
}

} // namespace scorewell::test
