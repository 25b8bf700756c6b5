#pragma once

#include "common/decimal.h"

#include <optional>

namespace scorewell {

struct ProgramState;

// The current Handicap Index for a window that shows a round and its
// course: finding it may read rounds through the buffer GLF; GLF and COU
// hold again afterwards what they held before.
std::optional<Decimal> currentIndexKeepingBuffers(ProgramState& s);

} // namespace scorewell
