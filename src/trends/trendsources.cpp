#include "trends/trendsources.h"

#include "lists/passafterheader.h"
#include "lists/roundlistfields.h"
#include "messages/checkerror.h"
#include "messages/errorcaptions.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>

namespace scorewell {

namespace {

// Puts the record buffers back as they were when it was made.
class KeptBuffers {
public:
    explicit KeptBuffers(ProgramState& s) : m_s(s), m_GLF(s.GLF), m_COU(s.COU) {}
    ~KeptBuffers() {
        m_s.GLF = m_GLF;
        m_s.COU = m_COU;
    }
    KeptBuffers(const KeptBuffers&) = delete;
    KeptBuffers& operator=(const KeptBuffers&) = delete;

private:
    ProgramState& m_s;
    const ScorewellRecord m_GLF;
    const CourseRecord m_COU;
};

// The live rounds as the statistics read them: the program's own copy, or
// when that is not in step with the file, a pass over the file.
const RoundBlocks& liveRoundFacts(ProgramState& s, RoundBlocks& storage) {
    ScorewellFile& file = s.files.SCOREWELL;
    if (s.liveRounds.valid() && file.isOpen()) return s.liveRounds.rounds();
    storage.clear();
    if (!file.isOpen()) return storage;
    PassAfterHeader<ScorewellRecord> pass(file, s.files.error,
                                          PassAfterHeader<ScorewellRecord>::Transaction::None);
    pass.read(roundListFields(), [&storage](const ScorewellRecord& GLF, RecordPosition position) {
        if (GLF.DELETED == 0 && !GLF.COURSE.isBlank()) storage.put(RoundFacts::of(GLF, position));
    });
    // Its end is the only good reason for the pass to stop.
    if (!pass.readToEnd()) CHECKERROR(s.files.messages, s.files.error, cantGetRound());
    return storage;
}

// The pars of the listed courses. The first course asked for reads the
// pars of every course in one pass, which costs less than reading a few
// dozen courses one by one.
CoursePars courseParsOf(ProgramState& s) {
    auto byPosition = std::make_shared<std::optional<QHash<RecordPosition, CoursePars::Pars>>>();
    return CoursePars([&s, byPosition](int index) {
        CourseFile& file = s.files.COURSE;
        if (!*byPosition) {
            static const RecordFields<CourseRecord> pars(&CourseRecord::HAND);
            byPosition->emplace();
            file.setPhysicalOrder({}, pars);
            while (file.next())
                (*byPosition)->insert(file.position(), file.buffer.HAND);
            if (s.files.error.number() != RecordNotAvailable)
                CHECKERROR(s.files.messages, s.files.error, cantGetCourse());
        }
        const RecordPosition position = s.lists.CQUEUE.at(index).POINTER;
        if (const auto found = (*byPosition)->constFind(position); found != (*byPosition)->constEnd())
            return *found;
        if (file.get(position)) return file.buffer.HAND;
        CHECKERROR(s.files.messages, s.files.error, cantGetCourse());
        return CoursePars::Pars{};
    });
}

} // namespace

std::vector<RoundTrendPoint> roundTrendOf(ProgramState& s, const QString& tab) {
    const KeptBuffers kept(s);
    RoundBlocks storage;
    CoursePars pars = courseParsOf(s);
    return roundTrend(liveRoundFacts(s, storage), s.lists.CQUEUE, pars, tab);
}

CourseHoles holeFiguresOf(ProgramState& s, int courseIndex) {
    const KeptBuffers kept(s);
    RoundBlocks storage;
    std::vector<const RoundFacts*> rounds;
    for (const RoundFacts& round : liveRoundFacts(s, storage))
        if (round.HOLES == 18 && s.lists.CQUEUE.findCourse(round.entry.COURSE, round.TEES) == courseIndex)
            rounds.push_back(&round);
    CoursePars pars = courseParsOf(s);
    return CourseHoles{static_cast<int>(rounds.size()), holeFigures(rounds, pars.of(courseIndex))};
}

} // namespace scorewell
