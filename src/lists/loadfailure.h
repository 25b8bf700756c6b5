#pragma once

#include "data/datafiles.h"
#include "messages/lasterror.h"

#include <QString>

namespace scorewell {

// The first failure a load meets. A load carries on past a failure (it
// lists what it could read), but it never passes a short or unpurged list
// off as the whole file: the failure it kept is shown when it ends.
class LoadFailure {
public:
    // Keeps the error left by the last step when it is the first failure.
    void note(const LastError& error) {
        if (error.failed() && !m_first.failed()) m_first = error;
    }
    // After the pass over the records: any end but "no more records" is a
    // failure, and the records after it were not read. It is kept in place
    // of any failure noted before.
    void notePassEnd(const LastError& error, int recordsRead);
    // After a pass that read to the end: the file holds `stored` records,
    // header included. More than the pass met means damage that made the
    // ordered read pass over records without an error.
    void noteStored(long long stored, int recordsRead);
    bool failed() const { return m_first.failed(); }
    const LastError& error() const { return m_first; }

private:
    LastError m_first;
};

// Shows a load's failure through the error check under `caption`. With
// `offerRebuild`, damaged keys are offered for rebuilding instead; answers
// true when they were rebuilt, so that the caller loads the file again.
template <class Record>
bool reportLoadFailure(DataFiles& files, RecordFile<Record>& file, const LoadFailure& failure,
                       const QString& caption, bool offerRebuild);

} // namespace scorewell
