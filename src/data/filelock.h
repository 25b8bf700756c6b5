#pragma once

#include <QString>

#include <utility>

namespace scorewell {

// An exclusive lock on a data file, held through any name of the file:
//
// - flock() on the sidecar "<real path>.lock", the real path being the
//   file's name with every symbolic link resolved. It stays put while the
//   file is replaced by a new one (create, rebuild);
// - flock() on the data file itself, so that a hard link (another name of
//   the same file) finds it locked too. flock() locks are apart from the
//   POSIX locks SQLite keeps on the file, but closing any descriptor of the
//   file drops this process's POSIX locks. So the descriptor is closed only
//   after the SQLite connection is, and a file this process already holds
//   is answered Busy before a second descriptor is ever opened.
//
// The kernel drops both locks when their holder dies, so a lock left by a
// killed program never blocks.
class FileLock {
public:
    enum class Result { Acquired, Busy, Failed };

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(FileLock&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_dataFd(std::exchange(other.m_dataFd, -1)),
          m_path(std::move(other.m_path)) {}
    FileLock& operator=(FileLock&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        std::swap(m_dataFd, other.m_dataFd);
        std::swap(m_path, other.m_path);
        return *this;
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The sidecar of `dataFile`: its real path (links resolved, also for a
    // file not made yet) and ".lock".
    static QString lockPathFor(const QString& dataFile);

    // Takes the lock of `dataFile` without waiting. Busy when another holder
    // (another program or another object of this one) has it under any name;
    // Failed, with one line naming the file and the reason, when the sidecar
    // cannot be made.
    Result acquire(const QString& dataFile, QString* failure = nullptr);
    // A shared lock for a reader that never writes: flock(LOCK_SH) on the
    // data file alone, so no sidecar is made. Readers share it; a writer's
    // exclusive lock and this one keep each other out (Busy). Busy too when
    // this process holds the file already.
    Result acquireShared(const QString& dataFile, QString* failure = nullptr);
    // Removes the sidecar and drops the lock; harmless when not held. Call
    // it only after the SQLite connection to the file is closed.
    void release();
    bool isHeld() const { return m_fd >= 0 || m_dataFd >= 0; }

    // Removes a sidecar that nobody holds (left behind by a dead program).
    static void clearStale(const QString& dataFile);

private:
    int m_fd = -1;     // the sidecar
    int m_dataFd = -1; // the data file itself, when it exists
    QString m_path;
};

} // namespace scorewell
