#pragma once

#include "data/fileversion.h"
#include "data/recordfields.h"
#include "data/records.h"
#include "messages/lasterror.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace scorewell {

// How a pass in runs reads a file: only `fields`, in at most `runs` runs of
// at least `positionsPerRun` positions each, read side by side by `readers`
// readers (none: one per run). With a `screen`, a record it passes over is
// taken no further than its tested fields (its other values only go into
// its checksum).
template <class Record> struct ReadPlan {
    RecordFields<Record> fields;
    std::size_t runs = 1;
    int positionsPerRun = 1;
    std::size_t readers = 0;
    const RecordScreen<Record>* screen = nullptr;
    // Each record's fields are checked against its checksum (off only to
    // measure what the check costs).
    bool verified = true;
};

// What a pass in runs hands on, on the reader's thread, for each record of
// a run in position order, with the run's number and a buffer of the
// reader's own. A record the screen passed over holds only its tested
// fields; it goes to `passedOver` where one is given, else to `read` too.
template <class Record> struct RunVisitor {
    using Visit = std::function<void(std::size_t run, RecordPosition position, Record& record)>;

    RunVisitor(Visit read, Visit passedOver) : read(std::move(read)), passedOver(std::move(passedOver)) {}
    // One call for every record, passed over or not.
    template <class Read>
    requires std::is_invocable_v<const Read&, std::size_t, RecordPosition, Record&> RunVisitor(Read read)
        : read(std::move(read)) {}

    void operator()(std::size_t run, RecordPosition position, Record& record, bool wasPassedOver) const {
        if (wasPassedOver && passedOver)
            passedOver(run, position, record);
        else
            read(run, position, record);
    }

    Visit read;
    Visit passedOver;
};

// What one run of a pass in runs did: the records it read, and whether it
// read all of its positions (when not, `error` says why it stopped).
struct ReadRun {
    int read = 0;
    bool complete = false;
    LastError error;
};

// A pass in runs: its runs in position order, and the number of records the
// file holds (the header too), counted beside the runs on a connection of
// its own where there is one; -1 when not counted.
struct ReadPass {
    std::vector<ReadRun> runs;
    long long stored = -1;
};

// A pass read ahead of opening the file, and the version of the file it
// read; none when what was read is of no use.
struct PassAhead {
    ReadPass pass;
    std::optional<FileVersion> version;
};

} // namespace scorewell
