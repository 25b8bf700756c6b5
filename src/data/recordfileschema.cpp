/*
 * Turns the field list and key declarations of one record type into the SQL that creates, checks,
 * migrates, reads and writes its table. The statement builders share a few fragments: selected()
 * for columns, checked() for the checksum condition and keyPart() for key columns, so a change in
 * one reaches many statements. A file is first classified by check(); reading() then gives a copy
 * of the schema whose reads fit an older file, until migrate() brings the file to the current
 * layout. Field order is the common rule: placeholders, checksums and the table's columns follow
 * it.
 */
#include "data/recordfileschema.h"

#include "data/recordchecksum.h"

#include <QHash>

#include <algorithm>

namespace scorewell {

namespace {

// This column is the integer primary key and comes first in the table and in the select lists, so
// field i sits at column i + 1 unless the checksum stands before it.
constexpr const char* PositionColumn = "RECORDPOSITION";
constexpr const char* ChecksumColumn = "CHECKSUM";
// Shared by createIn() and migrate(), so a new file and a migrated one get the same column. The
// default is needed because SQLite refuses to add a NOT NULL column without one.
constexpr const char* ChecksumDefinition = "CHECKSUM INTEGER NOT NULL DEFAULT 0";
// The version that added the checksum column, after the fields it knew:
// fields of later versions follow it, as their migrations append them.
constexpr long long ChecksumVersion = 3;

// Runs `sql` and calls `row` for every result row.
template <class Row>
int forEachRow(SqliteConnection& db, const QByteArray& sql, const QByteArray& parameter, Row row) {
    SqliteStatement statement;
    if (const int rc = db.prepare(sql, statement); rc != SQLITE_OK) return rc;
    // The result is not tested because the query on sqlite_master has no ?1: binding then just
    // returns SQLITE_RANGE and the statement still runs.
    sqlite3_bind_text(statement.get(), 1, parameter.constData(), static_cast<int>(parameter.size()),
                      SQLITE_TRANSIENT);
    int rc = SQLITE_OK;
    while ((rc = statement.step()) == SQLITE_ROW)
        row(statement.get());
    // SQLITE_DONE is the normal end of the rows and becomes SQLITE_OK, so callers test for one
    // success code; another code passes through after the rows already handed to `row`.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A NULL column, such as the sql of an index SQLite made by itself, gives an empty array.
QByteArray columnText(sqlite3_stmt* statement, int column) {
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                      sqlite3_column_bytes(statement, column));
}

} // namespace

// All fields count as stored at first, which suits a file of the current version; reading() lowers
// the number in its copy.
RecordFileSchema::RecordFileSchema(const char* table, std::int32_t applicationId, std::vector<Column> fields,
                                   std::span<const KeyDeclaration> keys, std::span<const FieldsAdded> added,
                                   const char* identityColumn)
    : m_table(table), m_applicationId(applicationId), m_fields(std::move(fields)), m_keys(keys),
      m_added(added), m_identityColumn(identityColumn), m_fieldsStored(m_fields.size()) {}

// Gives a copy and leaves this schema unchanged. A version above the current one is cut down to
// it, and m_reads must be set first because the field count is taken from it.
RecordFileSchema RecordFileSchema::reading(long long version) const {
    RecordFileSchema at = *this;
    at.m_reads = std::min<long long>(version, RecordFileSchemaVersion);
    at.m_fieldsStored = fieldCountAt(at.m_reads);
    return at;
}

// A field the older file lacks is read as a constant equal to the default its migration would
// give. The result therefore keeps its number and order of columns, whatever version is read.
QByteArray RecordFileSchema::selected(std::size_t i) const {
    if (i < m_fieldsStored) return m_fields[i].name;
    return m_fields[i].kind == ColumnKind::Text ? "''" : "0";
}

// The additions must be listed by rising version, since the first one newer than `version` ends
// the count. columnOf() counts from 1, so subtracting 1 leaves the fields before the addition. If
// each visit() call of the course layout gives one column, IDENTITY is column 46 and COURSERATING
// 47: version 2 has 45 fields, version 3 has 46 and version 4 has 69.
std::size_t RecordFileSchema::fieldCountAt(long long version) const {
    for (const FieldsAdded& addition : m_added)
        if (addition.version > version) return static_cast<std::size_t>(columnOf(addition.firstColumn) - 1);
    return m_fields.size();
}

// Every kind except Text is stored as INTEGER. The defaults let ALTER TABLE add the column to a
// table that already has rows, and must agree with the constants in selected().
QByteArray RecordFileSchema::columnDefinition(const Column& column) const {
    return column.name +
           (column.kind == ColumnKind::Text ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
}

// With `parameters` the expression runs over ?1, ?2 and so on, the same numbers insertSql() and
// updateSql() give the fields, so a value bound once serves both its column and the checksum.
// Otherwise it runs over the stored columns. Both forms must list the fields in the same order, or
// a record just written would fail its check.
QByteArray RecordFileSchema::fieldChecksum(bool parameters) const {
    std::vector<QByteArray> values;
    values.reserve(m_fields.size());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        values.push_back(parameters ? "?" + QByteArray::number(static_cast<int>(i) + 1) : m_fields[i].name);
    return checksumOf(values);
}

// scorewell_verify is not one of SQLite's own functions, so it has to be registered on a
// connection before a statement with this condition is prepared there.
QByteArray RecordFileSchema::checked() const {
    // Before version 3 a record kept no checksum: its migration seals it as it is.
    if (m_reads < ChecksumVersion) return "1";
    return QByteArray("scorewell_verify(") + PositionColumn + ", " + ChecksumColumn + ", " +
           checksumAt(m_reads) + ")";
}

// Covers just the fields `version` knew, since a checksum written then cannot include later
// columns: for a version 3 round it stops before PCC.
QByteArray RecordFileSchema::checksumAt(long long version) const {
    if (version < ChecksumVersion) return {};
    std::vector<QByteArray> values;
    const std::size_t count = fieldCountAt(version);
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(m_fields[i].name);
    return checksumOf(values);
}

// The WHERE clause compares the stored checksum with the one the old version would have written. A
// record that does not match keeps its old value instead of getting a fresh checksum that would
// hide the damage. Before version 3 there is nothing to compare, so each record is sealed.
QByteArray RecordFileSchema::resealFromSql(long long version) const {
    if (version < ChecksumVersion) return sealAllSql();
    return sealAllSql() + " WHERE " + ChecksumColumn + " = " + checksumAt(version);
}

// Ends without a WHERE clause or semicolon because callers append their own condition.
QByteArray RecordFileSchema::sealAllSql() const {
    return "UPDATE " + m_table + " SET " + ChecksumColumn + " = " + fieldChecksum(false);
}

// The header is the row with the lowest position. This has to run after a change to the header's
// fields, such as giveIdentitySql(), because the checksum covers them.
QByteArray RecordFileSchema::headerChecksumSql() const {
    return sealAllSql() + " WHERE " + PositionColumn + " = (SELECT min(" + PositionColumn + ") FROM " +
           m_table + ");\n";
}

// Sixteen random bytes become 32 lowercase hex digits. The test for a blank column keeps an
// identity the header already has, and a record type without an identity column gets no statement.
// The header's checksum must be renewed afterwards.
QByteArray RecordFileSchema::giveIdentitySql() const {
    if (!m_identityColumn) return {};
    const QByteArray column(m_identityColumn);
    return "UPDATE " + m_table + " SET " + column + " = lower(hex(randomblob(16))) WHERE " + PositionColumn +
           " = (SELECT min(" + PositionColumn + ") FROM " + m_table + ") AND " + column + " = '';\n";
}

// Counts from 1 like the SQL placeholders. The callers here subtract 1 without testing for -1, so
// names in the key and addition tables must be real columns of the record.
int RecordFileSchema::columnOf(const char* name) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name) return static_cast<int>(i) + 1;
    return -1;
}

// Index definitions and the ORDER BY of keyScanSql() both use this text: SQLite can walk an index
// for an ordered read only if the collations agree.
QByteArray RecordFileSchema::keyPart(const KeyDeclaration& key, int part) const {
    const char* name = key.parts[static_cast<std::size_t>(part)];
    QByteArray sql(name);
    if (key.noCase && m_fields[static_cast<std::size_t>(columnOf(name) - 1)].kind == ColumnKind::Text)
        sql += " COLLATE NOCASE";
    return sql;
}

// True when at least one part is filled. The brackets around several parts matter in keyScanSql(),
// where the condition follows an AND that would otherwise bind more tightly than the OR.
QByteArray RecordFileSchema::optionalCondition(const KeyDeclaration& key) const {
    QByteArray sql;
    for (int part = 0; part < key.partCount; ++part) {
        const char* name = key.parts[static_cast<std::size_t>(part)];
        const bool text = m_fields[static_cast<std::size_t>(columnOf(name) - 1)].kind == ColumnKind::Text;
        if (part > 0) sql += " OR ";
        sql += name;
        sql += text ? " <> ''" : " <> 0";
    }
    return key.partCount > 1 ? "(" + sql + ")" : sql;
}

// check() compares this text character by character with what SQLite stored, so even a changed
// space would make existing files report damaged keys. COURSEKEYKEY gives: CREATE INDEX
// COURSEKEYKEY ON SCOREWELL (COURSEKEY COLLATE NOCASE) WHERE COURSEKEY <> ''.
QByteArray RecordFileSchema::createIndexSql(int keyIndex) const {
    const KeyDeclaration& key = m_keys[static_cast<std::size_t>(keyIndex)];
    QByteArray sql = key.duplicates ? "CREATE INDEX " : "CREATE UNIQUE INDEX ";
    sql += key.name;
    sql += " ON " + m_table + " (";
    for (int part = 0; part < key.partCount; ++part) {
        if (part > 0) sql += ", ";
        sql += keyPart(key, part);
    }
    sql += ")";
    if (key.optional) sql += " WHERE " + optionalCondition(key);
    return sql;
}

// Runs as one script and opens no transaction itself. AUTOINCREMENT keeps the position of a
// deleted record from being handed out again.
int RecordFileSchema::createIn(SqliteConnection& db) const {
    QByteArray sql = "CREATE TABLE " + m_table + " (\n  " + PositionColumn +
                     " INTEGER PRIMARY KEY AUTOINCREMENT CHECK (" + PositionColumn +
                     " BETWEEN 1 AND 2147483647)";
    // The checksum sits after the fields version 3 knew: later fields are
    // appended after it, as a migration adds them.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i == fieldCountAt(ChecksumVersion)) sql += QByteArray(",\n  ") + ChecksumDefinition;
        sql += ",\n  " + columnDefinition(m_fields[i]);
    }
    // When no field was added after the checksum version, the loop never reaches that index, so
    // the column is appended here.
    if (fieldCountAt(ChecksumVersion) == m_fields.size()) sql += QByteArray(",\n  ") + ChecksumDefinition;
    sql += "\n) STRICT;\n";
    for (int key = 0; key < static_cast<int>(m_keys.size()); ++key)
        if (m_keys[static_cast<std::size_t>(key)].indexed) sql += createIndexSql(key) + ";\n";
    sql += "PRAGMA application_id = " + QByteArray::number(m_applicationId) + ";\n";
    sql += "PRAGMA user_version = " + QByteArray::number(RecordFileSchemaVersion) + ";\n";
    return db.exec(sql.constData());
}

// Keys no longer indexed count too, because a version 1 file still holds them as indexes and would
// otherwise be taken for a foreign one.
bool RecordFileSchema::isKeyName(const QByteArray& name) const {
    for (const KeyDeclaration& key : m_keys)
        if (name == key.name) return true;
    return false;
}

// Goes from the file's numbers to its columns, then to its other objects and last to its indexes.
// KeysDamaged therefore also means that the table itself has the expected shape. `rc` tells the
// cause when the result is Failed.
RecordFileSchema::Check RecordFileSchema::check(SqliteConnection& db, int& rc) const {
    long long applicationId = 0;
    long long version = 0;
    rc = db.queryInt("PRAGMA application_id", applicationId);
    if (rc == SQLITE_OK) rc = db.queryInt("PRAGMA user_version", version);
    // The low byte is the primary result code, so extended codes are recognised as well. A file
    // that is no database is of another kind, not a failed read.
    if ((rc & 0xff) == SQLITE_NOTADB) return Check::NotThisKind;
    if (rc != SQLITE_OK) return Check::Failed;
    // A later version may have changed anything: such a file is not read,
    // let alone written.
    if (applicationId != m_applicationId || version < 1) return Check::NotThisKind;
    if (version > RecordFileSchemaVersion) return Check::Newer;

    struct Found {
        QByteArray name;
        QByteArray type;
        int pk;
    };
    std::vector<Found> columns;
    rc = forEachRow(db, "SELECT name, type, pk FROM pragma_table_info(?1)", m_table, [&](sqlite3_stmt* s) {
        columns.push_back({columnText(s, 0), columnText(s, 1), sqlite3_column_int(s, 2)});
    });
    if (rc != SQLITE_OK) return Check::Failed;
    const std::size_t fieldCount = fieldCountAt(version);
    // From version 3 on the checksum follows the fields version 3 knew.
    const bool checksummed = version >= ChecksumVersion;
    // Index of the checksum among the table's columns, with the position at 0: for a course file
    // with 46 fields at version 3 it is 47.
    const std::size_t checksumAt = checksummed ? fieldCountAt(ChecksumVersion) + 1 : 0;
    // The size is compared first, so the indexing that follows stays inside the list.
    if (columns.size() != fieldCount + 1 + (checksummed ? 1 : 0) || columns[0].name != PositionColumn ||
        columns[0].pk != 1)
        return Check::NotThisKind;
    if (checksummed && (columns[checksumAt].name != ChecksumColumn || columns[checksumAt].type != "INTEGER"))
        return Check::NotThisKind;
    // Skips the checksum column. With it at 47, field 45 is at column 46, while field 46 moves
    // from 47 to 48.
    const auto columnOfField = [&](std::size_t i) {
        return checksummed && i + 1 >= checksumAt ? i + 2 : i + 1;
    };
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const Column& expected = m_fields[i];
        const char* type = expected.kind == ColumnKind::Text ? "TEXT" : "INTEGER";
        if (columns[columnOfField(i)].name != expected.name || columns[columnOfField(i)].type != type)
            return Check::NotThisKind;
    }

    // Nothing but our table, its keys and SQLite's own bookkeeping: a
    // trigger or a view would run inside the program's own writes and reads.
    bool foreign = false;
    QHash<QByteArray, QByteArray> indexes;
    rc = forEachRow(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", m_table, [&](sqlite3_stmt* s) {
        const QByteArray type = columnText(s, 0);
        const QByteArray name = columnText(s, 1);
        const QByteArray table = columnText(s, 2);
        if (type == "table")
            foreign =
                foreign || !(name == m_table || name == "sqlite_sequence" || name.startsWith("sqlite_stat"));
        else if (type == "index" && table == m_table && isKeyName(name))
            indexes.insert(name, columnText(s, 3));
        else
            foreign = true;
    });
    if (rc != SQLITE_OK) return Check::Failed;
    if (foreign) return Check::NotThisKind;
    // The keys that are read are indexes in every version.
    for (int key = 0; key < static_cast<int>(m_keys.size()); ++key) {
        // A key nothing reads may be present or absent, as its index does not affect the result.
        if (!m_keys[static_cast<std::size_t>(key)].indexed) continue;
        const auto found = indexes.constFind(QByteArray(m_keys[static_cast<std::size_t>(key)].name));
        if (found == indexes.constEnd() || *found != createIndexSql(key)) return Check::KeysDamaged;
    }
    return version < RecordFileSchemaVersion ? Check::Older : Check::Valid;
}

// The caller must have a transaction open, or SQLITE_MISUSE comes back and nothing is changed;
// this way a failed step can be rolled back with the earlier ones. A file already at the current
// version returns SQLITE_OK untouched.
int RecordFileSchema::migrate(SqliteConnection& db) const {
    long long version = 0;
    int rc = db.inTransaction() ? db.queryInt("PRAGMA user_version", version) : SQLITE_MISUSE;
    if (rc != SQLITE_OK || version >= RecordFileSchemaVersion) return rc;
    QByteArray steps;
    // 1 to 2: the keys nothing reads are no longer kept as indexes.
    if (version < 2)
        for (const KeyDeclaration& key : m_keys)
            if (!key.indexed) steps += "DROP INDEX IF EXISTS " + QByteArray(key.name) + ";\n";
    // 2 to 3: the fields of the course file's identity, the identity itself
    // and each record's checksum.
    if (version < 3) {
        // Columns can only be appended, so the version 3 fields must come before the checksum and
        // the later fields after it: check() expects that order.
        for (std::size_t i = fieldCountAt(version); i < fieldCountAt(ChecksumVersion); ++i)
            steps += "ALTER TABLE " + m_table + " ADD COLUMN " + columnDefinition(m_fields[i]) + ";\n";
        steps += QByteArray("ALTER TABLE ") + m_table + " ADD COLUMN " + ChecksumDefinition + ";\n";
        // Must come before the resealing below, which then covers the new identity.
        steps += giveIdentitySql();
    }
    // 3 to 4 (and every later addition of fields): the new columns, each
    // with the default an old record reads as; every checksum then covers
    // them, but a record whose checksum did not match stays damaged.
    for (std::size_t i = fieldCountAt(std::max(version, ChecksumVersion)); i < m_fields.size(); ++i)
        steps += "ALTER TABLE " + m_table + " ADD COLUMN " + columnDefinition(m_fields[i]) + ";\n";
    // Runs after the columns are added because the new checksum names them.
    steps += resealFromSql(version) + ";\n";
    steps += "PRAGMA user_version = " + QByteArray::number(RecordFileSchemaVersion);
    return db.exec(steps.constData());
}

// The position is result column 0, and the chosen fields follow in layout order. Without `chosen`
// every field is listed; otherwise it needs one entry per field.
QByteArray RecordFileSchema::selectList(const std::vector<bool>* chosen) const {
    QByteArray sql = PositionColumn;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (!chosen || (*chosen)[i]) sql += ", " + selected(i);
    return sql;
}

// The position is left out, so SQLite assigns the next one. Field i is bound at i + 1 and the
// checksum needs no binding of its own. As all current columns are named, an older file must be
// migrated first.
QByteArray RecordFileSchema::insertSql() const {
    QByteArray names;
    QByteArray values;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0) {
            names += ", ";
            values += ", ";
        }
        names += m_fields[i].name;
        values += "?" + QByteArray::number(static_cast<int>(i) + 1);
    }
    return "INSERT INTO " + m_table + " (" + names + ", " + ChecksumColumn + ") VALUES (" + values + ", " +
           fieldChecksum(true) + ")";
}

// The position is bound after the last field: with 69 fields it is ?70. Every field is rewritten,
// so each one must be bound, changed or not.
QByteArray RecordFileSchema::updateSql() const {
    QByteArray sql = "UPDATE " + m_table + " SET ";
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0) sql += ", ";
        sql += m_fields[i].name + " = ?" + QByteArray::number(static_cast<int>(i) + 1);
    }
    sql += QByteArray(", ") + ChecksumColumn + " = " + fieldChecksum(true);
    return sql + " WHERE " + PositionColumn + " = ?" +
           QByteArray::number(static_cast<int>(m_fields.size()) + 1);
}

QByteArray RecordFileSchema::selectByPositionSql() const {
    return "SELECT " + selectList() + " FROM " + m_table + " WHERE " + PositionColumn + " = ?1 AND " +
           checked();
}

// Deletes without checking the record, unlike deleteListedSql().
QByteArray RecordFileSchema::deleteSql() const {
    return "DELETE FROM " + m_table + " WHERE " + PositionColumn + " = ?1";
}

// ?1 is a JSON array of positions, so one statement serves a list of any length.
QByteArray RecordFileSchema::deleteListedSql() const {
    // A damaged record is not deleted: one whose checksum fails stops the
    // statement, one holding a value of another type is passed over.
    QByteArray sound = checked();
    for (const Column& column : m_fields)
        sound +=
            " AND typeof(" + column.name + (column.kind == ColumnKind::Text ? ") = 'text'" : ") = 'integer'");
    return "DELETE FROM " + m_table + " WHERE " + PositionColumn +
           " IN (SELECT value FROM json_each(?1)) AND " + sound;
}

// Rows come in position order, not list order; a position listed twice gives one row and an
// unknown one gives none.
QByteArray RecordFileSchema::selectListedSql() const {
    return "SELECT " + selectList() + " FROM " + m_table + " WHERE " + PositionColumn +
           " IN (SELECT value FROM json_each(?1)) AND " + checked() + " ORDER BY " + PositionColumn;
}

// Spares the header, the row with the lowest position. `condition` is inserted as SQL text, and
// its brackets keep an OR inside it from reaching past the position test.
QByteArray RecordFileSchema::deleteAfterFirstSql(const QByteArray& condition) const {
    return "DELETE FROM " + m_table + " WHERE " + PositionColumn + " > (SELECT min(" + PositionColumn +
           ") FROM " + m_table + ") AND (" + condition + ")";
}

// Counts the header and damaged records too, as no checksum is tested.
QByteArray RecordFileSchema::countSql() const {
    return "SELECT count(*) FROM " + m_table;
}

// Binding 0 starts at the first record, since positions begin at 1; binding the last position read
// continues after it.
QByteArray RecordFileSchema::physicalScanSql() const {
    return "SELECT " + selectList() + " FROM " + m_table + " WHERE " + PositionColumn + " > ?1 AND " +
           checked() + " ORDER BY " + PositionColumn;
}

// Fewer columns are returned, but checked() still reads each field the checksum covers.
QByteArray RecordFileSchema::physicalScanSql(const std::vector<bool>& chosen) const {
    return "SELECT " + selectList(&chosen) + " FROM " + m_table + " WHERE " + PositionColumn + " > ?1 AND " +
           checked() + " ORDER BY " + PositionColumn;
}

QByteArray RecordFileSchema::physicalRangeSql(const std::vector<bool>& chosen, bool verified) const {
    return physicalRangeSqlOf(selectList(&chosen), verified);
}

// The lower bound is exclusive and the upper inclusive, so neighbouring ranges such as 0 to 1000
// and 1000 to 2000 share no record. Without `verified`, damaged records are returned like the
// others.
QByteArray RecordFileSchema::physicalRangeSqlOf(const QByteArray& results, bool verified) const {
    return "SELECT " + results + " FROM " + m_table + " WHERE " + PositionColumn + " > ?1 AND " +
           PositionColumn + " <= ?2" + (verified ? " AND " + checked() : QByteArray()) + " ORDER BY " +
           PositionColumn;
}

QByteArray RecordFileSchema::checksumColumn() {
    return ChecksumColumn;
}

// Gives the same columns in the same order as selectList(), but as separate items.
std::vector<QByteArray> RecordFileSchema::selectColumns(const std::vector<bool>& chosen) const {
    std::vector<QByteArray> columns{PositionColumn};
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (chosen[i]) columns.push_back(selected(i));
    return columns;
}

// The position is the last sort part, so records with equal keys have a fixed order and a resumed
// scan neither repeats nor skips one.
QByteArray RecordFileSchema::keyScanSql(int keyIndex, bool resume) const {
    const KeyDeclaration& key = m_keys[static_cast<std::size_t>(keyIndex)];
    QByteArray parts;
    for (int part = 0; part < key.partCount; ++part)
        parts += keyPart(key, part) + ", ";
    parts += PositionColumn;

    QByteArray conditions = checked();
    // SQLite uses a partial index only when the query implies its condition, so it is repeated
    // here.
    if (key.optional) conditions += " AND " + optionalCondition(key);
    if (resume) {
        QByteArray bound;
        for (int i = 1; i <= key.partCount + 1; ++i)
            bound += (i > 1 ? ", ?" : "?") + QByteArray::number(i);
        // Compares the whole key and position at once. For COURSEKEYKEY it gives (COURSEKEY
        // COLLATE NOCASE, RECORDPOSITION) > (?1, ?2), with the last record's values bound in that
        // order.
        conditions += (conditions.isEmpty() ? "" : " AND ") + ("(" + parts + ") > (" + bound + ")");
    }
    QByteArray sql = "SELECT " + selectList() + " FROM " + m_table;
    if (!conditions.isEmpty()) sql += " WHERE " + conditions;
    return sql + " ORDER BY " + parts;
}

} // namespace scorewell
