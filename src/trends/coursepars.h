#pragma once

#include "data/records.h"

#include <functional>
#include <optional>
#include <vector>

namespace scorewell {

// The hole pars of the courses of CQUEUE, by list index, read from the
// course file the first time a course is asked for (a tab's rounds name
// few of the listed courses).
class CoursePars {
public:
    using Pars = PerHole<std::uint8_t>;
    // Reads the pars of CQUEUE entry `index`.
    using Reader = std::function<Pars(int index)>;

    explicit CoursePars(Reader reader) : m_reader(std::move(reader)) {}

    // The pars of entry `index`; all 0 (no par known) for no entry.
    const Pars& of(std::optional<int> index);

private:
    Reader m_reader;
    std::vector<std::optional<Pars>> m_read;
    const Pars m_none{};
};

} // namespace scorewell
