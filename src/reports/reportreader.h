#pragma once

#include "data/recordfile.h"

#include <QString>

#include <memory>
#include <vector>

namespace scorewell {

// The read of a report: the records of one file in the report's order that
// pass its filter, one at a time into the file's record buffer.
class ReportReader {
public:
    virtual ~ReportReader() = default;
    // Positions the read at the start of its order with its filter set;
    // false when that cannot be done.
    virtual bool setUp() = 0;
    // Reads the next passing record into the buffer; false leaves the
    // error (33 after the last record).
    virtual bool fetch() = 0;
    // The read-ahead hint for the whole read ("QUICKSCAN=on" / "=off").
    virtual void announceScan(bool on) = 0;
    // Records in the file, header included.
    virtual long long records() = 0;
};

// One stretch of a read: a key order (or the physical order when the key
// is empty) through a filter. A read may be several stretches one after
// the other.
template <class Record> struct ReadStretch {
    QString key;
    typename RecordFile<Record>::Filter filter;
};

// A read of a record file, stretch after stretch.
template <class Record> class FileReportReader : public ReportReader {
public:
    FileReportReader(RecordFile<Record>& file, LastError& error, std::vector<ReadStretch<Record>> stretches)
        : m_file(file), m_error(error), m_stretches(std::move(stretches)) {}

    bool setUp() override {
        m_current = 0;
        return beginStretch();
    }
    bool fetch() override {
        while (m_current < m_stretches.size()) {
            if (m_file.next()) return true;
            if (m_error.number() != RecordNotAvailable || m_current + 1 == m_stretches.size()) return false;
            ++m_current;
            if (!beginStretch()) return false;
        }
        m_error.set(RecordNotAvailable);
        return false;
    }
    void announceScan(bool on) override {
        m_file.send(on ? QStringLiteral("QUICKSCAN=on") : QStringLiteral("QUICKSCAN=off"));
    }
    long long records() override { return m_file.records(); }

private:
    bool beginStretch() {
        if (m_current >= m_stretches.size()) return false;
        const ReadStretch<Record>& stretch = m_stretches[m_current];
        if (stretch.key.isEmpty()) {
            m_file.setPhysicalOrder(stretch.filter);
            return m_file.isOpen();
        }
        return m_file.setKeyOrder(stretch.key, stretch.filter);
    }

    RecordFile<Record>& m_file;
    LastError& m_error;
    std::vector<ReadStretch<Record>> m_stretches;
    std::size_t m_current = 0;
};

} // namespace scorewell
