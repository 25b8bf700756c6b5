#include "data/filelock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scorewell {

namespace {

QString systemMessage(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

int openSidecar(const QByteArray& path) {
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    return fd;
}

} // namespace

FileLock::Result FileLock::acquire(const QString& dataFile, QString* failure) {
    release();
    const QString path = lockPathFor(dataFile);
    const QByteArray native = QFile::encodeName(path);
    // The holder removes the sidecar when it lets go; a sidecar locked after
    // it was removed (or replaced) is not the lock, so check that the locked
    // file is still the one under the name and try again otherwise.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = openSidecar(native);
        if (fd < 0) {
            if (failure)
                *failure = QStringLiteral("Cannot create the lock file %1: %2").arg(path, systemMessage(errno));
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR)
                return Result::Busy;
            if (failure)
                *failure = QStringLiteral("Cannot lock %1: %2").arg(path, systemMessage(error));
            return Result::Failed;
        }
        struct stat held{};
        struct stat named{};
        if (::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            return Result::Acquired;
        }
        ::close(fd);
    }
    return Result::Busy;
}

void FileLock::release() {
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(std::exchange(m_fd, -1));
    m_path.clear();
}

void FileLock::clearStale(const QString& dataFile) {
    if (!QFile::exists(lockPathFor(dataFile)))
        return;
    FileLock lock;
    lock.acquire(dataFile); // taken only when nobody holds it; release() removes it
}

} // namespace scorewell
