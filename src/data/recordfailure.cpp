#include "data/recordfailure.h"

#include "data/sqliteconnection.h"

namespace scorewell {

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

} // namespace scorewell
