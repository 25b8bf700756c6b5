/*
 * One shared object serves both data files: install() hooks it into each, and beforeWrite() asks
 * the store for a copy.
 */
#include "data/firstwritebackups.h"

#include "data/datafiles.h"
#include "data/filelock.h"

namespace scorewell {

FirstWriteBackups::FirstWriteBackups(BackupStore store, Clock clock, Report report)
    : m_store(std::move(store)), m_clock(std::move(clock)), m_report(std::move(report)) {}

void FirstWriteBackups::install(DataFiles& files, const std::shared_ptr<FirstWriteBackups>& backups) {
    files.backups = backups;
    // The hook holds the shared pointer, so the object lives as long as a hook does.
    const auto hook = [backups](SqliteConnection& db, const QString& name) {
        backups->beforeWrite(db, name);
    };
    files.SCOREWELL.setBeforeFirstWrite(hook);
    files.COURSE.setBeforeFirstWrite(hook);
}

void FirstWriteBackups::beforeWrite(SqliteConnection& db, const QString& file) {
    // Marked before copying, so a failed copy is not retried; symbolic links to one file share an
    // entry.
    if (!m_done.insert(FileLock::lockPathFor(file)).second) return;
    const BackupResult result = m_store.keep(db, file, momentOf(m_clock));
    if (!result.ok() && m_report) m_report(file, result.failure);
}

BackupStore backupStoreOf(const DataFiles& files) {
    return files.backups ? files.backups->store() : BackupStore();
}

} // namespace scorewell
