#pragma once

#include "data/sqliteconnection.h"

#include <QString>

#include <optional>

namespace scorewell::cli {

// Copies the data file `source` into the in-memory database `image`, held
// open by `holder`, with SQLite's backup from a read-only connection: the
// source is never written, no copy of it ever lands on disk (a command that
// is killed leaves nothing behind), and a file that another program is
// changing is copied in one consistent state. A change that a stopped
// program left unfinished (a hot journal) is rolled back first, which
// changes no committed data. Answers the reason when no copy could be made.
// `source` must be a regular file (fileProblem checked by the caller): a
// pipe or device would hang the read.
std::optional<QString> snapshotDataFile(const QString& source, const QString& image,
                                        SqliteConnection& holder);

} // namespace scorewell::cli
