#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace scorewell {

class SqliteConnection;

// A version of a file's contents: the file (device and inode), the time its
// inode last changed (any write moves it, and programs cannot set it, so
// it tells a file another program rewrote in place) and SQLite's change
// counter, which every transaction that writes the file raises.
struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t changedAt = 0; // nanoseconds
    std::uint32_t changes = 0;

    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// The file under `path` as it stands: its version without the change counter.
std::optional<FileVersion> fileUnder(const QString& path);

// The version of the file `path` that `db` holds a lock on, read through
// SQLite's own handle of it (a descriptor of our own would drop the
// process's locks when closed). None for a file in write-ahead mode, whose
// change counter is not kept up.
std::optional<FileVersion> versionOf(SqliteConnection& db, const QString& path);

} // namespace scorewell
