#include "lists/roundadd.h"

#include "lists/programstate.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

namespace scorewell {

Decimal quotientTo2Places(long long a, long long b) {
    if (b == 0)
        return Decimal();
    if (a >= 0 && b > 0) // the common case, in whole hundredths: half rounds up
        return Decimal::fromMantissa((a * 200 + b) / (2 * b), 2);
    return (Decimal(a) / Decimal(b)).rounded(2);
}

RoundStatistics holeSums(const ScorewellRecord& GLF) {
    int strokes = 0, putts = 0, fairways = 0, drives = 0, driveHoles = 0;
    int greens = 0, bunkers = 0, water = 0, oob = 0, lost = 0;
    for (int h = 0; h < HoleCount; ++h) {
        strokes += GLF.STROKES[h];
        putts += GLF.HOLEPUTTS[h];
        fairways += GLF.FAIRWAY[h];
        drives += GLF.DRIVE[h];
        if (GLF.DRIVE[h] > 0)
            ++driveHoles;
        greens += GLF.GREEN[h];
        bunkers += GLF.SAND[h];
        water += GLF.WATER[h];
        oob += GLF.OOB[h];
        lost += GLF.LOST[h];
    }
    RoundStatistics r;
    r.RSTROKES = static_cast<std::int16_t>(strokes);
    r.RPUTTS = static_cast<std::int16_t>(putts);
    r.RFAIR = static_cast<std::int16_t>(fairways);
    r.DRIVEHOLES = static_cast<std::uint8_t>(driveHoles);
    r.RDRIVE = static_cast<std::int16_t>(driveHoles == 0 ? 0 : drives / driveHoles);
    r.RGREENS = static_cast<std::int16_t>(greens);
    r.RBUNKERS = static_cast<std::int16_t>(bunkers);
    r.RWATER = static_cast<std::int16_t>(water);
    r.ROOB = static_cast<std::int16_t>(oob);
    r.RLB = static_cast<std::int16_t>(lost);
    return r;
}

void classifyHoles(RoundStatistics& r, const PerHole<std::int16_t>& strokes, const PerHole<std::uint8_t>& pars) {
    int parSum[3] = {0, 0, 0};
    int parHoles[3] = {0, 0, 0};
    int eagles = 0, birdies = 0, parsMade = 0, bogeys = 0;
    for (int h = 0; h < HoleCount; ++h) {
        const int s = strokes[h];
        const int p = pars[h];
        if (s == 0 || p < 3 || p > 5)
            continue;
        parSum[p - 3] += s;
        ++parHoles[p - 3];
        eagles += s == p - 2;
        birdies += s == p - 1;
        parsMade += s == p;
        bogeys += s == p + 1;
    }
    r.X = parHoles[0];
    r.Y = parHoles[1];
    r.Z = parHoles[2];
    r.RPAR3 = quotientTo2Places(parSum[0], r.X);
    r.RPAR4 = quotientTo2Places(parSum[1], r.Y);
    r.RPAR5 = quotientTo2Places(parSum[2], r.Z);
    r.REAGLES = static_cast<std::int16_t>(eagles);
    r.RBIRDIES = static_cast<std::int16_t>(birdies);
    r.RPARS = static_cast<std::int16_t>(parsMade);
    r.RBOGIES = static_cast<std::int16_t>(bogeys);
}

RoundStatistics ROUNDADD(const ScorewellRecord& GLF, const CourseRecord& COU) {
    RoundStatistics r = holeSums(GLF);
    classifyHoles(r, GLF.STROKES, COU.HAND);
    return r;
}

bool lookUpCourse(ProgramState& s) {
    s.I = s.CQUEUE.records() + 1;
    // As the load links a round to its course: by the course number it was
    // saved with, so a renamed course, or one whose name is longer than a
    // round holds, keeps its rounds at once and after a restart; by name and
    // tee when those numbers are another course file's.
    const auto found = s.CQUEUE.findOfRound(s.GLF.NUMBER, s.GLF.COURSE.str(), s.GLF.TEES.str());
    if (found && s.files.COURSE.get(s.CQUEUE.at(*found).POINTER))
        return true;
    if (found)
        CHECKERROR(s.files.messages, s.files.error, cantGetCourse());
    // Pars of whatever course was read before would classify this round
    // against the wrong holes: no course, no par classification.
    s.COU.clear();
    return false;
}

void computeRoundStatistics(ProgramState& s) {
    lookUpCourse(s);
    s.round = ROUNDADD(s.GLF, s.COU);
}

} // namespace scorewell
