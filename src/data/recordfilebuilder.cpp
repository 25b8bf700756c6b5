#include "data/recordfilebuilder.h"

#include "data/fieldbinder.h"
#include "data/filekind.h"
#include "data/filereplacement.h"
#include "data/recordfailure.h"
#include "data/recordfilelayout.h"
#include "data/structurecheck.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace scorewell {

namespace {

// FULL makes SQLite sync at each critical moment, so a committed change outlives a power loss.
// With trusted_schema off, views, triggers and the like stored in the file cannot call functions
// that are not marked innocuous.
constexpr const char* connectionPragmas =
    "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA trusted_schema = OFF";
constexpr const char* readerPragmas = "PRAGMA trusted_schema = OFF";
// A file another tool switched to write-ahead mode is read as it is; its
// first write brings it back to the rollback journal (RecordFile).
constexpr const char* writeAheadPragmas = "PRAGMA synchronous = FULL; PRAGMA trusted_schema = OFF";

// The position and the first `count` field columns (every one unless
// told), in layout order.
QByteArray allColumns(const RecordFileSchema& schema,
                      std::size_t count = std::numeric_limits<std::size_t>::max()) {
    QByteArray columns = "RECORDPOSITION";
    // The default count, the largest size_t, is cut down to the number of fields and so means all
    // of them. A count of 2 gives the position and the first two names.
    count = std::min(count, schema.fields().size());
    for (std::size_t i = 0; i < count; ++i)
        columns += ", " + schema.fields()[i].name;
    return columns;
}

QString newerVersion() {
    return QStringLiteral("made by a newer version of Scorewell");
}

} // namespace

template <class Record> bool RecordFileBuilder<Record>::takeLock(FileLock& target, const QString& path) {
    QString failure;
    return lockTaken(target.acquire(path, &failure), failure);
}

template <class Record>
bool RecordFileBuilder<Record>::takeSharedLock(FileLock& target, const QString& path) {
    QString failure;
    return lockTaken(target.acquireShared(path, &failure), failure);
}

// Turns the outcome of a lock attempt into the last error. Success leaves m_error as it stands;
// clearing it is left to a later step.
template <class Record>
bool RecordFileBuilder<Record>::lockTaken(FileLock::Result result, const QString& failure) {
    switch (result) {
    case FileLock::Result::Acquired:
        return true;
    case FileLock::Result::Busy:
        m_error.set(FileLocked);
        return false;
    case FileLock::Result::Failed:
        failWith(failure);
        return false;
    }
    return false;
}

// The last step of create() and copy(), run while their locks are held. It clears the last error
// only once the rename is done; a failed rename also deletes the temporary file.
template <class Record>
bool RecordFileBuilder<Record>::moveIntoPlace(const QString& temporary, const QString& target) {
    QString failure;
    if (!replaceFile(temporary, target, failure)) {
        removeWithJournal(temporary);
        failWith(failure);
        return false;
    }
    m_error.clear();
    return true;
}

template <class Record> bool RecordFileBuilder<Record>::create(const QString& name, const Record& header) {
    if (const QString why = notARegularFile(name); !why.isEmpty()) {
        failWith(why);
        return false;
    }
    // Lives until the return, so that the writing and the rename both happen under it.
    FileLock lock;
    if (!takeLock(lock, name)) return false;
    // Built beside the target and renamed over it, so a failed create leaves
    // the old file as it was.
    const QString temporary = temporaryFor(name);
    // SQLite opens an existing file rather than emptying it, so one left by an interrupted run
    // would get in the way of the new tables.
    removeWithJournal(temporary);
    if (!writeEmptyFile(temporary, &header)) return false;
    return moveIntoPlace(temporary, name);
}

template <class Record> bool RecordFileBuilder<Record>::copy(const QString& name, const QString& newName) {
    if (name.isEmpty() || !QFileInfo::exists(name)) {
        m_error.set(FileNotFound);
        return false;
    }
    if (newName.isEmpty()) {
        failWith(QStringLiteral("No file name given"));
        return false;
    }
    // Settled before any lock is taken, as the two locks below would otherwise be for one and the
    // same file.
    if (sameFile(name, newName)) {
        m_error.clear();
        return true;
    }
    for (const QString& path : {name, newName}) {
        if (const QString why = notARegularFile(path); !why.isEmpty()) {
            failWith(path + QStringLiteral(": ") + why);
            return false;
        }
    }
    FileLock sourceLock;
    FileLock targetLock;
    if (!takeLock(sourceLock, name) || !takeLock(targetLock, newName)) return false;

    SqliteConnection source;
    if (!openSource(source, name)) return false;

    const QString temporary = temporaryFor(newName);
    if (!copyInto(source, temporary)) return false;
    source.close();
    return moveIntoPlace(temporary, newName);
}

template <class Record>
bool RecordFileBuilder<Record>::rebuild(const QString& name, const SqliteConnection& own) {
    bool rebuilt = false;
    {
        // The inner block ends this connection before the file it has open is replaced.
        SqliteConnection source;
        rebuilt = openSource(source, name) && rebuildInto(source, temporaryFor(name), own);
    }
    if (rebuilt) {
        QString failure;
        // Unlike moveIntoPlace(), a success here leaves the last error untouched.
        rebuilt = replaceFile(temporaryFor(name), name, failure);
        if (!rebuilt) {
            removeWithJournal(temporaryFor(name));
            failWith(failure);
        }
    }
    return rebuilt;
}

// Runs inside a transaction the caller has begun and neither commits nor rolls back, so after
// false the caller still has to end it. An empty checkFirst skips the structure check. Only a
// verdict of Damaged stops the migration; damaged keys alone do not.
template <class Record>
bool RecordFileBuilder<Record>::migrateInTransaction(SqliteConnection& db, const QString& checkFirst) {
    // The check reads the file on a connection of its own, which sees what
    // this one does: nothing is written in the transaction before it.
    if (!checkFirst.isEmpty()) {
        const StructureVerdict found = checkStructure(checkFirst, m_schema.table());
        if (found.is == StructureVerdict::Is::Damaged) {
            failWith(found.damage);
            return false;
        }
    }
    if (const int rc = m_schema.migrate(db); rc != SQLITE_OK) {
        noteFailure(m_error, db, rc, false);
        return false;
    }
    return true;
}

// Every failing path sets the last error and closes db again, so the caller gets either a checked,
// usable connection or a closed one.
template <class Record>
bool RecordFileBuilder<Record>::connect(SqliteConnection& db, const QString& name, const QString& memoryImage,
                                        bool readOnly) {
    // Starting from a clear error lets the end of the function tell whether ensureHeader() has
    // already given a reason.
    m_error.clear();
    // Neither mode includes SQLITE_OPEN_CREATE: a missing file is an error, not a new empty
    // database.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    int rc = memoryImage.isEmpty() ? db.open(name, flags) : db.openMemoryImage(memoryImage, flags);
    if (rc != SQLITE_OK) {
        noteFailure(m_error, db, rc, false);
        db.close();
        return false;
    }
    sqlite3_busy_timeout(db.get(), BusyMilliseconds);
    if (readOnly && memoryImage.isEmpty() && db.inWriteAheadMode()) {
        // Its log could only be read through a shared-memory file a reader
        // may not make: such a file is read through a copy.
        failWith(QStringLiteral("%1 is in write-ahead mode, which is not read in place").arg(name));
        db.close();
        return false;
    }
    // SQLite falls back to read-only access when it may not write the file, so the open above can
    // succeed all the same. Found here, it does not surface at the first write.
    if (!readOnly && sqlite3_db_readonly(db.get(), "main") == 1) {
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
    // An older file is read as it is: its first write migrates it (RecordFile).
    switch (m_schema.check(db, rc)) {
    case RecordFileSchema::Check::Valid:
    case RecordFileSchema::Check::Older:
        break;
    case RecordFileSchema::Check::NotThisKind:
        m_error.set(InvalidRecordDeclaration);
        db.close();
        return false;
    case RecordFileSchema::Check::Newer:
        m_error.set(InvalidRecordDeclaration, newerVersion());
        db.close();
        return false;
    case RecordFileSchema::Check::KeysDamaged:
        m_error.set(KeyFileMustBeRebuilt);
        db.close();
        return false;
    case RecordFileSchema::Check::Failed:
        noteFailure(m_error, db, rc, false);
        db.close();
        return false;
    }
    // A reader sets nothing that a change of journal mode would write.
    rc = db.exec(readOnly ? readerPragmas : db.inWriteAheadMode() ? writeAheadPragmas : connectionPragmas);
    if (rc == SQLITE_OK) rc = db.useReadingCache();
    if (rc == SQLITE_OK) // fails for a reader of a file without its header: it cannot be written
        rc = ensureHeader(db, memoryImage.isEmpty() ? name : QString());
    if (rc != SQLITE_OK) {
        // ensureHeader() may have set a more exact reason from the structure check, which the
        // general one for rc must not overwrite.
        if (!m_error.failed()) noteFailure(m_error, db, rc, false);
        db.close();
        return false;
    }
    return true;
}

// Makes sure that the first record by position is a header: one not deleted whose
// headerBlankColumn is blank. If it is, nothing is written. Otherwise one transaction migrates the
// file if need be and puts a header before the first record. Returns an SQLite code; an empty
// checkFirst skips the structure check.
template <class Record>
int RecordFileBuilder<Record>::ensureHeader(SqliteConnection& db, const QString& checkFirst) {
    const QByteArray table = m_schema.table();
    const QByteArray blank = RecordLayout<Record>::headerBlankColumn;
    SqliteStatement first;
    int rc = db.prepare("SELECT RECORDPOSITION, rtrim(" + blank + ", ' ') = '' AND DELETED = 0 FROM " +
                            table + " ORDER BY RECORDPOSITION LIMIT 1",
                        first);
    if (rc != SQLITE_OK) return rc;
    rc = first.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    const bool empty = rc == SQLITE_DONE;
    const long long firstPosition = empty ? 0 : sqlite3_column_int64(first.get(), 0);
    // A NULL result reads as 0 here, so such a first record does not count as a header.
    if (!empty && sqlite3_column_int(first.get(), 1) != 0) return SQLITE_OK;
    // Gives up the read on the file before the check on another connection and the write below.
    first = {};
    // A header that seems missing may only be passed over by a damaged
    // tree: such a file is not written to.
    if (!checkFirst.isEmpty()) {
        const StructureVerdict found = checkStructure(checkFirst, table);
        if (found.is == StructureVerdict::Is::Damaged)
            failWith(found.damage);
        else if (found.is == StructureVerdict::Is::KeysDamaged)
            m_error.set(KeyFileMustBeRebuilt);
        // The code only signals the refusal; connect() keeps the reason set above, if there is
        // one.
        if (found.is != StructureVerdict::Is::Sound) return SQLITE_CORRUPT;
    }

    // An older file is migrated with the header it is given.
    rc = db.exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = m_schema.migrate(db);
    if (rc != SQLITE_OK) {
        if (db.inTransaction()) db.exec("ROLLBACK");
        return rc;
    }
    QByteArray repair;
    // The free position just before the first record: with records at 5 and 6 the header goes to
    // 4. Position 1 leaves no room and is handled below.
    long long header = firstPosition - 1;
    if (empty) {
        // SQLite picks the position, following the highest one the table's sequence has recorded.
        repair += "INSERT INTO " + table + " DEFAULT VALUES; ";
    } else {
        if (firstPosition == 1) {
            long long last = 0;
            if ((rc = db.queryInt(("SELECT max(RECORDPOSITION) FROM " + table).constData(), last)) !=
                SQLITE_OK)
                return rc;
            // The shift below can double the highest position, which must still fit a
            // RecordPosition.
            if (last > std::numeric_limits<RecordPosition>::max() / 2) return SQLITE_FULL;
            // Makes room at position 1 by moving every record up by one. SQLite checks uniqueness
            // row by row, so a plain + 1 would hit the next record; the first update therefore
            // moves all of them past the highest position. Records at 1, 2 and 4 go to 5, 6 and 8,
            // then to 2, 3 and 5. The sequence is raised to at least 5, so that a later record
            // does not get a position in use.
            const QByteArray shift = QByteArray::number(last);
            repair += "UPDATE " + table + " SET RECORDPOSITION = RECORDPOSITION + " + shift + "; UPDATE " +
                      table + " SET RECORDPOSITION = RECORDPOSITION - " + shift +
                      " + 1; UPDATE sqlite_sequence SET seq = max(seq, " + QByteArray::number(last + 1) +
                      ") WHERE name = '" + table + "'; ";
            header = 1;
        }
        repair += "INSERT INTO " + table + " (RECORDPOSITION) VALUES (" + QByteArray::number(header) + "); ";
    }
    if constexpr (RecordLayout<Record>::headerHoldsHighestNumber)
        repair += "UPDATE " + table + " SET NUMBER = (SELECT max(NUMBER) FROM " + table +
                  ") WHERE RECORDPOSITION = (SELECT min(RECORDPOSITION) FROM " + table + "); ";
    // The checksum comes after the NUMBER update, as it has to cover the final values. Execution
    // stops at the first failing statement, so COMMIT is not reached then and the transaction is
    // still open to roll back.
    repair += m_schema.giveIdentitySql() + m_schema.headerChecksumSql() + "COMMIT";
    rc = db.exec(repair.constData());
    if (rc != SQLITE_OK && db.inTransaction()) db.exec("ROLLBACK");
    return rc;
}

// Creates the tables at path, which should not exist yet, in one transaction. Without a header the
// file stays empty of records and gets no identity or checksum here: rebuildInto() fills it by
// copying. On failure the partial file is deleted.
template <class Record>
bool RecordFileBuilder<Record>::writeEmptyFile(const QString& path, const Record* header) {
    SqliteConnection fresh;
    int rc = fresh.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK)
        rc = fresh.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) rc = m_schema.createIn(fresh);
    if (rc == SQLITE_OK && header) {
        SqliteStatement insert;
        rc = fresh.prepare(m_schema.insertSql(), insert);
        if (rc == SQLITE_OK) {
            FieldBinder binder{insert.get()};
            RecordLayout<Record>::visit(*header, binder);
            // A header the file cannot hold is refused, as add() refuses a record.
            if (const QString refusal = binder.refusal(); !refusal.isEmpty()) {
                // The statement has to go before its connection can close, and the connection
                // before the file is deleted.
                insert = {};
                fresh.close();
                removeWithJournal(path);
                failWith(refusal);
                return false;
            }
            rc = insert.step();
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        if (rc == SQLITE_OK)
            rc = fresh.exec((m_schema.giveIdentitySql() + m_schema.headerChecksumSql()).constData());
    }
    if (rc == SQLITE_OK) rc = fresh.exec("COMMIT");
    if (rc != SQLITE_OK) {
        m_error.setFileSystemError(fresh.message(), QString::number(rc));
        fresh.close();
        removeWithJournal(path);
        return false;
    }
    return true;
}

// Opens a file to copy or rebuild. Unlike connect() it accepts damaged keys, since such a file is
// just what a rebuild is for, and it adds no header. On failure the connection is left for its
// owner to close.
template <class Record>
bool RecordFileBuilder<Record>::openSource(SqliteConnection& source, const QString& name) {
    int rc = source.open(name, SQLITE_OPEN_READWRITE);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(source.get(), BusyMilliseconds);
        switch (m_schema.check(source, rc)) {
        case RecordFileSchema::Check::Valid:
        case RecordFileSchema::Check::Older: // copied or rebuilt as it is
        case RecordFileSchema::Check::KeysDamaged:
            return true;
        case RecordFileSchema::Check::NotThisKind:
            m_error.set(InvalidRecordDeclaration);
            return false;
        case RecordFileSchema::Check::Newer:
            m_error.set(InvalidRecordDeclaration, newerVersion());
            return false;
        case RecordFileSchema::Check::Failed:
            break;
        }
    }
    m_error.setFileSystemError(source.message(), QString::number(rc));
    return false;
}

// Copies the records into a newly made file, whose keys are built afresh as the rows go in. The
// source's own records are not changed. On failure the new file is removed.
template <class Record>
bool RecordFileBuilder<Record>::rebuildInto(SqliteConnection& source, const QString& path,
                                            const SqliteConnection& own) {
    if (!writeEmptyFile(path)) return false;
    // A file of an earlier version lacks the later fields: they take
    // their defaults in the rebuilt file, as a migration gives them.
    long long version = RecordFileSchemaVersion;
    if (const int rc = source.queryInt("PRAGMA user_version", version); rc != SQLITE_OK) {
        noteFailure(m_error, source, rc, false);
        removeWithJournal(path);
        return false;
    }
    // The checksums are copied as they are; an older file's records are
    // sealed in the rebuilt file over the fields it now has, as its
    // migration would seal them (a damaged one stays damaged).
    const bool checksummed = !m_schema.checksumAt(version).isEmpty();
    // The one list names the columns on both sides of the copy, so it may hold only those the
    // source's version has.
    const QByteArray columns =
        allColumns(m_schema, m_schema.fieldCountAt(version)) + (checksummed ? ", CHECKSUM" : "");
    const QByteArray table = m_schema.table();

    SqliteStatement attach;
    int rc = source.prepare("ATTACH DATABASE ?1 AS fresh", attach);
    if (rc == SQLITE_OK) {
        const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath()); // never a URI
        sqlite3_bind_text(attach.get(), 1, file.constData(), static_cast<int>(file.size()), SQLITE_TRANSIENT);
        rc = attach.step();
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    // Finishes the statement before the transaction and the later DETACH.
    attach = {};
    if (rc == SQLITE_OK) {
        // NOT INDEXED keeps the read off the keys, which may be the damaged part. Positions are
        // copied, not assigned anew. The sequence is copied too, so positions of deleted records
        // stay retired: if 10 was the last one given and 8 is the highest left, the next record
        // gets 11, not 9.
        const QByteArray copy = "PRAGMA fresh.synchronous = FULL; BEGIN IMMEDIATE; INSERT INTO fresh." +
                                table + " (" + columns + ") SELECT " + columns + " FROM main." + table +
                                " NOT INDEXED ORDER BY RECORDPOSITION; DELETE FROM fresh.sqlite_sequence; "
                                "INSERT INTO fresh.sqlite_sequence (name, seq) SELECT name, seq FROM "
                                "main.sqlite_sequence WHERE name = '" +
                                table + "'; COMMIT";
        rc = source.exec(copy.constData());
    }
    if (rc != SQLITE_OK) {
        noteFailure(m_error, own, rc, false);
        // DETACH is refused while a transaction is open.
        if (source.inTransaction()) source.exec("ROLLBACK");
    }
    source.exec("DETACH DATABASE fresh");
    // Sealing waits until the new file is detached and works on a connection of its own.
    if (rc == SQLITE_OK && version < RecordFileSchemaVersion) {
        SqliteConnection fresh;
        rc = fresh.open(path, SQLITE_OPEN_READWRITE);
        if (rc == SQLITE_OK) rc = fresh.exec(m_schema.resealFromSql(version).constData());
        if (rc != SQLITE_OK) noteFailure(m_error, fresh, rc, false);
    }
    if (rc != SQLITE_OK) removeWithJournal(path);
    return rc == SQLITE_OK;
}

// Copies the database page by page with SQLite's backup interface, so an older version or damaged
// keys arrive in the copy unchanged.
template <class Record>
bool RecordFileBuilder<Record>::copyInto(SqliteConnection& source, const QString& temporary) {
    removeWithJournal(temporary);
    SqliteConnection target;
    int rc = target.open(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK) rc = target.exec("PRAGMA synchronous = FULL");
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
        if (!backup) {
            // When the backup cannot start, SQLite leaves the error on the target connection.
            rc = target.extendedCode();
        } else {
            // -1 copies all remaining pages in one step; success is SQLITE_DONE, not SQLITE_OK.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    if (rc != SQLITE_OK) {
        // Without an open connection there is no message to ask for, so the code's general text
        // stands in.
        const QString message = target ? target.message() : QString::fromUtf8(sqlite3_errstr(rc));
        m_error.setFileSystemError(message, QString::number(rc));
        target.close();
        removeWithJournal(temporary);
        return false;
    }
    return true;
}

// Selecting every column makes SQLite fetch each record in full, past the keys. It shows only that
// the store can deliver the records: checksums are not compared, and m_error is not touched.
template <class Record> bool RecordFileBuilder<Record>::recordsReadable(SqliteConnection& db, QString& why) {
    SqliteStatement all;
    int rc = db.prepare("SELECT " + allColumns(recordFileSchema<Record>()) + " FROM " +
                            recordFileSchema<Record>().table() + " NOT INDEXED",
                        all);
    // A row sets rc back to SQLITE_OK to go on, so the loop ends with SQLITE_DONE or an error. A
    // failed prepare skips it and is reported below.
    while (rc == SQLITE_OK && (rc = all.step()) == SQLITE_ROW)
        rc = SQLITE_OK;
    if (rc == SQLITE_DONE) return true;
    why = db.message();
    return false;
}

// The member bodies are in this source file, so other code can link only against the record types
// instantiated here.
template class RecordFileBuilder<ScorewellRecord>;
template class RecordFileBuilder<CourseRecord>;

} // namespace scorewell
