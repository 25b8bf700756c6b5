#pragma once

#include "cli/clisession.h"

#include <QString>

namespace scorewell::cli {

// The session of a read command, kept until the process ends. Its lists
// and statistics can be large, and giving them back piece by piece costs
// more than the rest of the command's exit; the process ends without that
// once its output is out and its files are closed (endProcess).
CliSession& keptSession(const QString& courseFile, Reading reading);

// The end of the process with `status`. With a kept session, its data files
// are closed (their connections and locks given up), stdout and stderr are
// flushed, and the process ends there without freeing what it holds.
// Without one, it answers `status` for main to return.
int endProcess(int status);

} // namespace scorewell::cli
