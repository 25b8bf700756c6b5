#pragma once

#include "common/fixedtext.h"
#include "data/records.h"
#include "handicap/ratedtee.h"

#include <cstdint>

namespace scorewell {

// One row of the round list: the fields ALLQUEUE and TABQUEUE share
// (prefixes ALL and TAB). SORTKEY, DATEKEY and KEYTYPE are never filled.
struct RoundListEntry {
    FixedText<40> COURSE;
    std::uint8_t SCORE = 0;
    FixedText<20> DATE;
    RecordPosition POINTER = 0; // position of the round in SCOREWELL
    FixedText<80> SORTKEY;
    FixedText<80> COURSEKEY;
    FixedText<80> SCOREKEY;
    FixedText<80> DATEKEY;
    std::int16_t PUTTS = 0;
    std::int32_t MONEY = 0;
    std::uint8_t KEYTYPE = 0;

    friend bool operator==(const RoundListEntry&, const RoundListEntry&) = default;
};

// An entry of TABQUEUE: the shared fields only.
using TabEntry = RoundListEntry;

// An entry of ALLQUEUE: the shared fields and the round's course number.
struct AllEntry : RoundListEntry {
    std::int32_t NUMBER = 0;

    friend bool operator==(const AllEntry&, const AllEntry&) = default;
};

// An entry of CQUEUE (prefix CQ): one live course and tee. COURSEKEY,
// SORTKEY, CHANGED and DELETED are never filled by the load; SLOPE only by
// the course window. HAND, the course's hole pars, lets the statistics
// classify the holes of its rounds without reading the course file, as
// TEE lets the Handicap Index rules rate them.
struct CourseEntry {
    FixedText<80> COURSEKEY;
    FixedText<80> SORTKEY;
    RecordPosition POINTER = 0; // position of the course in COURSE
    FixedText<40> COURSENAME;
    std::int16_t SLOPE = 0;
    std::int32_t LENGTH = 0; // whole course length; wider than a SHORT so 5 digits fit
    std::int16_t PAR = 0;
    std::int16_t RATING = 0; // the course's par
    FixedText<30> TEES;
    FixedText<40> CUSTOM;
    std::int32_t NUMBER = 0;
    std::uint8_t CHANGED = 0;
    std::uint8_t DELETED = 0;
    PerHole<std::uint8_t> HAND{};
    RatedTee TEE; // the course record's tee as the rules rate it; not rated on a blank entry

    friend bool operator==(const CourseEntry&, const CourseEntry&) = default;
};

// An entry of COURSEQUEUE (prefix CAT): one distinct round course name,
// shown by the course tab 32 + n for entry n (counted from 1).
struct CourseTabEntry {
    FixedText<40> COURSE;

    friend bool operator==(const CourseTabEntry&, const CourseTabEntry&) = default;
};

} // namespace scorewell
