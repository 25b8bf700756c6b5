#include "lists/handicaprounds.h"

#include "common/daynumber.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

#include <algorithm>

namespace scorewell {

namespace {

constexpr int LowestSlope = 55;
constexpr int HighestSlope = 155;

template <class Series> HoleNumbers holeNumbers(const Series& series) {
    HoleNumbers numbers{};
    std::copy(series.begin(), series.end(), numbers.begin());
    return numbers;
}

// The course records of the rounds, each read from the course file when a
// round first names it.
class TeeReads {
public:
    explicit TeeReads(ProgramState& s) : m_s(s), m_read(static_cast<std::size_t>(s.lists.CQUEUE.records())) {}

    // The course of a round as the statistics find it: by number, or by
    // name and tee for rounds of another course file.
    const CourseRecord* of(const RoundFacts& round) {
        const auto found =
            m_s.lists.CQUEUE.findOfRound(round.entry.NUMBER, round.entry.COURSE.str(), round.TEES.str());
        if (!found) return nullptr;
        auto& slot = m_read[static_cast<std::size_t>(*found)];
        if (!slot) {
            if (std::find(m_unreadable.begin(), m_unreadable.end(), *found) != m_unreadable.end())
                return nullptr;
            if (m_s.files.COURSE.get(m_s.lists.CQUEUE.at(*found).POINTER)) {
                slot = m_s.COU;
            } else {
                CHECKERROR(m_s.files.messages, m_s.files.error, cantGetCourse());
                m_unreadable.push_back(*found);
                return nullptr;
            }
        }
        return &*slot;
    }

private:
    ProgramState& m_s;
    std::vector<std::optional<CourseRecord>> m_read;
    std::vector<int> m_unreadable; // reported once
};

} // namespace

HandicapTee handicapTee(const CourseRecord& COU) {
    HandicapTee tee;
    tee.found = true;
    tee.slope = static_cast<int>(COU.SLOPE.truncated());
    if (tee.slope >= LowestSlope && tee.slope <= HighestSlope) tee.rating = COU.COURSERATING;
    tee.frontRating = COU.FRONTRATING;
    tee.frontSlope = static_cast<int>(COU.FRONTSLOPE.truncated());
    tee.backRating = COU.BACKRATING;
    tee.backSlope = static_cast<int>(COU.BACKSLOPE.truncated());
    tee.par = holeNumbers(COU.HAND);
    if (std::any_of(COU.SI.begin(), COU.SI.end(), [](std::uint8_t si) { return si != 0; }))
        tee.strokeIndex = holeNumbers(COU.SI);
    return tee;
}

HandicapRound handicapRound(const RoundFacts& round, const CourseRecord* course) {
    HandicapRound r;
    if (!round.entry.DATE.isBlank()) r.date = DayNumber::fromText(round.entry.DATE);
    r.notForHandicap = round.NOTFORHANDICAP != 0;
    r.pcc = round.PCC;
    r.strokes = holeNumbers(round.STROKES);
    if (course) r.tee = handicapTee(*course);
    r.course = round.entry.COURSE.str();
    r.tees = round.TEES.str();
    return r;
}

std::vector<HandicapRound> handicapRounds(ProgramState& s) {
    TeeReads tees(s);
    std::vector<HandicapRound> rounds;
    const auto add = [&](const RoundFacts& round) { rounds.push_back(handicapRound(round, tees.of(round))); };
    if (s.liveRounds.valid()) {
        rounds.reserve(s.liveRounds.rounds().size());
        for (const RoundFacts& round : s.liveRounds.rounds())
            add(round);
        return rounds;
    }
    // The live rounds are not held: read them from the file, as TOTALS does.
    if (!s.files.SCOREWELL.isOpen()) return rounds;
    PassAfterHeader<ScorewellRecord> pass(s.files.SCOREWELL, s.files.error,
                                          PassAfterHeader<ScorewellRecord>::Transaction::Own);
    std::vector<RoundFacts> facts;
    pass.read([&](const ScorewellRecord& GLF, RecordPosition position) {
        if (GLF.DELETED == 0) facts.push_back(RoundFacts::of(GLF, position));
    });
    pass.commit();
    for (const RoundFacts& round : facts)
        add(round);
    return rounds;
}

ScoringRecord handicapScoringRecord(ProgramState& s) {
    const std::vector<HandicapRound> rounds = handicapRounds(s);
    return buildScoringRecord(rounds);
}

std::optional<Decimal> currentHandicapIndex(ProgramState& s) {
    return handicapScoringRecord(s).index;
}

} // namespace scorewell
