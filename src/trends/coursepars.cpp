/*
 * Keeps the hole pars of each course once read, so the reader runs once per list index.
 */
#include "trends/coursepars.h"

namespace scorewell {

const CoursePars::Pars& CoursePars::of(std::optional<int> index) {
    if (!index || *index < 0) return m_none;
    const auto at = static_cast<std::size_t>(*index);
    // Growing the list can move its entries, so a reference returned earlier may no longer hold.
    if (at >= m_read.size()) m_read.resize(at + 1);
    if (!m_read[at]) m_read[at] = m_reader(*index);
    return *m_read[at];
}

} // namespace scorewell
