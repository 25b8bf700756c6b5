#include "references.h"

#include "data/recordfileschema.h"
#include "data/sqliteconnection.h"
#include "lists/loadlists.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace scorewell::bench {

namespace {

// The SELECT the round list load runs, with the resume position bound to 0.
const QByteArray& loadSelect() {
    // Built once, from the fields the round list itself chooses, so the references follow when
    // that choice changes.
    static const QByteArray sql =
        recordFileSchema<ScorewellRecord>().physicalScanSql(roundListFields().chosen());
    return sql;
}

bool failed(sqlite3* db, const char* what) {
    std::fprintf(stderr, "reference: %s: %s\n", what, db ? sqlite3_errmsg(db) : "out of memory");
    return false;
}

// A connection under the pragmas of the record store.
class Connection {
public:
    // A constructor can't answer false, so the outcome is kept for ok(), which callers ask before
    // they use the connection.
    explicit Connection(const QString& path) {
        m_ok = m_db.open(path, SQLITE_OPEN_READWRITE) == SQLITE_OK;
        if (m_ok) {
            sqlite3_busy_timeout(m_db.get(), 1000);
            m_ok = exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA trusted_schema = OFF") &&
                   (m_db.useReadingCache() == SQLITE_OK || failed(m_db.get(), "cache"));
        } else {
            failed(m_db.get(), "open");
        }
    }

    bool ok() const { return m_ok; }
    SqliteConnection& db() { return m_db; }
    bool exec(const char* sql) { return m_db.exec(sql) == SQLITE_OK || failed(m_db.get(), sql); }

    // Prepares the load's SELECT and calls row(statement) for each row.
    template <class Row>
    bool stepLoadSelect(Row row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_db.get(), loadSelect().constData(), static_cast<int>(loadSelect().size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            return failed(m_db.get(), "prepare");
        sqlite3_bind_int64(statement, 1, 0);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            row(statement);
        // The loop ends on SQLITE_DONE or on an error. The statement is finalized either way, and
        // the rc of the last step decides the answer.
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE || failed(m_db.get(), "step");
    }

private:
    SqliteConnection m_db;
    bool m_ok = false;
};

// One row of the load's SELECT, read plainly.
struct PlainRow {
    std::int64_t position = 0;
    // Fixed arrays keep a row in one block, with no allocation for its texts.
    std::array<std::int32_t, 200> numbers{};
    std::array<std::array<char, 56>, 8> texts{};
};

} // namespace

bool referenceSelect(const QString& playerFile) {
    Connection db(playerFile);
    // The empty callback leaves only SQLite's own work of finding and stepping the rows.
    return db.ok() && db.stepLoadSelect([](sqlite3_stmt*) {});
}

bool referencePurgeSelect(const QString& playerFile) {
    Connection db(playerFile);
    // BEGIN IMMEDIATE takes the write lock at once, and the scan then sees the file without the
    // deleted rows. The row at the lowest position, the header, is spared by the comparison with
    // min(). A failed step skips COMMIT, and SQLite rolls back an open transaction when its
    // connection closes.
    return db.ok() && db.exec("BEGIN IMMEDIATE") && db.db().useWholeFileCache() == SQLITE_OK &&
           db.exec("DELETE FROM SCOREWELL WHERE RECORDPOSITION > (SELECT min(RECORDPOSITION) FROM SCOREWELL) "
                   "AND (DELETED <> 0 OR COURSE = '')") &&
           db.stepLoadSelect([](sqlite3_stmt*) {}) && db.exec("COMMIT");
}

bool referencePlainRead(const QString& playerFile) {
    Connection db(playerFile);
    if (!db.ok())
        return false;
    const RecordFileSchema& schema = recordFileSchema<ScorewellRecord>();
    const std::vector<bool>& chosen = roundListFields().chosen();
    // Fields that are not chosen have no result column. With chosen = {true, false, true}, this
    // ends with three entries: the position, field 0 and field 2.
    std::vector<bool> textColumn{false}; // by result column; column 0 is the position
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i])
            textColumn.push_back(schema.fields()[i].kind == RecordFileSchema::ColumnKind::Text);
    std::vector<PlainRow> rows;
    return db.stepLoadSelect([&](sqlite3_stmt* s) {
        PlainRow& row = rows.emplace_back();
        row.position = sqlite3_column_int64(s, 0);
        std::size_t number = 0;
        std::size_t text = 0;
        for (int column = 1; column < static_cast<int>(textColumn.size()); ++column) {
            if (textColumn[static_cast<std::size_t>(column)]) {
                // The index wraps round, so a ninth text column would overwrite the first instead
                // of running past the array. The numbers below do the same after 200.
                auto& target = row.texts[text++ % row.texts.size()];
                // The text is asked for before its size, so that sqlite3_column_bytes counts the
                // bytes of the UTF-8 form.
                const auto* bytes = sqlite3_column_text(s, column);
                // Leaves room for the closing zero: a text of 60 bytes is cut to 55.
                const auto size = std::min<std::size_t>(static_cast<std::size_t>(sqlite3_column_bytes(s, column)),
                                                        target.size() - 1);
                std::memcpy(target.data(), bytes, size);
                target[size] = 0;
            } else {
                row.numbers[number++ % row.numbers.size()] = static_cast<std::int32_t>(sqlite3_column_int64(s, column));
            }
        }
    });
}

bool addEveryDeclaredKey(const QString& playerFile) {
    const RecordFileSchema& schema = recordFileSchema<ScorewellRecord>();
    Connection db(playerFile);
    if (!db.ok() || !db.exec("BEGIN IMMEDIATE") || db.db().useWholeFileCache() != SQLITE_OK)
        return false;
    for (int key = 0; key < static_cast<int>(schema.keys().size()); ++key) {
        QByteArray sql = schema.createIndexSql(key);
        // Lets the loop run over all the declared keys and pass over those the file already has as
        // indexes. It relies on the schema's SQL starting with exactly these words.
        sql.replace("CREATE INDEX ", "CREATE INDEX IF NOT EXISTS ");
        if (!db.exec(sql.constData()))
            return false;
    }
    return db.exec("COMMIT");
}

} // namespace scorewell::bench
