/*
 * Words a finished calculation as one sentence, its parts in the order the steps were applied: the
 * average, the adjustment, the maximum, the cap and the resulting index. It computes nothing
 * itself, so the text follows the record's own figures.
 */
#include "handicap/indexexplanation.h"

#include "handicap/indextext.h"

namespace scorewell {

namespace {

QString lowestPart(const IndexCalculation& c) {
    if (c.lowest == 1)
        return QStringLiteral("The lowest of the last %1 score differentials").arg(c.considered);
    return QStringLiteral("Average of the lowest %1 of the last %2 score differentials")
        .arg(c.lowest)
        .arg(c.considered);
}

QString capPart(const IndexCalculation& c) {
    const QString calculated = indexDisplayText(c.calculated);
    // A cap is only ever set together with a low index, so the empty text never reaches a
    // sentence.
    const QString low = c.low ? indexDisplayText(*c.low) : QString();
    switch (c.cap) {
    case IndexCap::None:
        break;
    case IndexCap::Soft:
        return QStringLiteral(
                   ", capped: %1 is more than 3.0 above the low index %2, so half the excess counts")
            .arg(calculated, low);
    // Halving gives way to this cap once the result passes low + 7.0: with a low of 10.0, 18.0
    // would halve to 15.5 and is held to 15.0, while 17.0 halves to exactly 15.0 and stays soft.
    case IndexCap::Hard:
        return QStringLiteral(", capped: %1 is held to 5.0 above the low index %2").arg(calculated, low);
    }
    return {};
}

} // namespace

QString indexExplanation(const ScoringRecord& record) {
    if (!record.calculation) {
        const auto have = static_cast<int>(record.scores.size());
        return QStringLiteral("No index yet: it needs %1 scores and the record holds %2.")
            .arg(ScoresForIndex)
            .arg(have);
    }
    const IndexCalculation& c = *record.calculation;
    QString text = lowestPart(c);
    if (!c.adjustment.isZero()) text += QStringLiteral(", adjusted by %1").arg(c.adjustment.toString(1));
    if (c.atMaximum) text += QStringLiteral(", held to the highest index 54.0");
    text += capPart(c);
    return text + QStringLiteral(": %1.").arg(indexDisplayText(c.index));
}

} // namespace scorewell
