#pragma once

#include "data/recordfilelayout.h"
#include "data/sqliteconnection.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <span>
#include <vector>

namespace scorewell {

// The SQL of one record table: its columns, indexes and the statements the
// record file runs, all built once from the record layout. Column 0 of every
// row read is the record position; the fields follow in layout order.
class RecordFileSchema {
public:
    enum class ColumnKind { Integer, Text };
    struct Column {
        QByteArray name;
        ColumnKind kind;
    };

    // What a file's schema turned out to be.
    // Older: a sound file of this kind written by an earlier version, read
    // as it is and migrated at its first write; Newer: one a later version
    // wrote, neither read nor changed.
    enum class Check { Valid, NotThisKind, KeysDamaged, Failed, Older, Newer };

    // `added`: the fields later versions appended; `identityColumn`: the
    // header's random identity, or null.
    RecordFileSchema(const char* table, std::int32_t applicationId, std::vector<Column> fields,
                     std::span<const KeyDeclaration> keys, std::span<const FieldsAdded> added,
                     const char* identityColumn = nullptr);

    // The same schema reading a file of schema `version`: the SELECTs give
    // a field that file lacks the default its migration would store, and
    // check each record against the checksum that file keeps (none before
    // version 3). Writes always name every field: a file is migrated first.
    RecordFileSchema reading(long long version) const;
    // The schema version whose files the SELECTs read.
    long long readsVersion() const { return m_reads; }

    const QByteArray& table() const { return m_table; }
    std::int32_t applicationId() const { return m_applicationId; }
    const std::vector<Column>& fields() const { return m_fields; }
    std::span<const KeyDeclaration> keys() const { return m_keys; }
    // How many of the fields a file of schema `version` has: the later
    // versions' fields are appended at the end of the record.
    std::size_t fieldCountAt(long long version) const;

    // Creates the table, the indexes of its indexed keys and the identifying
    // pragmas in an empty database.
    int createIn(SqliteConnection& db) const;
    // Brings a file that check() found Older to the current version inside
    // the caller's write transaction, so that the migration is committed
    // with the first change written to the file, or undone with it: a file
    // that is only read, or whose first write fails, keeps its version.
    // Does nothing to a file of the current version.
    int migrate(SqliteConnection& db) const;
    // Cheap check of an opened file: application_id, user_version, columns,
    // nothing in the schema but the table, its keys and SQLite's own tables
    // (a trigger, a view, another table or index is not ours: NotThisKind),
    // and the exact definition of the index of every indexed key (an index
    // of a declared key that is not indexed is let be). `rc` gets SQLite's
    // code when the answer is Failed or NotThisKind because the file is no
    // database.
    Check check(SqliteConnection& db, int& rc) const;

    QByteArray insertSql() const;
    QByteArray updateSql() const; // position bound last
    QByteArray selectByPositionSql() const;
    QByteArray deleteSql() const;
    // Deletes the rows whose positions ?1 lists as a JSON array.
    QByteArray deleteListedSql() const;
    // Every field of the rows whose positions ?1 lists as a JSON array,
    // each checked against its checksum, in position order.
    QByteArray selectListedSql() const;
    // Deletes the rows after the first (the header) for which the SQL
    // expression `condition` holds.
    QByteArray deleteAfterFirstSql(const QByteArray& condition) const;
    QByteArray countSql() const;
    QByteArray physicalScanSql() const; // ?1 = resume after this position (0 = from the start)
    // The same with only the fields flagged in `chosen` (one flag per field)
    // after the position.
    QByteArray physicalScanSql(const std::vector<bool>& chosen) const;
    // The chosen fields of the rows after position ?1 up to position ?2, in
    // position order.
    QByteArray physicalRangeSql(const std::vector<bool>& chosen, bool verified = true) const;
    // The same range of rows with the result list `results` in place of the
    // fields; with `verified`, a row whose checksum does not match its
    // fields fails the statement (without, the reader verifies it).
    QByteArray physicalRangeSqlOf(const QByteArray& results, bool verified = true) const;
    // The column that holds each record's checksum of its fields.
    static QByteArray checksumColumn();
    // The columns a row read with `chosen` has, in order: the position, then the chosen fields.
    std::vector<QByteArray> selectColumns(const std::vector<bool>& chosen) const;
    // Rows of key `key` in key order, ties by position; with `resume`, only
    // the rows after the bound key parts ?1..?n and position ?n+1.
    QByteArray keyScanSql(int key, bool resume) const;
    // Index of a key part among the columns of a row read (1-based field column).
    int columnOf(const char* name) const;

    QByteArray createIndexSql(int key) const;
    // Gives the header a random identity where it has none; empty for a
    // file without one.
    QByteArray giveIdentitySql() const;
    // Sets the header's CHECKSUM from its fields, after a repair wrote them.
    QByteArray headerChecksumSql() const;
    // Sets the CHECKSUM of every row from its fields.
    QByteArray sealAllSql() const;
    // The CHECKSUM a file of schema `version` keeps, of the fields it has
    // (empty before version 3, which kept none).
    QByteArray checksumAt(long long version) const;
    // Seals the rows of a file just brought up from `version`: every row
    // when it kept no checksums, else only the rows whose checksum matched
    // their fields, so that a damaged record stays damaged.
    QByteArray resealFromSql(long long version) const;

private:
    // The checksum of the fields, of the row's columns or of the parameters ?1..?n.
    QByteArray fieldChecksum(bool parameters) const;
    // A condition that holds for a row whose checksum matches its fields and
    // fails the statement with the damaged record's message otherwise.
    QByteArray checked() const;

    bool isKeyName(const QByteArray& name) const;
    QByteArray selectList(const std::vector<bool>* chosen = nullptr) const;
    QByteArray keyPart(const KeyDeclaration& key, int part) const;
    QByteArray optionalCondition(const KeyDeclaration& key) const;
    QByteArray columnDefinition(const Column& column) const;
    // Field `i` in a SELECT: its column, or the default of one the file lacks.
    QByteArray selected(std::size_t i) const;

    QByteArray m_table;
    std::int32_t m_applicationId;
    std::vector<Column> m_fields;
    std::span<const KeyDeclaration> m_keys;
    std::span<const FieldsAdded> m_added;
    const char* m_identityColumn;
    long long m_reads = RecordFileSchemaVersion;
    std::size_t m_fieldsStored; // the fields a file of m_reads has
};

// Collects the columns of a record layout.
struct RecordFileColumns {
    std::vector<RecordFileSchema::Column> columns;
    static QByteArray name(const char* base, int hole) {
        QByteArray n(base);
        if (hole > 0) n += QByteArray::number(hole);
        return n;
    }
    template <class T> void integer(const char* base, int hole, const T&) {
        columns.push_back({name(base, hole), RecordFileSchema::ColumnKind::Integer});
    }
    template <class T> void text(const char* base, int hole, const T&) {
        columns.push_back({name(base, hole), RecordFileSchema::ColumnKind::Text});
    }
    // Decimals are stored as the integer mantissa at the field's places.
    void decimal(const char* base, int hole, const Decimal&, DecimalShape) {
        columns.push_back({name(base, hole), RecordFileSchema::ColumnKind::Integer});
    }
};

// The schema of the table of `Record`, built on first use.
template <class Record> const RecordFileSchema& recordFileSchema() {
    using Layout = RecordLayout<Record>;
    static const RecordFileSchema schema = [] {
        RecordFileColumns collect;
        const Record blank{};
        Layout::visit(blank, collect);
        return RecordFileSchema(Layout::table, Layout::applicationId, std::move(collect.columns),
                                Layout::keys, Layout::added, Layout::identityColumn);
    }();
    return schema;
}

// The schema reading a file of schema `version` (RecordFileSchema::reading).
template <class Record> const RecordFileSchema& recordFileSchema(long long version) {
    static const std::vector<RecordFileSchema> schemas = [] {
        std::vector<RecordFileSchema> all;
        for (long long v = 1; v <= RecordFileSchemaVersion; ++v)
            all.push_back(recordFileSchema<Record>().reading(v));
        return all;
    }();
    const long long at = std::clamp<long long>(version, 1, RecordFileSchemaVersion);
    return schemas[static_cast<std::size_t>(at - 1)];
}

// The schema reading the file of `db` as its version says (the current
// one when it cannot be told).
template <class Record> const RecordFileSchema& recordFileSchemaOf(SqliteConnection& db) {
    long long version = RecordFileSchemaVersion;
    if (db.queryInt("PRAGMA user_version", version) != SQLITE_OK) version = RecordFileSchemaVersion;
    return recordFileSchema<Record>(version);
}

} // namespace scorewell
