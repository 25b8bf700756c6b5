/*
 * Writes an optional index to one decimal, in one form for display and another for files.
 */
#include "handicap/indextext.h"

namespace scorewell {

QString indexDisplayText(const std::optional<Decimal>& index) {
    if (!index) return QStringLiteral("-");
    // Negated first, so that no minus sign follows the plus.
    if (index->isNegative()) return QLatin1Char('+') + (-*index).toString(1);
    return index->toString(1);
}

QString indexFileText(const std::optional<Decimal>& index) {
    return index ? index->toString(1) : QString();
}

} // namespace scorewell
