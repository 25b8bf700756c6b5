/*
 * Fills a memory database from a data file. snapshotDataFile() opens the holder and lets backup()
 * copy into it; if SQLite answers that it needs to write, rollBackHotJournal() opens the file for
 * writing and backup() runs once more. The last result code then decides which reason is answered.
 */
#include "cli/datafilesnapshot.h"

#include "messages/lasterror.h"

#include <QFileInfo>

namespace scorewell::cli {

namespace {

int backup(const QString& source, SqliteConnection& holder, QString& why) {
    SqliteConnection from;
    int rc = from.open(source, SQLITE_OPEN_READONLY);
    if (rc != SQLITE_OK) {
        why = from.message();
        return rc;
    }
    // A lock held by another program is waited for up to 1000 ms before SQLite answers busy.
    sqlite3_busy_timeout(from.get(), 1000);
    if (const QString cut = from.cutShort(source); !cut.isEmpty()) {
        why = cut;
        return SQLITE_CORRUPT;
    }
    sqlite3_backup* copy = sqlite3_backup_init(holder.get(), "main", from.get(), "main");
    if (!copy) {
        why = holder.message();
        return holder.extendedCode();
    }
    // With -1 all pages are copied in one step, so no other writer gets in between. Success is
    // SQLITE_DONE here, not SQLITE_OK.
    rc = sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
    if (rc == SQLITE_DONE) {
        holder.leaveWriteAheadMode();
        return SQLITE_OK;
    }
    why = QString::fromUtf8(sqlite3_errstr(rc));
    return rc;
}

// Lets SQLite play back the hot journal of `source`: its first read on a
// connection that may write rolls the unfinished change back.
std::optional<QString> rollBackHotJournal(const QString& source) {
    SqliteConnection writer;
    int rc = writer.open(source, SQLITE_OPEN_READWRITE);
    long long version = 0;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(writer.get(), 1000);
        // Opening alone does not read the file; this query forces the read that plays the journal
        // back.
        rc = writer.queryInt("PRAGMA schema_version", version);
    }
    if (rc == SQLITE_OK) return std::nullopt;
    return writer ? writer.message() : QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace

std::optional<QString> snapshotDataFile(const QString& source, const QString& image,
                                        SqliteConnection& holder) {
    if (holder.openMemoryImage(image, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK)
        return holder.message();
    QString why;
    int rc = backup(source, holder, why);
    // The low byte is the primary code, so extended codes match as well: SQLITE_READONLY_ROLLBACK
    // is 776, and 776 & 0xff is 8, SQLITE_READONLY.
    if ((rc & 0xff) == SQLITE_READONLY) {
        if (const auto failed = rollBackHotJournal(source))
            return QStringLiteral(
                       "a change that a stopped program left unfinished (%1-journal) must be rolled back "
                       "before the file can be read, and that needs write access to the file and its "
                       "folder (%2): run the command once where both can be written")
                .arg(QFileInfo(source).fileName(), *failed);
        rc = backup(source, holder, why);
    }
    if (rc == SQLITE_OK) return std::nullopt;
    if ((rc & 0xff) == SQLITE_NOTADB) return errorDescription(InvalidRecordDeclaration);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return errorDescription(FileLocked);
    return why;
}

} // namespace scorewell::cli
