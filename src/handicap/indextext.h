#pragma once

#include "common/decimal.h"

#include <QString>

#include <optional>

namespace scorewell {

// An index as the golfer reads it: "12.4", a plus index "+2.3" (held as
// -2.3), "-" while there is none.
QString indexDisplayText(const std::optional<Decimal>& index);
// An index in CSV and JSON: "12.4", "-2.3", blank while there is none.
QString indexFileText(const std::optional<Decimal>& index);

} // namespace scorewell
