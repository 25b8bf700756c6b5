#pragma once

#include "data/datafiles.h"
#include "lists/loadfailure.h"

#include <QString>

namespace scorewell {

// One pass over the records of a data file after its header record, in
// physical order: in a transaction of its own where the pass asks for one,
// noting the first failure on the way (see LoadFailure) for the report at
// its end. A transaction left open, when an exception leaves the pass
// before its commit, is rolled back.
template <class Record> class PassAfterHeader {
public:
    enum class Transaction { None, Own };

    // With Transaction::Own begins the pass's transaction; when the file is
    // open, a failure to begin it is noted.
    PassAfterHeader(RecordFile<Record>& file, const LastError& error, Transaction transaction);
    ~PassAfterHeader();
    PassAfterHeader(const PassAfterHeader&) = delete;
    PassAfterHeader& operator=(const PassAfterHeader&) = delete;

    bool inTransaction() const { return m_inTransaction; }

    // Reads the records after the header, the whole record or only `fields`,
    // calling visit(record, position) for each with the file's buffer;
    // answers how many it read.
    template <class Visit> int read(Visit&& visit) {
        m_file.setPhysicalOrder();
        return readOn(visit);
    }
    template <class Visit> int read(const RecordFields<Record>& fields, Visit&& visit) {
        m_file.setPhysicalOrder({}, fields);
        return readOn(visit);
    }
    // For a pass that read the records another way (in runs).
    void setRecordsRead(int records) { m_read = records; }
    int recordsRead() const { return m_read; }
    // Whether the last read ended at the end of the file.
    bool readToEnd() const { return m_error.number() == RecordNotAvailable; }

    // Notes the error the last step left.
    void note() { m_failure.note(m_error); }
    // Notes how the read ended and, given how many records the file holds
    // (its header too), whether the read passed over some of them.
    void noteEnd() { m_failure.notePassEnd(m_error, m_read); }
    void noteStored(long long stored) { m_failure.noteStored(stored, m_read); }
    LoadFailure& failure() { return m_failure; }

    // Commits the pass's transaction, if it has one; false, with the failure
    // noted, when that fails.
    bool commit();
    // Shows the failure noted, as reportLoadFailure does.
    bool report(DataFiles& files, const QString& caption, bool offerRebuild) {
        return reportLoadFailure(files, m_file, m_failure, caption, offerRebuild);
    }

private:
    template <class Visit> int readOn(Visit& visit) {
        m_read = 0;
        if (m_file.next()) { // the header record
            while (m_file.next()) {
                ++m_read;
                visit(m_file.buffer, m_file.position());
            }
        }
        return m_read;
    }

    RecordFile<Record>& m_file;
    const LastError& m_error;
    LoadFailure m_failure;
    bool m_inTransaction = false;
    int m_read = 0;
};

} // namespace scorewell
