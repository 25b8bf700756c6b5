#include "lists/totals.h"

#include "common/text.h"
#include "lists/alltab.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

#include <optional>
#include <vector>

namespace scorewell {

void ZEROTOTALS(ProgramState& s) {
    s.statistics.totals = OverallStatistics{};
}

namespace {

// A running sum of decimal 2-place values, held in hundredths. Adding a
// term of at most 2 places and then rounding to 2 places changes nothing,
// so these sums are exact and need no rounding step.
class CentSum {
public:
    void add(long long whole) { m_cents += whole * 100; }
    void addCents(long long cents) { m_cents += cents; }
    // A term of at most 2 places (rounded(2) then only scales it to hundredths).
    void add(const Decimal& term) { m_cents += static_cast<long long>(term.rounded(2).mantissa()); }
    Decimal value() const { return Decimal::fromMantissa(m_cents, 2); }
    bool negative() const { return m_cents < 0; }
    void setTo(const Decimal& value) { m_cents = static_cast<long long>(value.rounded(2).mantissa()); }

private:
    long long m_cents = 0;
};

Decimal average(const Decimal& sum, std::int64_t count) {
    return (sum / Decimal(static_cast<long long>(count))).rounded(2);
}

// One TOTALS pass over the counted rounds, in physical order, into figures
// of its own. A round is classified by the hole pars its course's CQUEUE
// entry holds, so the pass reads no course record but the last round's,
// which it leaves in COU as TOTALS always has. The figures are counted in
// whole numbers and hundredths; only the last round's statistics and the
// averages become decimals.
class TotalsPass {
public:
    explicit TotalsPass(const CourseList& courses)
        : m_courses(courses), m_byNumber(static_cast<std::size_t>(courses.records()) * 4 + 64, Unknown) {}

    void count(const RoundFacts& round) {
        OverallStatistics& t = m_totals;
        ++t.TOT18ROUNDS;
        const RoundStatistics& r = round.holeSums;
        const std::optional<int> course = courseOf(round);
        static constexpr PerHole<std::uint8_t> noPars{}; // no course, no par classification
        const HoleCounts c = countHoles(round.STROKES, course ? m_courses.at(*course).HAND : noPars);
        m_last = Last{r, c, course};
        t.TOTDRIVEHOLES += r.DRIVEHOLES;
        t.TOT3HOLES += c.parHoles[0];
        t.TOT4HOLES += c.parHoles[1];
        t.TOT5HOLES += c.parHoles[2];
        if (r.RSTROKES < t.TOTBEST) t.TOTBEST = r.RSTROKES;
        if (r.RSTROKES > t.TOTWORST) t.TOTWORST = r.RSTROKES;

        // In this order, each stored rounded to 2 places after its addition.
        m_strokesOver.add(r.RSTROKES);
        m_strokesOver.add(-round.COURSERATING);
        m_strokes.add(r.RSTROKES);
        // The only term with more than 2 places. With both parts at or
        // above 0, rounding the sum equals adding the rounded quotient.
        if (r.RPUTTS >= 0 && !m_puttsHole.negative())
            m_puttsHole.addCents(quotientCents(r.RPUTTS, round.HOLES));
        else
            m_puttsHole.setTo((m_puttsHole.value() + Decimal(r.RPUTTS) / Decimal(round.HOLES)).rounded(2));
        m_puttsRound.add(r.RPUTTS);
        m_drive.add(static_cast<long long>(r.RDRIVE) * r.DRIVEHOLES);
        m_greens.add(r.RGREENS);
        m_bunkers.add(r.RBUNKERS);
        m_water.add(r.RWATER);
        m_oob.add(r.ROOB);
        m_lost.add(r.RLB);
        m_fairway.add(r.RFAIR);
        // RPARn of the round (2 places) times its holes.
        m_par3.addCents(quotientCents(c.parStrokes[0], c.parHoles[0]) * c.parHoles[0]);
        m_par4.addCents(quotientCents(c.parStrokes[1], c.parHoles[1]) * c.parHoles[1]);
        m_par5.addCents(quotientCents(c.parStrokes[2], c.parHoles[2]) * c.parHoles[2]);

        t.TOTMONEY += round.MONEY;
        t.TOTEAGLES += c.eagles;
        t.TOTBIRDIES += c.birdies;
        t.TOTPARS += c.pars;
        t.TOTBOGIES += c.bogeys;
        t.TOTLOST += r.RLB;
    }

    // The last counted round's course record, read into COU; false, with
    // COU cleared, when it cannot be read. COU is cleared as well when that
    // round has no course. Nothing is read when no round was counted.
    bool readLastCourse(ProgramState& s) const {
        if (!m_last) return true;
        if (m_last->course && s.files.COURSE.get(m_courses.at(*m_last->course).POINTER)) return true;
        s.COU.clear();
        return !m_last->course;
    }

    // The figures in place, as a pass over the program's own state leaves
    // them (after readLastCourse).
    void finish(ProgramState& s) {
        s.statistics.totals = m_totals;
        if (m_last) {
            s.statistics.round = m_last->sums;
            classifyHoles(s.statistics.round, m_last->counts);
        }
        OverallStatistics& t = s.statistics.totals;
        t.AVESTROKESOVER = average(m_strokesOver.value(), t.TOT18ROUNDS);
        t.AVESTROKES = average(m_strokes.value(), t.TOT18ROUNDS);
        t.AVEPUTTSHOLE = average(m_puttsHole.value(), t.TOT18ROUNDS);
        t.AVEPUTTSROUND = average(m_puttsRound.value(), t.TOT18ROUNDS);
        t.AVEDRIVE = average(m_drive.value(), t.TOTDRIVEHOLES);
        t.AVEGREENS = average(m_greens.value(), t.TOT18ROUNDS);
        t.AVEBUNKERS = average(m_bunkers.value(), t.TOT18ROUNDS);
        t.AVEWATER = average(m_water.value(), t.TOT18ROUNDS);
        t.AVEOOB = average(m_oob.value(), t.TOT18ROUNDS);
        t.AVELOSTBALLS = average(m_lost.value(), t.TOT18ROUNDS);
        t.AVEFAIRWAY = average(m_fairway.value(), t.TOT18ROUNDS);
        t.AVEPAR3 = average(m_par3.value(), t.TOT3HOLES);
        t.AVEPAR4 = average(m_par4.value(), t.TOT4HOLES);
        t.AVEPAR5 = average(m_par5.value(), t.TOT5HOLES);
    }

private:
    // The CQUEUE index of the course a round's number links it to, as
    // lookUpCourse finds it. Course numbers are handed out one after the
    // other, so most are looked up once a pass and then found in a table.
    std::optional<int> courseOf(const RoundFacts& round) {
        // Rounds of another course file are linked by course name and tee.
        if (m_courses.roundLink() != CourseList::RoundLink::ByNumber)
            return m_courses.findOfRound(round.entry.NUMBER, round.entry.COURSE.str(), round.TEES.str());
        return courseNumbered(round.entry.NUMBER);
    }
    std::optional<int> courseNumbered(std::int32_t number) {
        if (number < 0 || static_cast<std::size_t>(number) >= m_byNumber.size())
            return m_courses.findNumber(number);
        int& slot = m_byNumber[static_cast<std::size_t>(number)];
        if (slot == Unknown) slot = m_courses.findNumber(number).value_or(NoCourse);
        return slot == NoCourse ? std::nullopt : std::optional<int>(slot);
    }
    static constexpr int Unknown = -2;
    static constexpr int NoCourse = -1;

    // What the last counted round leaves in s.statistics.round and COU.
    struct Last {
        RoundStatistics sums;
        HoleCounts counts;
        std::optional<int> course;
    };

    const CourseList& m_courses;
    std::vector<int> m_byNumber; // by course number: a CQUEUE index, Unknown or NoCourse
    OverallStatistics m_totals;
    std::optional<Last> m_last;
    // The running sums, far wider than the 7.2 variables; only the
    // averages go into the 7.2 variables.
    CentSum m_strokesOver, m_strokes, m_puttsRound, m_drive;
    CentSum m_greens, m_bunkers, m_water, m_oob, m_lost, m_fairway;
    CentSum m_par3, m_par4, m_par5, m_puttsHole;
};

// The rounds the statistics of the window's selected tab count: every one
// under "ALL", else those whose stored course name is the tab's.
struct TabRounds {
    explicit TabRounds(const ProgramState& s)
        : tab(static_cast<std::int16_t>(s.window.selectedTabIndex() + 31)), text(s.window.tabText(tab)),
          all(isAllTab(text)), trimmed(Text::trimRight(text)) {}

    // The comparison of FixedText with a QString, with the tab's text trimmed once.
    bool counts(const FixedText<40>& course, int holes) const {
        return holes == 18 && (all || course.str() == trimmed);
    }

    std::int16_t tab;
    QString text;
    bool all;
    QString trimmed;
};

bool countsLiveRounds(const ProgramState& s) {
    return s.liveRounds.valid() && s.files.SCOREWELL.isOpen();
}

} // namespace

struct LiveTotals::Pass {
    explicit Pass(ProgramState& s) : rounds(s), pass(s.lists.CQUEUE) {}

    TabRounds rounds;
    TotalsPass pass;
};

LiveTotals::LiveTotals(ProgramState& s) : m_rounds(s.liveRounds.rounds()), m_pass(std::make_unique<Pass>(s)) {
    if (s.liveRounds.fileHasRecords()) s.selection.CURRENTTAB = m_pass->rounds.tab;
}

LiveTotals::~LiveTotals() = default;

std::unique_ptr<LiveTotals> LiveTotals::start(ProgramState& s) {
    if (s.lists.ALLQUEUE.empty() || !countsLiveRounds(s)) return nullptr;
    return std::unique_ptr<LiveTotals>(new LiveTotals(s));
}

void LiveTotals::count() {
    for (const RoundFacts& round : m_rounds)
        if (m_pass->rounds.counts(round.entry.COURSE, round.HOLES)) m_pass->pass.count(round);
}

namespace {

void finishPass(ProgramState& s, TotalsPass& pass) {
    ++s.statistics.passes;
    if (!pass.readLastCourse(s)) CHECKERROR(s.files.messages, s.files.error, cantGetCourse());
    pass.finish(s);
}

} // namespace

void LiveTotals::finish(ProgramState& s) {
    finishPass(s, m_pass->pass);
}

void TOTALS(ProgramState& s) {
    const TabRounds rounds(s);
    TotalsPass pass(s.lists.CQUEUE);
    ZEROTOTALS(s);

    if (countsLiveRounds(s)) {
        if (s.liveRounds.fileHasRecords()) s.selection.CURRENTTAB = rounds.tab;
        for (const RoundFacts& round : s.liveRounds.rounds())
            if (rounds.counts(round.entry.COURSE, round.HOLES)) pass.count(round);
        finishPass(s, pass);
        return;
    }

    PassAfterHeader<ScorewellRecord> filePass(s.files.SCOREWELL, s.files.error,
                                              PassAfterHeader<ScorewellRecord>::Transaction::Own);
    filePass.read([&](const ScorewellRecord& GLF, RecordPosition position) {
        s.selection.CURRENTTAB = rounds.tab;
        if (rounds.counts(GLF.COURSE, GLF.HOLES) && GLF.DELETED == 0)
            pass.count(RoundFacts::of(GLF, position));
    });
    // A file this pass cannot read to the end was reported by the load.
    filePass.commit();
    finishPass(s, pass);
}

void refreshStatistics(ProgramState& s) {
    if (s.lists.ALLQUEUE.empty()) {
        ZEROTOTALS(s);
        ++s.statistics.passes;
    } else {
        TOTALS(s);
    }
}

} // namespace scorewell
