#pragma once

#include "data/filelock.h"
#include "data/recordfileschema.h"
#include "data/sqliteconnection.h"
#include "messages/lasterror.h"

#include <QString>

namespace scorewell {

// Makes, copies, rebuilds and opens the files of one record type, setting
// `error` for what fails: the work on whole files, apart from the records
// a RecordFile reads and writes.
template <class Record> class RecordFileBuilder {
public:
    explicit RecordFileBuilder(LastError& error) : m_error(error) {}

    // Locks `path` in `target`: 32 when another program holds it.
    bool takeLock(FileLock& target, const QString& path);
    // The shared lock of a reader that never writes (FileLock::acquireShared):
    // 32 when a writer holds the file.
    bool takeSharedLock(FileLock& target, const QString& path);
    // Makes the file `name` (replacing an existing one) holding only
    // `header`, written whole under a temporary name and then renamed.
    bool create(const QString& name, const Record& header);
    // Copies the closed file `name` to `newName` (replacing it); onto
    // itself it is a no-op.
    bool copy(const QString& name, const QString& newName);
    // Rebuilds the keys of the closed, locked file `name` in a new file
    // renamed over it. A failure is told in the words of `own`, the file's
    // own connection.
    bool rebuild(const QString& name, const SqliteConnection& own);
    // Opens `db` on the locked file `name` (or on the in-memory database
    // `memoryImage` when there is one) and checks that it is a file of this
    // kind with sound keys: a file an earlier version wrote is read as it
    // is (RecordFile migrates it with its first write), and one without a
    // header is given one (and migrated with that write). False (the
    // connection closed) when it cannot be used. With `readOnly` the
    // connection only reads, and a file that would have to be written first
    // (given a header, a change left unfinished rolled back) cannot be used.
    bool connect(SqliteConnection& db, const QString& name, const QString& memoryImage,
                 bool readOnly = false);
    // Brings the file of `db` up to this version inside the write
    // transaction under way, once the structure of the file at `checkFirst`
    // (unless empty) is found sound: nothing is rewritten in a damaged file.
    bool migrateInTransaction(SqliteConnection& db, const QString& checkFirst);
    // Whether every record of `db` can be read without its keys, as a
    // rebuild reads them; when not, SQLite's message is in `why`.
    static bool recordsReadable(SqliteConnection& db, QString& why);

private:
    // Writes a new file of this kind at `path` (which must not exist): empty,
    // or holding only `header`.
    bool writeEmptyFile(const QString& path, const Record* header = nullptr);
    // Opens `source` on the file `name` for copying it whole; false unless it
    // is a file of this kind. Damaged keys do not stop a copy.
    bool openSource(SqliteConnection& source, const QString& name);
    // The file of `source` rebuilt from its records into `path`: fresh keys,
    // the same positions and the same next position. Only the table is
    // read, never an index, so damaged index pages cannot stop the rebuild.
    // A failure is told in the words of `own`, the file's own connection.
    bool rebuildInto(SqliteConnection& source, const QString& path, const SqliteConnection& own);
    // Copies the whole of `source` into the new file `temporary` (removed
    // again when the copy fails).
    bool copyInto(SqliteConnection& source, const QString& temporary);
    // Renames a finished temporary file over its target; on failure the
    // temporary goes and the target stays as it was.
    bool moveIntoPlace(const QString& temporary, const QString& target);
    static QString temporaryFor(const QString& path) { return path + QStringLiteral(".new"); }
    // Gives a file without a header record one. With `checkFirst` (the
    // file's path), the file's structure is checked before that write.
    int ensureHeader(SqliteConnection& db, const QString& checkFirst);
    // True for an acquired lock, else false with the error set: 32 for Busy.
    bool lockTaken(FileLock::Result result, const QString& failure);
    void failWith(const QString& message) { m_error.setFileSystemError(message, QString()); }

    LastError& m_error;
    const RecordFileSchema& m_schema = recordFileSchema<Record>();
};

} // namespace scorewell
