/*
 * Builds the report of a single round. makeRoundCardReport has readCard load the round, its course
 * and the derived figures into one Card, then lays out the detail band from that Card, so nothing
 * on the page is worked out again while the report runs. The run still reads the same record
 * through OneRoundReader, which makes the band print exactly once or, if the record cannot be
 * used, not at all. readCard goes through the program's shared record buffers and leaves them on
 * this round and its course. roundsMatching finds the record positions that can be handed in.
 */
#include "reports/roundcardreport.h"

#include "common/daynumber.h"
#include "common/text.h"
#include "handicap/adjustedgross.h"
#include "handicap/coursehandicap.h"
#include "handicap/indextext.h"
#include "handicap/scoredifferential.h"
#include "handicap/strokesreceived.h"
#include "lists/handicaprounds.h"
#include "lists/programsession.h"
#include "lists/roundadd.h"
#include "reports/cardgrid.h"

#include <QFileInfo>

#include <cstdlib>
#include <memory>

namespace scorewell {

using namespace card;

namespace {

// Reads the one round the card shows, by its position.
class OneRoundReader : public ReportReader {
public:
    // Keeps references to the file and the error, so both must outlive the reader.
    OneRoundReader(RecordFile<ScorewellRecord>& file, LastError& error, RecordPosition position)
        : m_file(file), m_error(error), m_position(position) {}

    // Rearms the single fetch, so a reader that is set up again delivers its round again; a closed
    // file is reported as failure.
    bool setUp() override {
        m_done = false;
        return m_file.isOpen();
    }
    // The first call tries the position, every later one reports the end. m_done is set before the
    // read, so a failed read is not tried again. A position of 0, a failed get and a deleted
    // record all fall through to RecordNotAvailable, which is also how the normal end after one
    // record is told.
    bool fetch() override {
        if (!m_done) {
            m_done = true;
            if (m_position > 0 && m_file.get(m_position) && m_file.buffer.DELETED == 0) return true;
        }
        m_error.set(RecordNotAvailable);
        return false;
    }
    void announceScan(bool) override {}
    long long records() override { return 1; }

private:
    RecordFile<ScorewellRecord>& m_file;
    LastError& m_error;
    RecordPosition m_position;
    bool m_done = false;
};

// The round the card shows, its course and what the card works out of them.
struct Card {
    // Copies, not references to the buffers: the run fills those again after the card has been
    // worked out.
    ScorewellRecord GLF;
    CourseRecord COU;
    bool courseFound = false;
    RoundStatistics stats;
    std::optional<Decimal> indexBefore;
    std::optional<TeeRating> rating;
    std::optional<int> courseHandicap;
    // Strokes received per hole; stays all zero without a course handicap, and is negative where a
    // plus handicap gives strokes back.
    HoleNumbers received{};
    std::optional<int> adjusted;
    std::optional<Decimal> differential;
};

// The Handicap Index before the round: the index after the row before it
// in scoring order.
std::optional<Decimal> indexBefore(ProgramState& s, RecordPosition position) {
    // Without valid live rounds the round's place cannot be found, so the index stays unknown.
    if (!s.liveRounds.valid()) return std::nullopt;
    std::optional<std::size_t> place;
    std::size_t n = 0;
    for (const RoundFacts& round : s.liveRounds.rounds()) {
        // The place is the round's ordinal among the live rounds, not its record position, because
        // that is what a scoring row's `round` holds.
        if (round.entry.POINTER == position) place = n;
        ++n;
    }
    if (!place) return std::nullopt;
    // The rows are in scoring order, which need not be the order of the live rounds, so the row is
    // searched for. If the round is found in row 4, the index of row 3 is its index before; row 0
    // has none.
    const ScoringRecord record = handicapScoringRecord(s);
    for (std::size_t row = 0; row < record.rows.size(); ++row)
        if (record.rows[row].round == *place) return row == 0 ? std::nullopt : record.rows[row - 1].index;
    return std::nullopt;
}

// Reads the round and its course (through the buffers, as the report's
// read does again) and works out the card's figures.
Card readCard(ProgramState& s, RecordPosition position) {
    // Filled in stages: each early return leaves the members after it empty, and the layout shows
    // blanks, dashes or a sentence for them.
    Card c;
    c.indexBefore = indexBefore(s, position);
    // The file must already be open here; the run opens its files only later, when the card's
    // content is fixed.
    if (position <= 0 || !s.files.SCOREWELL.isOpen() || !s.files.SCOREWELL.get(position)) return c;
    c.GLF = s.GLF;
    // The lookup gets only the program state, so the round has to be in s.GLF first, and s.COU is
    // copied only afterwards.
    c.courseFound = lookUpCourse(s);
    c.COU = s.COU;
    // Comes before the course check, so a round whose course is gone still has its totals.
    c.stats = ROUNDADD(c.GLF, c.COU);
    if (!c.courseFound) return c;
    HoleNumbers strokes{};
    std::copy(c.GLF.STROKES.begin(), c.GLF.STROKES.end(), strokes.begin());
    const PlayedHoles holes = playedHolesOf(strokes);
    const HandicapTee tee = handicapTee(c.COU);
    c.rating = teeRatingFor(tee, holes);
    if (!c.rating) return c;
    // Without an index there is no course handicap and there are no dots, but the adjusted gross
    // and the differential below are still worked out.
    if (c.indexBefore) {
        c.courseHandicap = courseHandicap(*c.rating, *c.indexBefore);
        c.received = strokesReceived(tee, holes, *c.courseHandicap);
    }
    c.adjusted = adjustedGross(strokes, tee, *c.rating, c.indexBefore);
    // Uses the adjusted gross and not the raw score, so it has to follow the line above.
    c.differential = scoreDifferential(*c.adjusted, *c.rating, c.GLF.PCC);
    return c;
}

// Gives the ISO form, such as 2024-05-09; a blank date and one that cannot be read both become
// empty text.
QString dateText(const FixedText<20>& date) {
    if (date.isBlank()) return {};
    const auto day = DayNumber::fromText(date.str());
    return day ? DayNumber::toDate(*day).toString(Qt::ISODate) : QString();
}

// A hole's score against its par as a golfer marks it: a circle for a
// birdie (two for an eagle or better), a square for a bogey (two for a
// double bogey or worse); the strokes received as dots in the corner.
void addHoleMarks(Band& band, QRect cell, const Card& c, int hole) {
    // `hole` counts from 0, so hole 10 on the card is index 9.
    const auto h = static_cast<std::size_t>(hole);
    const int strokes = c.GLF.STROKES[h];
    const int par = c.COU.HAND[h];
    const QPoint centre = cell.center();
    // Both must be known: an unplayed hole has 0 strokes and a missing course has par 0, and
    // either would give a false mark.
    if (strokes > 0 && par > 0) {
        const int toPar = strokes - par;
        // The tests add up instead of excluding each other: 3 strokes on a par 5 is -2 and gets
        // both circles, 5 on a par 4 is +1 and gets only the outer square.
        if (toPar <= -1) addCircle(band, centre, 120);
        if (toPar <= -2) addCircle(band, centre, 90);
        if (toPar >= 1) addSquare(band, QRect(centre.x() - 120, centre.y() - 120, 240, 240));
        if (toPar >= 2) addSquare(band, QRect(centre.x() - 90, centre.y() - 90, 180, 180));
    }
    // A plus handicap gives strokes back: hollow dots.
    const int dots = std::abs(c.received[h]);
    // At most three dots, at 45, 105 and 165 below the cell's top; a hole with four strokes
    // received still shows three.
    for (int dot = 0; dot < dots && dot < 3; ++dot)
        addDot(band, QPoint(cell.right() - 40, cell.top() + 45 + 60 * dot), c.received[h] > 0);
}

} // namespace

// Trailing blanks go first, or they would count as part of the extension. Only the last extension
// is dropped: "club.2024.dat" gives "club.2024".
QString playerNameOf(const QString& playerFile) {
    return QFileInfo(Text::trimRight(playerFile)).completeBaseName();
}

std::vector<RecordPosition> roundsMatching(const ProgramState& s, const QString& course, const QDate& date,
                                           std::optional<int> score) {
    // Only the first 30 characters of the given name are compared, so a course name of 34
    // characters is matched by its first 30.
    const QString name = Text::firstChars(course.trimmed(), 30);
    // An invalid date gives no day number, and then no round matches.
    const std::optional<std::int32_t> day = DayNumber::fromDate(date);
    std::vector<RecordPosition> found;
    // Dates are compared as day numbers, so the way a date is written does not matter; a blank
    // date never matches.
    const auto match = [&](const RoundListEntry& entry) {
        if (Text::trimRight(entry.COURSE.str()).compare(name, Qt::CaseInsensitive) != 0) return;
        if (!day || entry.DATE.isBlank() || DayNumber::fromText(entry.DATE.str()) != day) return;
        if (score && entry.SCORE != *score) return;
        found.push_back(entry.POINTER);
    };
    // The live rounds hold each round's course name as its record does; the
    // round list shows "Deleted" for a round whose course is gone.
    if (s.liveRounds.valid()) {
        for (const RoundFacts& round : s.liveRounds.rounds())
            match(round.entry);
    } else {
        for (const AllEntry& entry : s.lists.ALLQUEUE)
            match(entry);
    }
    // Positions are in the order of the list that was walked. Two rounds with the same course, day
    // and score are both returned, so a caller must expect none, one or several.
    return found;
}

// Reads the round at once, so the round file must be open when this is called, and the buffers
// change before the report is run.
ReportSpec makeRoundCardReport(ProgramSession& session, RecordPosition round, const QString& player) {
    ProgramState& s = session.state;
    // Shared and const: the functions stored in the rows below hold their own share, which keeps
    // the card alive after this function returns.
    const auto c = std::make_shared<const Card>(readCard(s, round));
    const QString course = Text::trimRight(c->GLF.COURSE.str());
    const QString date = dateText(c->GLF.DATE);

    ReportSpec spec;
    spec.name = QStringLiteral("ROUNDCARDREPORT");
    // The three texts are put in by one arg call, so a "%1" inside a player or course name is not
    // taken for a place marker.
    const QString covers = QStringLiteral("%1 - %2 - %3").arg(player, course, date);
    spec.title = QStringLiteral("Round Card - ") + covers;
    spec.files = {ReportFileId::Course, ReportFileId::Scorewell};
    spec.warningName = QStringLiteral("Scorewell");
    // One record is the whole job, so its single detail band makes 100 percent.
    spec.RECORDSTOPROCESS = 1;
    spec.RECORDSPERCYCLE = 1;
    spec.reader = std::make_unique<OneRoundReader>(session.files.SCOREWELL, session.error, round);

    spec.layout = cardPage(QStringLiteral("Round Card"), fixedText(covers), 8250,
                           QStringLiteral("Scorewell - ") + player);
    // Taken after the layout is assigned; elements added to the band earlier would be replaced by
    // that assignment.
    Band& band = spec.layout.detail;
    addFacts(band, {
                       {0, 1400, QStringLiteral("Player"), fixedText(player)},
                       {1500, 1750, QStringLiteral("Course"), fixedText(course)},
                       {3300, 1350, QStringLiteral("Tees"), fixedText(Text::trimRight(c->GLF.TEES.str()))},
                       {4700, 1300, QStringLiteral("Date"), fixedText(date)},
                   });

    // A stroke count of 0 is the sign of a hole not played; the round's other rows rely on it too.
    const auto played = [c](int h) { return c->GLF.STROKES[static_cast<std::size_t>(h)] != 0; };
    const auto first = [](Nine nine) { return nine == Nine::Back ? 9 : 0; };
    // A row of per-hole numbers: the round's blank on holes not played, the
    // course's blank where it has none (its course is gone).
    enum class From { Round, Course };
    // A Row holds its label and three functions: the text of one hole, the sum of a nine and the
    // sum of all 18.
    const auto numbers = [&](QString label, std::function<int(int)> value, From from,
                             int height = RowHeight) {
        // Captures by value, because `value` and `from` are parameters that are gone when the Row
        // is used.
        const auto counted = [value, from, played](int h) -> std::optional<int> {
            // A played hole with 0 putts therefore prints "0", while the same 0 on an unplayed
            // hole stays blank.
            if (from == From::Round ? !played(h) : value(h) == 0) return std::nullopt;
            return value(h);
        };
        return Row{std::move(label),
                   [counted](int h) {
                       const auto v = counted(h);
                       return v ? QString::number(*v) : QString();
                   },
                   [counted, first](Nine nine) { return sumText(counted, first(nine), 9); },
                   [counted] { return sumText(counted, 0, 18); }, height};
    };
    // A row of marks: "X" on a hole where it happened, the count where more
    // than once; blank where it cannot happen (no fairway on a par 3).
    const auto marks = [&](QString label, std::function<int(int)> value, std::function<bool(int)> applies) {
        const auto counted = [value, applies, played](int h) -> std::optional<int> {
            if (!played(h) || !applies(h)) return std::nullopt;
            return value(h);
        };
        // Makes the sums agree with the cells: a nine without any mark shows blank and not 0.
        const auto blankZero = [](QString text) { return text == QLatin1String("0") ? QString() : text; };
        return Row{
            std::move(label),
            [counted](int h) {
                const auto v = counted(h);
                // Counts of 0, 1 and 2 print as blank, "X" and "2".
                return !v || *v == 0 ? QString() : *v == 1 ? QStringLiteral("X") : QString::number(*v);
            },
            [counted, first, blankZero](Nine nine) { return blankZero(sumText(counted, first(nine), 9)); },
            [counted, blankZero] { return blankZero(sumText(counted, 0, 18)); }};
    };
    // Two member pointers in a row: the first picks GLF or COU in the card, the second the array
    // in it. of(&Card::COU, &CourseRecord::HAND) called with 4 reads the par of the fifth hole.
    const auto of = [c](auto Card::*record, auto member) {
        return [c, record, member](int h) {
            return static_cast<int>(((*c).*record.*member)[static_cast<std::size_t>(h)]);
        };
    };
    const auto always = [](int) { return true; };
    // A missing course has par 0, which is not 3, so its fairway marks still show.
    const auto notPar3 = [c](int h) { return c->COU.HAND[static_cast<std::size_t>(h)] != 3; };
    // The index of STROKES in `rows`; it has to move with that row.
    const int strokesRow = 2;
    // STROKES has its own height of 300, which leaves room for the outer squares of 240 that
    // addHoleMarks draws.
    const std::vector<Row> rows = {
        numbers(QStringLiteral("PAR"), of(&Card::COU, &CourseRecord::HAND), From::Course),
        numbers(QStringLiteral("LENGTH"), of(&Card::COU, &CourseRecord::HOLELENGTH), From::Course),
        numbers(QStringLiteral("STROKES"), of(&Card::GLF, &ScorewellRecord::STROKES), From::Round, 300),
        numbers(QStringLiteral("PUTTS"), of(&Card::GLF, &ScorewellRecord::HOLEPUTTS), From::Round),
        marks(QStringLiteral("FAIRWAY"), of(&Card::GLF, &ScorewellRecord::FAIRWAY), notPar3),
        marks(QStringLiteral("GREEN"), of(&Card::GLF, &ScorewellRecord::GREEN), always),
        marks(QStringLiteral("SAND"), of(&Card::GLF, &ScorewellRecord::SAND), always),
        marks(QStringLiteral("WATER"), of(&Card::GLF, &ScorewellRecord::WATER), always),
        marks(QStringLiteral("OB"), of(&Card::GLF, &ScorewellRecord::OOB), always),
        marks(QStringLiteral("LOST"), of(&Card::GLF, &ScorewellRecord::LOST), always),
    };
    int y = 450;
    for (const Nine nine : {Nine::Front, Nine::Back}) {
        const int top = y;
        // `y` runs down the band, with a gap of 150 between the nines and 200 before the totals;
        // `top` keeps the start of this nine for the marks.
        y = addNine(band, top, nine, rows) + (nine == Nine::Front ? 150 : 200);
        // Skips one row above the first of `rows`, then PAR and LENGTH, which have the default
        // height. Reordering the rows or changing those heights means changing this sum, or the
        // marks miss the strokes.
        const int strokesTop = top + RowHeight + 2 * RowHeight;
        for (int column = 0; column < 9; ++column)
            addHoleMarks(band, holeColumn(column, strokesTop, rows[strokesRow].height), *c,
                         holeIndex(nine, column));
    }

    // The round's totals and averages, as the round report has them.
    const RoundStatistics& r = c->stats;
    const auto whole = [](long long v) { return QString::number(v); };
    const auto label = [](const char* text) { return QLatin1String(text); };
    // The figure labelled Par comes from the course's RATING field; the Course Rating further down
    // is the tee rating's own value.
    const std::vector<Figure> totals = {
        {label("Strokes"), whole(c->GLF.SCORE)},
        {label("Putts"), whole(r.RPUTTS)},
        {label("Fairway Shots"), whole(r.RFAIR)},
        {label("Drive Length"), whole(r.RDRIVE)},
        {label("Greens in Regulation"), whole(r.RGREENS)},
        {label("Bunkers"), whole(r.RBUNKERS)},
        {label("Water Shots"), whole(r.RWATER)},
        {label("Out of Bounds"), whole(r.ROOB)},
        {label("Lost Balls"), whole(r.RLB)},
        {label("Green Fees"), QStringLiteral("$") + whole(c->GLF.MONEY)},
        {label("Par"), c->COU.RATING.toString(0)},
        {label("Eagles"), whole(r.REAGLES)},
        {label("Birdies"), whole(r.RBIRDIES)},
        {label("Pars"), whole(r.RPARS)},
        {label("Bogies"), whole(r.RBOGIES)},
        {label("Par 3 Average"), r.RPAR3.toString(2)},
        {label("Par 4 Average"), r.RPAR4.toString(2)},
        {label("Par 5 Average"), r.RPAR5.toString(2)},
    };
    addText(band, 0, y, Width, fixedText(QStringLiteral("Totals and Averages")), cardFont(11, true));
    y = addFigures(band, y + 230, 3, totals) + 100;

    // The handicap figures, on a rated tee only.
    addText(band, 0, y, Width, fixedText(QStringLiteral("Handicap")), cardFont(11, true));
    y += 230;
    // An empty rating means readCard stopped early, and courseFound tells which sentence fits.
    if (!c->rating) {
        addText(band, 0, y, Width,
                fixedText(c->courseFound
                              ? QStringLiteral("The tee is not rated: no handicap figures.")
                              : QStringLiteral("The round's course is no longer in the course list.")),
                cardFont(9));
    } else {
        const auto orDash = [](const std::optional<int>& v) {
            return v ? QString::number(*v) : QStringLiteral("-");
        };
        // 92 strokes with a course handicap of 14 give 78; a negative handicap adds strokes, so 70
        // with -2 gives 72.
        const std::optional<int> net =
            c->courseHandicap ? std::optional<int>(c->GLF.SCORE - *c->courseHandicap) : std::nullopt;
        // A rated tee does not imply an index: without one, Course Handicap and Net Score show "-"
        // while the adjusted gross and the differential can still be there.
        addFigures(band, y, 3,
                   {
                       {label("Course Rating"), c->rating->rating.toString(1)},
                       {label("Slope"), whole(c->rating->slope)},
                       {label("PCC"), whole(c->GLF.PCC)},
                       {label("Index Before"), indexDisplayText(c->indexBefore)},
                       {label("Course Handicap"),
                        c->courseHandicap ? handicapStrokesText(*c->courseHandicap) : QStringLiteral("-")},
                       {label("Net Score"), orDash(net)},
                       {label("Adjusted Gross"), orDash(c->adjusted)},
                       {label("Score Differential"),
                        c->differential ? c->differential->toString(1) : QStringLiteral("-")},
                   });
    }

    return spec;
}

} // namespace scorewell
