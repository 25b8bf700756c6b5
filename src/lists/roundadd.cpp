#include "lists/roundadd.h"

#include "lists/programstate.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

namespace scorewell {

long long quotientCents(long long a, long long b) {
    if (b == 0) return 0;
    if (a >= 0 && b > 0) // the common case, in whole hundredths: half rounds up
        return (a * 200 + b) / (2 * b);
    return static_cast<long long>((Decimal(a) / Decimal(b)).rounded(2).mantissa());
}

Decimal quotientTo2Places(long long a, long long b) {
    return Decimal::fromMantissa(quotientCents(a, b), 2);
}

RoundStatistics holeSums(const ScorewellRecord& GLF) {
    int strokes = 0, putts = 0, fairways = 0, drives = 0, driveHoles = 0;
    int greens = 0, bunkers = 0, water = 0, oob = 0, lost = 0;
    for (int h = 0; h < HoleCount; ++h) {
        strokes += GLF.STROKES[h];
        putts += GLF.HOLEPUTTS[h];
        fairways += GLF.FAIRWAY[h];
        drives += GLF.DRIVE[h];
        if (GLF.DRIVE[h] > 0) ++driveHoles;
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

HoleCounts countHoles(const PerHole<std::int16_t>& strokes, const PerHole<std::uint8_t>& pars) {
    // Every count in a register of its own, added to without a branch: the
    // statistics of a large file run this for every round.
    int holes3 = 0, holes4 = 0, holes5 = 0;
    int strokes3 = 0, strokes4 = 0, strokes5 = 0;
    int eagles = 0, birdies = 0, parsMade = 0, bogeys = 0;
    for (int h = 0; h < HoleCount; ++h) {
        const int s = strokes[h];
        const int p = pars[h];
        const int played = s != 0;
        const int three = played & (p == 3);
        const int four = played & (p == 4);
        const int five = played & (p == 5);
        holes3 += three;
        holes4 += four;
        holes5 += five;
        strokes3 += three * s;
        strokes4 += four * s;
        strokes5 += five * s;
        const int classified = three | four | five;
        const int over = s - p;
        eagles += classified & (over == -2);
        birdies += classified & (over == -1);
        parsMade += classified & (over == 0);
        bogeys += classified & (over == 1);
    }
    return {{holes3, holes4, holes5}, {strokes3, strokes4, strokes5}, eagles, birdies, parsMade, bogeys};
}

void classifyHoles(RoundStatistics& r, const HoleCounts& c) {
    r.X = c.parHoles[0];
    r.Y = c.parHoles[1];
    r.Z = c.parHoles[2];
    r.RPAR3 = quotientTo2Places(c.parStrokes[0], r.X);
    r.RPAR4 = quotientTo2Places(c.parStrokes[1], r.Y);
    r.RPAR5 = quotientTo2Places(c.parStrokes[2], r.Z);
    r.REAGLES = static_cast<std::int16_t>(c.eagles);
    r.RBIRDIES = static_cast<std::int16_t>(c.birdies);
    r.RPARS = static_cast<std::int16_t>(c.pars);
    r.RBOGIES = static_cast<std::int16_t>(c.bogeys);
}

void classifyHoles(RoundStatistics& r, const PerHole<std::int16_t>& strokes,
                   const PerHole<std::uint8_t>& pars) {
    classifyHoles(r, countHoles(strokes, pars));
}

RoundStatistics ROUNDADD(const ScorewellRecord& GLF, const CourseRecord& COU) {
    RoundStatistics r = holeSums(GLF);
    classifyHoles(r, GLF.STROKES, COU.HAND);
    return r;
}

bool lookUpCourse(ProgramState& s) {
    // As the load links a round to its course: by the course number it was
    // saved with, so a renamed course, or one whose name is longer than a
    // round holds, keeps its rounds at once and after a restart; by name and
    // tee when those numbers are another course file's.
    const auto found = s.lists.CQUEUE.findOfRound(s.GLF.NUMBER, s.GLF.COURSE.str(), s.GLF.TEES.str());
    if (found && s.files.COURSE.get(s.lists.CQUEUE.at(*found).POINTER)) return true;
    if (found) CHECKERROR(s.files.messages, s.files.error, cantGetCourse());
    // Pars of whatever course was read before would classify this round
    // against the wrong holes: no course, no par classification.
    s.COU.clear();
    return false;
}

void computeRoundStatistics(ProgramState& s) {
    lookUpCourse(s);
    s.statistics.round = ROUNDADD(s.GLF, s.COU);
}

} // namespace scorewell
