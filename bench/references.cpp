#include "references.h"

#include "data/recordfileschema.h"
#include "data/rowcalls.h"
#include "data/sqliteconnection.h"
#include "lists/loadlists.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <thread>

namespace scorewell::bench {

namespace {

// The SELECT the round list load runs, with the resume position bound to 0.
const QByteArray& loadSelect() {
    // Built on the first call and kept, so later runs do not pay for making the text.
    static const QByteArray sql =
        recordFileSchema<ScorewellRecord>().physicalScanSql(roundListFields().chosen());
    return sql;
}

// Always answers false, so a caller can write "result is good || failed(...)". It must follow the
// failing call directly, since SQLite keeps only the latest message of a connection.
bool failed(sqlite3* db, const char* what) {
    std::fprintf(stderr, "reference: %s: %s\n", what, db ? sqlite3_errmsg(db) : "out of memory");
    return false;
}

// A connection under the pragmas of the record store.
class Connection {
public:
    explicit Connection(const QString& path, int flags = SQLITE_OPEN_READWRITE) {
        m_ok = m_db.open(path, flags) == SQLITE_OK;
        if (m_ok) {
            sqlite3_busy_timeout(m_db.get(), 1000);
            // The chain stops at the first failure, and m_ok then tells the callers not to use the
            // connection.
            m_ok =
                exec(
                    "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA trusted_schema = OFF") &&
                (m_db.useReadingCache() == SQLITE_OK || failed(m_db.get(), "cache"));
        } else {
            failed(m_db.get(), "open");
        }
    }

    bool ok() const { return m_ok; }
    SqliteConnection& db() { return m_db; }
    bool exec(const char* sql) { return m_db.exec(sql) == SQLITE_OK || failed(m_db.get(), sql); }

    // Prepares the load's SELECT and calls row(statement) for each row.
    template <class Row> bool stepLoadSelect(Row row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_db.get(), loadSelect().constData(), static_cast<int>(loadSelect().size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            return failed(m_db.get(), "prepare");
        // Position 0 makes the scan start at the beginning instead of resuming.
        sqlite3_bind_int64(statement, 1, 0);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            row(statement);
        // Finalizing also frees the statement after a failed step; rc keeps the step's own result
        // for the answer.
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE || failed(m_db.get(), "step");
    }

private:
    SqliteConnection m_db;
    bool m_ok = false;
};

// Copies a text value into its slot, cut to fit.
template <std::size_t Size>
void copyText(std::array<char, Size>& target, const unsigned char* bytes, int count) {
    // Keeps one byte for the closing zero: 60 bytes into a slot of 56 leave 55 and the zero. A
    // NULL value has no bytes, so its null pointer is never passed to memcpy.
    const auto size = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, count)), target.size() - 1);
    if (size > 0) std::memcpy(target.data(), bytes, size);
    target[size] = 0;
}

// Text without bytes, NULL included, counts as blank too.
bool blank(const unsigned char* text, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (text[i] != ' ') return false;
    return true;
}

// One reader of the strong read: the row function's state on its connection.
struct StrongReader {
    const BareColumns& columns = BareColumns::ofLoad();
    // Shared by all readers and only read; the plan must outlive the threads.
    const RowCalls* calls = nullptr;
    std::vector<std::vector<std::pair<int, int>>> argumentsOfCall; // per call: (argument, column)
    int deleted = -1;
    int course = -1;
    std::vector<StrongRow> rows;

    // SQLite calls this with the call's number as the first argument and the planned columns after
    // it. Call 0 decides whether the row is live and appends it; higher numbers fill in the row
    // appended last, so they rely on call 0 having run for the same row.
    static void call(sqlite3_context* context, int, sqlite3_value** values) {
        auto& self = *static_cast<StrongReader*>(sqlite3_user_data(context));
        const auto number = static_cast<std::size_t>(sqlite3_value_int(values[0]));
        if (number == 0) {
            const auto& argumentOf = self.calls->argumentOf[0];
            // argumentOf maps a result column to its argument in this call. DELETED and COURSE are
            // looked up unchecked, so the plan has to place both in call 0.
            sqlite3_value* course = values[argumentOf[static_cast<std::size_t>(self.course)]];
            if (sqlite3_value_int64(values[argumentOf[static_cast<std::size_t>(self.deleted)]]) != 0 ||
                blank(sqlite3_value_text(course), sqlite3_value_bytes(course))) {
                // A dead row gets no entry, and 0 is the answer that marks it.
                sqlite3_result_int(context, 0);
                return;
            }
            self.rows.emplace_back();
        }
        StrongRow& row = self.rows.back();
        for (const auto& [argument, column] : self.argumentsOfCall[number]) {
            sqlite3_value* value = values[argument];
            const std::size_t slot = self.columns.slot[static_cast<std::size_t>(column)];
            if (column == 0)
                row.position = sqlite3_value_int64(value);
            else if (self.columns.text[static_cast<std::size_t>(column)])
                copyText(row.texts[slot], sqlite3_value_text(value), sqlite3_value_bytes(value));
            else
                row.numbers[slot] = static_cast<std::int32_t>(sqlite3_value_int64(value));
        }
        sqlite3_result_int(context, 1);
    }
};

} // namespace

const BareColumns& BareColumns::ofLoad() {
    static const BareColumns columns = [] {
        BareColumns c;
        const RecordFileSchema& schema = recordFileSchema<ScorewellRecord>();
        const std::vector<bool>& chosen = roundListFields().chosen();
        // A placeholder for the position, so that the indexes here equal the result columns of the
        // SELECT.
        c.text.push_back(false);
        c.slot.push_back(0);
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (!chosen[i]) continue;
            const bool text = schema.fields()[i].kind == RecordFileSchema::ColumnKind::Text;
            c.text.push_back(text);
            // Numbers and texts are counted separately. Chosen fields text, number, number, text
            // become columns 1 to 4 with slots 0, 0, 1, 1, leaving two of each in the totals.
            c.slot.push_back(text ? c.texts++ : c.numbers++);
        }
        return c;
    }();
    return columns;
}

int BareColumns::column(const char* name) const {
    // The list is built anew at each call, so look a column up once before a loop, not per row.
    const std::vector<QByteArray> names =
        recordFileSchema<ScorewellRecord>().selectColumns(roundListFields().chosen());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int programReaders() {
    // Eight processors give 4 readers, two give 2; the lower bound keeps at least one.
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

bool referenceSelect(const QString& playerFile) {
    Connection db(playerFile);
    return db.ok() && db.stepLoadSelect([](sqlite3_stmt*) {});
}

bool referencePurgeSelect(const QString& playerFile) {
    // The write lock is taken before the DELETE, and the SELECT runs in the same transaction, so
    // it sees the rows already gone. The row at the lowest position stays even when dead: with
    // dead rows at 1 and 4, only 4 goes. A failing step ends the chain before COMMIT.
    Connection db(playerFile);
    return db.ok() && db.exec("BEGIN IMMEDIATE") && db.db().useWholeFileCache() == SQLITE_OK &&
           db.exec("DELETE FROM SCOREWELL WHERE RECORDPOSITION > (SELECT min(RECORDPOSITION) FROM SCOREWELL) "
                   "AND (DELETED <> 0 OR COURSE = '')") &&
           db.stepLoadSelect([](sqlite3_stmt*) {}) && db.exec("COMMIT");
}

bool referencePlainRead(const QString& playerFile) {
    Connection db(playerFile);
    if (!db.ok()) return false;
    const BareColumns& columns = BareColumns::ofLoad();
    std::vector<PlainRow> rows;
    return db.stepLoadSelect([&](sqlite3_stmt* s) {
        PlainRow& row = rows.emplace_back();
        row.position = sqlite3_column_int64(s, 0);
        for (int column = 1; column < static_cast<int>(columns.text.size()); ++column) {
            // Slots are wrapped where they are used, so a column beyond the struct's room
            // overwrites an earlier slot instead of running past the array: text slot 8 lands in
            // 0.
            const std::size_t slot = columns.slot[static_cast<std::size_t>(column)];
            if (columns.text[static_cast<std::size_t>(column)])
                copyText(row.texts[slot % row.texts.size()], sqlite3_column_text(s, column),
                         sqlite3_column_bytes(s, column));
            else
                row.numbers[slot % row.numbers.size()] =
                    static_cast<std::int32_t>(sqlite3_column_int64(s, column));
        }
    });
}

bool referenceStrongRead(const QString& playerFile, int readers, std::vector<StrongRow>& rows) {
    constexpr const char* Function = "bare_take_row";
    const RecordFileSchema& schema = recordFileSchema<ScorewellRecord>();
    const std::vector<bool>& chosen = roundListFields().chosen();
    const BareColumns& columns = BareColumns::ofLoad();
    const int deleted = columns.column("DELETED");
    const int course = columns.column("COURSE");
    // Slots are not wrapped here, so every column must have its own place in the row.
    if (columns.numbers > StrongRow{}.numbers.size() || columns.texts > StrongRow{}.texts.size()) {
        std::fprintf(stderr, "reference: the strong row holds fewer columns than the load reads\n");
        return false;
    }

    long long last = 0;
    int mostArguments = 0;
    {
        Connection first(playerFile, SQLITE_OPEN_READONLY);
        if (!first.ok() ||
            first.db().queryInt("SELECT max(RECORDPOSITION) FROM SCOREWELL", last) != SQLITE_OK)
            return failed(first.db().get(), "last position");
        // A limit of -1 only asks for the current value and changes nothing.
        mostArguments = sqlite3_limit(first.db().get(), SQLITE_LIMIT_FUNCTION_ARG, -1);
    }
    const auto calls =
        planRowCalls(schema.selectColumns(chosen), {0, deleted, course}, mostArguments, Function);
    if (!calls) return false;
    const QByteArray sql = schema.physicalRangeSqlOf(calls->results);
    // Runs as the program cuts them: sixteen per reader, taken in turn.
    const long long runs = std::max(1, readers) * 16LL;
    // Rounded up so the runs reach the last position: 32,767 positions and 4 readers make 64 runs
    // of 512, covering 32,768. In a tiny file a run is one position and the runs past the end find
    // nothing.
    const long long perRun = std::max(1LL, (last + runs - 1) / runs);
    std::atomic<long long> nextRun{0};
    // Sized before any thread starts and never resized, because SQLite holds a pointer to each
    // element.
    std::vector<StrongReader> found(static_cast<std::size_t>(std::max(1, readers)));
    std::vector<std::vector<std::pair<long long, std::size_t>>> taken(found.size()); // (run, end of its rows)
    std::atomic<bool> ok{true};
    const auto read = [&](std::size_t reader) {
        StrongReader& mine = found[reader];
        mine.calls = &*calls;
        mine.deleted = deleted;
        mine.course = course;
        for (const auto& argumentOf : calls->argumentOf) {
            auto& list = mine.argumentsOfCall.emplace_back();
            for (std::size_t column = 0; column < argumentOf.size(); ++column)
                if (argumentOf[column] >= 0) list.emplace_back(argumentOf[column], static_cast<int>(column));
        }
        // An even share plus some slack spares most regrowth: 32,767 positions over 4 readers
        // reserve 9,215 rows.
        mine.rows.reserve(static_cast<std::size_t>(last / static_cast<long long>(found.size()) + 1024));
        Connection db(playerFile, SQLITE_OPEN_READONLY);
        sqlite3_stmt* statement = nullptr;
        if (!db.ok() ||
            sqlite3_create_function_v2(db.db().get(), Function, -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &mine,
                                       &StrongReader::call, nullptr, nullptr, nullptr) != SQLITE_OK ||
            !db.exec("BEGIN") ||
            sqlite3_prepare_v3(db.db().get(), sql.constData(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            ok = false;
            failed(db.db().get(), "strong read");
            return;
        }
        // The atomic increment gives each run to exactly one reader, and a failure in one makes
        // the others stop before their next run.
        for (long long run; ok && (run = nextRun++) < runs;) {
            sqlite3_bind_int64(statement, 1, run * perRun);
            sqlite3_bind_int64(statement, 2, (run + 1) * perRun);
            int rc = SQLITE_ROW;
            // The loop is empty because the function has already stored the rows.
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            // A stepped statement must be reset before new bounds can be bound.
            sqlite3_reset(statement);
            if (rc != SQLITE_DONE) {
                ok = false;
                failed(db.db().get(), "step");
            }
            // Only the end is noted; the start is the end of this reader's previous run.
            taken[reader].emplace_back(run, mine.rows.size());
        }
        sqlite3_finalize(statement);
        db.exec("COMMIT");
    };
    std::vector<std::thread> threads;
    // The calling thread is reader 0, so one thread fewer is started.
    for (std::size_t reader = 1; reader < found.size(); ++reader)
        threads.emplace_back(read, reader);
    read(0);
    for (std::thread& t : threads)
        t.join();
    if (!ok) return false;
    // The runs' rows in position order, as the program takes its blocks over.
    std::vector<std::pair<std::size_t, std::size_t>> byRun(static_cast<std::size_t>(runs),
                                                           {0, 0}); // reader, begin
    std::vector<std::size_t> endOf(static_cast<std::size_t>(runs), 0);
    for (std::size_t reader = 0; reader < found.size(); ++reader) {
        std::size_t begin = 0;
        // If a reader's first run left 500 rows and its next, run 3, left 480, then run 3 spans
        // 500 to 980 in its list.
        for (const auto& [run, end] : taken[reader]) {
            byRun[static_cast<std::size_t>(run)] = {reader, begin};
            endOf[static_cast<std::size_t>(run)] = end;
            begin = end;
        }
    }
    // Reached only when every run succeeded; on failure the caller's rows stay as they were.
    rows.clear();
    rows.reserve(std::accumulate(found.begin(), found.end(), std::size_t{0},
                                 [](std::size_t n, const StrongReader& r) { return n + r.rows.size(); }));
    for (std::size_t run = 0; run < byRun.size(); ++run) {
        const auto& source = found[byRun[run].first].rows;
        rows.insert(rows.end(), source.begin() + static_cast<std::ptrdiff_t>(byRun[run].second),
                    source.begin() + static_cast<std::ptrdiff_t>(endOf[run]));
    }
    return true;
}

bool referenceStrongRead(const QString& playerFile, int readers) {
    std::vector<StrongRow> rows;
    // Stricter than the other overload: a file without live rows also counts as failed.
    return referenceStrongRead(playerFile, readers, rows) && !rows.empty();
}

bool addEveryDeclaredKey(const QString& playerFile) {
    const RecordFileSchema& schema = recordFileSchema<ScorewellRecord>();
    Connection db(playerFile);
    if (!db.ok() || !db.exec("BEGIN IMMEDIATE") || db.db().useWholeFileCache() != SQLITE_OK) return false;
    for (int key = 0; key < static_cast<int>(schema.keys().size()); ++key) {
        QByteArray sql = schema.createIndexSql(key);
        // Keys already present as indexes are passed over instead of failing. The replacement
        // needs the schema's text to contain exactly these words.
        sql.replace("CREATE INDEX ", "CREATE INDEX IF NOT EXISTS ");
        if (!db.exec(sql.constData())) return false;
    }
    // All the indexes are committed together; an earlier failure returns before this.
    return db.exec("COMMIT");
}

} // namespace scorewell::bench
