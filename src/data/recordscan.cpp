/*
 * Walks a record table one row at a time by stepping a prepared statement that is kept for reuse.
 * next() has start() pick and bind a statement when none is active, then steps it until a row
 * passes the filter, is damaged or the rows end. stop() lets go of the statement but saves the
 * place reached, which start() binds again, so a pass can be interrupted between two calls of
 * next().
 */
#include "data/recordscan.h"

namespace scorewell {

template <class Record> void RecordScan<Record>::stop() {
    if (!m_active) return;
    // The key parts must be copied before the reset below, which invalidates the row's column
    // values. Physical order resumes from the position alone.
    if (m_onRow && m_key >= 0) {
        m_lastSeenKey.clear();
        const KeyDeclaration& k = m_schema->keys()[static_cast<std::size_t>(m_key)];
        for (int part = 0; part < k.partCount; ++part) {
            const int column = m_schema->columnOf(k.parts[static_cast<std::size_t>(part)]);
            m_lastSeenKey.emplace_back(sqlite3_value_dup(sqlite3_column_value(m_active->get(), column)));
        }
    }
    m_active->reset();
    m_active = nullptr;
    m_onRow = false;
}

// Stopping comes first because m_active points into the containers emptied here. The saved place
// survives, so the next step prepares anew and resumes.
template <class Record> void RecordScan<Record>::drop() {
    stop();
    m_physicalScan = {};
    m_partialScans.clear();
    m_keyScans.clear();
}

template <class Record> void RecordScan<Record>::setOrder(int key, Filter filter, std::vector<bool> chosen) {
    stop();
    m_key = key;
    m_filter = std::move(filter);
    m_chosen = std::move(chosen);
    // A vector of bool packs its flags into bits and has no data() to hand to the reader, hence
    // the copy as bytes.
    m_chosenFlags.assign(m_chosen.begin(), m_chosen.end());
    m_lastSeen = 0;
    m_lastSeenKey.clear();
    m_finished = false;
}

// A statement already prepared is kept whatever sql says, so each slot must stand for one SQL text
// until drop() empties it.
template <class Record> int RecordScan<Record>::prepared(SqliteStatement& statement, const QByteArray& sql) {
    return statement ? SQLITE_OK : m_db.prepare(sql, statement);
}

template <class Record> int RecordScan<Record>::start() {
    if (m_key < 0) {
        SqliteStatement& statement = m_chosen.empty() ? m_physicalScan : m_partialScans[m_chosen];
        if (const int rc = prepared(statement, m_chosen.empty() ? m_schema->physicalScanSql()
                                                                : m_schema->physicalScanSql(m_chosen));
            rc != SQLITE_OK)
            return rc;
        sqlite3_bind_int64(statement.get(), 1, m_lastSeen);
        m_active = &statement;
        return SQLITE_OK;
    }
    KeyStatements& statements = m_keyScans[m_key];
    const bool resume = m_lastSeen != 0;
    SqliteStatement& statement = resume ? statements.resume : statements.first;
    if (const int rc = prepared(statement, m_schema->keyScanSql(m_key, resume)); rc != SQLITE_OK) return rc;
    if (resume) {
        // With a key of two parts, the parts go to ?1 and ?2 and index ends at 3, the parameter of
        // the position that breaks ties.
        int index = 1;
        for (const OwnedValue& value : m_lastSeenKey)
            sqlite3_bind_value(statement.get(), index++, value.get());
        sqlite3_bind_int64(statement.get(), index, m_lastSeen);
    }
    m_active = &statement;
    return SQLITE_OK;
}

template <class Record> ScanStep RecordScan<Record>::next(Record& buffer) {
    if (m_finished) return {};
    for (;;) {
        if (!m_active) {
            if (const int rc = start(); rc != SQLITE_OK)
                return {ScanStep::Is::NotPrepared, rc, 0, std::nullopt};
        }
        const int rc = m_active->step();
        if (rc != SQLITE_ROW) {
            m_onRow = false;
            m_active->reset();
            m_active = nullptr;
            if (rc == SQLITE_DONE) {
                m_finished = true;
                return {};
            }
            return {ScanStep::Is::Failed, rc, 0, std::nullopt};
        }
        m_onRow = true;
        sqlite3_stmt* row = m_active->get();
        const auto position = static_cast<RecordPosition>(sqlite3_column_int64(row, 0));
        // Only physical order can test this: in key order positions may rightly come as 7, 3, 5.
        if (m_key < 0 && position <= m_lastSeen)
            continue; // a row rewritten during the pass may come round again
        // Noted before the row is read or filtered, so that a rejected or damaged row is not met
        // again after a resume.
        m_lastSeen = position;
        if (m_filter) {
            // Read apart from the buffer, so a row the filter rejects leaves the caller's record
            // untouched.
            Record candidate;
            if (auto misfit = readRow(row, candidate))
                return {ScanStep::Is::Damaged, SQLITE_OK, position, std::move(misfit)};
            if (!m_filter(candidate)) continue;
            buffer = std::move(candidate);
        } else if (auto misfit = readRow(row, buffer)) {
            return {ScanStep::Is::Damaged, SQLITE_OK, position, std::move(misfit)};
        }
        return {ScanStep::Is::Read, SQLITE_OK, position, std::nullopt};
    }
}

template <class Record>
std::optional<Misfit> RecordScan<Record>::readRow(sqlite3_stmt* row, Record& record) const {
    if (m_chosen.empty()) return readWholeRecord(row, record);
    ChosenFieldReader<StatementRow> reader{FieldReader<StatementRow>{StatementRow{row}, 1, std::nullopt},
                                           m_chosenFlags.data()};
    RecordLayout<Record>::visit(record, reader);
    return reader.reader.misfit;
}

// The member templates are defined in this source file, so a further record type needs its own
// instantiation here to link.
template class RecordScan<ScorewellRecord>;
template class RecordScan<CourseRecord>;

} // namespace scorewell
