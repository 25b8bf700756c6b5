#pragma once

#include "common/decimal.h"

namespace scorewell {

// Rounds to `places` decimals, a half toward +infinity (1.55 -> 1.6,
// -1.55 -> -1.5). The handicap rules round this way; Decimal::rounded
// rounds a half away from zero, which differs on negative halves.
Decimal roundHalfUp(const Decimal& value, int places);

} // namespace scorewell
