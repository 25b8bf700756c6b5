#pragma once

#include <QString>

namespace scorewell::cli {

enum class DataFileKind { Player, Course };

// Why a data file could not be opened, as the command line says it. A file
// that is no SQLite database, or one of another kind, is error 47, whose
// name the window's warnings show but which tells a user at a prompt
// little: it is "not a Scorewell player file" (or course file) here. A file
// of a newer version, which is 47 with its cause, and every other error keep
// the core's text.
QString openFailureReason(const QString& coreReason, DataFileKind kind);

} // namespace scorewell::cli
