#pragma once

#include "common/clock.h"
#include "data/backupstore.h"
#include "data/sqliteconnection.h"

#include <QString>

#include <functional>
#include <memory>
#include <set>

namespace scorewell {

struct DataFiles;

// Keeps a copy of each data file before the first write of the run to it,
// and of no file more than once a run. A copy that cannot be made is
// reported and the write goes on.
class FirstWriteBackups {
public:
    // Told the file and why no copy could be made.
    using Report = std::function<void(const QString& file, const QString& failure)>;

    FirstWriteBackups(BackupStore store, Clock clock, Report report);

    // Installs the copy before the first write on both files of `files`.
    static void install(DataFiles& files, const std::shared_ptr<FirstWriteBackups>& backups);

    // The file `file` (open on `db`, its lock held) is about to be written.
    void beforeWrite(SqliteConnection& db, const QString& file);

    const BackupStore& store() const { return m_store; }

private:
    BackupStore m_store;
    Clock m_clock;
    Report m_report;
    std::set<QString> m_done; // real paths (as their lock names them)
};

// The store the backups of `files` are kept in: that of its FirstWriteBackups,
// else the one in the default folder.
BackupStore backupStoreOf(const DataFiles& files);

} // namespace scorewell
