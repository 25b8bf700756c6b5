#include "data/readinruns.h"

#include "data/fileversion.h"
#include "data/recordfileschema.h"
#include "data/runfields.h"
#include "data/runreader.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace scorewell {

namespace {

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

// Reads the runs of `spans` side by side, each reader taking the next run
// not yet taken as it finishes one, so that a reader slowed by other work
// leaves more of the runs to the others: `first` on this thread, and each
// open connection of `others` on a thread of its own. After a run that
// fails no reader takes a further one. With other readers, the first to
// start counts the records of `table` too, and the others take more runs.
template <class Record>
void readRunsSideBySide(SqliteConnection& first, std::vector<SqliteConnection>& others, const RunSpans& spans,
                        const QByteArray& table, const RunStatements& statements,
                        const RunFields<Record>& fields, const RunVisitor<Record>& visit, ReadPass& pass) {
    auto& done = pass.runs;
    done.assign(static_cast<std::size_t>(spans.count), {});
    std::atomic<std::size_t> nextRun = 0;
    std::atomic<bool> failed = false;
    std::atomic<bool> counting = others.empty(); // one reader alone leaves the count to the caller
    const auto read = [&](SqliteConnection& db) {
        long long stored = 0;
        if (!counting.exchange(true) &&
            db.queryInt(("SELECT count(*) FROM " + table).constData(), stored) == SQLITE_OK)
            pass.stored = stored;
        RunReader<Record> reader(db, statements, fields);
        for (;;) {
            const std::size_t run = failed ? done.size() : nextRun.fetch_add(1);
            if (run >= done.size()) break;
            reader.read(spans.after(run), spans.after(run + 1), run, visit, done[run]);
            if (!done[run].complete) failed = true;
        }
    };
    std::vector<std::thread> threads;
    for (SqliteConnection& reader : others) {
        if (!reader) continue;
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

} // namespace

int positionBounds(SqliteConnection& db, const QByteArray& table, PositionBounds& bounds) {
    SqliteStatement statement;
    // Each in a query of its own, which SQLite answers from the ends of the
    // table's tree; together in one they would scan the table.
    int rc = db.prepare("SELECT (SELECT min(RECORDPOSITION) FROM " + table +
                            "), (SELECT max(RECORDPOSITION) FROM " + table + ")",
                        statement);
    if (rc != SQLITE_OK) return rc;
    if ((rc = statement.step()) != SQLITE_ROW) return rc;
    bounds.reset();
    if (sqlite3_column_type(statement.get(), 0) != SQLITE_NULL)
        bounds.emplace(sqlite3_column_int64(statement.get(), 0), sqlite3_column_int64(statement.get(), 1));
    return SQLITE_OK;
}

template <class Record>
ReadPass readRuns(SqliteConnection& own, const QString& path, const RunSpans& spans,
                  const ReadPlan<Record>& plan, const RunVisitor<Record>& visit) {
    ReadPass pass;
    const RecordFileSchema& schema = recordFileSchemaOf<Record>(own); // an older file is read as it is
    std::vector<SqliteConnection> others(spans.readers(plan.readers) - 1);
    for (SqliteConnection& reader : others)
        if (openRunReader(reader, path) != SQLITE_OK) reader.close(); // the other readers take its share
    const std::vector<bool>& chosen = plan.fields.chosen();
    const RunFields<Record> runFields(chosen, plan.screen);
    readRunsSideBySide<Record>(own, others, spans, schema.table(),
                               runStatements(schema, chosen, runFields, own, plan.verified), runFields, visit,
                               pass);
    return pass;
}

template <class Record>
PassAhead readAheadOf(const QString& path, const ReadPlan<Record>& plan, const RunVisitor<Record>& visit) {
    PassAhead ahead;
    const RecordFileSchema& schema = recordFileSchema<Record>();
    // The name is looked up again after the header is read: a file renamed
    // over it in between would pass the header of one file for the other.
    const std::optional<FileVersion> opened = fileUnder(path);
    SqliteConnection first;
    int rc = opened ? openRunReader(first, path) : SQLITE_CANTOPEN;
    if (rc == SQLITE_OK) rc = first.exec("BEGIN");
    if (rc != SQLITE_OK || schema.check(first, rc) != RecordFileSchema::Check::Valid) return ahead;
    PositionBounds bounds;
    if (positionBounds(first, schema.table(), bounds) != SQLITE_OK || !bounds) return ahead;
    const std::optional<FileVersion> version = versionOf(first, path);
    if (!version || version->device != opened->device || version->inode != opened->inode ||
        version->changedAt != opened->changedAt)
        return ahead;

    // Every run reads in a transaction of its own that holds the same version.
    const RunSpans spans(bounds->first, bounds->second, plan.runs, plan.positionsPerRun, true);
    std::vector<SqliteConnection> others(spans.readers(plan.readers) - 1);
    for (SqliteConnection& reader : others) {
        long long ignored = 0;
        if (openRunReader(reader, path) != SQLITE_OK || reader.exec("BEGIN") != SQLITE_OK ||
            reader.queryInt(
                ("SELECT count(*) FROM (SELECT 1 FROM " + schema.table() + " LIMIT 1)").constData(),
                ignored) != SQLITE_OK ||
            versionOf(reader, path) != version)
            return ahead;
    }
    const std::vector<bool>& chosen = plan.fields.chosen();
    const RunFields<Record> runFields(chosen, plan.screen);
    readRunsSideBySide<Record>(first, others, spans, schema.table(),
                               runStatements(schema, chosen, runFields, first, plan.verified), runFields,
                               visit, ahead.pass);
    long long stored = 0;
    if (ahead.pass.stored < 0 &&
        first.queryInt(("SELECT count(*) FROM " + schema.table()).constData(), stored) == SQLITE_OK)
        ahead.pass.stored = stored;
    if (ahead.pass.stored >= 0 && std::all_of(ahead.pass.runs.begin(), ahead.pass.runs.end(),
                                              [](const ReadRun& run) { return run.complete; }))
        ahead.version = version;
    return ahead;
}

template ReadPass readRuns(SqliteConnection&, const QString&, const RunSpans&,
                           const ReadPlan<ScorewellRecord>&, const RunVisitor<ScorewellRecord>&);
template ReadPass readRuns(SqliteConnection&, const QString&, const RunSpans&, const ReadPlan<CourseRecord>&,
                           const RunVisitor<CourseRecord>&);
template PassAhead readAheadOf(const QString&, const ReadPlan<ScorewellRecord>&,
                               const RunVisitor<ScorewellRecord>&);
template PassAhead readAheadOf(const QString&, const ReadPlan<CourseRecord>&,
                               const RunVisitor<CourseRecord>&);

} // namespace scorewell
