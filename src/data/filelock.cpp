#include "data/filelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace scorewell {

namespace {

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

using FileIdentity = std::pair<dev_t, ino_t>;

// The data files this process holds locked. A second descriptor of one of
// them must never be opened and closed again: that would drop the POSIX
// locks SQLite holds on it. One set for the process, as the locks are, and
// locks are taken on several threads (the player file is read ahead while
// the course file is opened), so it is used only under its mutex.
class HeldHere {
public:
    bool contains(const FileIdentity& file) {
        const std::lock_guard guard(m_mutex);
        return m_files.count(file) != 0;
    }
    void insert(const FileIdentity& file) {
        const std::lock_guard guard(m_mutex);
        m_files.insert(file);
    }
    void erase(const FileIdentity& file) {
        const std::lock_guard guard(m_mutex);
        m_files.erase(file);
    }

private:
    std::mutex m_mutex;
    std::set<FileIdentity> m_files;
};
HeldHere& heldHere() {
    static HeldHere held;
    return held;
}

// flock() of `fd` with `operation` (LOCK_EX or LOCK_SH) without waiting:
// Acquired, or else Busy or Failed (with its reason in `failure`) and `fd`
// closed.
FileLock::Result lockOrClose(int fd, int operation, const QString& dataFile, QString* failure) {
    if (::flock(fd, operation | LOCK_NB) == 0) return FileLock::Result::Acquired;
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK || error == EINTR) return FileLock::Result::Busy;
    if (failure) *failure = QStringLiteral("%1 cannot be locked: %2").arg(dataFile, systemMessage(error));
    return FileLock::Result::Failed;
}

bool identityOf(const QByteArray& path, FileIdentity& identity) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return false;
    identity = {info.st_dev, info.st_ino};
    return true;
}

} // namespace

QString FileLock::lockPathFor(const QString& dataFile) {
    const QFileInfo info(dataFile);
    QString real = info.canonicalFilePath(); // empty unless the file (or a link's target) exists
    if (real.isEmpty()) {
        QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        real = (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
    }
    return real + QStringLiteral(".lock");
}

FileLock::Result FileLock::acquire(const QString& dataFile, QString* failure) {
    release();
    const QByteArray data = QFile::encodeName(dataFile);
    FileIdentity identity{};
    const bool exists = identityOf(data, identity);
    if (exists && heldHere().contains(identity)) return Result::Busy;

    const QString path = lockPathFor(dataFile);
    const QByteArray native = QFile::encodeName(path);
    // The holder removes the sidecar when it lets go; a sidecar locked after
    // it was removed (or replaced) is not the lock, so check that the locked
    // file is still the one under the name and try again otherwise.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            const int error = errno;
            if (failure) {
                const QString folder = QFileInfo(path).absolutePath();
                *failure = error == EACCES || error == EROFS || error == EPERM
                               ? QStringLiteral("%1 cannot be changed: its folder %2 cannot be written (%3)")
                                     .arg(dataFile, folder, systemMessage(error))
                               : QStringLiteral("%1 cannot be locked: the lock file %2 cannot be made (%3)")
                                     .arg(dataFile, path, systemMessage(error));
            }
            return Result::Failed;
        }
        if (const Result locked = lockOrClose(fd, LOCK_EX, dataFile, failure); locked != Result::Acquired)
            return locked;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            break;
        }
        ::close(fd);
    }
    if (m_fd < 0) return Result::Busy;

    // Another name of the same file (a hard link) has a sidecar of its own;
    // the file itself is common to every name.
    if (exists) {
        const int dataFd = ::open(data.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (dataFd >= 0) {
            if (::flock(dataFd, LOCK_EX | LOCK_NB) != 0) {
                // Nothing of SQLite's is open on it in this process (it is not
                // held here), so closing this descriptor drops no lock of ours.
                ::close(dataFd);
                release();
                return Result::Busy;
            }
            m_dataFd = dataFd;
            heldHere().insert(identity);
        }
    }
    return Result::Acquired;
}

FileLock::Result FileLock::acquireShared(const QString& dataFile, QString* failure) {
    release();
    const QByteArray data = QFile::encodeName(dataFile);
    FileIdentity identity{};
    if (identityOf(data, identity) && heldHere().contains(identity))
        return Result::Busy; // no descriptor opened, so none closed under SQLite's locks
    const int fd = ::open(data.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (failure) *failure = QStringLiteral("%1 cannot be read: %2").arg(dataFile, systemMessage(errno));
        return Result::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        if (failure) *failure = QStringLiteral("%1 cannot be read: %2").arg(dataFile, systemMessage(errno));
        ::close(fd);
        return Result::Failed;
    }
    if (const Result locked = lockOrClose(fd, LOCK_SH, dataFile, failure); locked != Result::Acquired)
        return locked;
    m_dataFd = fd;
    heldHere().insert({info.st_dev, info.st_ino});
    return Result::Acquired;
}

void FileLock::release() {
    if (m_dataFd >= 0) {
        FileIdentity identity{};
        struct stat info {};
        if (::fstat(m_dataFd, &info) == 0) {
            identity = {info.st_dev, info.st_ino};
            heldHere().erase(identity);
        }
        ::close(std::exchange(m_dataFd, -1));
    }
    if (m_fd < 0) return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(std::exchange(m_fd, -1));
    m_path.clear();
}

void FileLock::clearStale(const QString& dataFile) {
    if (!QFile::exists(lockPathFor(dataFile))) return;
    FileLock lock;
    lock.acquire(dataFile); // taken only when nobody holds it; release() removes it
}

} // namespace scorewell
