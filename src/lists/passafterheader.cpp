/*
 * Ties a pass to its transaction: the constructor begins it, commit ends it, and the destructor
 * rolls back one that never reached commit.
 */
#include "lists/passafterheader.h"

namespace scorewell {

template <class Record>
PassAfterHeader<Record>::PassAfterHeader(RecordFile<Record>& file, const LastError& error,
                                         Transaction transaction)
    : m_file(file), m_error(error) {
    if (transaction == Transaction::None) return;
    m_inTransaction = m_file.beginTransaction(1);
    if (m_file.isOpen()) note();
}

template <class Record> PassAfterHeader<Record>::~PassAfterHeader() {
    if (m_inTransaction) m_file.rollback();
}

template <class Record> bool PassAfterHeader<Record>::commit() {
    if (!m_inTransaction) return true;
    // Cleared before the attempt, so the destructor does not roll back again after a failed
    // commit.
    m_inTransaction = false;
    if (m_file.commit()) return true;
    note();
    return false;
}

template class PassAfterHeader<ScorewellRecord>;
template class PassAfterHeader<CourseRecord>;

} // namespace scorewell
