#pragma once

#include "data/sqlitestatement.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <utility>

namespace scorewell {

// How long a record file's connections wait for another connection's lock.
inline constexpr int BusyMilliseconds = 1000;

// Owns one SQLite connection. Every call returns SQLite's result code; the
// connection's own message explains a failure.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection() { close(); }
    SqliteConnection(SqliteConnection&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}
    SqliteConnection& operator=(SqliteConnection&& other) noexcept {
        std::swap(m_db, other.m_db);
        return *this;
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file `path` with the given SQLITE_OPEN_* flags (one
    // connection per thread, so without SQLite's own mutex). The path always
    // names exactly that file: it is never read as a URI, whatever it looks
    // like. On failure the connection stays usable for message() until it
    // is closed.
    int open(const QString& path, int flags);
    // Opens the in-memory database `image` of this process (created when
    // missing), which lives while any connection to it is open. `image` is a
    // name of the program's own making: letters, digits and '-'.
    int openMemoryImage(const QString& image, int flags);
    void close();
    // For an in-memory image filled with a copy of a file in write-ahead
    // mode: marks it as one of the rollback journal, the only mode an image
    // in memory can be read in (else every read fails with "unable to open
    // database file"). Nothing else in it changes.
    void leaveWriteAheadMode();

    sqlite3* get() const { return m_db; }
    explicit operator bool() const { return m_db != nullptr; }

    int exec(const char* sql);
    int prepare(const QByteArray& sql, SqliteStatement& statement);
    // Runs a statement that yields one integer (a pragma, a count).
    int queryInt(const char* sql, long long& value);
    // Whether the file `path` this connection has open is shorter than the
    // pages its header counts (cut short by a full disk, a copy or damage):
    // SQLite reads the missing part as zeros and could pass over records
    // without a word. Answers the reason, or an empty text.
    QString cutShort(const QString& path);
    // Whether the file this connection has open is in write-ahead mode.
    bool inWriteAheadMode();
    // Brings a file in write-ahead mode (switched to it by another tool)
    // back to the rollback journal, once every change in its write-ahead
    // log is in the file itself. Needs the file to itself: no other
    // connection may have it open.
    int leaveWriteAheadLog();

    // The page cache. A pass that reads keeps a small one; a bulk write (a
    // purge all over the file) gets room for every page of the file until
    // its transaction ends, so it never spills changed pages before its
    // commit, each spill with its own journal syncs. SQLite takes the memory
    // only as pages are touched, and gives it back when the cache shrinks.
    static constexpr int ReadingCacheKiB = 8 * 1024;
    int useReadingCache();
    int useWholeFileCache();

    QString message() const;
    int extendedCode() const { return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE; }
    bool inTransaction() const { return m_db && !sqlite3_get_autocommit(m_db); }

private:
    sqlite3* m_db = nullptr;
};

} // namespace scorewell
