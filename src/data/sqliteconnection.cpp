#include "data/sqliteconnection.h"

#include "data/recordchecksum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace scorewell {

namespace {

int openWith(sqlite3*& db, const QByteArray& name, int flags) {
    const int rc = sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (db) sqlite3_extended_result_codes(db, 1);
    // Every read and write of a record computes its checksum in SQL.
    if (rc == SQLITE_OK) return registerRecordChecksum(db);
    return rc;
}

// SQLite reads ":memory:" as a database in memory, a name that starts with
// "file:" as a URI and an empty name as a temporary database; an absolute
// path is never any of them (an empty name becomes the working folder,
// which no database opens). QFileInfo would keep a name that starts with
// ':' as it is, taking it for a Qt resource.
QString absolutePath(const QString& path) {
    if (path.startsWith(QLatin1Char('/'))) return path;
    return QDir::currentPath() + QLatin1Char('/') + path;
}

} // namespace

int SqliteConnection::open(const QString& path, int flags) {
    close();
    return openWith(m_db, QFile::encodeName(absolutePath(path)), flags & ~SQLITE_OPEN_URI);
}

int SqliteConnection::openMemoryImage(const QString& image, int flags) {
    close();
    // The slash puts the name in the part of memdb's namespace that connections of one process
    // share; without it each connection would get a private database.
    return openWith(m_db, "file:/" + image.toLatin1() + "?vfs=memdb", flags | SQLITE_OPEN_URI);
}

void SqliteConnection::close() {
    if (m_db) sqlite3_close_v2(std::exchange(m_db, nullptr));
}

void SqliteConnection::leaveWriteAheadMode() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return;
    // Bytes 18 and 19 of the header: the versions that write and read the
    // file, 2 in write-ahead mode, 1 with the rollback journal.
    unsigned char versions[2] = {};
    if (file->pMethods->xRead(file, versions, 2, 18) != SQLITE_OK || versions[0] != 2 || versions[1] != 2)
        return;
    const unsigned char rollback[2] = {1, 1};
    file->pMethods->xWrite(file, rollback, 2, 18);
    sqlite3_db_release_memory(m_db); // the page cache still holds the header as it was
}

bool SqliteConnection::inWriteAheadMode() {
    SqliteStatement statement;
    return prepare("PRAGMA journal_mode", statement) == SQLITE_OK && statement.step() == SQLITE_ROW &&
           qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)), "wal") == 0;
}

int SqliteConnection::leaveWriteAheadLog() {
    if (!inWriteAheadMode()) return SQLITE_OK;
    int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = exec("PRAGMA journal_mode = DELETE");
    if (rc == SQLITE_OK && inWriteAheadMode()) rc = SQLITE_BUSY; // another connection still has it open
    return rc;
}

int SqliteConnection::exec(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::prepare(const QByteArray& sql, SqliteStatement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, sql.constData(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    // The swap in the move assignment hands the caller's earlier statement to this temporary,
    // which finalizes it at once. After a failed prepare, raw is null and the statement ends up
    // empty.
    statement = SqliteStatement(raw);
    return rc;
}

int SqliteConnection::queryInt(const char* sql, long long& value) {
    SqliteStatement statement;
    if (const int rc = prepare(QByteArray(sql), statement); rc != SQLITE_OK) return rc;
    const int rc = statement.step();
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

QString SqliteConnection::cutShort(const QString& path) {
    long long pages = 0;
    long long pageSize = 0;
    if (queryInt("PRAGMA page_count", pages) != SQLITE_OK ||
        queryInt("PRAGMA page_size", pageSize) != SQLITE_OK)
        return {};
    const long long size = QFileInfo(absolutePath(path)).size();
    if (size >= pages * pageSize) return {};
    // In write-ahead mode the pages the log holds are not in the file yet.
    if (QFileInfo(absolutePath(path) + QStringLiteral("-wal")).size() > 0 && inWriteAheadMode()) return {};
    return QStringLiteral("the file is cut short: it holds %1 bytes of the %2 its %3 pages take")
        .arg(QString::number(size), QString::number(pages * pageSize), QString::number(pages));
}

int SqliteConnection::useReadingCache() {
    const QByteArray sql = "PRAGMA cache_size = -" + QByteArray::number(ReadingCacheKiB);
    return exec(sql.constData());
}

int SqliteConnection::useWholeFileCache() {
    long long pages = 0;
    long long pageSize = 0;
    int rc = queryInt("PRAGMA page_count", pages);
    if (rc == SQLITE_OK) rc = queryInt("PRAGMA page_size", pageSize);
    if (rc != SQLITE_OK) return rc;
    // A little room besides: the journal's bookkeeping and pages that split.
    const long long kib = std::max<long long>(ReadingCacheKiB, pages * pageSize / 1024 * 9 / 8 + 1024);
    const QByteArray sql = "PRAGMA cache_size = -" + QByteArray::number(kib);
    return exec(sql.constData());
}

QString SqliteConnection::message() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}

} // namespace scorewell
