#pragma once

#include "handicap/handicapround.h"
#include "handicap/playedholes.h"

#include <gtest/gtest.h>

#include <string>

namespace scorewell::test {

inline Decimal dec(const char* text) {
    const auto d = Decimal::parse(QString::fromLatin1(text));
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

inline std::string str(const std::optional<Decimal>& d) {
    return d ? d->toString(1).toStdString() : std::string("none");
}

// Every hole a par 4 (par 72, 36 a nine), rated 72.0 at slope 113, so an
// 18-hole differential is adjusted gross - 72 - PCC. Stroke index: odd on
// the front, even on the back.
inline HandicapTee plainTee() {
    HandicapTee tee;
    tee.found = true;
    tee.rating = Decimal(72);
    tee.slope = 113;
    tee.par.fill(4);
    tee.strokeIndex = HoleNumbers{7, 3, 15, 1, 11, 17, 5, 13, 9, 8, 4, 16, 2, 12, 18, 6, 14, 10};
    return tee;
}

inline constexpr std::int32_t Day = 60000;

// Pars on the holes played, then one stroke more (or fewer) on each hole in
// turn until the round is `overPar` over par; no hole goes past par + 2.
inline HandicapRound played(std::optional<std::int32_t> date, int overPar,
                            PlayedHoles holes = PlayedHoles::Eighteen) {
    HandicapRound r;
    r.date = date;
    r.tee = plainTee();
    r.course = QStringLiteral("Pine Hill");
    r.tees = QStringLiteral("White");
    const int first = firstHoleIndex(holes);
    const int n = holeCountOf(holes);
    for (int i = first; i < first + n; ++i)
        r.strokes[i] = 4;
    const int step = overPar >= 0 ? 1 : -1;
    for (int k = 0; k < overPar * step; ++k)
        r.strokes[first + k % n] += step;
    return r;
}

} // namespace scorewell::test
