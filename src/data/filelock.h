#pragma once

#include <QString>

#include <utility>

namespace scorewell {

// An exclusive lock on a data file, held as flock() on the sidecar file
// "<data file>.lock". The kernel drops the lock when its holder dies, so a
// lock left by a killed program never blocks. The data file itself is never
// opened here: closing any descriptor of an SQLite file would drop SQLite's
// own locks.
class FileLock {
public:
    enum class Result { Acquired, Busy, Failed };

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(FileLock&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}
    FileLock& operator=(FileLock&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        std::swap(m_path, other.m_path);
        return *this;
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static QString lockPathFor(const QString& dataFile) { return dataFile + QStringLiteral(".lock"); }

    // Takes the lock of `dataFile` without waiting. Busy when another holder
    // (another program or another object of this one) has it; Failed, with
    // the system's message, when the sidecar cannot be created.
    Result acquire(const QString& dataFile, QString* failure = nullptr);
    // Removes the sidecar and drops the lock; harmless when not held.
    void release();
    bool isHeld() const { return m_fd >= 0; }

    // Removes a sidecar that nobody holds (left behind by a dead program).
    static void clearStale(const QString& dataFile);

private:
    int m_fd = -1;
    QString m_path;
};

} // namespace scorewell
