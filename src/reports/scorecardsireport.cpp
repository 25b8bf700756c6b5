#include "reports/scorecardsireport.h"

#include "common/text.h"
#include "handicap/coursehandicap.h"
#include "handicap/indextext.h"
#include "handicap/strokesreceived.h"
#include "lists/handicaprounds.h"
#include "lists/programsession.h"
#include "reports/cardgrid.h"

#include <memory>

namespace scorewell {

using namespace card;

namespace {

// The tee a page shows, with the golfer's strokes on it.
struct TeeCard {
    CourseRecord COU;
    std::optional<TeeRating> rating;
    std::optional<int> courseHandicap;
    HoleNumbers received{};
};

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

QString signedText(int value) {
    return value < 0 ? QStringLiteral("+%1").arg(-value) : QString::number(value);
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
    spec.reader = std::make_unique<FileReportReader<CourseRecord>>(
        session.files.COURSE, session.error,
        std::vector<ReadStretch<CourseRecord>>{
            {QStringLiteral("COU:KEYCOURSENAME"), [saved](const CourseRecord& COU) {
                 return COU.DELETED == 0 && !saved.isEmpty() &&
                        COU.COURSENAME.str().compare(saved, Qt::CaseInsensitive) == 0;
             }}});
    spec.beforeDetail = [&s, t, index] { work(*t, s.COU, index); };

    ReportDefinition& d = spec.layout;
    d.paper = defaultPaperSize();
    d.pageArea = QRect(0, 1700, Width, 8300);
    const auto constant = [](QString text) { return [text] { return text; }; };
    d.header = Band{{0, 700}, {Width, 900}, {}};
    addLogo(d.header, {0, 0});
    addText(d.header, 550, 0, 5450, constant(QStringLiteral("Score Card")), cardFont(16, true));
    addText(
        d.header, 550, 400, 5450, [t] { return Text::trimRight(t->COU.COURSENAME.str()); }, cardFont(11));

    d.detail = Band{{0, 0}, {Width, 8200}, {}};
    Band& band = d.detail;
    const struct {
        int x;
        int width;
        const char* label;
        std::function<QString()> value;
    } facts[] = {
        {0, 1900, "Tees", [t] { return Text::trimRight(t->COU.TEES.str()); }},
        {2000, 900, "Course Rating",
         [t] { return t->rating ? t->rating->rating.toString(1) : QStringLiteral("-"); }},
        {3000, 900, "Slope",
         [t] { return t->rating ? QString::number(t->rating->slope) : QStringLiteral("-"); }},
        {4000, 900, "Index", [index] { return indexDisplayText(index); }},
        {5000, 1000, "Course Handicap",
         [t] { return t->courseHandicap ? signedText(*t->courseHandicap) : QStringLiteral("-"); }},
    };
    for (const auto& fact : facts) {
        addText(band, fact.x, 0, fact.width, constant(QLatin1String(fact.label)), cardFont(8));
        addText(band, fact.x, 160, fact.width, fact.value, cardFont(10, true));
    }

    const auto first = [](Nine nine) { return nine == Nine::Back ? 9 : 0; };
    const auto numbers = [&](QString label, std::function<int(int)> value, bool totals) {
        const auto counted = [value](int h) -> std::optional<int> { return value(h); };
        Row row{std::move(label),
                [value](int h) {
                    const int v = value(h);
                    return v == 0 ? QString() : QString::number(v);
                },
                {},
                {}};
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
    if (index) {
        Row received = numbers(
            QStringLiteral("HCP STROKES"), [t, hole](int h) { return t->received[hole(h)]; }, false);
        received.hole = [t, hole](int h) {
            const int v = t->received[hole(h)];
            return v == 0 ? QString() : v < 0 ? QStringLiteral("+%1").arg(-v) : QString::number(v);
        };
        rows.push_back(std::move(received));
    }
    for (int player = 1; player <= 4; ++player)
        rows.push_back(Row{QStringLiteral("PLAYER %1").arg(player), {}, {}, {}, 420});
    int y = 550;
    for (const Nine nine : {Nine::Front, Nine::Back})
        y = addNine(band, y, nine, rows) + 300;
    addSignatureLine(band, 0, y, 2800, QStringLiteral("Marker"));
    addSignatureLine(band, 3200, y, 2800, QStringLiteral("Player"));
    addSignatureLine(band, 0, y + 600, 2800, QStringLiteral("Date"));

    d.footer = Band{{0, 10150}, {Width, 200}, {}};
    d.footer.elements.push_back(BandElement::pageNumberAt(5000, 0, 1000, 160).withFont(cardFont(8)).right());
    return spec;
}

} // namespace scorewell
