#include "lists/totals.h"

#include "lists/programstate.h"
#include "lists/roundadd.h"
#include "messages/checkerror.h"

#include <optional>
#include <vector>

namespace scorewell {

void ZEROTOTALS(ProgramState& s) { s.totals = OverallStatistics{}; }

namespace {

// The running sums of one TOTALS pass. They are as wide as Decimal (far
// beyond the 7.2 variables) and each is rounded to 2 places after every
// addition; only the final averages go into the 7.2 variables.
struct RunningSums {
    Decimal strokesOver, strokes, puttsHole, puttsRound, drive;
    Decimal greens, bunkers, water, oob, lost, fairway;
    Decimal par3, par4, par5;
};

void addTo(Decimal& sum, const Decimal& term) { sum = (sum + term).rounded(2); }

Decimal average(const Decimal& sum, std::int32_t count) { return (sum / Decimal(count)).rounded(2); }

// Course records read during one pass, by CQUEUE index: the course file
// does not change during a pass, so each course is read at most once.
class PassCourses {
public:
    explicit PassCourses(ProgramState& s) : m_s(s), m_read(static_cast<std::size_t>(s.CQUEUE.records())) {}

    const CourseRecord& lookUp() {
        m_s.I = m_s.CQUEUE.records() + 1;
        const auto found = m_s.CQUEUE.findCourse(m_s.GLF.COURSE, m_s.GLF.TEES);
        if (!found)
            return m_none;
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

private:
    ProgramState& m_s;
    std::vector<std::optional<CourseRecord>> m_read;
    CourseRecord m_none;
};

} // namespace

void TOTALS(ProgramState& s) {
    ZEROTOTALS(s);
    OverallStatistics& t = s.totals;
    RunningSums sum;
    PassCourses courses(s);
    const CourseRecord* lastCourse = nullptr;

    ScorewellFile& file = s.files.SCOREWELL;
    const bool inTransaction = file.beginTransaction(1);
    file.setPhysicalOrder();
    file.next(); // the header record
    const int selectedTab = s.window.selectedTabIndex() + 31;
    const QString tabText = s.window.tabText(selectedTab);
    const bool allRounds = FixedText<80>(tabText) == QStringLiteral("ALL");
    const ScorewellRecord& GLF = s.GLF;
    while (file.next()) {
        s.CURRENTTAB = static_cast<std::int16_t>(selectedTab);
        if (!allRounds && !(GLF.COURSE == tabText))
            continue;
        if (GLF.HOLES != 18 || GLF.DELETED != 0)
            continue;

        ++t.TOT18ROUNDS;
        lastCourse = &courses.lookUp();
        const RoundStatistics r = ROUNDADD(GLF, *lastCourse);
        s.round = r;
        t.TOTDRIVEHOLES += r.DRIVEHOLES;
        t.TOT3HOLES += r.X;
        t.TOT4HOLES += r.Y;
        t.TOT5HOLES += r.Z;
        if (r.RSTROKES < t.TOTBEST)
            t.TOTBEST = r.RSTROKES;
        if (r.RSTROKES > t.TOTWORST)
            t.TOTWORST = r.RSTROKES;

        addTo(sum.strokesOver, Decimal(r.RSTROKES) - GLF.COURSERATING);
        addTo(sum.strokes, Decimal(r.RSTROKES));
        addTo(sum.puttsHole, Decimal(r.RPUTTS) / Decimal(GLF.HOLES));
        addTo(sum.puttsRound, Decimal(r.RPUTTS));
        addTo(sum.drive, Decimal(r.RDRIVE) * Decimal(r.DRIVEHOLES));
        addTo(sum.greens, Decimal(r.RGREENS));
        addTo(sum.bunkers, Decimal(r.RBUNKERS));
        addTo(sum.water, Decimal(r.RWATER));
        addTo(sum.oob, Decimal(r.ROOB));
        addTo(sum.lost, Decimal(r.RLB));
        addTo(sum.fairway, Decimal(r.RFAIR));
        addTo(sum.par3, r.RPAR3 * Decimal(r.X));
        addTo(sum.par4, r.RPAR4 * Decimal(r.Y));
        addTo(sum.par5, r.RPAR5 * Decimal(r.Z));

        t.TOTMONEY += GLF.MONEY;
        t.TOTEAGLES += r.REAGLES;
        t.TOTBIRDIES += r.RBIRDIES;
        t.TOTPARS += r.RPARS;
        t.TOTBOGIES += r.RBOGIES;
        t.TOTLOST += r.RLB;
    }
    if (inTransaction)
        file.commit();
    if (lastCourse)
        s.COU = *lastCourse;

    t.AVESTROKESOVER = average(sum.strokesOver, t.TOT18ROUNDS);
    t.AVESTROKES = average(sum.strokes, t.TOT18ROUNDS);
    t.AVEPUTTSHOLE = average(sum.puttsHole, t.TOT18ROUNDS);
    t.AVEPUTTSROUND = average(sum.puttsRound, t.TOT18ROUNDS);
    t.AVEDRIVE = average(sum.drive, t.TOTDRIVEHOLES);
    t.AVEGREENS = average(sum.greens, t.TOT18ROUNDS);
    t.AVEBUNKERS = average(sum.bunkers, t.TOT18ROUNDS);
    t.AVEWATER = average(sum.water, t.TOT18ROUNDS);
    t.AVEOOB = average(sum.oob, t.TOT18ROUNDS);
    t.AVELOSTBALLS = average(sum.lost, t.TOT18ROUNDS);
    t.AVEFAIRWAY = average(sum.fairway, t.TOT18ROUNDS);
    t.AVEPAR3 = average(sum.par3, t.TOT3HOLES);
    t.AVEPAR4 = average(sum.par4, t.TOT4HOLES);
    t.AVEPAR5 = average(sum.par5, t.TOT5HOLES);
}

void refreshStatistics(ProgramState& s) {
    if (s.ALLQUEUE.empty())
        ZEROTOTALS(s);
    else
        TOTALS(s);
}

} // namespace scorewell
