#pragma once

#include "data/callreader.h"
#include "data/recordchecksum.h"
#include "data/recordfailure.h"
#include "data/recordfileschema.h"
#include "data/rowcalls.h"
#include "data/rowtaker.h"
#include "data/rowvalues.h"
#include "data/runfields.h"
#include "data/sqliteconnection.h"

#include <QByteArray>

#include <cstddef>
#include <new>
#include <optional>
#include <vector>

namespace scorewell {

inline constexpr const char* RowFunctionName = "scorewell_take_row";

// The statements a run may read with: the rows as the result, and, where
// the columns can be spread over calls of the row function, the rows
// handed to it, laid out as `columns` says.
struct RunStatements {
    QByteArray plain;
    std::optional<RowCalls> calls;
    QByteArray throughCalls;
    ReadColumns columns;
};

// With `verified`, a record whose fields do not match its checksum is
// damage. Where the row function can be had, its reader checks that from
// the values it is handed, every field once: the statement then neither
// computes the checksum nor takes any column twice.
template <class Record>
RunStatements runStatements(const RecordFileSchema& schema, const std::vector<bool>& chosen,
                            const RunFields<Record>& fields, SqliteConnection& db, bool verified) {
    RunStatements statements{schema.physicalRangeSql(chosen, verified), std::nullopt, {}, {}};
    const int mostArguments = sqlite3_limit(db.get(), SQLITE_LIMIT_FUNCTION_ARG, -1);
    // A file of an older version keeps its checksum over the fields it had,
    // and none before version 3: the SQL checks it as that version says.
    if (verified && schema.readsVersion() == RecordFileSchemaVersion) {
        const std::vector<QByteArray> every = schema.selectColumns(std::vector<bool>(chosen.size(), true));
        std::vector<QByteArray> columns{every.front()};
        std::vector<int> first{0};
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (fields.tested.empty() || !fields.tested[i]) continue;
            first.push_back(static_cast<int>(columns.size()));
            columns.push_back(every[i + 1]);
        }
        const ReadColumns layout{true, static_cast<int>(columns.size()),
                                 static_cast<int>(columns.size() + chosen.size())};
        columns.insert(columns.end(), every.begin() + 1, every.end());
        columns.push_back(RecordFileSchema::checksumColumn());
        statements.calls = planRowCalls(columns, first, mostArguments, RowFunctionName);
        if (statements.calls) {
            statements.columns = layout;
            statements.throughCalls = schema.physicalRangeSqlOf(statements.calls->results, false);
            return statements;
        }
    }
    std::vector<int> first{0};
    int column = 1;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (!chosen[i]) continue;
        if (!fields.tested.empty() && fields.tested[i]) first.push_back(column);
        ++column;
    }
    statements.calls = planRowCalls(schema.selectColumns(chosen), first, mostArguments, RowFunctionName);
    if (statements.calls)
        statements.throughCalls = schema.physicalRangeSqlOf(statements.calls->results, verified);
    return statements;
}

// Each call of the row function, made while SQLite steps a run's
// statement: the first argument numbers the call, and the answer is
// whether the row goes on to the next call. Nothing may be thrown back
// through SQLite: a failure becomes the statement's error. Where the read
// holds every field, each call adds the values it holds to the record's
// checksum as it reads them (they come in layout order), and the last one
// holds the stored checksum.
template <class Record> struct ArgumentTaker {
    ArgumentTaker(const RunFields<Record>& fields, const RowCalls& calls, ReadColumns columns)
        : taker(fields, columns), calls(calls), verifies(columns.everyField) {
        for (std::size_t call = 0; call < calls.argumentOf.size(); ++call) {
            const std::vector<int>& argumentOf = calls.argumentOf[call];
            readers.emplace_back(fields.chosen.data(), argumentOf, call == 0, columns);
            checksumOf.push_back(verifies ? argumentOf[static_cast<std::size_t>(columns.checksum)] : -1);
        }
    }

    RowTaker<Record, ArgumentRow> taker;
    const RowCalls& calls;
    bool verifies;
    std::vector<CallReader<Record>> readers; // one per call
    std::vector<int> checksumOf;             // per call: the argument that holds the checksum, or -1
    FieldsChecksum sum;                      // of the row being taken
    bool matches = false;                    // its checksum, once the call that holds it came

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
            if (number == 0) {
                taker.begin(ArgumentRow{values, self.calls.argumentOf[0].data()});
                self.sum = FieldsChecksum();
                self.matches = false;
            }
            FieldsChecksum* sum = self.verifies ? &self.sum : nullptr;
            if (sum && taker.passedOver())
                self.readers[number].sumOnly(values, *sum);
            else
                taker.read([&](Record& record, std::optional<Misfit>& found) {
                    self.readers[number].read(values, record, found, sum);
                });
            if (const int checksum = self.checksumOf[number]; checksum >= 0)
                self.matches = checksumMatches(values[checksum], self.sum.value());
            // Without a checksum to check, a record passed over ends with
            // the first call: SQLite reads no further column of it.
            const bool rowEnds =
                ++taker.nextCall == self.calls.argumentOf.size() || (!self.verifies && taker.passedOver());
            if (rowEnds) {
                taker.nextCall = 0;
                taker.end(!self.verifies || self.matches);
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
template <class Record> class RunReader {
public:
    RunReader(SqliteConnection& db, const RunStatements& statements, const RunFields<Record>& fields)
        : m_db(db), m_statements(statements), m_fromStatement(fields) {
        if (statements.calls) {
            m_fromArguments.emplace(fields, *statements.calls, statements.columns);
            m_function.emplace(db, RowFunctionName, &ArgumentTaker<Record>::call, &*m_fromArguments);
            if (!*m_function) m_function.reset();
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
            if (!handed) return;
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

} // namespace scorewell
