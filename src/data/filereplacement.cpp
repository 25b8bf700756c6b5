/*
 * Puts a finished file under an existing name and keeps SQLite journals from outliving the file
 * they belong to. replaceFile() depends on its order: the old journal goes first, then the rename,
 * then the sync of the folder.
 */
#include "data/filereplacement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scorewell {

void removeWithJournal(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

bool replaceFile(const QString& temporary, const QString& target, QString& failure) {
    // A journal left beside the old file would be played back into the new one.
    QFile::remove(target + QStringLiteral("-journal"));
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    // rename() works only within one filesystem, so the temporary must be on the target's. When it
    // fails, the temporary is left for the caller.
    if (::rename(from.constData(), to.constData()) != 0) {
        failure =
            QStringLiteral("Cannot replace %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The new name is an entry in the folder, so the folder is what must be synced.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

// Device and inode together identify a file, so hard and symbolic links match; a path that stat()
// cannot reach gives false.
bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace scorewell
