#include "data/recordfile.h"

#include "data/fieldbinder.h"
#include "data/filekind.h"
#include "data/filelock.h"
#include "data/fileversion.h"
#include "data/readinruns.h"
#include "data/recordfailure.h"
#include "data/recordfilebuilder.h"
#include "data/recordfilelayout.h"
#include "data/recordfileschema.h"
#include "data/recordscan.h"
#include "data/sqliteconnection.h"

#include <algorithm>

namespace scorewell {

namespace {

constexpr int FileNotOpen = 37;

} // namespace

template <class Record> struct RecordFile<Record>::Impl {
    using Layout = RecordLayout<Record>;

    explicit Impl(LastError& error, QString name) : error(error), name(std::move(name)) {}

    LastError& error;
    QString name;
    QString memoryImage;   // the records live in this in-memory database, not in the file `name`
    bool readOnly = false; // the file is read where it stands and never written
    const RecordFileSchema& schema = recordFileSchema<Record>();
    // The statements' SQL, built once: composing it costs more than
    // running the statement when a load or purge makes thousands of calls.
    const QByteArray insertSql = schema.insertSql();
    const QByteArray updateSql = schema.updateSql();
    const QByteArray deleteSql = schema.deleteSql();
    // The reads follow the version the file holds as it stands: an older
    // file is read without migrating it (a field it lacks reads as its
    // default), until a write migrates it.
    const RecordFileSchema* reading = &recordFileSchema<Record>(RecordFileSchemaVersion);
    QByteArray getSql = reading->selectByPositionSql();

    SqliteConnection db;
    FileLock lock;
    RecordPosition current = 0;
    WriteHook beforeFirstWrite;
    bool written = false;           // since the file was opened
    bool callerTransaction = false; // between beginTransaction() and commit() or rollback()
    bool transactionUndone = false; // a failure rolled back the caller's transaction
    long long changesAtBegin = 0;   // this connection's changes so far when the caller's transaction began
    LastError undoneBy;             // ... and this was the failure

    SqliteStatement insertStatement;
    SqliteStatement updateStatement;
    SqliteStatement deleteStatement;
    SqliteStatement getStatement;
    SqliteStatement countStatement;

    RecordScan<Record> scan{db, *reading};
    bool currentIsPartial = false; // the buffer holds the current record only in part
    RecordFileBuilder<Record> builder{error};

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
            scan.stop();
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
        if (!transactionUndone) return false;
        error = undoneBy;
        return true;
    }

    // Whether other connections read what this one does: inside the
    // caller's transaction, which keeps every other writer out, with
    // nothing written in it yet (a migration is not counted as written).
    bool othersReadTheSame() const {
        return memoryImage.isEmpty() && callerTransaction && !transactionUndone && !migrated &&
               db.inTransaction() && sqlite3_total_changes64(db.get()) == changesAtBegin;
    }

    // --- the page cache

    bool wholeFileCache = false; // until the transaction ends

    // Before a write that may change pages all over the file.
    void bulkWriteAhead() {
        if (!wholeFileCache && db.inTransaction()) wholeFileCache = db.useWholeFileCache() == SQLITE_OK;
    }

    void transactionEnded() {
        if (wholeFileCache && db) {
            db.useReadingCache();
            wholeFileCache = false;
        }
        if (migrated) {
            // Committed (migrationDue cleared) or undone with the transaction.
            migrated = false;
            readAsStored();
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

    // Whether create(), copyTo() and build() are refused here: for a copy
    // in memory and for a file read in place (error set).
    bool refusesWholeFileWork() {
        if (!memoryImage.isEmpty())
            failWith(
                QStringLiteral("%1 is held as a copy in memory, which is never written to disk").arg(name));
        else if (readOnly)
            failWith(QStringLiteral("%1 is open for reading only").arg(name));
        return !memoryImage.isEmpty() || readOnly;
    }

    // A reader's transaction takes its shared lock at once, with a first
    // read: from then on no writer can commit, so every reader of a pass in
    // it reads the one version of the file.
    int beginRead() {
        int rc = db.exec("BEGIN");
        long long version = 0;
        if (rc == SQLITE_OK && (rc = db.queryInt("PRAGMA schema_version", version)) != SQLITE_OK)
            db.exec("ROLLBACK");
        return rc;
    }

    bool requireOpen() {
        if (db) return true;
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
        scan.stop();
        insertStatement = {};
        updateStatement = {};
        deleteStatement = {};
        getStatement = {};
        countStatement = {};
        scan.drop();
    }

    // --- the sequential read

    bool next(Record& buffer) {
        if (!db) {
            error.set(FileNotOpen);
            return false;
        }
        ScanStep step = scan.next(buffer);
        switch (step.is) {
        case ScanStep::Is::Read:
            current = step.position;
            currentIsPartial = !scan.chosen().empty();
            error.clear();
            return true;
        case ScanStep::Is::End:
            error.set(RecordNotAvailable);
            return false;
        case ScanStep::Is::NotPrepared:
            fail(step.rc, Touches::Table);
            return false;
        case ScanStep::Is::Failed:
            failInside(step.rc, scan.inKeyOrder() ? Touches::Keys : Touches::Table);
            return false;
        case ScanStep::Is::Damaged:
            return failDamaged(step.position, *step.misfit);
        }
        return false;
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
            failWith(binder.refusal());
            abortTransaction();
            return false;
        }
        return true;
    }

    // --- migration

    bool migrationDue = false; // the file is of an earlier version, migrated with its first write
    long long storedVersion = RecordFileSchemaVersion; // ... this one, when opened
    bool migrated = false;                             // the migration is in the transaction under way

    void readAs(const RecordFileSchema& wanted) {
        if (reading == &wanted) return;
        dropStatements();
        reading = &wanted;
        getSql = wanted.selectByPositionSql();
        scan.useSchema(wanted);
    }

    void readAsStored() {
        readAs(recordFileSchema<Record>(migrationDue && !migrated ? storedVersion : RecordFileSchemaVersion));
    }

    // After the connection is made: what the file holds, and how it is read.
    void connected() {
        storedVersion = RecordFileSchemaVersion;
        if (db.queryInt("PRAGMA user_version", storedVersion) != SQLITE_OK)
            storedVersion = RecordFileSchemaVersion;
        migrationDue = storedVersion < RecordFileSchemaVersion;
        migrated = false;
        readAsStored();
    }

    bool writeAheadMode = false; // switched to it by another tool, left at the first write

    // Before the first write: the changes in the write-ahead log go into
    // the file, which then goes back to the rollback journal.
    bool leaveWriteAheadMode() {
        if (!writeAheadMode) return true;
        if (const int rc = db.leaveWriteAheadLog(); rc != SQLITE_OK) {
            fail(rc, Touches::Table);
            return false;
        }
        writeAheadMode = false;
        return true;
    }

    // Migrates inside the transaction under way, with its first write; a
    // failure ends the transaction.
    bool migrateInTransaction() {
        if (!migrationDue || migrated) return true;
        if (!builder.migrateInTransaction(db, memoryImage.isEmpty() ? name : QString())) {
            abortTransaction();
            return false;
        }
        migrated = true;
        readAsStored();
        return true;
    }

    // Before a write statement is prepared: the hook of the first write,
    // and for a file still to migrate the migration, inside the caller's
    // transaction or (`own`) a transaction that holds the migration and
    // the one write.
    bool beginWrite(bool& own) {
        own = false;
        if (!written) {
            written = true;
            if (beforeFirstWrite && memoryImage.isEmpty()) beforeFirstWrite(db, name);
        }
        if (!migrationDue || migrated) return true;
        if (!db.inTransaction()) {
            scan.stop();
            if (!leaveWriteAheadMode()) return false;
            if (const int rc = db.exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) {
                fail(rc, Touches::Table);
                return false;
            }
            own = true;
        }
        return migrateInTransaction();
    }

    // Runs a prepared write to its end (`own`: and commits the transaction
    // beginWrite() began for it). Outside a transaction the sequential read
    // is reset first: SQLite commits an automatic transaction only once no
    // statement is active.
    bool runWrite(SqliteStatement& statement, bool own) {
        if (!db.inTransaction()) scan.stop();
        if (!db.inTransaction() && !leaveWriteAheadMode()) return false;
        int rc = statement.step();
        statement.reset();
        if (own && rc == SQLITE_DONE) {
            rc = db.exec("COMMIT");
            rc = rc == SQLITE_OK ? SQLITE_DONE : rc;
            if (rc == SQLITE_DONE) {
                migrationDue = false;
                transactionEnded();
            }
        }
        if (rc != SQLITE_DONE) {
            failInside(rc, Touches::Keys);
            return false;
        }
        return true;
    }

    // Rewrites (with `fields`) or deletes (without) the current record.
    bool writeCurrent(SqliteStatement& slot, const QByteArray& sql, const Record* fields) {
        if (!requireOpen() || refusedAfterUndo()) return false;
        if (current == 0) {
            error.set(RecordNotAvailable);
            return false;
        }
        bool own = false;
        if (!beginWrite(own)) return false;
        SqliteStatement* statement = prepared(slot, sql);
        if (!statement || (fields && !bind(statement->get(), *fields))) return ownFailed(own);
        sqlite3_bind_int64(statement->get(), fields ? static_cast<int>(schema.fields().size()) + 1 : 1,
                           current);
        if (!runWrite(*statement, own)) return false;
        if (sqlite3_changes(db.get()) == 0) {
            error.set(RecordNotAvailable);
            return false;
        }
        error.clear();
        return true;
    }

    // Whether every record at the positions `listed` (a JSON array) reads
    // whole, its checksum and the type and range of every value sound;
    // false (the transaction undone) at the first that does not.
    bool listedAreSound(const QByteArray& listed) {
        SqliteStatement statement;
        if (const int rc = db.prepare(reading->selectListedSql(), statement); rc != SQLITE_OK) {
            failInside(rc, Touches::Table);
            return false;
        }
        sqlite3_bind_text(statement.get(), 1, listed.constData(), static_cast<int>(listed.size()),
                          SQLITE_STATIC);
        int rc = SQLITE_OK;
        Record record;
        while ((rc = statement.step()) == SQLITE_ROW) {
            if (const auto misfit = readWholeRecord(statement.get(), record)) {
                const auto position = static_cast<RecordPosition>(sqlite3_column_int64(statement.get(), 0));
                statement = {};
                return failDamaged(position, *misfit);
            }
        }
        if (rc != SQLITE_DONE) {
            statement.reset();
            failInside(rc, Touches::Table);
            return false;
        }
        return true;
    }

    // A write that beginWrite() gave a transaction of its own failed before
    // it ran: the migration goes with it.
    bool ownFailed(bool own) {
        if (own) {
            const LastError failure = error;
            abortTransaction();
            error = failure;
        }
        return false;
    }

    void closeConnection() {
        if (db) {
            dropStatements();
            if (db.inTransaction()) db.exec("ROLLBACK");
            db.close();
        }
        wholeFileCache = false;
        lock.release();
        current = 0;
        callerTransaction = false;
        transactionUndone = false;
        migrationDue = false;
        migrated = false;
        writeAheadMode = false;
    }
};

template <class Record>
RecordFile<Record>::RecordFile(LastError& error, QString physicalName)
    : d(std::make_unique<Impl>(error, std::move(physicalName))), m_error(error) {}

template <class Record> RecordFile<Record>::~RecordFile() {
    d->closeConnection();
}

template <class Record> void RecordFile<Record>::setPhysicalName(const QString& name) {
    d->name = name;
}

template <class Record> const QString& RecordFile<Record>::physicalName() const {
    return d->name;
}

template <class Record> bool RecordFile<Record>::usesMemoryImage() const {
    return !d->memoryImage.isEmpty();
}

template <class Record> void RecordFile<Record>::useMemoryImage(const QString& image) {
    d->closeConnection();
    d->memoryImage = image;
    d->readOnly = false;
}

template <class Record> void RecordFile<Record>::useReadOnly() {
    d->closeConnection();
    d->memoryImage.clear();
    d->readOnly = true;
}

template <class Record> bool RecordFile<Record>::isReadOnly() const {
    return d->readOnly;
}

template <class Record> bool RecordFile<Record>::isOpen() const {
    return static_cast<bool>(d->db);
}

template <class Record> bool RecordFile<Record>::open() {
    if (d->db) {
        m_error.set(FileAlreadyOpen);
        return false;
    }
    if (d->memoryImage.isEmpty()) {
        if (!d->isAFileToOpen()) return false;
        if (!(d->readOnly ? d->builder.takeSharedLock(d->lock, d->name)
                          : d->builder.takeLock(d->lock, d->name)))
            return false;
    }
    if (!d->builder.connect(d->db, d->name, d->memoryImage, d->readOnly)) {
        d->lock.release();
        return false;
    }
    d->current = 0;
    d->written = false;
    d->scan.setOrder(-1, {});
    d->connected();
    d->writeAheadMode = d->memoryImage.isEmpty() && d->db.inWriteAheadMode();
    m_error.clear();
    return true;
}

template <class Record> void RecordFile<Record>::setBeforeFirstWrite(WriteHook hook) {
    d->beforeFirstWrite = std::move(hook);
}

template <class Record> bool RecordFile<Record>::create(const Record& header) {
    if (d->db) {
        m_error.set(FileAlreadyOpen);
        return false;
    }
    if (d->refusesWholeFileWork()) return false;
    if (d->name.isEmpty()) {
        d->failWith(QStringLiteral("No file name given"));
        return false;
    }
    return d->builder.create(d->name, header);
}

template <class Record> void RecordFile<Record>::close() {
    d->closeConnection();
    m_error.clear();
}

template <class Record> void RecordFile<Record>::setPhysicalOrder(Filter filter) {
    d->scan.setOrder(-1, std::move(filter));
    m_error.clear();
}

template <class Record>
void RecordFile<Record>::setPhysicalOrder(Filter filter, const RecordFields<Record>& fields) {
    d->scan.setOrder(-1, std::move(filter), fields.chosen());
    m_error.clear();
}

template <class Record> bool RecordFile<Record>::setKeyOrder(const QString& keyName, Filter filter) {
    QString name = keyName.trimmed();
    if (const qsizetype colon = name.indexOf(QLatin1Char(':')); colon >= 0) {
        if (name.left(colon).compare(QLatin1String(RecordLayout<Record>::prefix), Qt::CaseInsensitive) != 0)
            name.clear();
        else
            name = name.mid(colon + 1);
    }
    const auto keys = d->schema.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (name.compare(QLatin1String(keys[i].name), Qt::CaseInsensitive) == 0) {
            d->scan.setOrder(static_cast<int>(i), std::move(filter));
            m_error.clear();
            return true;
        }
    }
    d->failWith(QStringLiteral("%1 has no key %2").arg(d->name, keyName));
    return false;
}

template <class Record> bool RecordFile<Record>::next() {
    return d->next(buffer);
}

template <class Record>
typename RecordFile<Record>::Pass RecordFile<Record>::readInRuns(const ReadPlan<Record>& plan,
                                                                 const RunVisitor& visit) {
    Pass pass;
    if (!d->requireOpen()) return pass;
    d->scan.setOrder(-1, {}, plan.fields.chosen());
    d->scan.finish(); // a next() after the pass finds its end
    d->current = 0;
    PositionBounds bounds;
    if (const int rc = positionBounds(d->db, d->schema.table(), bounds); rc != SQLITE_OK) {
        d->failInside(rc, Impl::Touches::Table);
        return pass;
    }
    m_error.set(RecordNotAvailable);
    if (!bounds) return pass; // not even a header

    const RunSpans spans(bounds->first, bounds->second, plan.runs, plan.positionsPerRun,
                         d->othersReadTheSame());
    pass = readRuns(d->db, d->name, spans, plan, visit);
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
typename RecordFile<Record>::ReadAhead
RecordFile<Record>::readAhead(const QString& path, const ReadPlan<Record>& plan, const RunVisitor& visit) {
    return readAheadOf(path, plan, visit);
}

template <class Record> bool RecordFile<Record>::holdsVersion(const FileVersion& version) {
    return d->db && d->othersReadTheSame() && versionOf(d->db, d->name) == version;
}

template <class Record> bool RecordFile<Record>::add() {
    if (!d->requireOpen() || d->refusedAfterUndo()) return false;
    bool own = false;
    if (!d->beginWrite(own)) return false;
    SqliteStatement* statement = d->prepared(d->insertStatement, d->insertSql);
    if (!statement || !d->bind(statement->get(), buffer)) return d->ownFailed(own);
    if (!d->runWrite(*statement, own)) return false;
    d->current = static_cast<RecordPosition>(sqlite3_last_insert_rowid(d->db.get()));
    d->currentIsPartial = false;
    m_error.clear();
    return true;
}

template <class Record> bool RecordFile<Record>::put() {
    if (d->currentIsPartial && d->current != 0) {
        // The fields the read left out would be written as blanks.
        d->failWith(QStringLiteral("Record %1 of %2 was read in part and cannot be rewritten")
                        .arg(d->current)
                        .arg(d->name));
        return false;
    }
    return d->writeCurrent(d->updateStatement, d->updateSql, &buffer);
}

template <class Record> bool RecordFile<Record>::remove() {
    if (!d->writeCurrent(d->deleteStatement, d->deleteSql, nullptr)) return false;
    d->current = 0;
    return true;
}

template <class Record> bool RecordFile<Record>::removeAll(std::span<const RecordPosition> positions) {
    if (!d->requireOpen() || d->refusedAfterUndo()) return false;
    d->current = 0;
    if (positions.empty()) {
        m_error.clear();
        return true;
    }
    // One statement for the lot: a purge deletes thousands of records, and a
    // statement run per record costs as much again as the deleting.
    QByteArray listed = "[";
    for (const RecordPosition position : positions)
        listed += QByteArray::number(position) + ',';
    listed.back() = ']';
    bool own = false;
    if (!d->beginWrite(own)) return false;
    SqliteStatement statement;
    if (const int rc = d->db.prepare(d->schema.deleteListedSql(), statement); rc != SQLITE_OK) {
        d->fail(rc, Impl::Touches::Table);
        return d->ownFailed(own);
    }
    sqlite3_bind_text(statement.get(), 1, listed.constData(), static_cast<int>(listed.size()), SQLITE_STATIC);
    if (positions.size() > 1) d->bulkWriteAhead();
    if (!d->runWrite(statement, own)) return false;
    // Each position counts once: one listed twice holds no record the second time.
    if (static_cast<std::size_t>(sqlite3_changes(d->db.get())) != positions.size()) {
        // A record passed over for a value of another type is named, and
        // the transaction undone with the records deleted in it.
        if (!d->listedAreSound(listed)) return false;
        m_error.set(RecordNotAvailable);
        return false;
    }
    m_error.clear();
    return true;
}

template <class Record> bool RecordFile<Record>::removeAfterHeader(const RecordCondition<Record>& condition) {
    if (!d->requireOpen() || d->refusedAfterUndo()) return false;
    d->current = 0;
    bool own = false;
    if (!d->beginWrite(own)) return false;
    SqliteStatement statement;
    if (const int rc = d->db.prepare(d->schema.deleteAfterFirstSql(condition.sql()), statement);
        rc != SQLITE_OK) {
        d->fail(rc, Impl::Touches::Table);
        return d->ownFailed(own);
    }
    d->bulkWriteAhead();
    if (!d->runWrite(statement, own)) return false;
    m_error.clear();
    return true;
}

template <class Record> bool RecordFile<Record>::get(RecordPosition pos) {
    if (!d->requireOpen()) return false;
    SqliteStatement* statement = d->prepared(d->getStatement, d->getSql);
    if (!statement) return false;
    sqlite3_bind_int64(statement->get(), 1, pos);
    const int rc = statement->step();
    if (rc == SQLITE_ROW) {
        const auto misfit = readWholeRecord(statement->get(), buffer);
        statement->reset();
        if (misfit) return d->failDamaged(pos, *misfit);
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

template <class Record> RecordPosition RecordFile<Record>::position() const {
    return d->current;
}

template <class Record> long long RecordFile<Record>::records() {
    if (!d->requireOpen()) return 0;
    SqliteStatement* statement = d->prepared(d->countStatement, d->schema.countSql());
    if (!statement) return 0;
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

template <class Record> bool RecordFile<Record>::copyTo(const QString& newName) {
    if (d->db) {
        m_error.set(FileAlreadyOpen);
        return false;
    }
    if (d->refusesWholeFileWork()) return false;
    return d->builder.copy(d->name, newName);
}

template <class Record> bool RecordFile<Record>::build() {
    if (d->refusesWholeFileWork()) return false;
    const bool wasOpen = static_cast<bool>(d->db);
    if (wasOpen && d->db.inTransaction()) {
        d->failWith(QStringLiteral("The keys of %1 cannot be rebuilt inside a transaction").arg(d->name));
        return false;
    }
    if (!wasOpen) {
        if (!d->isAFileToOpen()) return false;
        if (!d->builder.takeLock(d->lock, d->name)) return false;
    }
    d->dropStatements();
    d->db.close();

    bool rebuilt = d->builder.rebuild(d->name, d->db);
    if (wasOpen) {
        // An open file stays open, on the rebuilt file with the same positions.
        const LastError rebuildError = m_error;
        const bool reopened = d->builder.connect(d->db, d->name, d->memoryImage);
        if (reopened) d->connected();
        if (!reopened) d->lock.release();
        if (!rebuilt) m_error = rebuildError;
        rebuilt = rebuilt && reopened;
    } else {
        d->lock.release();
    }
    if (rebuilt) m_error.clear();
    return rebuilt;
}

template <class Record> bool RecordFile<Record>::recordsReadable(QString& why) {
    if (!d->requireOpen()) {
        why = m_error.text();
        return false;
    }
    return RecordFileBuilder<Record>::recordsReadable(d->db, why);
}

template <class Record> void RecordFile<Record>::send(const QString& option) {
    const QString name = option.section(QLatin1Char('='), 0, 0).trimmed();
    if (name.compare(QLatin1String("Recover"), Qt::CaseInsensitive) == 0 && !d->db)
        FileLock::clearStale(d->name);
    // QUICKSCAN announces a sequential pass; SQLite reads ahead on its own.
    m_error.clear();
}

template <class Record> bool RecordFile<Record>::beginTransaction(int timeoutSeconds) {
    if (!d->requireOpen()) return false;
    d->scan.stop();
    d->transactionUndone = false;
    if (!d->leaveWriteAheadMode()) return false;
    sqlite3_busy_timeout(d->db.get(), std::max(0, timeoutSeconds) * 1000);
    const int rc = d->readOnly ? d->beginRead() : d->db.exec("BEGIN IMMEDIATE");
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

template <class Record> bool RecordFile<Record>::commit() {
    if (!d->requireOpen()) return false;
    d->scan.stop();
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
    if (d->migrated) d->migrationDue = false;
    d->transactionEnded();
    m_error.clear();
    return true;
}

template <class Record> void RecordFile<Record>::rollback() {
    d->transactionUndone = false;
    d->callerTransaction = false;
    if (d->db && d->db.inTransaction()) {
        d->scan.stop();
        if (const int rc = d->db.exec("ROLLBACK"); rc != SQLITE_OK) {
            d->fail(rc, Impl::Touches::Table);
            return;
        }
    }
    if (d->db) d->transactionEnded();
    m_error.clear();
}

template class RecordFile<ScorewellRecord>;
template class RecordFile<CourseRecord>;

} // namespace scorewell
