#pragma once

#include <QString>

#include <optional>

namespace scorewell::cli {

// Copies the data file `source` to `target` (which must not exist) with
// SQLite's backup, reading the source on a read-only connection: the source
// is never written, not even by a lock or journal file, and a file that
// another program is changing is copied in one consistent state. Answers
// the reason when the copy could not be made.
std::optional<QString> snapshotDataFile(const QString& source, const QString& target);

} // namespace scorewell::cli
