#include "data/sqliteconnection.h"

#include <algorithm>

namespace scorewell {

int SqliteConnection::open(const QString& path, int flags) {
    close();
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (m_db)
        sqlite3_extended_result_codes(m_db, 1);
    return rc;
}

void SqliteConnection::close() {
    if (m_db)
        sqlite3_close_v2(std::exchange(m_db, nullptr));
}

int SqliteConnection::exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

int SqliteConnection::prepare(const QByteArray& sql, SqliteStatement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, sql.constData(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement = SqliteStatement(raw);
    return rc;
}

int SqliteConnection::queryInt(const char* sql, long long& value) {
    SqliteStatement statement;
    if (const int rc = prepare(QByteArray(sql), statement); rc != SQLITE_OK)
        return rc;
    const int rc = statement.step();
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteConnection::useReadingCache() {
    const QByteArray sql = "PRAGMA cache_size = -" + QByteArray::number(ReadingCacheKiB);
    return exec(sql.constData());
}

int SqliteConnection::useWholeFileCache() {
    long long pages = 0;
    long long pageSize = 0;
    int rc = queryInt("PRAGMA page_count", pages);
    if (rc == SQLITE_OK)
        rc = queryInt("PRAGMA page_size", pageSize);
    if (rc != SQLITE_OK)
        return rc;
    // A little room besides: the journal's bookkeeping and pages that split.
    const long long kib = std::max<long long>(ReadingCacheKiB, pages * pageSize / 1024 * 9 / 8 + 1024);
    const QByteArray sql = "PRAGMA cache_size = -" + QByteArray::number(kib);
    return exec(sql.constData());
}

QString SqliteConnection::message() const {
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}

} // namespace scorewell
