#include "lists/totals.h"

#include "lists/alltab.h"
#include "lists/passafterheader.h"
#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

#include <functional>
#include <optional>
#include <vector>

namespace scorewell {

void ZEROTOTALS(ProgramState& s) { s.totals = OverallStatistics{}; }

namespace {

// A running sum of decimal 2-place values, held in hundredths. Adding a
// term of at most 2 places and then rounding to 2 places changes nothing,
// so these sums are exact and need no rounding step.
class CentSum {
public:
    void add(long long whole) { m_cents += whole * 100; }
    // A term of at most 2 places (rounded(2) then only scales it to hundredths).
    void add(const Decimal& term) { m_cents += static_cast<long long>(term.rounded(2).mantissa()); }
    void add(const Decimal& term, long long times) {
        m_cents += static_cast<long long>(term.rounded(2).mantissa()) * times;
    }
    Decimal value() const { return Decimal::fromMantissa(m_cents, 2); }
    bool negative() const { return m_cents < 0; }
    void setTo(const Decimal& value) { m_cents = static_cast<long long>(value.rounded(2).mantissa()); }

private:
    long long m_cents = 0;
};

Decimal average(const Decimal& sum, std::int64_t count) { return (sum / Decimal(static_cast<long long>(count))).rounded(2); }

// One TOTALS pass over the counted rounds, in physical order, into figures
// of its own; `courseOf` gives each round its course record (`none` when it
// has none).
class TotalsPass {
public:
    using CourseOf = std::function<const CourseRecord&(const RoundFacts&)>;
    explicit TotalsPass(CourseOf courseOf) : m_courseOf(std::move(courseOf)) {}

    void count(const RoundFacts& round) {
        OverallStatistics& t = m_totals;
        ++t.TOT18ROUNDS;
        RoundStatistics r = round.holeSums;
        m_lastCourse = &m_courseOf(round);
        classifyHoles(r, round.STROKES, m_lastCourse->HAND);
        m_round = r;
        t.TOTDRIVEHOLES += r.DRIVEHOLES;
        t.TOT3HOLES += r.X;
        t.TOT4HOLES += r.Y;
        t.TOT5HOLES += r.Z;
        if (r.RSTROKES < t.TOTBEST)
            t.TOTBEST = r.RSTROKES;
        if (r.RSTROKES > t.TOTWORST)
            t.TOTWORST = r.RSTROKES;

        // In this order, each stored rounded to 2 places after its addition.
        m_strokesOver.add(r.RSTROKES);
        m_strokesOver.add(-round.COURSERATING);
        m_strokes.add(r.RSTROKES);
        // The only term with more than 2 places. With both parts at or
        // above 0, rounding the sum equals adding the rounded quotient.
        if (r.RPUTTS >= 0 && !m_puttsHole.negative())
            m_puttsHole.add(quotientTo2Places(r.RPUTTS, round.HOLES));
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
        m_par3.add(r.RPAR3, r.X);
        m_par4.add(r.RPAR4, r.Y);
        m_par5.add(r.RPAR5, r.Z);

        t.TOTMONEY += round.MONEY;
        t.TOTEAGLES += r.REAGLES;
        t.TOTBIRDIES += r.RBIRDIES;
        t.TOTPARS += r.RPARS;
        t.TOTBOGIES += r.RBOGIES;
        t.TOTLOST += r.RLB;
    }

    // The figures in place, as a pass over the program's own state leaves them.
    void finish(ProgramState& s) {
        s.totals = m_totals;
        if (m_round)
            s.round = *m_round;
        if (m_lastCourse) {
            s.I = s.CQUEUE.records() + 1;
            s.COU = *m_lastCourse;
        }
        OverallStatistics& t = s.totals;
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

    static const CourseRecord& none() {
        static const CourseRecord noCourse;
        return noCourse;
    }

private:
    CourseOf m_courseOf;
    OverallStatistics m_totals;
    std::optional<RoundStatistics> m_round;
    const CourseRecord* m_lastCourse = nullptr;
    // The running sums, far wider than the 7.2 variables; only the
    // averages go into the 7.2 variables.
    CentSum m_strokesOver, m_strokes, m_puttsRound, m_drive;
    CentSum m_greens, m_bunkers, m_water, m_oob, m_lost, m_fairway;
    CentSum m_par3, m_par4, m_par5, m_puttsHole;
};

// The course records of the rounds of one pass, each read from the course
// file when a round first needs it (the file does not change during a
// pass); one that cannot be read counts as none, and is reported at once,
// or when `deferred` is given, noted there to be reported later.
class CourseReads {
public:
    explicit CourseReads(ProgramState& s, std::vector<LastError>* deferred = nullptr)
        : m_s(s), m_deferred(deferred), m_read(static_cast<std::size_t>(s.CQUEUE.records())) {}

    const CourseRecord& of(const RoundFacts& round) {
        const auto found = m_s.CQUEUE.findOfRound(round.entry.NUMBER, round.entry.COURSE.str(),
                                                  round.TEES.str()); // as lookUpCourse
        if (!found)
            return TotalsPass::none(); // no course, no par classification
        auto& slot = m_read[static_cast<std::size_t>(*found)];
        if (!slot) {
            if (m_s.files.COURSE.get(m_s.CQUEUE.at(*found).POINTER)) {
                slot = m_s.COU;
            } else {
                if (m_deferred)
                    m_deferred->push_back(m_s.files.error);
                else
                    CHECKERROR(m_s.files.messages, m_s.files.error, cantGetCourse());
                slot = CourseRecord{};
            }
        }
        return *slot;
    }

private:
    ProgramState& m_s;
    std::vector<LastError>* m_deferred;
    std::vector<std::optional<CourseRecord>> m_read;
};

// The rounds the statistics of the window's selected tab count: every one
// under "ALL", else those whose stored course name is the tab's.
struct TabRounds {
    explicit TabRounds(const ProgramState& s)
        : tab(static_cast<std::int16_t>(s.window.selectedTabIndex() + 31)), text(s.window.tabText(tab)),
          all(isAllTab(text)) {}

    bool counts(const FixedText<40>& course, int holes) const { return holes == 18 && (all || course == text); }

    std::int16_t tab;
    QString text;
    bool all;
};

bool countsLiveRounds(const ProgramState& s) { return s.liveRounds.valid() && s.files.SCOREWELL.isOpen(); }

} // namespace

struct LiveTotals::Pass {
    explicit Pass(ProgramState& s)
        : rounds(s), reads(s, &failures),
          pass([this](const RoundFacts& round) -> const CourseRecord& { return reads.of(round); }) {}

    TabRounds rounds;
    std::vector<LastError> failures;
    CourseReads reads;
    TotalsPass pass;
};

LiveTotals::LiveTotals(ProgramState& s) : m_rounds(s.liveRounds.rounds()), m_pass(std::make_unique<Pass>(s)) {
    if (s.liveRounds.fileHasRecords())
        s.CURRENTTAB = m_pass->rounds.tab;
}

LiveTotals::~LiveTotals() = default;

std::unique_ptr<LiveTotals> LiveTotals::start(ProgramState& s) {
    if (s.ALLQUEUE.empty() || !countsLiveRounds(s))
        return nullptr;
    return std::unique_ptr<LiveTotals>(new LiveTotals(s));
}

void LiveTotals::count() {
    for (const RoundFacts& round : m_rounds)
        if (m_pass->rounds.counts(round.entry.COURSE, round.HOLES))
            m_pass->pass.count(round);
}

void LiveTotals::finish(ProgramState& s) {
    for (const LastError& failure : m_pass->failures)
        CHECKERROR(s.files.messages, failure, cantGetCourse());
    m_pass->pass.finish(s);
}

void TOTALS(ProgramState& s) {
    const TabRounds rounds(s);
    CourseReads reads(s);
    TotalsPass pass([&reads](const RoundFacts& round) -> const CourseRecord& { return reads.of(round); });
    ZEROTOTALS(s);

    if (countsLiveRounds(s)) {
        if (s.liveRounds.fileHasRecords())
            s.CURRENTTAB = rounds.tab;
        for (const RoundFacts& round : s.liveRounds.rounds())
            if (rounds.counts(round.entry.COURSE, round.HOLES))
                pass.count(round);
        pass.finish(s);
        return;
    }

    PassAfterHeader<ScorewellRecord> filePass(s.files.SCOREWELL, s.files.error,
                                              PassAfterHeader<ScorewellRecord>::Transaction::Own);
    filePass.read([&](const ScorewellRecord& GLF, RecordPosition position) {
        s.CURRENTTAB = rounds.tab;
        if (rounds.counts(GLF.COURSE, GLF.HOLES) && GLF.DELETED == 0)
            pass.count(RoundFacts::of(GLF, position));
    });
    // A file this pass cannot read to the end was reported by the load.
    filePass.commit();
    pass.finish(s);
}

void refreshStatistics(ProgramState& s) {
    if (s.ALLQUEUE.empty())
        ZEROTOTALS(s);
    else
        TOTALS(s);
}

} // namespace scorewell
