#include "lists/handicaprounds.h"

#include "common/daynumber.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"

#include <algorithm>
#include <array>
#include <utility>

namespace scorewell {

namespace {

constexpr int LowestSlope = 55;
constexpr int HighestSlope = 155;

template <class Series> HoleNumbers holeNumbers(const Series& series) {
    HoleNumbers numbers{};
    std::copy(series.begin(), series.end(), numbers.begin());
    return numbers;
}

// DayNumber::fromText without the strings it makes, for the common case of
// a date held as the digits of its day number.
std::optional<std::int32_t> dayOf(const QString& text) {
    constexpr qsizetype MostDigits = 9; // always within an int
    if (text.isEmpty() || text.size() > MostDigits) return DayNumber::fromText(text);
    std::int32_t day = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return DayNumber::fromText(text);
        day = day * 10 + (c.unicode() - u'0');
    }
    return day;
}

// Asks for the parts of a round the rules read: its entry (date, course
// text and number), its tee text, its strokes and the two handicap fields.
void prefetchFacts(const RoundFacts& round) {
    __builtin_prefetch(&round.entry);
    __builtin_prefetch(&round.TEES);
    __builtin_prefetch(&round.STROKES.front());
    __builtin_prefetch(&round.STROKES.back());
    __builtin_prefetch(&round.PCC);
}

// Calls add(round) for each round of `rounds` in turn, in two steps ahead
// of it: the round's own parts are asked from memory first, and the texts
// they point at some rounds later, when those parts have come. The rounds
// are many blocks of memory and every text one of its own, so reading them
// one by one would wait for each.
template <class Rounds, class Add> void withTextsAhead(const Rounds& rounds, const Add& add) {
    constexpr std::size_t Ahead = 8; // rounds between the steps
    std::array<const RoundFacts*, 2 * Ahead> waiting{};
    std::size_t seen = 0;
    const auto askTexts = [](const RoundFacts& round) {
        __builtin_prefetch(round.entry.DATE.str().constData());
        __builtin_prefetch(round.entry.COURSE.str().constData());
        __builtin_prefetch(round.TEES.str().constData());
    };
    for (const RoundFacts& round : rounds) {
        prefetchFacts(round);
        if (seen >= Ahead) askTexts(*waiting[(seen - Ahead) % waiting.size()]);
        const RoundFacts*& slot = waiting[seen % waiting.size()];
        if (seen >= waiting.size()) add(*slot);
        slot = &round;
        ++seen;
    }
    const std::size_t first = seen > waiting.size() ? seen - waiting.size() : 0;
    for (std::size_t i = std::max(first, seen > Ahead ? seen - Ahead : 0); i < seen; ++i)
        askTexts(*waiting[i % waiting.size()]);
    for (std::size_t i = first; i < seen; ++i)
        add(*waiting[i % waiting.size()]);
}

// The CQUEUE index of the course of a round, as the statistics find it:
// by its number, or by name and tee for rounds of another course file.
// Course numbers are handed out one after the other, so most are looked up
// once a pass and then found in a table.
class CourseFinder {
public:
    explicit CourseFinder(const CourseList& courses)
        : m_courses(courses), m_byNumber(static_cast<std::size_t>(courses.records()) * 4 + 64, Unknown) {}

    std::optional<int> of(const RoundFacts& round) {
        if (m_courses.roundLink() != CourseList::RoundLink::ByNumber)
            return m_courses.findOfRound(round.entry.NUMBER, round.entry.COURSE.str(), round.TEES.str());
        const std::int32_t number = round.entry.NUMBER;
        if (number < 0 || static_cast<std::size_t>(number) >= m_byNumber.size())
            return m_courses.findNumber(number);
        int& slot = m_byNumber[static_cast<std::size_t>(number)];
        if (slot == Unknown) slot = m_courses.findNumber(number).value_or(NoCourse);
        return slot == NoCourse ? std::nullopt : std::optional<int>(slot);
    }

private:
    static constexpr int Unknown = -2;
    static constexpr int NoCourse = -1;
    const CourseList& m_courses;
    std::vector<int> m_byNumber; // by course number: a CQUEUE index, Unknown or NoCourse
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
    if (!round.entry.DATE.isBlank()) r.date = dayOf(round.entry.DATE.str());
    r.notForHandicap = round.NOTFORHANDICAP != 0;
    r.pcc = round.PCC;
    r.strokes = holeNumbers(round.STROKES);
    if (course) r.tee = handicapTee(*course);
    r.course = round.entry.COURSE.str();
    r.tees = round.TEES.str();
    return r;
}

HandicapInputs handicapInputs(ProgramState& s) {
    HandicapInputs inputs;
    CourseFinder courses(s.lists.CQUEUE);
    const std::size_t slots = 1 + static_cast<std::size_t>(s.lists.CQUEUE.records()) * 2;
    inputs.texts.resize(slots);
    const auto own = [&inputs](const QString& text) {
        if (text.isEmpty()) return std::uint32_t{0};
        inputs.texts.push_back(text);
        return static_cast<std::uint32_t>(inputs.texts.size() - 1);
    };
    const auto shared = [&inputs, &own](std::size_t slot, const QString& text) {
        if (text.isEmpty()) return std::uint32_t{0};
        QString& kept = inputs.texts[slot];
        if (kept.isEmpty()) kept = text;
        return kept == text ? static_cast<std::uint32_t>(slot) : own(text);
    };
    const auto add = [&](const RoundFacts& round) {
        TeeRound& r = inputs.rounds.emplace_back();
        if (!round.entry.DATE.isBlank()) r.setDate(dayOf(round.entry.DATE.str()));
        r.notForHandicap = round.NOTFORHANDICAP != 0;
        r.pcc = round.PCC;
        r.strokes = round.STROKES;
        if (const std::optional<int> course = courses.of(round)) {
            r.tee = &s.lists.CQUEUE.at(*course).TEE;
            r.course = shared(1 + 2 * static_cast<std::size_t>(*course), round.entry.COURSE.str());
            r.tees = shared(2 + 2 * static_cast<std::size_t>(*course), round.TEES.str());
        } else {
            r.course = own(round.entry.COURSE.str());
            r.tees = own(round.TEES.str());
        }
    };
    if (s.liveRounds.valid()) {
        inputs.rounds.reserve(s.liveRounds.rounds().size());
        withTextsAhead(s.liveRounds.rounds(), add);
    } else if (s.files.SCOREWELL.isOpen()) {
        // The live rounds are not held: read them from the file, as TOTALS does.
        PassAfterHeader<ScorewellRecord> pass(s.files.SCOREWELL, s.files.error,
                                              PassAfterHeader<ScorewellRecord>::Transaction::Own);
        pass.read([&](const ScorewellRecord& GLF, RecordPosition position) {
            if (GLF.DELETED == 0) inputs.read.push_back(RoundFacts::of(GLF, position));
        });
        pass.commit();
        inputs.rounds.reserve(inputs.read.size());
        withTextsAhead(inputs.read, add);
    }
    return inputs;
}

ScoringRecord handicapScoringRecord(ProgramState& s) {
    HandicapInputs inputs = handicapInputs(s);
    return buildScoringRecord(inputs.rounds, std::move(inputs.texts));
}

std::optional<Decimal> currentHandicapIndex(ProgramState& s) {
    return handicapScoringRecord(s).index;
}

} // namespace scorewell
