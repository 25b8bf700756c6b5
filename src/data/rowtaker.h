#pragma once

#include "data/fieldreader.h"
#include "data/recordfailure.h"
#include "data/recordfilelayout.h"
#include "data/runfields.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace scorewell {

// What a reader of a pass in runs makes of each row: the position in
// column 0, and the record of the chosen fields after it, screened first
// on the tested ones. A row comes in one piece from a statement, or in the
// calls of a row function.
enum class Taken { Nothing, PassedOver, Whole, Damaged };

template <class Record, class Row> class RowTaker {
public:
    explicit RowTaker(const RunFields<Record>& fields, ReadColumns columns = {}) : m_fields(fields) {
        if (fields.passOver)
            m_tested.emplace(m_screened, fields.chosen.data(), fields.tested.data(), columns);
    }
    RowTaker(const RowTaker&) = delete;
    RowTaker& operator=(const RowTaker&) = delete;

    // The first piece of a row: it holds the position and the tested fields.
    void begin(const Row& row) {
        position = static_cast<RecordPosition>(row.integer(0));
        m_misfit.reset();
        // A tested value that does not fit is left to the whole read, which reports it.
        m_passedOver = m_tested && m_tested->read(row) && (*m_fields.passOver)(m_screened);
    }
    // A piece of the row read into the record by `read(record, misfit)`.
    template <class Read> void read(const Read& read) {
        if (m_passedOver) return;
        std::optional<Misfit> found;
        read(m_record, found);
        // The first misfit in column order, whichever piece held it.
        if (found && (!m_misfit || found->at < m_misfit->at)) m_misfit = std::move(found);
    }
    // The whole row of a statement.
    void read(const Row& row) {
        read([&](Record& record, std::optional<Misfit>& found) {
            ChosenFieldReader<Row> reader{FieldReader<Row>{row, 1, std::nullopt}, m_fields.chosen.data()};
            RecordLayout<Record>::visit(record, reader);
            found = std::move(reader.reader.misfit);
        });
    }
    // The row is over; `matchesChecksum`: its fields match the record's
    // checksum, where the reader checks it. A record that does not is
    // damaged even when the screen passed over it: its tested fields may be
    // what changed.
    void end(bool matchesChecksum = true) {
        m_checksumFails = !matchesChecksum;
        taken = m_checksumFails ? Taken::Damaged
                : m_passedOver  ? Taken::PassedOver
                : m_misfit      ? Taken::Damaged
                                : Taken::Whole;
    }
    bool passedOver() const { return m_passedOver; }

    // Hands the row taken to `visit`, or notes why it cannot be; false when
    // the run ends there. Either way the next row may be taken.
    template <class Run, class Visit> bool hand(std::size_t run, const Visit& visit, Run& result) {
        const Taken was = std::exchange(taken, Taken::Nothing);
        if (was == Taken::Damaged) {
            result.error.setFileSystemError(
                m_checksumFails ? checksumMismatch(position) : damagedRecord(position, *m_misfit), QString());
            return false;
        }
        if (was == Taken::Nothing) {
            result.error.setFileSystemError(QStringLiteral("A row of the file was not read"), QString());
            return false;
        }
        ++result.read;
        const bool passedOver = was == Taken::PassedOver;
        visit(run, position, passedOver ? m_screened : m_record, passedOver);
        return true;
    }

    RecordPosition position = 0;
    Taken taken = Taken::Nothing;
    std::size_t nextCall = 0; // of a row function, for the row being taken

private:
    const RunFields<Record>& m_fields;
    Record m_record;
    Record m_screened{};
    std::optional<TestedFields<Record, Row>> m_tested;
    bool m_passedOver = false;
    bool m_checksumFails = false;
    std::optional<Misfit> m_misfit;
};

} // namespace scorewell
