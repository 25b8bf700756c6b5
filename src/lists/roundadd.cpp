#include "lists/roundadd.h"

#include "lists/programstate.h"
#include "messages/checkerror.h"

namespace scorewell {

RoundStatistics ROUNDADD(const ScorewellRecord& GLF, const CourseRecord& COU) {
    RoundStatistics r;
    int strokes = 0, putts = 0, fairways = 0, drives = 0, driveHoles = 0;
    int greens = 0, bunkers = 0, water = 0, oob = 0, lost = 0;
    int parSum[3] = {0, 0, 0};
    int parHoles[3] = {0, 0, 0};
    int eagles = 0, birdies = 0, pars = 0, bogeys = 0;
    for (int h = 0; h < HoleCount; ++h) {
        const int s = GLF.STROKES[h];
        strokes += s;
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

        const int p = COU.HAND[h];
        if (s == 0 || p < 3 || p > 5)
            continue;
        parSum[p - 3] += s;
        ++parHoles[p - 3];
        eagles += s == p - 2;
        birdies += s == p - 1;
        pars += s == p;
        bogeys += s == p + 1;
    }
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
    r.X = parHoles[0];
    r.Y = parHoles[1];
    r.Z = parHoles[2];
    r.RPAR3 = (Decimal(parSum[0]) / Decimal(r.X)).rounded(2);
    r.RPAR4 = (Decimal(parSum[1]) / Decimal(r.Y)).rounded(2);
    r.RPAR5 = (Decimal(parSum[2]) / Decimal(r.Z)).rounded(2);
    r.REAGLES = static_cast<std::int16_t>(eagles);
    r.RBIRDIES = static_cast<std::int16_t>(birdies);
    r.RPARS = static_cast<std::int16_t>(pars);
    r.RBOGIES = static_cast<std::int16_t>(bogeys);
    return r;
}

bool lookUpCourse(ProgramState& s) {
    s.I = s.CQUEUE.records() + 1;
    const auto found = s.CQUEUE.findCourse(s.GLF.COURSE, s.GLF.TEES);
    if (found && s.files.COURSE.get(s.CQUEUE.at(*found).POINTER))
        return true;
    if (found)
        CHECKERROR(s.files.messages, s.files.error, QStringLiteral("Can't Get Course"));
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
