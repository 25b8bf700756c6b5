#pragma once

#include "handicap/teerating.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace scorewell {

// A tee measured once for all the rounds played on it: the 18 holes and
// each nine in tenths, the hole pars and what the holes rank by for strokes
// received.
struct RatedTee {
    bool rated = false;                  // found, with a rating above 0
    std::array<TeeTenths, 3> measured{}; // the 18 holes, the front nine, the back nine
    HoleNumbers par{};
    std::array<HoleNumbers, 3> ranks{}; // strokeRanks of the 18 holes and of each nine

    static std::size_t slotOf(PlayedHoles holes) {
        return holes == PlayedHoles::FrontNine ? 1 : holes == PlayedHoles::BackNine ? 2 : 0;
    }
    const TeeTenths& over(PlayedHoles holes) const { return measured[slotOf(holes)]; }
    const HoleNumbers& ranksOver(PlayedHoles holes) const { return ranks[slotOf(holes)]; }

    friend bool operator==(const RatedTee&, const RatedTee&) = default;
};

// A tee not found is not rated.
RatedTee ratedTee(const HandicapTee& tee);

// A live round pointing at its tee, so that a record of many rounds
// measures each tee once. One cache line, as the record reads the rounds in
// date order, not in the order they are held.
struct alignas(64) TeeRound {
    const RatedTee* tee = nullptr; // held by the caller; none: not found
    // For display only: the places of its course and tee texts in those
    // the caller hands over with the rounds.
    std::uint32_t course = 0;
    std::uint32_t tees = 0;
    std::int32_t day = 0; // day number, when `dated`
    int pcc = 0;
    bool dated = false;
    bool notForHandicap = false;
    std::array<std::int16_t, HandicapHoles> strokes{}; // 0: hole not played

    std::optional<std::int32_t> date() const {
        return dated ? std::optional<std::int32_t>(day) : std::nullopt;
    }
    void setDate(std::optional<std::int32_t> date) {
        dated = date.has_value();
        day = date.value_or(0);
    }
};

} // namespace scorewell
