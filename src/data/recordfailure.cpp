/*
 * Turns SQLite result codes and damaged records into the program's errors and message texts.
 * noteFailure() only sets the error; ending a transaction is left to its caller.
 */
#include "data/recordfailure.h"

#include "data/sqliteconnection.h"

namespace scorewell {

void noteFailure(LastError& error, const SqliteConnection& db, int rc, bool touchesKeys) {
    // The low byte is the primary code, so extended codes take their primary's branch:
    // SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        error.set(FileLocked);
        break;
    case SQLITE_NOTADB:
        error.set(InvalidRecordDeclaration);
        break;
    case SQLITE_CORRUPT:
        // Where the table itself was read, a rebuild of the keys is not offered, and the damage is
        // reported in SQLite's words.
        if (touchesKeys) {
            error.set(KeyFileMustBeRebuilt);
            break;
        }
        [[fallthrough]];
    default: {
        // A rollback after the failure leaves the connection without its
        // message ("not an error"): the code's own words name it then.
        const bool ownMessage = db && (sqlite3_errcode(db.get()) & 0xff) == (rc & 0xff);
        error.setFileSystemError(ownMessage ? db.message() : QString::fromUtf8(sqlite3_errstr(rc)),
                                 QString::number(rc));
    }
    }
}

QString damagedRecord(RecordPosition position, const Misfit& misfit) {
    return QStringLiteral("Record %1 is damaged: %2 holds %3, which does not fit its field")
        .arg(QString::number(position), misfit.column, misfit.value);
}

QString checksumMismatch(long long position) {
    return QStringLiteral("Record %1 is damaged: its fields do not match its checksum").arg(position);
}

} // namespace scorewell
