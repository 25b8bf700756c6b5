#pragma once

#include "handicap/teerating.h"

namespace scorewell {

// 113 / slope x (adjusted gross - rating - PCC), rounded half up to one
// place; a nine takes half the PCC against the nine's rating and slope.
// A slope of 0 gives 0, as any decimal division by zero does.
Decimal scoreDifferential(int adjustedGross, const TeeRating& rating, int pcc);
Tenths scoreDifferential(int adjustedGross, const TeeTenths& rating, int pcc);

} // namespace scorewell
