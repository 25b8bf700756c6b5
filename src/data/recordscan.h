#pragma once

#include "data/fieldreader.h"
#include "data/recordfilelayout.h"
#include "data/recordfileschema.h"
#include "data/records.h"
#include "data/rowvalues.h"
#include "data/sqliteconnection.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace scorewell {

// Every field of `record` from the row of `statement` after its position.
template <class Record> std::optional<Misfit> readWholeRecord(sqlite3_stmt* statement, Record& record) {
    FieldReader<StatementRow> reader{StatementRow{statement}, 1, std::nullopt};
    RecordLayout<Record>::visit(record, reader);
    return reader.misfit;
}

// What one step of a sequential read came to.
struct ScanStep {
    enum class Is {
        Read,        // a passing record is in the buffer, at `position`
        End,         // past the last record
        NotPrepared, // the statement could not be prepared (`rc`)
        Failed,      // SQLite failed while stepping (`rc`)
        Damaged,     // the record at `position` holds `misfit`
    };
    Is is = Is::End;
    int rc = SQLITE_OK;
    RecordPosition position = 0;
    std::optional<Misfit> misfit;
};

// The sequential read of a record file, in physical order or in the order
// of a key. It steps one statement; when that statement has to be reset
// (a transaction boundary, a write outside a transaction), the next step
// resumes after the last row seen.
template <class Record> class RecordScan {
public:
    using Filter = std::function<bool(const Record&)>;

    RecordScan(SqliteConnection& db, const RecordFileSchema& schema) : m_db(db), m_schema(&schema) {}
    RecordScan(const RecordScan&) = delete;
    RecordScan& operator=(const RecordScan&) = delete;

    // Starts again at the beginning: in physical order for `key` -1, else
    // in the order of key number `key`, reading only `chosen` (empty: all).
    void setOrder(int key, Filter filter, std::vector<bool> chosen = {});
    // The next record that passes the filter, into `buffer`.
    ScanStep next(Record& buffer);
    // Resets the statement, keeping where it stood for the next step.
    void stop();
    // Gives up every prepared statement.
    void drop();
    // Reads with `schema` from now on (a file migrated, or its migration
    // undone), resuming where the pass stood.
    void useSchema(const RecordFileSchema& schema) {
        drop();
        m_schema = &schema;
    }
    // The pass has ended: the next step finds its end.
    void finish() { m_finished = true; }

    bool inKeyOrder() const { return m_key >= 0; }
    // The fields a partial read fills; empty when it reads them all.
    const std::vector<bool>& chosen() const { return m_chosen; }

private:
    struct ValueFree {
        void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
    };
    using OwnedValue = std::unique_ptr<sqlite3_value, ValueFree>;
    struct KeyStatements {
        SqliteStatement first;
        SqliteStatement resume;
    };

    int start();
    int prepared(SqliteStatement& statement, const QByteArray& sql);
    std::optional<Misfit> readRow(sqlite3_stmt* row, Record& record) const;

    SqliteConnection& m_db;
    const RecordFileSchema* m_schema;
    int m_key = -1; // -1 = physical order
    Filter m_filter;
    std::vector<bool> m_chosen;
    std::vector<std::uint8_t> m_chosenFlags; // the same as bytes, for the reader
    SqliteStatement m_physicalScan;
    std::map<std::vector<bool>, SqliteStatement> m_partialScans;
    std::map<int, KeyStatements> m_keyScans;
    SqliteStatement* m_active = nullptr;
    bool m_onRow = false;          // the active statement stands on the last row seen
    bool m_finished = false;       // the pass has gone past the last row
    RecordPosition m_lastSeen = 0; // position of the last row seen, passing or not
    std::vector<OwnedValue> m_lastSeenKey;
};

} // namespace scorewell
