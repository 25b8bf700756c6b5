#pragma once

#include <QString>

namespace scorewell::bench {

// What a program with no lists, no record buffers and no checks of its own
// does with the same file, straight on SQLite's C API under the pragmas the
// record store uses. Every load figure is given as a ratio against one of
// these, measured in the same run. Each answers false (and prints why) when
// SQLite failed.

// (a) Opens the file, prepares the SELECT the round list load runs and
// steps it to the end, reading nothing.
bool referenceSelect(const QString& playerFile);

// (b) (a) inside one transaction that first deletes the dead rows (marked
// deleted or without a course name) in one statement, then commits. Meant
// for a file that carries every declared key as an index.
bool referencePurgeSelect(const QString& playerFile);

// (c) (a) with every column read into a plain struct of numbers and
// character arrays, the structs kept in a vector.
bool referencePlainRead(const QString& playerFile);

// Adds to a player file, as indexes, the declared keys the program does not
// keep as indexes, so that it carries all of them.
bool addEveryDeclaredKey(const QString& playerFile);

} // namespace scorewell::bench
