/*
 * Builds the printable score card of a course. The layout is made once, while most of its texts
 * are lambdas that read a single shared TeeCard. Before each detail, beforeDetail calls work,
 * which refills that card from the course buffer, so the texts must not be read ahead of it. The
 * card is held by shared_ptr because the spec outlives the function that builds it. The handicap
 * index is taken once, when the report is made, and stays the same for each tee.
 */
#include "reports/scorecardsireport.h"

#include "common/text.h"
#include "handicap/coursehandicap.h"
#include "handicap/indextext.h"
#include "handicap/strokesreceived.h"
#include "lists/handicaprounds.h"
#include "lists/programsession.h"
#include "reports/cardgrid.h"
#include "reports/coursereports.h"

#include <memory>

namespace scorewell {

using namespace card;

namespace {

// The tee a page shows, with the golfer's strokes on it.
struct TeeCard {
    CourseRecord COU;
    // Empty when teeRatingFor finds no 18-hole rating; the rating, slope and course handicap then
    // print as a dash.
    std::optional<TeeRating> rating;
    std::optional<int> courseHandicap;
    // Stays all 0 without a course handicap, which prints as blank cells.
    HoleNumbers received{};
};

// One card is reused from tee to tee, so the handicap and strokes are cleared first: a tee without
// a rating would otherwise keep the figures of the tee before it.
void work(TeeCard& t, const CourseRecord& COU, const std::optional<Decimal>& index) {
    t.COU = COU;
    const HandicapTee tee = handicapTee(COU);
    t.rating = teeRatingFor(tee, PlayedHoles::Eighteen);
    t.courseHandicap.reset();
    t.received = {};
    if (t.rating && index) {
        t.courseHandicap = courseHandicap(*t.rating, *index);
        t.received = strokesReceived(tee, PlayedHoles::Eighteen, *t.courseHandicap);
    }
}

} // namespace

ReportSpec makeScoreCardSIReport(ProgramSession& session, const QString& courseName) {
    ProgramState& s = session.state;
    const std::optional<Decimal> index = currentHandicapIndex(s);
    const auto t = std::make_shared<TeeCard>();
    const QString saved = Text::trimRight(courseName); // REPORT:SAVE::COU:COURSENAME

    ReportSpec spec;
    spec.name = QStringLiteral("SCORECARDSIREPORT");
    spec.title = QStringLiteral("Score Card - ") + saved;
    spec.files = {ReportFileId::Course};
    spec.warningName = QStringLiteral("Course");
    spec.reader = courseTeesReader(session, saved);
    // Holds the session state by reference but the card and index by value, so the session must
    // outlive the spec.
    spec.beforeDetail = [&s, t, index] { work(*t, s.COU, index); };

    spec.layout = cardPage(
        QStringLiteral("Score Card"), [t] { return Text::trimRight(t->COU.COURSENAME.str()); }, 8200);
    Band& band = spec.layout.detail;
    addFacts(band, {
                       {0, 1900, QStringLiteral("Tees"), [t] { return Text::trimRight(t->COU.TEES.str()); }},
                       {2000, 900, QStringLiteral("Course Rating"),
                        [t] { return t->rating ? t->rating->rating.toString(1) : QStringLiteral("-"); }},
                       {3000, 900, QStringLiteral("Slope"),
                        [t] { return t->rating ? QString::number(t->rating->slope) : QStringLiteral("-"); }},
                       {4000, 900, QStringLiteral("Index"), [index] { return indexDisplayText(index); }},
                       {5000, 1000, QStringLiteral("Course Handicap"),
                        [t] {
                            return t->courseHandicap ? handicapStrokesText(*t->courseHandicap)
                                                     : QStringLiteral("-");
                        }},
                   });

    // Holes count from 0 here, so the back nine runs from 9 to 17.
    const auto first = [](Nine nine) { return nine == Nine::Back ? 9 : 0; };
    const auto numbers = [&](QString label, std::function<int(int)> value, bool totals) {
        // Hands sumText a value for every hole, so a hole holding 0 is passed as 0 and not as
        // missing, although its own cell is blank.
        const auto counted = [value](int h) -> std::optional<int> { return value(h); };
        Row row{std::move(label),
                [value](int h) {
                    const int v = value(h);
                    return v == 0 ? QString() : QString::number(v);
                },
                {},
                {}};
        // Stroke indexes rank the holes, so a sum of them would mean nothing; that row is made
        // without totals.
        if (totals) {
            row.nineTotal = [counted, first](Nine nine) { return sumText(counted, first(nine), 9); };
            row.total = [counted] { return sumText(counted, 0, 18); };
        }
        return row;
    };
    const auto hole = [](int h) { return static_cast<std::size_t>(h); };
    std::vector<Row> rows = {
        numbers(
            QStringLiteral("LENGTH"), [t, hole](int h) { return int(t->COU.HOLELENGTH[hole(h)]); }, true),
        numbers(
            QStringLiteral("PAR"), [t, hole](int h) { return int(t->COU.HAND[hole(h)]); }, true),
        numbers(
            QStringLiteral("STROKE INDEX"), [t, hole](int h) { return int(t->COU.SI[hole(h)]); }, false),
    };
    // Decided once for the whole report: with an index the row is on each card, and a tee without
    // a rating leaves its cells blank.
    if (index) {
        Row received = numbers(
            QStringLiteral("HCP STROKES"), [t, hole](int h) { return t->received[hole(h)]; }, false);
        // Replaces the plain number made by numbers, so the strokes are written in the same form
        // as the course handicap above.
        received.hole = [t, hole](int h) {
            const int v = t->received[hole(h)];
            return v == 0 ? QString() : handicapStrokesText(v);
        };
        rows.push_back(std::move(received));
    }
    for (int player = 1; player <= 4; ++player)
        rows.push_back(Row{QStringLiteral("PLAYER %1").arg(player), {}, {}, {}, 420});
    // Each nine starts 300 below the position addNine returned for the one before, and the
    // signature lines are placed from the last y, so they follow the grid.
    int y = 550;
    for (const Nine nine : {Nine::Front, Nine::Back})
        y = addNine(band, y, nine, rows) + 300;
    addSignatureLine(band, 0, y, 2800, QStringLiteral("Marker"));
    addSignatureLine(band, 3200, y, 2800, QStringLiteral("Player"));
    addSignatureLine(band, 0, y + 600, 2800, QStringLiteral("Date"));

    return spec;
}

} // namespace scorewell
