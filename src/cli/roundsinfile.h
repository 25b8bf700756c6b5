#pragma once

#include "data/recordfile.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace scorewell::cli {

// The live rounds of a player file, to tell whether a round read from an
// import file is one of them: the same course, tee, date and strokes on
// every hole. Held as a hash and a position each, so a file of a million
// rounds takes some 16 MB; a hash that matches is confirmed on the record.
class RoundsInFile {
public:
    // None: a file that is being created.
    RoundsInFile() = default;
    // The live rounds of the open `file`, read inside the caller's
    // transaction. Throws CommandFailure naming `name` when the file
    // cannot be read to its end.
    RoundsInFile(ScorewellFile& file, const LastError& error, const QString& name);

    // Whether the completed `round` is one of them. Reads the rounds whose
    // hash matches back through `file`, whose buffer it changes; throws
    // CommandFailure naming `name` with the reason in `error` when one
    // cannot be read.
    bool holds(const ScorewellRecord& round, ScorewellFile& file, const LastError& error,
               const QString& name) const;

private:
    static std::uint64_t hashOf(const ScorewellRecord& round);

    std::vector<std::pair<std::uint64_t, RecordPosition>> m_rounds; // sorted
};

} // namespace scorewell::cli
