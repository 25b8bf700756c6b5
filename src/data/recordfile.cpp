#include "data/recordfile.h"

#include "data/callreader.h"
#include "data/fieldreader.h"
#include "data/filekind.h"
#include "data/filelock.h"
#include "data/recordfilelayout.h"
#include "data/recordfileschema.h"
#include "data/rowcalls.h"
#include "data/rowvalues.h"
#include "data/sqliteconnection.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <atomic>
#include <thread>
#include <unistd.h>
#include <vector>

namespace scorewell {

namespace {

constexpr int FileNotOpen = 37;
constexpr int BusyMilliseconds = 1000;
constexpr const char* connectionPragmas =
    "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA trusted_schema = OFF";

QString systemMessage(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The mantissa of `value` at exactly `places` decimals, as stored.
std::optional<long long> storedMantissa(const Decimal& value, int places) {
    const Decimal r = value.rounded(places);
    __int128 mantissa = r.mantissa();
    for (int p = r.places(); p < places; ++p)
        mantissa *= 10;
    if (mantissa > std::numeric_limits<long long>::max() || mantissa < std::numeric_limits<long long>::min())
        return std::nullopt;
    return static_cast<long long>(mantissa);
}

// Binds the fields of a record to ?1..?n in layout order.
struct FieldBinder {
    sqlite3_stmt* statement;
    int index = 1;
    const char* badField = nullptr;

    template <class T>
    void integer(const char*, int, const T& value) {
        sqlite3_bind_int64(statement, index++, value);
    }
    template <int Width>
    void text(const char*, int, const FixedText<Width>& value) {
        if (value.isBlank()) {
            sqlite3_bind_text(statement, index++, "", 0, SQLITE_STATIC);
            return;
        }
        const QByteArray utf8 = value.str().toUtf8();
        sqlite3_bind_text64(statement, index++, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                            SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void decimal(const char* name, int, const Decimal& value, DecimalShape shape) {
        auto mantissa = storedMantissa(value, shape.places);
        if (mantissa && !fitsDigits(*mantissa, shape))
            mantissa.reset();
        if (!mantissa && !badField)
            badField = name;
        sqlite3_bind_int64(statement, index++, mantissa.value_or(0));
    }
};

std::vector<std::uint8_t> flagsOf(const std::vector<bool>& chosen) { return {chosen.begin(), chosen.end()}; }

// What the readers of a pass in runs read of each record: the chosen
// fields, screened first on the tested ones. A screen that tests a field
// the pass does not read is left out, so it never judges a cleared field.
template <class Record>
struct RunFields {
    std::vector<std::uint8_t> chosen;
    std::vector<std::uint8_t> tested;
    const std::function<bool(const Record&)>* passOver = nullptr;

    RunFields(const std::vector<bool>& chosenFields, const RecordScreen<Record>* screen) : chosen(flagsOf(chosenFields)) {
        if (!screen || !screen->passOver)
            return;
        const std::vector<bool>& testedFields = screen->tested.chosen();
        if (testedFields.size() != chosenFields.size())
            return;
        for (std::size_t i = 0; i < testedFields.size(); ++i)
            if (testedFields[i] && !chosenFields[i])
                return;
        tested = flagsOf(testedFields);
        passOver = &screen->passOver;
    }
};

// The tested fields of a screen, read straight from their columns of a
// partial read (the chosen fields in layout order) into one record kept
// for them, which holds nothing else.
template <class Record, class Row>
class TestedFields {
public:
    TestedFields(Record& record, const std::uint8_t* chosen, const std::uint8_t* tested) {
        Binder binder{m_reads, chosen, tested};
        RecordLayout<Record>::visit(record, binder);
    }
    TestedFields(const TestedFields&) = delete;
    TestedFields& operator=(const TestedFields&) = delete;

    // False when a tested value does not fit its field.
    bool read(const Row& row) const {
        FieldReader<Row> reader{row, 1, std::nullopt};
        for (const auto& read : m_reads)
            read(reader);
        return !reader.misfit;
    }

private:
    using Read = std::function<void(FieldReader<Row>&)>;

    struct Binder {
        std::vector<Read>& reads;
        const std::uint8_t* chosen;
        const std::uint8_t* tested;
        int column = 1;

        // The column of the next field when it is tested, else 0.
        int take() {
            const bool isChosen = *chosen++ != 0;
            const bool isTested = *tested++ != 0;
            if (!isChosen)
                return 0;
            const int at = column++;
            return isTested ? at : 0;
        }
        template <class T>
        void integer(const char* name, int hole, T& value) {
            if (const int at = take())
                reads.push_back([at, name, hole, &value](FieldReader<Row>& r) {
                    r.index = at;
                    r.integer(name, hole, value);
                });
        }
        template <int Width>
        void text(const char* name, int hole, FixedText<Width>& value) {
            if (const int at = take())
                reads.push_back([at, name, hole, &value](FieldReader<Row>& r) {
                    r.index = at;
                    r.text(name, hole, value);
                });
        }
        void decimal(const char* name, int hole, Decimal& value, DecimalShape shape) {
            if (const int at = take())
                reads.push_back([at, name, hole, &value, shape](FieldReader<Row>& r) {
                    r.index = at;
                    r.decimal(name, hole, value, shape);
                });
        }
    };

    std::vector<Read> m_reads;
};

// Sets `error` for the SQLite result `rc` of `db`: a busy or locked file is
// 32, a file of another kind 16, damage where only the keys are read means
// they must be rebuilt, and anything else is the store's own message.
void noteFailure(LastError& error, const SqliteConnection& db, int rc, bool touchesKeys) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: error.set(FileLocked); break;
    case SQLITE_NOTADB: error.set(InvalidRecordDeclaration); break;
    case SQLITE_CORRUPT:
        if (touchesKeys) {
            error.set(KeyFileMustBeRebuilt);
            break;
        }
        [[fallthrough]];
    default: error.setFileSystemError(db ? db.message() : QString::fromUtf8(sqlite3_errstr(rc)), QString::number(rc));
    }
}

QString damagedRecord(RecordPosition position, const Misfit& misfit) {
    return QStringLiteral("Record %1 is damaged: %2 holds %3, which does not fit its field")
        .arg(QString::number(position), misfit.column, misfit.value);
}

// What a reader of a pass in runs makes of each row: the position in
// column 0, and the record of the chosen fields after it, screened first
// on the tested ones. A row comes in one piece from a statement, or in the
// calls of a row function.
enum class Taken { Nothing, PassedOver, Whole, Damaged };

template <class Record, class Row>
class RowTaker {
public:
    explicit RowTaker(const RunFields<Record>& fields) : m_fields(fields) {
        if (fields.passOver)
            m_tested.emplace(m_screened, fields.chosen.data(), fields.tested.data());
    }
    RowTaker(const RowTaker&) = delete;
    RowTaker& operator=(const RowTaker&) = delete;

    // The first piece of a row: it holds the position and the tested fields.
    void begin(const Row& row) {
        position = static_cast<RecordPosition>(row.integer(0));
        m_misfit.reset();
        // A tested value that does not fit is left to the whole read, which reports it.
        m_passedOver = m_tested && m_tested->read(row) && (*m_fields.passOver)(m_screened);
    }
    // A piece of the row read into the record by `read(record, misfit)`.
    template <class Read>
    void read(const Read& read) {
        if (m_passedOver)
            return;
        std::optional<Misfit> found;
        read(m_record, found);
        // The first misfit in column order, whichever piece held it.
        if (found && (!m_misfit || found->at < m_misfit->at))
            m_misfit = std::move(found);
    }
    // The whole row of a statement.
    void read(const Row& row) {
        read([&](Record& record, std::optional<Misfit>& found) {
            ChosenFieldReader<Row> reader{FieldReader<Row>{row, 1, std::nullopt}, m_fields.chosen.data()};
            RecordLayout<Record>::visit(record, reader);
            found = std::move(reader.reader.misfit);
        });
    }
    void end() { taken = m_passedOver ? Taken::PassedOver : m_misfit ? Taken::Damaged : Taken::Whole; }
    bool passedOver() const { return m_passedOver; }

    // Hands the row taken to `visit`, or notes why it cannot be; false when
    // the run ends there. Either way the next row may be taken.
    template <class Run, class Visit>
    bool hand(std::size_t run, const Visit& visit, Run& result) {
        const Taken was = std::exchange(taken, Taken::Nothing);
        if (was == Taken::Damaged) {
            result.error.setFileSystemError(damagedRecord(position, *m_misfit), QString());
            return false;
        }
        if (was == Taken::Nothing) {
            result.error.setFileSystemError(QStringLiteral("A row of the file was not read"), QString());
            return false;
        }
        ++result.read;
        visit(run, position, was == Taken::PassedOver ? m_screened : m_record);
        return true;
    }

    RecordPosition position = 0;
    Taken taken = Taken::Nothing;
    std::size_t nextCall = 0; // of a row function, for the row being taken

private:
    const RunFields<Record>& m_fields;
    Record m_record;
    Record m_screened{};
    std::optional<TestedFields<Record, Row>> m_tested;
    bool m_passedOver = false;
    std::optional<Misfit> m_misfit;
};

constexpr const char* RowFunctionName = "scorewell_take_row";

// The statements a run may read with: the rows as the result, and, where
// the columns can be spread over calls of the row function, the rows
// handed to it.
struct RunStatements {
    QByteArray plain;
    std::optional<RowCalls> calls;
    QByteArray throughCalls;
};

template <class Record>
RunStatements runStatements(const RecordFileSchema& schema, const std::vector<bool>& chosen,
                            const RunFields<Record>& fields, SqliteConnection& db) {
    RunStatements statements{schema.physicalRangeSql(chosen), std::nullopt, {}};
    std::vector<int> first{0};
    int column = 1;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (!chosen[i])
            continue;
        if (!fields.tested.empty() && fields.tested[i])
            first.push_back(column);
        ++column;
    }
    statements.calls = planRowCalls(schema.selectColumns(chosen), first,
                                    sqlite3_limit(db.get(), SQLITE_LIMIT_FUNCTION_ARG, -1), RowFunctionName);
    if (statements.calls)
        statements.throughCalls = schema.physicalRangeSqlOf(statements.calls->results);
    return statements;
}

// Each call of the row function, made while SQLite steps a run's
// statement: the first argument numbers the call, and the answer is
// whether the row goes on to the next call. Nothing may be thrown back
// through SQLite: a failure becomes the statement's error.
template <class Record>
struct ArgumentTaker {
    ArgumentTaker(const RunFields<Record>& fields, const RowCalls& calls) : taker(fields), calls(calls) {
        for (std::size_t call = 0; call < calls.argumentOf.size(); ++call)
            readers.emplace_back(fields.chosen.data(), calls.argumentOf[call], call == 0);
    }

    RowTaker<Record, ArgumentRow> taker;
    const RowCalls& calls;
    std::vector<CallReader<Record>> readers; // one per call

    static void call(void* target, sqlite3_context* context, int count, sqlite3_value** values) {
        auto& self = *static_cast<ArgumentTaker*>(target);
        RowTaker<Record, ArgumentRow>& taker = self.taker;
        const std::size_t number = count > 0 ? static_cast<std::size_t>(sqlite3_value_int64(values[0])) : 0;
        // The calls of a row must come in turn, and the row must be handed on before the next one.
        if (count < 1 || taker.taken != Taken::Nothing || number != taker.nextCall ||
            number >= self.calls.argumentOf.size()) {
            sqlite3_result_error(context, "rows were taken out of step", -1);
            return;
        }
        try {
            if (number == 0)
                taker.begin(ArgumentRow{values, self.calls.argumentOf[0].data()});
            taker.read([&](Record& record, std::optional<Misfit>& found) {
                self.readers[number].read(values, record, found);
            });
            // A record passed over ends with the first call: SQLite reads no further column of it.
            const bool rowEnds = ++taker.nextCall == self.calls.argumentOf.size() || taker.passedOver();
            if (rowEnds) {
                taker.nextCall = 0;
                taker.end();
            }
            sqlite3_result_int(context, rowEnds ? 0 : 1);
        } catch (const std::bad_alloc&) {
            sqlite3_result_error_nomem(context);
        } catch (...) {
            sqlite3_result_error(context, "a row could not be read", -1);
        }
    }
};

// One reader of a pass in runs: it prepares its statement for its first
// run and reuses it for the others. Each row reaches it through the calls
// of the row function where that can be had, else as the statement's result.
template <class Record>
class RunReader {
public:
    RunReader(SqliteConnection& db, const RunStatements& statements, const RunFields<Record>& fields)
        : m_db(db), m_statements(statements), m_fromStatement(fields) {
        if (statements.calls) {
            m_fromArguments.emplace(fields, *statements.calls);
            m_function.emplace(db, RowFunctionName, &ArgumentTaker<Record>::call, &*m_fromArguments);
            if (!*m_function)
                m_function.reset();
        }
    }

    // The rows after `after` up to `last`, each handed to `visit` in
    // position order. It stops at the first row that cannot be read.
    template <class Run, class Visit>
    void read(RecordPosition after, RecordPosition last, std::size_t run, const Visit& visit, Run& result) {
        int rc = SQLITE_OK;
        if (m_statement)
            m_statement.reset();
        else
            rc = m_db.prepare(m_function ? m_statements.throughCalls : m_statements.plain, m_statement);
        if (rc != SQLITE_OK) {
            noteFailure(result.error, m_db, rc, false);
            return;
        }
        sqlite3_bind_int64(m_statement.get(), 1, after);
        sqlite3_bind_int64(m_statement.get(), 2, last);
        if (m_fromArguments) {
            m_fromArguments->taker.taken = Taken::Nothing;
            m_fromArguments->taker.nextCall = 0;
        }
        while ((rc = m_statement.step()) == SQLITE_ROW) {
            bool handed = false;
            if (m_function) {
                handed = m_fromArguments->taker.hand(run, visit, result);
            } else {
                const StatementRow row{m_statement.get()};
                m_fromStatement.begin(row);
                m_fromStatement.read(row);
                m_fromStatement.end();
                handed = m_fromStatement.hand(run, visit, result);
            }
            if (!handed)
                return;
        }
        if (rc != SQLITE_DONE) {
            noteFailure(result.error, m_db, rc, false);
            return;
        }
        result.complete = true;
        result.error.set(RecordNotAvailable);
    }

private:
    SqliteConnection& m_db;
    const RunStatements& m_statements;
    RowTaker<Record, StatementRow> m_fromStatement;
    std::optional<ArgumentTaker<Record>> m_fromArguments;
    std::optional<RowFunction> m_function;
    SqliteStatement m_statement; // finalized before the function is given up
};

// How a pass in runs splits the positions after the header: `count` runs
// of nearly equal spans, run k reading the positions after after(k) up to
// after(k + 1).
struct RunPlan {
    long long header = 0;
    long long span = 0;
    long long count = 1;

    RunPlan(long long header, long long last, std::size_t runs, int positionsPerRun, bool split)
        : header(header), span(last - header),
          count(split ? std::clamp<long long>(span / std::max(1, positionsPerRun), 1,
                                              static_cast<long long>(std::max<std::size_t>(runs, 1)))
                      : 1) {}

    // The readers for `wanted` of them (none: one per run), at most one per run.
    std::size_t readers(std::size_t wanted) const {
        const auto runs = static_cast<std::size_t>(count);
        return wanted == 0 ? runs : std::min(wanted, runs);
    }

    RecordPosition after(std::size_t run) const {
        return static_cast<RecordPosition>(header + span * static_cast<long long>(run) / count);
    }
};

// The first and the last position of `table` (the header's and the
// highest), inside the caller's read; none when the table is empty.
int positionBounds(SqliteConnection& db, const QByteArray& table, std::optional<std::pair<long long, long long>>& bounds) {
    SqliteStatement statement;
    // Each in a query of its own, which SQLite answers from the ends of the
    // table's tree; together in one they would scan the table.
    int rc = db.prepare("SELECT (SELECT min(RECORDPOSITION) FROM " + table + "), (SELECT max(RECORDPOSITION) FROM " +
                            table + ")",
                        statement);
    if (rc != SQLITE_OK)
        return rc;
    if ((rc = statement.step()) != SQLITE_ROW)
        return rc;
    bounds.reset();
    if (sqlite3_column_type(statement.get(), 0) != SQLITE_NULL)
        bounds.emplace(sqlite3_column_int64(statement.get(), 0), sqlite3_column_int64(statement.get(), 1));
    return SQLITE_OK;
}

// A read-only connection for a run of a pass. A run reads each page once,
// in order, so a small page cache serves it.
int openRunReader(SqliteConnection& reader, const QString& path) {
    int rc = reader.open(path, SQLITE_OPEN_READONLY);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(reader.get(), BusyMilliseconds);
        rc = reader.exec("PRAGMA trusted_schema = OFF; PRAGMA cache_size = -2048");
    }
    return rc;
}

// The file under `path` as it stands: its version without the change counter.
std::optional<FileVersion> fileUnder(const QString& path) {
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileVersion{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                       static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec, 0};
}

// The version of the file `path` that `db` holds a lock on, read through
// SQLite's own handle of it (a descriptor of our own would drop the
// process's locks when closed). None for a file in write-ahead mode, whose
// change counter is not kept up.
std::optional<FileVersion> versionOf(SqliteConnection& db, const QString& path) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    unsigned char header[28];
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK || header[18] != 1 || header[19] != 1)
        return std::nullopt;
    std::optional<FileVersion> version = fileUnder(path);
    if (version)
        version->changes = static_cast<std::uint32_t>(header[24]) << 24 |
                           static_cast<std::uint32_t>(header[25]) << 16 | static_cast<std::uint32_t>(header[26]) << 8 |
                           header[27];
    return version;
}

// Reads the runs of `plan` side by side, each reader taking the next run
// not yet taken as it finishes one, so that a reader slowed by other work
// leaves more of the runs to the others: `first` on this thread, and each
// open connection of `others` on a thread of its own. After a run that
// fails no reader takes a further one. With other readers, the first to
// start counts the records of `table` too, and the others take more runs.
template <class Record, class Pass, class Visit>
void readRunsSideBySide(SqliteConnection& first, std::vector<SqliteConnection>& others, const RunPlan& plan,
                        const QByteArray& table, const RunStatements& statements, const RunFields<Record>& fields,
                        const Visit& visit, Pass& pass) {
    auto& done = pass.runs;
    done.assign(static_cast<std::size_t>(plan.count), {});
    std::atomic<std::size_t> nextRun = 0;
    std::atomic<bool> failed = false;
    std::atomic<bool> counting = others.empty(); // one reader alone leaves the count to the caller
    const auto read = [&](SqliteConnection& db) {
        long long stored = 0;
        if (!counting.exchange(true) && db.queryInt(("SELECT count(*) FROM " + table).constData(), stored) == SQLITE_OK)
            pass.stored = stored;
        RunReader<Record> reader(db, statements, fields);
        for (;;) {
            const std::size_t run = failed ? done.size() : nextRun.fetch_add(1);
            if (run >= done.size())
                break;
            reader.read(plan.after(run), plan.after(run + 1), run, visit, done[run]);
            if (!done[run].complete)
                failed = true;
        }
    };
    std::vector<std::thread> threads;
    for (SqliteConnection& reader : others) {
        if (!reader)
            continue;
        try {
            threads.emplace_back([&read, &reader] { read(reader); });
        } catch (const std::system_error&) {
            break; // no thread to be had: the readers started take all runs
        }
    }
    read(first);
    for (std::thread& thread : threads)
        thread.join();
}

struct ValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using OwnedValue = std::unique_ptr<sqlite3_value, ValueFree>;

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Puts the finished file `temporary` in place of `target` in one rename,
// then makes the rename durable.
bool replaceFile(const QString& temporary, const QString& target, QString& failure) {
    // A journal left beside the old file would be played back into the new one.
    QFile::remove(target + QStringLiteral("-journal"));
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (::rename(from.constData(), to.constData()) != 0) {
        failure = QStringLiteral("Cannot replace %1: %2").arg(target, systemMessage(errno));
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa{};
    struct stat sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

template <class Record>
struct RecordFile<Record>::Impl {
    using Layout = RecordLayout<Record>;

    explicit Impl(LastError& error, QString name) : error(error), name(std::move(name)) {}

    LastError& error;
    QString name;
    QString memoryImage; // the records live in this in-memory database, not in the file `name`
    const RecordFileSchema& schema = recordFileSchema<Record>();
    // The statements' SQL, built once: composing it costs more than
    // running the statement when a load or purge makes thousands of calls.
    const QByteArray insertSql = schema.insertSql();
    const QByteArray updateSql = schema.updateSql();
    const QByteArray deleteSql = schema.deleteSql();
    const QByteArray getSql = schema.selectByPositionSql();

    SqliteConnection db;
    FileLock lock;
    RecordPosition current = 0;
    bool callerTransaction = false; // between beginTransaction() and commit() or rollback()
    bool transactionUndone = false; // a failure rolled back the caller's transaction
    long long changesAtBegin = 0;   // this connection's changes so far when the caller's transaction began
    LastError undoneBy;             // ... and this was the failure

    SqliteStatement insertStatement;
    SqliteStatement updateStatement;
    SqliteStatement deleteStatement;
    SqliteStatement getStatement;
    SqliteStatement countStatement;

    // The sequential read. It steps one statement; when that statement has to
    // be reset (a transaction boundary, a write outside a transaction), the
    // next call resumes after the last row seen.
    struct KeyStatements {
        SqliteStatement first;
        SqliteStatement resume;
    };
    int key = -1; // -1 = physical order
    Filter filter;
    std::vector<bool> chosen; // the fields a partial read fills; empty = all of them
    std::vector<std::uint8_t> chosenFlags; // the same as bytes, for the reader
    SqliteStatement physicalScan;
    std::map<std::vector<bool>, SqliteStatement> partialScans;
    bool currentIsPartial = false; // the buffer holds the current record only in part
    std::map<int, KeyStatements> keyScans;
    SqliteStatement* active = nullptr;
    bool onRow = false;           // the active statement stands on the last row seen
    bool finished = false;        // the pass has gone past the last row
    RecordPosition lastSeen = 0;  // position of the last row seen, passing or not
    std::vector<OwnedValue> lastSeenKey;

    // --- errors

    enum class Touches { Table, Keys };

    void fail(int rc, Touches touches) { noteFailure(error, db, rc, touches == Touches::Keys); }

    // A failure inside a transaction undoes all of it, so a save never
    // leaves half its changes behind.
    void failInside(int rc, Touches touches) {
        fail(rc, touches);
        abortTransaction();
    }

    void abortTransaction() {
        if (db.inTransaction()) {
            stopScan();
            db.exec("ROLLBACK");
        }
        // SQLite itself rolls back on some failures (a full disk, an I/O
        // error), so the caller's transaction is tracked here.
        if (callerTransaction) {
            callerTransaction = false;
            undoneBy = error;
            transactionUndone = true;
        }
        transactionEnded();
    }

    // After a failure undid the caller's transaction, every write and the
    // commit fail with that failure until the caller rolls back or begins
    // anew: a write after it would commit on its own.
    bool refusedAfterUndo() {
        if (!transactionUndone)
            return false;
        error = undoneBy;
        return true;
    }

    // Whether other connections read what this one does: inside the
    // caller's transaction, which keeps every other writer out, with
    // nothing written in it yet.
    bool othersReadTheSame() const {
        return memoryImage.isEmpty() && callerTransaction && !transactionUndone && db.inTransaction() &&
               sqlite3_total_changes64(db.get()) == changesAtBegin;
    }

    // --- the page cache

    bool wholeFileCache = false; // until the transaction ends

    // Before a write that may change pages all over the file.
    void bulkWriteAhead() {
        if (!wholeFileCache && db.inTransaction())
            wholeFileCache = db.useWholeFileCache() == SQLITE_OK;
    }

    void transactionEnded() {
        if (wholeFileCache && db) {
            db.useReadingCache();
            wholeFileCache = false;
        }
    }

    void failWith(const QString& message) { error.setFileSystemError(message, QString()); }

    // The file exists and is a regular file (error 2, or 90 saying what it is).
    bool isAFileToOpen() {
        bool missing = false;
        const QString why = fileProblem(name, missing);
        if (missing)
            error.set(FileNotFound);
        else if (!why.isEmpty())
            failWith(why);
        return why.isEmpty();
    }

    bool refuseInMemory() {
        failWith(QStringLiteral("%1 is held as a copy in memory, which is never written to disk").arg(name));
        return false;
    }

    // Renames a finished temporary file over its target; on failure the
    // temporary goes and the target stays as it was.
    bool moveIntoPlace(const QString& temporary, const QString& target) {
        QString failure;
        if (!replaceFile(temporary, target, failure)) {
            removeWithJournal(temporary);
            failWith(failure);
            return false;
        }
        error.clear();
        return true;
    }

    bool requireOpen() {
        if (db)
            return true;
        error.set(FileNotOpen);
        return false;
    }

    // --- statements

    SqliteStatement* prepared(SqliteStatement& statement, const QByteArray& sql) {
        if (!statement) {
            if (const int rc = db.prepare(sql, statement); rc != SQLITE_OK) {
                fail(rc, Touches::Table);
                return nullptr;
            }
        }
        return &statement;
    }

    void dropStatements() {
        stopScan();
        insertStatement = {};
        updateStatement = {};
        deleteStatement = {};
        getStatement = {};
        countStatement = {};
        physicalScan = {};
        partialScans.clear();
        keyScans.clear();
    }

    // --- the sequential read

    void stopScan() {
        if (!active)
            return;
        if (onRow && key >= 0) {
            lastSeenKey.clear();
            const KeyDeclaration& k = schema.keys()[static_cast<std::size_t>(key)];
            for (int part = 0; part < k.partCount; ++part) {
                const int column = schema.columnOf(k.parts[static_cast<std::size_t>(part)]);
                lastSeenKey.emplace_back(sqlite3_value_dup(sqlite3_column_value(active->get(), column)));
            }
        }
        active->reset();
        active = nullptr;
        onRow = false;
    }

    void setOrder(int newKey, Filter newFilter, std::vector<bool> newChosen = {}) {
        stopScan();
        key = newKey;
        filter = std::move(newFilter);
        chosen = std::move(newChosen);
        chosenFlags.assign(chosen.begin(), chosen.end());
        lastSeen = 0;
        lastSeenKey.clear();
        finished = false;
    }

    bool startScan() {
        if (key < 0) {
            SqliteStatement* statement = chosen.empty()
                                             ? prepared(physicalScan, schema.physicalScanSql())
                                             : prepared(partialScans[chosen], schema.physicalScanSql(chosen));
            if (!statement)
                return false;
            sqlite3_bind_int64(statement->get(), 1, lastSeen);
            active = statement;
            return true;
        }
        KeyStatements& statements = keyScans[key];
        const bool resume = lastSeen != 0;
        SqliteStatement* statement =
            prepared(resume ? statements.resume : statements.first, schema.keyScanSql(key, resume));
        if (!statement)
            return false;
        if (resume) {
            int index = 1;
            for (const OwnedValue& value : lastSeenKey)
                sqlite3_bind_value(statement->get(), index++, value.get());
            sqlite3_bind_int64(statement->get(), index, lastSeen);
        }
        active = statement;
        return true;
    }

    bool next(Record& buffer) {
        if (!db) {
            error.set(FileNotOpen);
            return false;
        }
        if (finished) {
            error.set(RecordNotAvailable);
            return false;
        }
        for (;;) {
            if (!active && !startScan())
                return false;
            const int rc = active->step();
            if (rc != SQLITE_ROW) {
                onRow = false;
                active->reset();
                active = nullptr;
                if (rc == SQLITE_DONE) {
                    finished = true;
                    error.set(RecordNotAvailable);
                }
                else
                    failInside(rc, key < 0 ? Touches::Table : Touches::Keys);
                return false;
            }
            onRow = true;
            sqlite3_stmt* row = active->get();
            const auto position = static_cast<RecordPosition>(sqlite3_column_int64(row, 0));
            if (key < 0 && position <= lastSeen)
                continue; // a row rewritten during the pass may come round again
            lastSeen = position;
            if (filter) {
                Record candidate;
                if (const auto misfit = readRow(row, candidate))
                    return failDamaged(position, *misfit);
                if (!filter(candidate))
                    continue;
                buffer = std::move(candidate);
            } else if (const auto misfit = readRow(row, buffer)) {
                return failDamaged(position, *misfit);
            }
            current = position;
            currentIsPartial = !chosen.empty();
            error.clear();
            return true;
        }
    }

    static std::optional<Misfit> read(sqlite3_stmt* row, Record& record) {
        FieldReader<StatementRow> reader{StatementRow{row}, 1, std::nullopt};
        Layout::visit(record, reader);
        return reader.misfit;
    }

    std::optional<Misfit> readRow(sqlite3_stmt* row, Record& record) const {
        if (chosen.empty())
            return read(row, record);
        ChosenFieldReader<StatementRow> reader{FieldReader<StatementRow>{StatementRow{row}, 1, std::nullopt},
                                               chosenFlags.data()};
        Layout::visit(record, reader);
        return reader.reader.misfit;
    }

    // A record holding a value its field cannot hold is damage: the read
    // fails (and with it the transaction) rather than show a wrapped value.
    bool failDamaged(RecordPosition position, const Misfit& misfit) {
        failWith(damagedRecord(position, misfit));
        abortTransaction();
        return false;
    }

    // --- writes

    // Binds the buffer; false (with the error set) when a value cannot be stored.
    bool bind(sqlite3_stmt* statement, const Record& buffer) {
        FieldBinder binder{statement};
        Layout::visit(buffer, binder);
        if (binder.badField) {
            failWith(QStringLiteral("The value of %1 does not fit its field").arg(QLatin1String(binder.badField)));
            abortTransaction();
            return false;
        }
        return true;
    }

    // Runs a prepared write to its end. Outside a transaction the sequential
    // read is reset first: SQLite commits an automatic transaction only once
    // no statement is active.
    bool runWrite(SqliteStatement& statement) {
        if (!db.inTransaction())
            stopScan();
        const int rc = statement.step();
        statement.reset();
        if (rc != SQLITE_DONE) {
            failInside(rc, Touches::Keys);
            return false;
        }
        return true;
    }

    // Rewrites (with `fields`) or deletes (without) the current record.
    bool writeCurrent(SqliteStatement& slot, const QByteArray& sql, const Record* fields) {
        if (!requireOpen() || refusedAfterUndo())
            return false;
        if (current == 0) {
            error.set(RecordNotAvailable);
            return false;
        }
        SqliteStatement* statement = prepared(slot, sql);
        if (!statement || (fields && !bind(statement->get(), *fields)))
            return false;
        sqlite3_bind_int64(statement->get(), fields ? static_cast<int>(schema.fields().size()) + 1 : 1, current);
        if (!runWrite(*statement))
            return false;
        if (sqlite3_changes(db.get()) == 0) {
            error.set(RecordNotAvailable);
            return false;
        }
        error.clear();
        return true;
    }

    static QString newerVersion() { return QStringLiteral("made by a newer version of Scorewell"); }

    // Opens `source` on the file for copying it whole; false (error set)
    // unless it is a file of this kind. Damaged keys do not stop a copy.
    bool openSource(SqliteConnection& source) {
        int rc = source.open(name, SQLITE_OPEN_READWRITE);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(source.get(), BusyMilliseconds);
            switch (schema.check(source, rc)) {
            case RecordFileSchema::Check::Valid:
            case RecordFileSchema::Check::Older: // migrated where it is opened
            case RecordFileSchema::Check::KeysDamaged: return true;
            case RecordFileSchema::Check::NotThisKind: error.set(InvalidRecordDeclaration); return false;
            case RecordFileSchema::Check::Newer: error.set(InvalidRecordDeclaration, newerVersion()); return false;
            case RecordFileSchema::Check::Failed: break;
            }
        }
        error.setFileSystemError(source.message(), QString::number(rc));
        return false;
    }

    // --- opening

    // Opens the SQLite connection of a locked file and checks that it is a
    // file of this kind with sound keys.
    bool connect() {
        int rc = memoryImage.isEmpty() ? db.open(name, SQLITE_OPEN_READWRITE)
                                       : db.openMemoryImage(memoryImage, SQLITE_OPEN_READWRITE);
        if (rc != SQLITE_OK) {
            fail(rc, Touches::Table);
            db.close();
            return false;
        }
        sqlite3_busy_timeout(db.get(), BusyMilliseconds);
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            failWith(QStringLiteral("%1 is write-protected").arg(name));
            db.close();
            return false;
        }
        if (memoryImage.isEmpty()) {
            if (const QString why = db.cutShort(name); !why.isEmpty()) {
                failWith(why);
                db.close();
                return false;
            }
        }
        RecordFileSchema::Check found = schema.check(db, rc);
        if (found == RecordFileSchema::Check::Older) {
            // A file an earlier version wrote is brought up to this one
            // before anything reads it.
            rc = db.exec(connectionPragmas);
            if (rc == SQLITE_OK)
                rc = schema.migrate(db);
            if (rc != SQLITE_OK) {
                fail(rc, Touches::Table);
                db.close();
                return false;
            }
            found = schema.check(db, rc);
        }
        switch (found) {
        case RecordFileSchema::Check::Valid: break;
        case RecordFileSchema::Check::Older:
        case RecordFileSchema::Check::NotThisKind:
            error.set(InvalidRecordDeclaration);
            db.close();
            return false;
        case RecordFileSchema::Check::Newer:
            error.set(InvalidRecordDeclaration, newerVersion());
            db.close();
            return false;
        case RecordFileSchema::Check::KeysDamaged:
            error.set(KeyFileMustBeRebuilt);
            db.close();
            return false;
        case RecordFileSchema::Check::Failed:
            fail(rc, Touches::Table);
            db.close();
            return false;
        }
        rc = db.exec(connectionPragmas);
        if (rc == SQLITE_OK)
            rc = db.useReadingCache();
        if (rc == SQLITE_OK)
            rc = ensureHeader();
        if (rc != SQLITE_OK) {
            fail(rc, Touches::Table);
            db.close();
            return false;
        }
        return true;
    }

    // Gives a file whose first record is not a header (made by a create that
    // was cut short, or elsewhere) a header in front of its records, so that
    // no record takes the header's place and is never listed. Positions
    // move up by one when the first record holds position 1.
    int ensureHeader() {
        const QByteArray table = schema.table();
        const QByteArray blank = Layout::headerBlankColumn;
        SqliteStatement first;
        int rc = db.prepare("SELECT RECORDPOSITION, rtrim(" + blank + ", ' ') = '' AND DELETED = 0 FROM " + table +
                                " ORDER BY RECORDPOSITION LIMIT 1",
                            first);
        if (rc != SQLITE_OK)
            return rc;
        rc = first.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
        const bool empty = rc == SQLITE_DONE;
        const long long firstPosition = empty ? 0 : sqlite3_column_int64(first.get(), 0);
        if (!empty && sqlite3_column_int(first.get(), 1) != 0)
            return SQLITE_OK;
        first = {};

        QByteArray repair = "BEGIN IMMEDIATE; ";
        long long header = firstPosition - 1;
        if (empty) {
            repair += "INSERT INTO " + table + " DEFAULT VALUES; ";
        } else {
            if (firstPosition == 1) {
                long long last = 0;
                if ((rc = db.queryInt(("SELECT max(RECORDPOSITION) FROM " + table).constData(), last)) != SQLITE_OK)
                    return rc;
                if (last > std::numeric_limits<RecordPosition>::max() / 2)
                    return SQLITE_FULL;
                const QByteArray shift = QByteArray::number(last);
                repair += "UPDATE " + table + " SET RECORDPOSITION = RECORDPOSITION + " + shift + "; UPDATE " +
                          table + " SET RECORDPOSITION = RECORDPOSITION - " + shift +
                          " + 1; UPDATE sqlite_sequence SET seq = max(seq, " + QByteArray::number(last + 1) +
                          ") WHERE name = '" + table + "'; ";
                header = 1;
            }
            repair += "INSERT INTO " + table + " (RECORDPOSITION) VALUES (" + QByteArray::number(header) + "); ";
        }
        if constexpr (Layout::headerHoldsHighestNumber)
            repair += "UPDATE " + table + " SET NUMBER = (SELECT max(NUMBER) FROM " + table +
                      ") WHERE RECORDPOSITION = (SELECT min(RECORDPOSITION) FROM " + table + "); ";
        repair += "COMMIT";
        rc = db.exec(repair.constData());
        if (rc != SQLITE_OK && db.inTransaction())
            db.exec("ROLLBACK");
        return rc;
    }

    bool takeLock(FileLock& target, const QString& path) {
        QString failure;
        switch (target.acquire(path, &failure)) {
        case FileLock::Result::Acquired: return true;
        case FileLock::Result::Busy: error.set(FileLocked); return false;
        case FileLock::Result::Failed: failWith(failure); return false;
        }
        return false;
    }

    // Writes a new file of this kind at `path` (which must not exist): empty,
    // or holding only `header`.
    bool writeEmptyFile(const QString& path, const Record* header = nullptr) {
        SqliteConnection fresh;
        int rc = fresh.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK)
            rc = fresh.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
        if (rc == SQLITE_OK)
            rc = schema.createIn(fresh);
        if (rc == SQLITE_OK && header) {
            SqliteStatement insert;
            rc = fresh.prepare(insertSql, insert);
            if (rc == SQLITE_OK) {
                FieldBinder binder{insert.get()};
                Layout::visit(*header, binder);
                rc = insert.step();
                rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
            }
        }
        if (rc == SQLITE_OK)
            rc = fresh.exec("COMMIT");
        if (rc != SQLITE_OK) {
            error.setFileSystemError(fresh.message(), QString::number(rc));
            fresh.close();
            removeWithJournal(path);
            return false;
        }
        return true;
    }

    // The file rebuilt from its records into `path`: fresh keys, the same
    // positions and the same next position. Only the table is read, never an
    // index, so damaged index pages cannot stop the rebuild.
    bool rebuildInto(SqliteConnection& source, const QString& path) {
        if (!writeEmptyFile(path))
            return false;
        // A file of an earlier version lacks the later fields: they take
        // their defaults in the rebuilt file, as a migration gives them.
        long long version = RecordFileSchemaVersion;
        if (const int rc = source.queryInt("PRAGMA user_version", version); rc != SQLITE_OK) {
            fail(rc, Touches::Table);
            removeWithJournal(path);
            return false;
        }
        QByteArray columns = "RECORDPOSITION";
        for (std::size_t i = 0; i < schema.fieldCountAt(version); ++i)
            columns += ", " + schema.fields()[i].name;
        const QByteArray table = schema.table();

        SqliteStatement attach;
        int rc = source.prepare("ATTACH DATABASE ?1 AS fresh", attach);
        if (rc == SQLITE_OK) {
            const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath()); // never a URI
            sqlite3_bind_text(attach.get(), 1, file.constData(), static_cast<int>(file.size()), SQLITE_TRANSIENT);
            rc = attach.step();
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        attach = {};
        if (rc == SQLITE_OK) {
            const QByteArray copy = "PRAGMA fresh.synchronous = FULL; BEGIN IMMEDIATE; INSERT INTO fresh." + table +
                                    " (" + columns + ") SELECT " + columns + " FROM main." + table +
                                    " NOT INDEXED ORDER BY RECORDPOSITION; DELETE FROM fresh.sqlite_sequence; "
                                    "INSERT INTO fresh.sqlite_sequence (name, seq) SELECT name, seq FROM "
                                    "main.sqlite_sequence WHERE name = '" +
                                    table + "'; COMMIT";
            rc = source.exec(copy.constData());
        }
        if (rc != SQLITE_OK) {
            fail(rc, Touches::Table);
            if (source.inTransaction())
                source.exec("ROLLBACK");
        }
        source.exec("DETACH DATABASE fresh");
        if (rc != SQLITE_OK)
            removeWithJournal(path);
        return rc == SQLITE_OK;
    }

    QString temporaryFor(const QString& path) const { return path + QStringLiteral(".new"); }

    void closeConnection() {
        if (db) {
            dropStatements();
            if (db.inTransaction())
                db.exec("ROLLBACK");
            db.close();
        }
        wholeFileCache = false;
        lock.release();
        current = 0;
        callerTransaction = false;
        transactionUndone = false;
    }
};

template <class Record>
RecordFile<Record>::RecordFile(LastError& error, QString physicalName)
    : d(std::make_unique<Impl>(error, std::move(physicalName))), m_error(error) {}

template <class Record>
RecordFile<Record>::~RecordFile() {
    d->closeConnection();
}

template <class Record>
void RecordFile<Record>::setPhysicalName(const QString& name) {
    d->name = name;
}

template <class Record>
const QString& RecordFile<Record>::physicalName() const {
    return d->name;
}

template <class Record>
void RecordFile<Record>::useMemoryImage(const QString& image) {
    d->closeConnection();
    d->memoryImage = image;
}

template <class Record>
bool RecordFile<Record>::isOpen() const {
    return static_cast<bool>(d->db);
}

template <class Record>
bool RecordFile<Record>::open() {
    if (d->db) {
        m_error.set(FileAlreadyOpen);
        return false;
    }
    if (d->memoryImage.isEmpty()) {
        if (!d->isAFileToOpen())
            return false;
        if (!d->takeLock(d->lock, d->name))
            return false;
    }
    if (!d->connect()) {
        d->lock.release();
        return false;
    }
    d->current = 0;
    d->setOrder(-1, {});
    m_error.clear();
    return true;
}

template <class Record>
bool RecordFile<Record>::create(const Record& header) {
    if (d->db) {
        m_error.set(FileAlreadyOpen);
        return false;
    }
    if (!d->memoryImage.isEmpty())
        return d->refuseInMemory();
    if (d->name.isEmpty()) {
        d->failWith(QStringLiteral("No file name given"));
        return false;
    }
    if (const QString why = notARegularFile(d->name); !why.isEmpty()) {
        d->failWith(why);
        return false;
    }
    FileLock lock;
    if (!d->takeLock(lock, d->name))
        return false;
    // Built beside the target and renamed over it, so a failed create leaves
    // the old file as it was.
    const QString temporary = d->temporaryFor(d->name);
    removeWithJournal(temporary);
    if (!d->writeEmptyFile(temporary, &header))
        return false;
    return d->moveIntoPlace(temporary, d->name);
}

template <class Record>
void RecordFile<Record>::close() {
    d->closeConnection();
    m_error.clear();
}

template <class Record>
void RecordFile<Record>::setPhysicalOrder(Filter filter) {
    d->setOrder(-1, std::move(filter));
    m_error.clear();
}

template <class Record>
void RecordFile<Record>::setPhysicalOrder(Filter filter, const RecordFields<Record>& fields) {
    d->setOrder(-1, std::move(filter), fields.chosen());
    m_error.clear();
}

template <class Record>
bool RecordFile<Record>::setKeyOrder(const QString& keyName, Filter filter) {
    QString name = keyName.trimmed();
    if (const qsizetype colon = name.indexOf(QLatin1Char(':')); colon >= 0) {
        if (name.left(colon).compare(QLatin1String(Impl::Layout::prefix), Qt::CaseInsensitive) != 0)
            name.clear();
        else
            name = name.mid(colon + 1);
    }
    const auto keys = d->schema.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (name.compare(QLatin1String(keys[i].name), Qt::CaseInsensitive) == 0) {
            d->setOrder(static_cast<int>(i), std::move(filter));
            m_error.clear();
            return true;
        }
    }
    d->failWith(QStringLiteral("%1 has no key %2").arg(d->name, keyName));
    return false;
}

template <class Record>
bool RecordFile<Record>::next() {
    return d->next(buffer);
}

template <class Record>
typename RecordFile<Record>::Pass RecordFile<Record>::readInRuns(const RecordFields<Record>& fields, std::size_t runs,
                                                                 int positionsPerRun, const RunVisitor& visit,
                                                                 std::size_t readers,
                                                                 const RecordScreen<Record>* screen) {
    Pass pass;
    if (!d->requireOpen())
        return pass;
    d->setOrder(-1, {}, fields.chosen());
    d->finished = true; // a next() after the pass finds its end
    d->current = 0;
    std::optional<std::pair<long long, long long>> bounds;
    if (const int rc = positionBounds(d->db, d->schema.table(), bounds); rc != SQLITE_OK) {
        d->failInside(rc, Impl::Touches::Table);
        return pass;
    }
    m_error.set(RecordNotAvailable);
    if (!bounds)
        return pass; // not even a header

    const RunPlan plan(bounds->first, bounds->second, runs, positionsPerRun, d->othersReadTheSame());
    std::vector<SqliteConnection> others(plan.readers(readers) - 1);
    for (SqliteConnection& reader : others)
        if (openRunReader(reader, d->name) != SQLITE_OK)
            reader.close(); // the other readers take its share
    const RunFields<Record> runFields(d->chosen, screen);
    readRunsSideBySide<Record>(d->db, others, plan, d->schema.table(),
                               runStatements(d->schema, d->chosen, runFields, d->db), runFields, visit, pass);
    for (const Run& run : pass.runs) {
        if (!run.complete) {
            m_error = run.error;
            d->abortTransaction();
            break;
        }
    }
    return pass;
}

template <class Record>
typename RecordFile<Record>::ReadAhead RecordFile<Record>::readAhead(const QString& path,
                                                                    const RecordFields<Record>& fields,
                                                                    std::size_t runs, int positionsPerRun,
                                                                    const RunVisitor& visit, std::size_t readers,
                                                                    const RecordScreen<Record>* screen) {
    ReadAhead ahead;
    const RecordFileSchema& schema = recordFileSchema<Record>();
    // The name is looked up again after the header is read: a file renamed
    // over it in between would pass the header of one file for the other.
    const std::optional<FileVersion> opened = fileUnder(path);
    SqliteConnection first;
    int rc = opened ? openRunReader(first, path) : SQLITE_CANTOPEN;
    if (rc == SQLITE_OK)
        rc = first.exec("BEGIN");
    if (rc != SQLITE_OK || schema.check(first, rc) != RecordFileSchema::Check::Valid)
        return ahead;
    std::optional<std::pair<long long, long long>> bounds;
    if (positionBounds(first, schema.table(), bounds) != SQLITE_OK || !bounds)
        return ahead;
    const std::optional<FileVersion> version = versionOf(first, path);
    if (!version || version->device != opened->device || version->inode != opened->inode ||
        version->changedAt != opened->changedAt)
        return ahead;

    // Every run reads in a transaction of its own that holds the same version.
    const RunPlan plan(bounds->first, bounds->second, runs, positionsPerRun, true);
    std::vector<SqliteConnection> others(plan.readers(readers) - 1);
    for (SqliteConnection& reader : others) {
        long long ignored = 0;
        if (openRunReader(reader, path) != SQLITE_OK || reader.exec("BEGIN") != SQLITE_OK ||
            reader.queryInt(("SELECT count(*) FROM (SELECT 1 FROM " + schema.table() + " LIMIT 1)").constData(),
                            ignored) != SQLITE_OK ||
            versionOf(reader, path) != version)
            return ahead;
    }
    const RunFields<Record> runFields(fields.chosen(), screen);
    readRunsSideBySide<Record>(first, others, plan, schema.table(),
                               runStatements(schema, fields.chosen(), runFields, first), runFields, visit, ahead.pass);
    long long stored = 0;
    if (ahead.pass.stored < 0 &&
        first.queryInt(("SELECT count(*) FROM " + schema.table()).constData(), stored) == SQLITE_OK)
        ahead.pass.stored = stored;
    if (ahead.pass.stored >= 0 &&
        std::all_of(ahead.pass.runs.begin(), ahead.pass.runs.end(), [](const Run& run) { return run.complete; }))
        ahead.version = version;
    return ahead;
}

template <class Record>
bool RecordFile<Record>::holdsVersion(const FileVersion& version) {
    return d->db && d->othersReadTheSame() && versionOf(d->db, d->name) == version;
}

template <class Record>
bool RecordFile<Record>::add() {
    if (!d->requireOpen() || d->refusedAfterUndo())
        return false;
    SqliteStatement* statement = d->prepared(d->insertStatement, d->insertSql);
    if (!statement || !d->bind(statement->get(), buffer) || !d->runWrite(*statement))
        return false;
    d->current = static_cast<RecordPosition>(sqlite3_last_insert_rowid(d->db.get()));
    d->currentIsPartial = false;
    m_error.clear();
    return true;
}

template <class Record>
bool RecordFile<Record>::put() {
    if (d->currentIsPartial && d->current != 0) {
        // The fields the read left out would be written as blanks.
        d->failWith(QStringLiteral("Record %1 of %2 was read in part and cannot be rewritten")
                        .arg(d->current)
                        .arg(d->name));
        return false;
    }
    return d->writeCurrent(d->updateStatement, d->updateSql, &buffer);
}

template <class Record>
bool RecordFile<Record>::remove() {
    if (!d->writeCurrent(d->deleteStatement, d->deleteSql, nullptr))
        return false;
    d->current = 0;
    return true;
}

template <class Record>
bool RecordFile<Record>::removeAll(std::span<const RecordPosition> positions) {
    if (!d->requireOpen() || d->refusedAfterUndo())
        return false;
    d->current = 0;
    SqliteStatement* statement = d->prepared(d->deleteStatement, d->deleteSql);
    if (!statement)
        return false;
    if (positions.size() > 1)
        d->bulkWriteAhead();
    bool all = true;
    for (const RecordPosition position : positions) {
        sqlite3_bind_int64(statement->get(), 1, position);
        if (!d->runWrite(*statement))
            return false;
        all = sqlite3_changes(d->db.get()) != 0 && all;
    }
    if (!all) {
        m_error.set(RecordNotAvailable);
        return false;
    }
    m_error.clear();
    return true;
}

template <class Record>
bool RecordFile<Record>::removeAfterHeader(const RecordCondition<Record>& condition) {
    if (!d->requireOpen() || d->refusedAfterUndo())
        return false;
    d->current = 0;
    SqliteStatement statement;
    if (const int rc = d->db.prepare(d->schema.deleteAfterFirstSql(condition.sql()), statement); rc != SQLITE_OK) {
        d->fail(rc, Impl::Touches::Table);
        return false;
    }
    d->bulkWriteAhead();
    if (!d->runWrite(statement))
        return false;
    m_error.clear();
    return true;
}

template <class Record>
bool RecordFile<Record>::get(RecordPosition pos) {
    if (!d->requireOpen())
        return false;
    SqliteStatement* statement = d->prepared(d->getStatement, d->getSql);
    if (!statement)
        return false;
    sqlite3_bind_int64(statement->get(), 1, pos);
    const int rc = statement->step();
    if (rc == SQLITE_ROW) {
        const auto misfit = Impl::read(statement->get(), buffer);
        statement->reset();
        if (misfit)
            return d->failDamaged(pos, *misfit);
        d->current = pos;
        d->currentIsPartial = false;
        m_error.clear();
        return true;
    }
    statement->reset();
    if (rc == SQLITE_DONE)
        m_error.set(RecordNotAvailable);
    else
        d->failInside(rc, Impl::Touches::Table);
    return false;
}

template <class Record>
RecordPosition RecordFile<Record>::position() const {
    return d->current;
}

template <class Record>
long long RecordFile<Record>::records() {
    if (!d->requireOpen())
        return 0;
    SqliteStatement* statement = d->prepared(d->countStatement, d->schema.countSql());
    if (!statement)
        return 0;
    const int rc = statement->step();
    const long long count = rc == SQLITE_ROW ? sqlite3_column_int64(statement->get(), 0) : 0;
    statement->reset();
    if (rc != SQLITE_ROW) {
        d->failInside(rc, Impl::Touches::Keys);
        return 0;
    }
    m_error.clear();
    return count;
}

template <class Record>
bool RecordFile<Record>::copyTo(const QString& newName) {
    if (d->db) {
        m_error.set(FileAlreadyOpen);
        return false;
    }
    if (!d->memoryImage.isEmpty())
        return d->refuseInMemory();
    if (d->name.isEmpty() || !QFileInfo::exists(d->name)) {
        m_error.set(FileNotFound);
        return false;
    }
    if (newName.isEmpty()) {
        d->failWith(QStringLiteral("No file name given"));
        return false;
    }
    if (sameFile(d->name, newName)) {
        m_error.clear();
        return true;
    }
    for (const QString& path : {d->name, newName}) {
        if (const QString why = notARegularFile(path); !why.isEmpty()) {
            d->failWith(path + QStringLiteral(": ") + why);
            return false;
        }
    }
    FileLock sourceLock;
    FileLock targetLock;
    if (!d->takeLock(sourceLock, d->name) || !d->takeLock(targetLock, newName))
        return false;

    SqliteConnection source;
    if (!d->openSource(source))
        return false;

    const QString temporary = d->temporaryFor(newName);
    removeWithJournal(temporary);
    SqliteConnection target;
    int rc = target.open(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK)
        rc = target.exec("PRAGMA synchronous = FULL");
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
        if (!backup) {
            rc = target.extendedCode();
        } else {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    if (rc != SQLITE_OK) {
        const QString message = target ? target.message() : QString::fromUtf8(sqlite3_errstr(rc));
        m_error.setFileSystemError(message, QString::number(rc));
        target.close();
        removeWithJournal(temporary);
        return false;
    }
    target.close();
    source.close();
    return d->moveIntoPlace(temporary, newName);
}

template <class Record>
bool RecordFile<Record>::build() {
    if (!d->memoryImage.isEmpty())
        return d->refuseInMemory();
    const bool wasOpen = static_cast<bool>(d->db);
    if (wasOpen && d->db.inTransaction()) {
        d->failWith(QStringLiteral("The keys of %1 cannot be rebuilt inside a transaction").arg(d->name));
        return false;
    }
    if (!wasOpen) {
        if (!d->isAFileToOpen())
            return false;
        if (!d->takeLock(d->lock, d->name))
            return false;
    }
    d->dropStatements();
    d->db.close();

    bool rebuilt = false;
    {
        SqliteConnection source;
        rebuilt = d->openSource(source) && d->rebuildInto(source, d->temporaryFor(d->name));
    }
    if (rebuilt) {
        QString failure;
        rebuilt = replaceFile(d->temporaryFor(d->name), d->name, failure);
        if (!rebuilt) {
            removeWithJournal(d->temporaryFor(d->name));
            d->failWith(failure);
        }
    }
    if (wasOpen) {
        // An open file stays open, on the rebuilt file with the same positions.
        const LastError rebuildError = m_error;
        const bool reopened = d->connect();
        if (!reopened)
            d->lock.release();
        if (!rebuilt)
            m_error = rebuildError;
        rebuilt = rebuilt && reopened;
    } else {
        d->lock.release();
    }
    if (rebuilt)
        m_error.clear();
    return rebuilt;
}

template <class Record>
bool RecordFile<Record>::recordsReadable(QString& why) {
    if (!d->requireOpen()) {
        why = m_error.text();
        return false;
    }
    QByteArray columns = "RECORDPOSITION";
    for (const RecordFileSchema::Column& column : d->schema.fields())
        columns += ", " + column.name;
    SqliteStatement all;
    int rc = d->db.prepare("SELECT " + columns + " FROM " + d->schema.table() + " NOT INDEXED", all);
    while (rc == SQLITE_OK && (rc = all.step()) == SQLITE_ROW)
        rc = SQLITE_OK;
    if (rc == SQLITE_DONE)
        return true;
    why = d->db.message();
    return false;
}

template <class Record>
void RecordFile<Record>::send(const QString& option) {
    const QString name = option.section(QLatin1Char('='), 0, 0).trimmed();
    if (name.compare(QLatin1String("Recover"), Qt::CaseInsensitive) == 0 && !d->db)
        FileLock::clearStale(d->name);
    // QUICKSCAN announces a sequential pass; SQLite reads ahead on its own.
    m_error.clear();
}

template <class Record>
bool RecordFile<Record>::beginTransaction(int timeoutSeconds) {
    if (!d->requireOpen())
        return false;
    d->stopScan();
    d->transactionUndone = false;
    sqlite3_busy_timeout(d->db.get(), std::max(0, timeoutSeconds) * 1000);
    const int rc = d->db.exec("BEGIN IMMEDIATE");
    sqlite3_busy_timeout(d->db.get(), BusyMilliseconds);
    if (rc != SQLITE_OK) {
        d->fail(rc, Impl::Touches::Table);
        return false;
    }
    d->callerTransaction = true;
    d->changesAtBegin = sqlite3_total_changes64(d->db.get());
    m_error.clear();
    return true;
}

template <class Record>
bool RecordFile<Record>::commit() {
    if (!d->requireOpen())
        return false;
    d->stopScan();
    if (d->refusedAfterUndo()) {
        d->transactionUndone = false;
        return false;
    }
    const int rc = d->db.exec("COMMIT");
    d->callerTransaction = false; // a failed commit rolls back and ends it too
    if (rc != SQLITE_OK) {
        d->failInside(rc, Impl::Touches::Keys);
        return false;
    }
    d->transactionEnded();
    m_error.clear();
    return true;
}

template <class Record>
void RecordFile<Record>::rollback() {
    d->transactionUndone = false;
    d->callerTransaction = false;
    if (d->db && d->db.inTransaction()) {
        d->stopScan();
        if (const int rc = d->db.exec("ROLLBACK"); rc != SQLITE_OK) {
            d->fail(rc, Impl::Touches::Table);
            return;
        }
        d->transactionEnded();
    }
    m_error.clear();
}

template class RecordFile<ScorewellRecord>;
template class RecordFile<CourseRecord>;

} // namespace scorewell
