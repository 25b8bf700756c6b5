#pragma once

#include "common/clock.h"
#include "data/recordfileschema.h"
#include "data/sqliteconnection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace scorewell {

// One kept copy of a data file, as the backup folder lists it.
struct Backup {
    QString path;
    QDateTime taken;
    // The live records of the copy: rounds of a player file, courses of a
    // course file; -1 when the copy cannot be read.
    long long rounds = -1;
    // The lowest score of a complete 18-hole round; none without one.
    std::optional<int> bestScore;
};

// Why a restore failed: the file concerned and the reason.
struct BackupFailure {
    QString file;
    QString reason;
    QString text() const { return file + QStringLiteral(": ") + reason; }
};

// What keeping a copy came to.
struct BackupResult {
    QString path;       // the newest copy of the file afterwards
    bool taken = false; // false: the file held what the newest copy holds, so none was added
    QString failure;    // not empty: no copy was kept, and this says why
    bool ok() const { return failure.isEmpty(); }
};

// The copies of the data files, kept in one folder per data file below
// `root` (by default $XDG_DATA_HOME/Scorewell/backups). A folder is named
// after the file and a short hash of its real path, so two files of the
// same name in different folders keep apart. Each copy is a whole SQLite
// database named after the moment it was taken, so the names sort in time.
//
// Kept: the 10 newest copies, and the newest copy of each of the last 12
// months. A copy whose contents are those of the newest one is not kept.
class BackupStore {
public:
    static constexpr int NewestKept = 10;
    static constexpr int MonthsKept = 12;

    explicit BackupStore(QString root = defaultRoot());
    static QString defaultRoot();
    const QString& root() const { return m_root; }

    // The folder of the copies of `dataFile`.
    QString folderFor(const QString& dataFile) const;

    // Copies the database `source` has open (the data file `dataFile`,
    // whose lock the caller holds, with nothing written in a transaction
    // `source` may be in) with SQLite's backup API, then applies the keep
    // policy. Nothing of `source` changes.
    BackupResult keep(SqliteConnection& source, const QString& dataFile, const QDateTime& now) const;

    // The copies of `dataFile`, newest first.
    std::vector<Backup> list(const QString& dataFile) const;

    // Puts the copy `backup` in place of `target`, a file of the kind
    // `schema` describes, under the target's lock: the target as it is is
    // kept as a copy first (when that fails nothing is replaced), then the
    // copy is written to "<target>.new" and renamed over it. Returns why it
    // failed; nothing when it succeeded.
    std::optional<BackupFailure> restore(const QString& backup, const QString& target,
                                         const RecordFileSchema& schema, const QDateTime& now) const;

private:
    QString m_root;
};

// The moment a clock tells.
QDateTime momentOf(const Clock& clock);

// Which of the copies taken at `taken` (newest first) the keep policy lets
// go, by index, on `today`.
std::vector<std::size_t> backupsToDrop(const std::vector<QDateTime>& taken, const QDate& today);

} // namespace scorewell
