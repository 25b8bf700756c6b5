#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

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
// deleted or without a course name) in one statement, then commits. The
// old figure gives it a file that carries every declared key as an index;
// the program's own file carries its schema's indexes only (own-purge).
bool referencePurgeSelect(const QString& playerFile);

// (c) (a) with every column read into a plain struct of numbers and
// character arrays, the structs kept in a vector, one column call at a time.
bool referencePlainRead(const QString& playerFile);

// One row of the load's SELECT, read plainly: the numbers and the first
// characters of the texts, by column (see BareColumns).
struct PlainRow {
    std::int64_t position = 0;
    std::array<std::int32_t, 200> numbers{};
    std::array<std::array<char, 56>, 8> texts{};
};

// The same as the strong reader keeps it: as many numbers and texts as
// the SELECT has, each text whole (the widest holds 50 characters).
struct StrongRow {
    std::int64_t position = 0;
    std::array<std::int32_t, 176> numbers{};
    std::array<std::array<char, 51>, 5> texts{};
};

// Where each column of the load's SELECT lands in a row: its place among
// the numbers or among the texts (a PlainRow wraps them round).
struct BareColumns {
    std::vector<bool> text;        // by result column; column 0 is the position
    std::vector<std::size_t> slot; // index among the numbers or the texts
    std::size_t numbers = 0;
    std::size_t texts = 0;
    int column(const char* name) const; // result column of a field, -1 when not read

    static const BareColumns& ofLoad();
};

// The readers the program's load uses on this machine: one per usable
// processor, up to four.
int programReaders();

// The strongest bare reader of the same rows, in the program's own
// technique: `readers` threads, each on a read-only connection of its own
// inside one read transaction, taking the next run of positions as it
// finishes one; each row handed to a function of the connection as its
// arguments (spread over calls of at most SQLite's limit), a dead row
// (DELETED set or COURSE blank) read no further than those two. The live
// rows land in `rows` in position order.
bool referenceStrongRead(const QString& playerFile, int readers, std::vector<StrongRow>& rows);
bool referenceStrongRead(const QString& playerFile, int readers);

// Adds to a player file, as indexes, the declared keys the program does not
// keep as indexes, so that it carries all of them.
bool addEveryDeclaredKey(const QString& playerFile);

} // namespace scorewell::bench
