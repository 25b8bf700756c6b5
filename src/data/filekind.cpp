/*
 * Both public checks follow links with stat() and share kindOf(), where an empty string means a
 * regular file. notARegularFile() lets a path pass when stat() fails for whatever reason, while
 * fileProblem() explains that failure and then tests read permission as well.
 */
#include "data/filekind.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace scorewell {

namespace {

QString kindOf(const struct stat& info) {
    if (S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return QStringLiteral("not a file but a folder");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("not a file but a named pipe");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QStringLiteral("not a file but a device");
    return QStringLiteral("not a regular file");
}

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString notARegularFile(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return kindOf(info);
}

QString fileProblem(const QString& path, bool& missing) {
    missing = false;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (path.isEmpty() || ::stat(native.constData(), &info) != 0) {
        // An empty path never reaches stat(), so errno would be stale here; it counts as ENOENT
        // instead.
        const int error = path.isEmpty() ? ENOENT : errno;
        // ENOTDIR means a parent in the path is no folder: with a regular file "a", the path "a/b"
        // cannot exist, so it is missing too.
        missing = error == ENOENT || error == ENOTDIR;
        if (missing) return QStringLiteral("File Not Found");
        // A folder on the way that may not be searched: the file may well be there.
        return QStringLiteral("cannot be reached: %1 (in the folder %2 or one above it)")
            .arg(systemMessage(error), QFileInfo(path).absolutePath());
    }
    // The kind comes before the permission test, so an unreadable folder is still reported as a
    // folder.
    if (const QString kind = kindOf(info); !kind.isEmpty()) return kind;
    if (::access(native.constData(), R_OK) != 0)
        return QStringLiteral("cannot be read: %1").arg(systemMessage(errno));
    return {};
}

} // namespace scorewell
