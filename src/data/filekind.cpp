#include "data/filekind.h"

#include <QFile>

#include <sys/stat.h>

namespace scorewell {

QString notARegularFile(const QString& path) {
    struct stat info{};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("not a file but a folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("not a file but a named pipe");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("not a file but a device");
    return QStringLiteral("not a regular file");
}

} // namespace scorewell
