#include "cli/datafilesnapshot.h"

#include "data/sqliteconnection.h"
#include "messages/lasterror.h"

namespace scorewell::cli {

std::optional<QString> snapshotDataFile(const QString& source, const QString& target) {
    SqliteConnection from;
    if (from.open(source, SQLITE_OPEN_READONLY) != SQLITE_OK)
        return from.message();
    sqlite3_busy_timeout(from.get(), 1000);
    SqliteConnection to;
    if (to.open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK)
        return to.message();

    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!backup)
        return to.message();
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if ((rc & 0xff) == SQLITE_NOTADB)
        return errorDescription(InvalidRecordDeclaration);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return errorDescription(FileLocked);
    return QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace scorewell::cli
