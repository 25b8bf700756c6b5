/*
 * Makes a course file and two or three player files from one seeded random engine, and loads such
 * files into a program without a real window. The engine runs through the files in a fixed order,
 * courses first and the optional large player file last, so an added or dropped draw shifts what
 * follows it. The identity of the new course file travels into the header of each player file. A
 * stamp text stored beside the files decides whether a later call can use them again.
 */
#include "benchfiles.h"

#include "common/daynumber.h"
#include "data/coursefile.h"
#include "data/playerfile.h"
#include "data/recordfilelayout.h"
#include "lists/loadlists.h"
#include "lists/roundlifecycle.h"
#include "lists/roundlist.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <random>
#include <vector>

namespace scorewell::bench {

namespace {

// Deterministic on every platform: mt19937's output is fixed by the
// standard, the standard distributions' are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    int between(int low, int high) {
        // Both bounds are included: between(1, 3) takes the remainder by 3, which is 0 to 2, and
        // adds 1. `high` must not be below `low`, or the divisor could become 0.
        return low + static_cast<int>(m_engine() % static_cast<std::uint32_t>(high - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937 m_engine;
};

// Answers false in every case, so a caller can print and give up in one expression, as in
// `file.commit() || fail(path, error)`.
bool fail(const QString& file, const LastError& error) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error.text()));
    return false;
}

template <class Record>
bool createWithHeader(RecordFile<Record>& file, const QString& path, const Record& header, LastError& error) {
    // An earlier file of that name is removed first, so the new one starts with nothing but its
    // header.
    QFile::remove(path);
    file.setPhysicalName(path);
    return (file.create(header) && file.open()) || fail(path, error);
}

// Writes the course file; `identity` is the one its creation gave it.
bool writeCourses(const QString& path, const GeneratorOptions& o, Dice& dice,
                  std::vector<CourseRecord>& courses, QString& identity) {
    LastError error;
    CourseFile file(error);
    // Position 1 is the header just created. It is read back for its identity before the loop
    // below reuses the same buffer for the courses.
    if (!createWithHeader(file, path, CourseRecord{}, error) || !file.get(1)) return fail(path, error);
    identity = file.buffer.IDENTITY.str();
    if (!file.beginTransaction(1)) return fail(path, error);
    const char* const tees[] = {"Blue", "White"};
    for (int i = 0; i < o.courses; ++i) {
        CourseRecord& c = file.buffer;
        c.clear();
        // Two neighbouring courses share a name and differ in tees: i = 0 and 1 both give "Course
        // 001 Links", first Blue, then White.
        c.COURSENAME = QStringLiteral("Course %1 %2")
                           .arg(i / 2 + 1, 3, 10, QLatin1Char('0'))
                           .arg(QStringLiteral("Links"));
        c.TEES = QString::fromLatin1(tees[i % 2]);
        c.NUMBER = i + 1;
        c.SLOPE = Decimal(113);
        int par = 0;
        int length = 0;
        for (std::size_t h = 0; h < HoleCount; ++h) {
            // Each nine gets two par 3s, two par 5s and five par 4s, which is 6 + 10 + 20 = 36, so
            // every course has par 72.
            c.HAND[h] = static_cast<std::uint8_t>(h % 9 == 2 || h % 9 == 6   ? 3
                                                  : h % 9 == 3 || h % 9 == 7 ? 5
                                                                             : 4);
            c.HOLELENGTH[h] = static_cast<std::int16_t>(c.HAND[h] * 90 + dice.between(-30, 60));
            par += c.HAND[h];
            length += c.HOLELENGTH[h];
        }
        c.RATING = Decimal(par);
        c.LENGTH = Decimal(length);
        if (!file.add()) return fail(path, error);
        // The rounds are made from these copies, so their numbers, pars and ratings agree with the
        // stored courses.
        courses.push_back(c);
    }
    return file.commit() || fail(path, error);
}

// A round on `course` as the round window and a save would store it.
ScorewellRecord makeRound(const CourseRecord& course, Dice& dice, bool complete) {
    ScorewellRecord GLF;
    // The number of holes is drawn for an incomplete round only, so the two kinds of round use up
    // different numbers of draws.
    const int holes = complete ? 18 : dice.between(9, 17);
    int score = 0;
    int putts = 0;
    for (std::size_t h = 0; h < static_cast<std::size_t>(holes); ++h) {
        const int par = course.HAND[h];
        GLF.STROKES[h] = static_cast<std::int16_t>(par + dice.between(-1, 3));
        GLF.HOLEPUTTS[h] = static_cast<std::int16_t>(dice.between(1, 3));
        // The draws are conditional: a par 3 takes none here, and a failed chance leaves out the
        // distance. Reordering these lines would give other files for the same seed.
        GLF.DRIVE[h] = static_cast<std::int16_t>(par > 3 && dice.chance(80) ? dice.between(180, 300) : 0);
        GLF.FAIRWAY[h] = dice.chance(50);
        GLF.GREEN[h] = dice.chance(35);
        GLF.SAND[h] = dice.chance(15);
        GLF.WATER[h] = dice.chance(5);
        GLF.OOB[h] = dice.chance(4);
        GLF.LOST[h] = dice.chance(3);
        score += GLF.STROKES[h];
        putts += GLF.HOLEPUTTS[h];
        GLF.PARHOLES = static_cast<std::int16_t>(GLF.PARHOLES + par);
    }
    GLF.HOLES = static_cast<std::uint8_t>(holes);
    // At most 72 + 18 * 3 = 126 strokes and 18 * 3 = 54 putts, so both fit into eight bits.
    GLF.SCORE = static_cast<std::uint8_t>(score);
    GLF.PUTTS = static_cast<std::uint8_t>(putts);
    GLF.NUMBER = course.NUMBER;
    GLF.COURSE = course.COURSENAME.str();
    GLF.TEES = course.TEES;
    GLF.COURSERATING = course.RATING;
    GLF.MONEY = static_cast<std::int16_t>(dice.between(0, 120));
    GLF.DATE = DayNumber::toText(*DayNumber::fromYmd(2000, 1, 1) + dice.between(0, 9000));
    GLF.CREATEDDATE = *DayNumber::fromYmd(2024, 1, 1) + dice.between(0, 300);
    GLF.CREATEDTIME = dice.between(1, 8640000);
    GLF.copyCreatedToChanged();
    BUILDKEYS(GLF);
    GLF.SLOPE = 113;
    // Comes last because it is worked out from the score, rating and slope set above.
    GLF.HANDICAP = handicapFigure(GLF.SCORE, GLF.COURSERATING, GLF.SLOPE);
    return GLF;
}

// The player file records the course file its rounds belong to, as every
// player file does after its first load, so a timed load does not write.
bool writeRounds(const QString& path, int positions, int supersededEvery, int completePercent,
                 const std::vector<CourseRecord>& courses, const QString& courseIdentity, Dice& dice) {
    LastError error;
    ScorewellFile file(error);
    // A fixed clock, so that the header does not depend on the day the files are made.
    Clock clock = Clock::fixed(*DayNumber::fromYmd(2024, 1, 1), 1);
    ScorewellRecord header = playerFileHeader(clock);
    header.COURSEFILEIDENTITY = courseIdentity;
    if (!createWithHeader(file, path, header, error) || !file.beginTransaction(1)) return fail(path, error);
    // The header takes position 1, so `positions` counts one more than the rounds written: 32767
    // positions hold 32766 rounds.
    for (int position = 2; position <= positions; ++position) {
        // `courses` must not be empty, since the draw needs at least one index to choose from.
        const CourseRecord& course =
            courses[static_cast<std::size_t>(dice.between(0, static_cast<int>(courses.size()) - 1))];
        file.buffer = makeRound(course, dice, dice.chance(completePercent));
        // With 5, positions 5, 10, 15 and so on are marked. With 0 none is, and the test before
        // the remainder keeps it from dividing by zero.
        file.buffer.DELETED = supersededEvery > 0 && position % supersededEvery == 0 ? 1 : 0;
        if (!file.add()) return fail(path, error);
        // Transactions of a size the page cache holds.
        if (position % 20000 == 0 && (!file.commit() || !file.beginTransaction(1))) return fail(path, error);
    }
    // Stores the records added since the last full block of 20000 positions.
    return file.commit() || fail(path, error);
}

} // namespace

// Puts names together and touches no file. The first three names are fixed whatever counts the
// options ask for; the large file's name carries its count.
GeneratedFiles namedFiles(const QString& folder, const GeneratorOptions& o) {
    const QDir dir(folder);
    GeneratedFiles files{dir.filePath(QStringLiteral("CourseFl")),
                         dir.filePath(QStringLiteral("Load32767.glf")),
                         dir.filePath(QStringLiteral("Rounds10000.glf")),
                         {}};
    if (o.millionPositions > 0)
        files.millionFile = dir.filePath(QStringLiteral("Load%1.glf").arg(o.millionPositions));
    return files;
}

bool generateFiles(const QString& folder, const GeneratorOptions& o, GeneratedFiles& files) {
    files = namedFiles(folder, o);
    Dice dice(o.seed);
    std::vector<CourseRecord> courses;
    QString identity;
    // The chain sets the order of the draws and stops at the first file that fails. The rounds
    // file gets one position more than its rounds, for the header, with no superseded records and
    // complete rounds only.
    return writeCourses(files.courseFile, o, dice, courses, identity) &&
           writeRounds(files.loadFile, o.loadPositions, o.supersededEvery, 90, courses, identity, dice) &&
           writeRounds(files.roundsFile, o.countedRounds + 1, 0, 100, courses, identity, dice) &&
           (o.millionPositions == 0 || writeRounds(files.millionFile, o.millionPositions, o.supersededEvery,
                                                   90, courses, identity, dice));
}

bool generateOrReuseFiles(const QString& folder, const GeneratorOptions& o, GeneratedFiles& files) {
    // What the files depend on: a change of the generator or of the file
    // format makes them anew.
    const QByteArray stamp =
        QStringLiteral("generator 3, file format %1, seed %2, %3 courses, %4 + %5 + %6 positions, "
                       "every %7th superseded\n")
            .arg(RecordFileSchemaVersion)
            .arg(o.seed)
            .arg(o.courses)
            .arg(o.loadPositions)
            .arg(o.countedRounds)
            .arg(o.millionPositions)
            .arg(o.supersededEvery)
            .toUtf8();
    QFile stampFile(QDir(folder).filePath(QStringLiteral("generated.txt")));
    // The large file is made last, from where the dice stopped: files made
    // with it hold the same smaller files, which serve a run that needs none.
    const auto serves = [&](QByteArray found) {
        if (found == stamp) return true;
        // Matches the last of the three counts, the one directly followed by "positions". In
        // "32767 + 10000 + 1000000 positions" it turns 1000000 into 0, and the result can equal
        // the stamp of a run without the large file.
        static const QRegularExpression large(QStringLiteral("\\+ \\d+ positions"));
        return o.millionPositions == 0 &&
               QString::fromUtf8(found).replace(large, QStringLiteral("+ 0 positions")).toUtf8() == stamp;
    };
    if (stampFile.open(QIODevice::ReadOnly) && serves(stampFile.readAll())) {
        files = namedFiles(folder, o);
        return true;
    }
    stampFile.close();
    // The old stamp goes before any file is rewritten, so a run that stops halfway leaves no stamp
    // that vouches for half-made files.
    QFile::remove(stampFile.fileName());
    if (!QDir().mkpath(folder) || !generateFiles(folder, o, files)) return false;
    // Written last, once all files are complete. If the stamp cannot be written, the call fails
    // although the files exist.
    return stampFile.open(QIODevice::WriteOnly) && stampFile.write(stamp) == stamp.size();
}

// `files` is built from `error` and `messages`, and `state` from `files` and `window`, so the
// members must stay declared in that order.
BenchProgram::BenchProgram(const QString& courseFile, const QString& settingsFile)
    : files(error, messages, Clock::system(), Settings(settingsFile)), state(files, window) {
    files.COURSE.setPhysicalName(courseFile);
}

// The constructor has already named the course file, so the player file's name is all that must be
// set before the two opening calls.
void BenchProgram::load(const QString& playerFile) {
    files.SCOREWELLFILE = playerFile;
    OPENCOURSE(state);
    OPENSCOREWELL(state);
    purgeDeadRecords(state);
}

} // namespace scorewell::bench
