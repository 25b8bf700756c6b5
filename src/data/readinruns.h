#pragma once

#include "data/readplan.h"
#include "data/records.h"
#include "data/sqliteconnection.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace scorewell {

// How a pass in runs splits the positions after the header: `count` runs
// of nearly equal spans, run k reading the positions after after(k) up to
// after(k + 1).
struct RunSpans {
    long long header = 0;
    long long span = 0;
    long long count = 1;

    RunSpans(long long header, long long last, std::size_t runs, int positionsPerRun, bool split)
        : header(header), span(last - header),
          count(split ? std::clamp<long long>(span / std::max(1, positionsPerRun), 1,
                                              static_cast<long long>(std::max<std::size_t>(runs, 1)))
                      : 1) {}

    // The readers for `wanted` of them (none: one per run), at most one per run.
    std::size_t readers(std::size_t wanted) const {
        const auto runs = static_cast<std::size_t>(count);
        return wanted == 0 ? runs : std::min(wanted, runs);
    }

    RecordPosition after(std::size_t run) const {
        return static_cast<RecordPosition>(header + span * static_cast<long long>(run) / count);
    }
};

using PositionBounds = std::optional<std::pair<long long, long long>>;

// The first and the last position of `table` (the header's and the
// highest), inside the caller's read; none when the table is empty.
int positionBounds(SqliteConnection& db, const QByteArray& table, PositionBounds& bounds);

// Reads the runs of `spans` side by side: the first reader on `own` and the
// calling thread, the others each on a read-only connection to `path` and a
// thread of its own (a reader whose connection or thread cannot be had
// leaves its share to the others). The caller makes sure that every
// connection reads what `own` does.
template <class Record>
ReadPass readRuns(SqliteConnection& own, const QString& path, const RunSpans& spans,
                  const ReadPlan<Record>& plan, const RunVisitor<Record>& visit);

// The pass of `plan` over the file `path` before it is opened, on
// read-only connections of its own in read transactions that all hold one
// version of the file, which it answers with the runs.
template <class Record>
PassAhead readAheadOf(const QString& path, const ReadPlan<Record>& plan, const RunVisitor<Record>& visit);

} // namespace scorewell
