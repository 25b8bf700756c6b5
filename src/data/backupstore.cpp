/*
 * Keeps dated copies of a database file in a folder of its own and can put one of them back.
 * keep() copies the database to a temporary file, discards that if it matches the newest copy, and
 * otherwise renames it to a time-stamped name and thins out older copies. restore() checks the
 * chosen backup, locks the target, runs keep() on its present contents and only then replaces it.
 * No index is stored: the file names alone tell when each copy was taken. Both paths write through
 * copyDatabase and moveIntoPlace, so a final name never holds a half-written copy.
 */
#include "data/backupstore.h"

#include "common/daynumber.h"
#include "common/timevalue.h"
#include "data/filekind.h"
#include "data/filelock.h"
#include "data/filereplacement.h"
#include "data/records.h"
#include "messages/lasterror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <set>

namespace scorewell {

namespace {

const QString suffix = QStringLiteral(".backup");
// entriesIn reads this format back, and its pattern must change along with it; copies named
// otherwise would be neither listed nor dropped.
const QString stampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// One copy as its file name describes it; the file system's own times are not used.
struct Entry {
    QString path;
    QDateTime taken;
    int counter = 1; // a second copy in the same second is "_2"
};

// The copies in `folder`, newest first; other files there are let be.
std::vector<Entry> entriesIn(const QString& folder) {
    static const QRegularExpression name(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:_(\\d{1,4}))?\\.backup$"));
    std::vector<Entry> entries;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch()) continue;
        const QDateTime taken = QDateTime::fromString(match.captured(1), stampFormat);
        // The pattern checks only for digits, so a name with month 13 gets this far and is passed
        // over here.
        if (!taken.isValid()) continue;
        entries.push_back({dir.filePath(file), taken, match.hasCaptured(2) ? match.captured(2).toInt() : 1});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The counter is compared as a number, so "_10" ranks as newer than "_9". backupsToDrop
        // and the comparison in keep() depend on this newest-first order.
        return a.taken != b.taken ? a.taken > b.taken : a.counter > b.counter;
    });
    return entries;
}

// The contents of a database file, leaving out the two header fields that
// count its writes (the change counter at byte 24 and the version at byte
// 92): a copy of an unchanged file hashes alike however often it was copied.
std::optional<QByteArray> contentHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray header = file.read(100);
    if (header.size() == 100) {
        std::fill_n(header.begin() + 24, 4, '\0');
        std::fill_n(header.begin() + 92, 4, '\0');
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The altered header is hashed first; the device is then read on from byte 100, where the read
    // above stopped.
    hash.addData(header);
    if (!hash.addData(&file)) return std::nullopt;
    return hash.result();
}

// Writes the database `source` has open into the new file `path` through
// SQLite's backup API, synced to the disk.
std::optional<QString> copyDatabase(sqlite3* source, const QString& path) {
    // Clears away what an interrupted run may have left, so the copy starts from an empty file.
    removeWithJournal(path);
    SqliteConnection target;
    int rc = target.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK) rc = target.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
        if (!backup) {
            // A failure to start the backup is recorded on the target connection, not on the
            // source.
            rc = target.extendedCode();
        } else {
            // -1 copies all pages in a single step, which ends with SQLITE_DONE, not SQLITE_OK, on
            // success.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            // The step's own code must be kept when it is not SQLITE_DONE: after a step stopped by
            // SQLITE_BUSY, finishing can still report success.
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    if (rc == SQLITE_OK) return std::nullopt;
    // The message is fetched before close(), while the connection can still supply it.
    const QString message = target ? target.message() : QString::fromUtf8(sqlite3_errstr(rc));
    target.close();
    removeWithJournal(path);
    return message;
}

// Renames `from` over `to` and makes the rename durable.
std::optional<QString> moveIntoPlace(const QString& from, const QString& to) {
    QString failure;
    if (replaceFile(from, to, failure)) return std::nullopt;
    // The source file is of no use after a failed rename, so it is not left behind.
    removeWithJournal(from);
    return failure;
}

// The first copy in a second gets the plain stamp, such as "2025-03-07_14-05-09.backup", the next
// "_2", so an existing copy is never chosen as the target.
QString freeName(const QString& folder, const QDateTime& now) {
    const QString stamp = now.toString(stampFormat);
    QString name = folder + QLatin1Char('/') + stamp + suffix;
    for (int counter = 2; QFileInfo::exists(name); ++counter)
        name = folder + QLatin1Char('/') + stamp + QLatin1Char('_') + QString::number(counter) + suffix;
    return name;
}

// Numbers months without a break across years, so they can be subtracted: December 2024 is 24299,
// January 2025 is 24300.
int monthIndex(const QDate& date) {
    return date.year() * 12 + date.month() - 1;
}

// The live records of a copy and the best score of a player file's.
void summarize(Backup& backup) {
    SqliteConnection db;
    if (db.open(backup.path, SQLITE_OPEN_READONLY) != SQLITE_OK) return;
    long long kind = 0;
    if (db.queryInt("PRAGMA application_id", kind) != SQLITE_OK) return;
    // Both queries return two columns, so the code below can read either result. The record with
    // the lowest position is not counted. For a player file, min() skips the NULLs that the CASE
    // gives for rounds without 18 holes or a positive score, and is NULL itself when no round
    // qualifies.
    const char* sql = nullptr;
    if (kind == recordFileSchema<ScorewellRecord>().applicationId())
        sql = "SELECT count(*), min(CASE WHEN HOLES = 18 AND SCORE > 0 THEN SCORE END) FROM SCOREWELL "
              "WHERE DELETED = 0 AND COURSE <> '' AND RECORDPOSITION > (SELECT min(RECORDPOSITION) FROM "
              "SCOREWELL)";
    else if (kind == recordFileSchema<CourseRecord>().applicationId())
        sql = "SELECT count(*), NULL FROM COURSE WHERE DELETED = 0 AND COURSENAME <> '' "
              "AND RECORDPOSITION > (SELECT min(RECORDPOSITION) FROM COURSE)";
    else
        return;
    SqliteStatement statement;
    if (db.prepare(sql, statement) != SQLITE_OK || statement.step() != SQLITE_ROW) return;
    backup.rounds = sqlite3_column_int64(statement.get(), 0);
    if (sqlite3_column_type(statement.get(), 1) != SQLITE_NULL)
        backup.bestScore = sqlite3_column_int(statement.get(), 1);
}

// Opens `path` with `flags` as a file of the kind `schema` describes (of an
// earlier version, or with damaged keys, too: opening it mends those); why
// not, otherwise.
std::optional<QString> openAs(SqliteConnection& db, const QString& path, const RecordFileSchema& schema,
                              int flags) {
    int rc = db.open(path, flags);
    if (rc != SQLITE_OK) return db.message();
    sqlite3_busy_timeout(db.get(), 1000);
    switch (schema.check(db, rc)) {
    case RecordFileSchema::Check::Valid:
    case RecordFileSchema::Check::Older:
    case RecordFileSchema::Check::KeysDamaged:
        return std::nullopt;
    case RecordFileSchema::Check::NotThisKind:
        return errorDescription(InvalidRecordDeclaration);
    case RecordFileSchema::Check::Newer:
        return errorDescription(InvalidRecordDeclaration) +
               QStringLiteral(": made by a newer version of Scorewell");
    case RecordFileSchema::Check::Failed:
        break;
    }
    return db.message();
}

} // namespace

BackupStore::BackupStore(QString root) : m_root(std::move(root)) {}

QString BackupStore::defaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Scorewell/backups");
}

// The hash of the full path keeps files of the same name in different directories apart. Changing
// how it is made would cut existing backups off from their data file, as list() and keep() look
// only in this folder.
QString BackupStore::folderFor(const QString& dataFile) const {
    // The lock's sidecar is named after the file's real path.
    const QString real = FileLock::lockPathFor(dataFile).chopped(QStringLiteral(".lock").size());
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(real), QCryptographicHash::Sha256).toHex();
    return m_root + QLatin1Char('/') + QFileInfo(real).fileName() + QLatin1Char('-') +
           QString::fromLatin1(hash.left(12));
}

// When nothing has changed, the result names the existing newest copy and `taken` is not set to
// true. The caller must hold the file's lock.
BackupResult BackupStore::keep(SqliteConnection& source, const QString& dataFile,
                               const QDateTime& now) const {
    BackupResult result;
    const QString folder = folderFor(dataFile);
    if (!QDir().mkpath(folder)) {
        result.failure = QStringLiteral("the backup folder %1 cannot be made").arg(folder);
        return result;
    }
    // The backup API does not read from a connection inside a write
    // transaction. Then nothing is written in it yet (this runs before the
    // first write), so a reader of its own on the file, which the lock keeps
    // every other writer from, reads the same.
    SqliteConnection reader;
    sqlite3* from = source.get();
    if (source.inTransaction()) {
        if (reader.open(dataFile, SQLITE_OPEN_READONLY) != SQLITE_OK) {
            result.failure = reader.message();
            return result;
        }
        from = reader.get();
    }
    // The name lacks the ".backup" ending, so entriesIn overlooks a leftover one and the next run
    // overwrites it.
    const QString taking = folder + QStringLiteral("/taking.new");
    if (const auto failure = copyDatabase(from, taking)) {
        result.failure = *failure;
        return result;
    }
    const std::vector<Entry> before = entriesIn(folder);
    if (!before.empty()) {
        const auto fresh = contentHash(taking);
        // If either file cannot be read, the hashes do not match and the new copy is kept. Only
        // the newest copy is compared, so a file that has returned to an older state is copied
        // again.
        if (fresh && fresh == contentHash(before.front().path)) {
            removeWithJournal(taking);
            result.path = before.front().path;
            return result;
        }
    }
    const QString name = freeName(folder, now);
    if (const auto failure = moveIntoPlace(taking, name)) {
        result.failure = *failure;
        return result;
    }
    result.path = name;
    result.taken = true;

    // Listed again so that the new copy counts in the thinning; the indexes from backupsToDrop
    // refer to this list.
    const std::vector<Entry> after = entriesIn(folder);
    std::vector<QDateTime> taken;
    for (const Entry& entry : after)
        taken.push_back(entry.taken);
    for (const std::size_t index : backupsToDrop(taken, now.date()))
        if (after[index].path != name) QFile::remove(after[index].path);
    return result;
}

std::vector<Backup> BackupStore::list(const QString& dataFile) const {
    std::vector<Backup> backups;
    for (const Entry& entry : entriesIn(folderFor(dataFile))) {
        // -1 stands for a number of rounds that could not be read.
        Backup backup{entry.path, entry.taken, -1, std::nullopt};
        summarize(backup);
        backups.push_back(std::move(backup));
    }
    return backups;
}

std::optional<BackupFailure> BackupStore::restore(const QString& backup, const QString& target,
                                                  const RecordFileSchema& schema,
                                                  const QDateTime& now) const {
    bool missing = false;
    if (const QString why = fileProblem(backup, missing); !why.isEmpty())
        return BackupFailure{backup, missing ? errorDescription(FileNotFound) : why};
    if (const QString why = notARegularFile(target); !why.isEmpty()) return BackupFailure{target, why};
    // Canonical paths also catch a target that reaches the backup through a symbolic link.
    if (QFileInfo::exists(target) &&
        QFileInfo(backup).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return BackupFailure{target, QStringLiteral("the backup is the file itself")};

    // Opened before keep() runs, as its thinning may remove this very backup; the copy further
    // down reads from this connection and does not open the path again.
    SqliteConnection copy;
    if (const auto why = openAs(copy, backup, schema, SQLITE_OPEN_READONLY))
        return BackupFailure{backup, *why};

    FileLock lock;
    QString failure;
    switch (lock.acquire(target, &failure)) {
    case FileLock::Result::Acquired:
        break;
    case FileLock::Result::Busy:
        return BackupFailure{target, errorDescription(FileLocked)};
    case FileLock::Result::Failed:
        return BackupFailure{target, failure};
    }

    // A missing target has nothing to keep, and the restore simply creates it. `current` goes out
    // of scope with this block, before the file is replaced.
    if (QFileInfo::exists(target)) {
        // A read/write connection plays back a journal a killed writer left.
        SqliteConnection current;
        if (const auto why = openAs(current, target, schema, SQLITE_OPEN_READWRITE))
            return BackupFailure{target, *why};
        const BackupResult kept = keep(current, target, now);
        // Stops while the target is still in place, so its contents are not replaced without a
        // copy of them.
        if (!kept.ok())
            return BackupFailure{
                target, QStringLiteral("the file as it is could not be kept first (%1)").arg(kept.failure)};
    }

    // Written beside the target, so the rename stays within one directory.
    const QString fresh = target + QStringLiteral(".new");
    if (const auto why = copyDatabase(copy.get(), fresh)) return BackupFailure{fresh, *why};
    copy.close();
    if (const auto why = moveIntoPlace(fresh, target)) return BackupFailure{target, *why};
    return std::nullopt;
}

// A clock without a valid time of day gives midnight, so the date still holds.
QDateTime momentOf(const Clock& clock) {
    QTime time = TimeValue::toTime(clock.now());
    return QDateTime(DayNumber::toDate(clock.today()), time.isValid() ? time : QTime(0, 0));
}

// `taken` must be ordered newest first, since the first copy met in a month counts as that month's
// newest. The result holds indexes into `taken`, in ascending order.
std::vector<std::size_t> backupsToDrop(const std::vector<QDateTime>& taken, const QDate& today) {
    const int thisMonth = monthIndex(today);
    std::set<int> monthsHeld;
    std::vector<std::size_t> drop;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const int month = monthIndex(taken[i].date());
        // The window covers the current month and the MonthsKept - 1 before it. Copies dated in a
        // later month fall outside it and stay only while among the NewestKept.
        const bool inTheYear = month <= thisMonth && month > thisMonth - BackupStore::MonthsKept;
        // The month is marked as held even for copies kept by their rank. If those all fall in
        // March, an older March copy is dropped, while the newest one from February stays.
        const bool newestOfItsMonth = inTheYear && monthsHeld.insert(month).second;
        if (i >= static_cast<std::size_t>(BackupStore::NewestKept) && !newestOfItsMonth) drop.push_back(i);
    }
    return drop;
}

} // namespace scorewell
