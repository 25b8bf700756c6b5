/*
 * Builds a version from two sources: stat() on the path gives identity and change time, and the
 * database header read through SQLite's handle gives the change counter. fileUnder() leaves the
 * counter at 0, so its result should not be compared whole with one from versionOf().
 */
#include "data/fileversion.h"

#include "data/sqliteconnection.h"

#include <QFile>

#include <sys/stat.h>

namespace scorewell {

std::optional<FileVersion> fileUnder(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileVersion{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                       static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec, 0};
}

std::optional<FileVersion> versionOf(SqliteConnection& db, const QString& path) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return std::nullopt;
    unsigned char header[28];
    // Bytes 18 and 19 are the write and read format versions, 1 meaning a rollback journal. A file
    // shorter than 28 bytes fails the read.
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK || header[18] != 1 ||
        header[19] != 1)
        return std::nullopt;
    std::optional<FileVersion> version = fileUnder(path);
    // The counter is big-endian: bytes 0, 0, 1, 2 give 258.
    if (version)
        version->changes = static_cast<std::uint32_t>(header[24]) << 24 |
                           static_cast<std::uint32_t>(header[25]) << 16 |
                           static_cast<std::uint32_t>(header[26]) << 8 | header[27];
    return version;
}

} // namespace scorewell
