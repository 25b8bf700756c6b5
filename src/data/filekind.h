#pragma once

#include <QString>

namespace scorewell {

// Why `path` cannot be read or written as a file of records or of text:
// empty when it is a regular file (or a link to one) or does not exist.
// A folder, a named pipe, a device or a socket would fail with a
// misleading message, hang a reader (a pipe) or never end (a device).
QString notARegularFile(const QString& path);

// What keeps `path` from being opened, as one line without the path:
// empty when it is a regular file this program may read; `missing` tells a
// file that is not there (error 2) from one it may not reach or read.
QString fileProblem(const QString& path, bool& missing);

} // namespace scorewell
