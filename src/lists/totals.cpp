#include "lists/totals.h"

#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "messages/checkerror.h"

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

// One TOTALS pass over the counted rounds, in physical order.
class TotalsPass {
public:
    explicit TotalsPass(ProgramState& s) : m_s(s), m_read(static_cast<std::size_t>(s.CQUEUE.records())) {
        ZEROTOTALS(s);
    }

    void count(const RoundFacts& round) {
        OverallStatistics& t = m_s.totals;
        ++t.TOT18ROUNDS;
        RoundStatistics r = round.holeSums;
        m_lastCourse = &lookUp(round);
        classifyHoles(r, round.STROKES, m_lastCourse->HAND);
        m_s.round = r;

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

    void finish() {
        if (m_lastCourse)
            m_s.COU = *m_lastCourse;
        OverallStatistics& t = m_s.totals;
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
    // The course of a round: the course file does not change during a
    // pass, so each course record is read at most once.
    const CourseRecord& lookUp(const RoundFacts& round) {
        m_s.I = m_s.CQUEUE.records() + 1;
        const auto found = m_s.CQUEUE.findNumber(round.entry.NUMBER); // as lookUpCourse
        if (!found)
            return m_none; // no course, no par classification
        auto& slot = m_read[static_cast<std::size_t>(*found)];
        if (!slot) {
            if (m_s.files.COURSE.get(m_s.CQUEUE.at(*found).POINTER)) {
                slot = m_s.COU;
            } else {
                CHECKERROR(m_s.files.messages, m_s.files.error, QStringLiteral("Can't Get Course"));
                slot = CourseRecord{};
            }
        }
        return *slot;
    }

    ProgramState& m_s;
    std::vector<std::optional<CourseRecord>> m_read;
    const CourseRecord m_none;
    const CourseRecord* m_lastCourse = nullptr;
    // The running sums, far wider than the 7.2 variables; only the
    // averages go into the 7.2 variables.
    CentSum m_strokesOver, m_strokes, m_puttsRound, m_drive;
    CentSum m_greens, m_bunkers, m_water, m_oob, m_lost, m_fairway;
    CentSum m_par3, m_par4, m_par5, m_puttsHole;
};

} // namespace

void TOTALS(ProgramState& s) {
    TotalsPass pass(s);
    ScorewellFile& file = s.files.SCOREWELL;
    const int selectedTab = s.window.selectedTabIndex() + 31;
    const QString tabText = s.window.tabText(selectedTab);
    const bool allRounds = FixedText<80>(tabText) == QStringLiteral("ALL");
    auto onTab = [&](const FixedText<40>& course) { return allRounds || course == tabText; };

    if (s.liveRounds.valid() && file.isOpen()) {
        if (s.liveRounds.fileHasRecords())
            s.CURRENTTAB = static_cast<std::int16_t>(selectedTab);
        for (const RoundFacts& round : s.liveRounds.rounds())
            if (onTab(round.entry.COURSE) && round.HOLES == 18)
                pass.count(round);
        pass.finish();
        return;
    }

    const bool inTransaction = file.beginTransaction(1);
    file.setPhysicalOrder();
    const ScorewellRecord& GLF = s.GLF;
    if (file.next()) { // the header record
        while (file.next()) {
            s.CURRENTTAB = static_cast<std::int16_t>(selectedTab);
            if (!onTab(GLF.COURSE) || GLF.HOLES != 18 || GLF.DELETED != 0)
                continue;
            pass.count(RoundFacts::of(GLF, file.position()));
        }
    }
    // A file this pass cannot read to the end was reported by the load.
    if (inTransaction)
        file.commit();
    pass.finish();
}

void refreshStatistics(ProgramState& s) {
    if (s.ALLQUEUE.empty())
        ZEROTOTALS(s);
    else
        TOTALS(s);
}

} // namespace scorewell
