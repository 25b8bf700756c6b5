/*
 * Builds a report that prints one detail band for each live round of a course. The layout is made
 * once and holds no figures, only functions that read the round buffer, the course buffer and one
 * shared RoundStatistics at the time a band prints. For each record the reader fills the round
 * buffer, then beforeDetail looks up the course and refills the statistics, and only then does the
 * band print. The program state behind those buffers must therefore outlive the spec.
 */
#include "reports/rounddetailreport.h"

#include "common/text.h"
#include "lists/programsession.h"
#include "lists/roundadd.h"
#include "reports/reportlayout.h"

#include <memory>

namespace scorewell {

using namespace layout;

namespace {

// Widens the records' different integer types to long long, the one type FieldValue is built from
// here.
FieldValue whole(long long value) {
    return FieldValue(value);
}

// Draws one nine as a grid with its labels and nine columns. `firstHole` is the printed number, 1
// or 10, and every height is measured from `top`.
void addHoleRows(Band& band, int top, int firstHole, const ScorewellRecord& GLF, const CourseRecord& COU) {
    // The last argument is false only for the grid at 430, the front nine's. If roundDetailLayout
    // moves that grid, this number has to move with it.
    addHoleGrid(band, top, 5, top != 430);
    auto& e = band.elements;
    e.push_back(
        BandElement::textAt(63, top + 133, QStringLiteral("Hole")).withFont(greenBold()).transparent());
    e.push_back(
        BandElement::textAt(73, top + 460, QStringLiteral("Par")).withFont(greenBold()).transparent());
    e.push_back(
        BandElement::textAt(73, top + 738, QStringLiteral("Length")).withFont(greenBold()).transparent());
    e.push_back(
        BandElement::textAt(63, top + 1038, QStringLiteral("Strokes")).withFont(redBold()).transparent());
    e.push_back(
        BandElement::textAt(83, top + 1338, QStringLiteral("Drive")).withFont(redBold()).transparent());
    for (int i = 1; i <= 9; ++i) {
        // `firstHole` and `i` both count from 1 and the arrays from 0, hence the 2: the first
        // column of the back nine is 10 + 1 - 2 = 9, the tenth hole.
        const std::size_t hole = static_cast<std::size_t>(firstHole + i - 2);
        // Columns are 600 apart, so the ninth starts at 830 + 4800 = 5630. The n-7 fields begin
        // 210 further left than the hole numbers and pars.
        const int narrow = 830 + 600 * (i - 1);
        const int wide = 620 + 600 * (i - 1);
        e.push_back(BandElement::textAt(narrow, top + 133, QString::number(firstHole + i - 1))
                        .withFont(greenBold())
                        .transparent());
        // `hole` is captured by value because it ends with each turn of the loop; the record is
        // captured by reference so the field shows whichever round is in the buffer at printing.
        e.push_back(BandElement::fieldAt(narrow, top + 460, QStringLiteral("n1"), [&COU, hole] {
                        return whole(COU.HAND[hole]);
                    }).transparent());
        e.push_back(BandElement::fieldAt(wide, top + 738, QStringLiteral("n-7"), [&COU, hole] {
                        return whole(COU.HOLELENGTH[hole]);
                    }).transparent());
        e.push_back(BandElement::fieldAt(wide, top + 1038, QStringLiteral("n-7"), [&GLF, hole] {
                        return whole(GLF.STROKES[hole]);
                    }).transparent());
        e.push_back(BandElement::fieldAt(wide, top + 1338, QStringLiteral("n-7"), [&GLF, hole] {
                        return whole(GLF.DRIVE[hole]);
                    }).transparent());
    }
}

// `GLF` and `COU` must be the live buffers, not copies: the fields keep references to them long
// after this function has returned.
ReportDefinition roundDetailLayout(const ScorewellRecord& GLF, const CourseRecord& COU,
                                   const std::shared_ptr<const RoundStatistics>& round) {
    ReportDefinition d;
    d.paper = defaultPaperSize();
    d.header = Band{{1000, 1000}, {6000, 521}, {}};
    d.header.elements.push_back(BandElement::imageAt(1354, 21, holePicture()));
    d.header.elements.push_back(
        BandElement::textAt(1896, 115, QStringLiteral("Scorewell - "), 1646, 354).withFont(impact22()));
    d.header.elements.push_back(
        BandElement::fieldAt(3615, 229, QStringLiteral("D01"), [&GLF] { return FieldValue(GLF.DATE.str()); })
            .withFont(points(12))
            .transparent());

    d.detail = Band{{10, 0}, {5990, 6750}, {}};
    Band& band = d.detail;
    auto& e = band.elements;
    e.push_back(BandElement::textAt(94, 94, QStringLiteral("Course:")).withFont(bold()).transparent());
    e.push_back(
        BandElement::fieldAt(
            667, 104, QStringLiteral("s30"), [&GLF] { return FieldValue(GLF.COURSE.str()); }, 2292, 198)
            .withFont(points(9))
            .transparent());
    e.push_back(BandElement::textAt(3458, 94, QStringLiteral("Tees:")).withFont(bold()).transparent());
    e.push_back(
        BandElement::fieldAt(3865, 104, QStringLiteral("s30"), [&GLF] { return FieldValue(GLF.TEES.str()); })
            .withFont(points(9))
            .transparent());
    addHoleRows(band, 430, 1, GLF, COU);
    addHoleRows(band, 2030, 10, GLF, COU);

    e.push_back(BandElement::textAt(1927, 3740, QStringLiteral("Totals and Averages"))
                    .withFont(bold(14))
                    .transparent());
    // This helper and the next refer to the local `e` and serve only while the layout is built;
    // the functions they store must not depend on it.
    const auto label = [&e](int x, int y, const char* text) {
        e.push_back(BandElement::textAt(x, y, QLatin1String(text)).transparent());
    };
    const auto value = [&e](int x, int y, const char* picture, std::function<FieldValue()> get, int width = 0,
                            int height = 0) {
        e.push_back(BandElement::fieldAt(x, y, QLatin1String(picture), std::move(get), width, height)
                        .right()
                        .transparent());
    };
    using Member = std::int16_t RoundStatistics::*;
    // The returned function holds its own share of the statistics object and reads the member when
    // called. Reading it here instead would print the values from before the first record on every
    // page.
    const auto stat = [&round](Member member) { return [round, member] { return whole((*round).*member); }; };
    // Separate from `stat` because the averages are Decimal members, which a Member pointer cannot
    // name.
    const auto average = [&round](Decimal RoundStatistics::*member) {
        return [round, member] { return FieldValue((*round).*member); };
    };

    label(573, 4073, "Strokes:");
    value(
        2240, 4083, "n3", [&GLF] { return whole(GLF.SCORE); }, 302, 188);
    label(3719, 4073, "Par:");
    // The par printed here is the course's RATING field, not a sum of the hole pars.
    value(5073, 4073, "n3", [&COU] { return FieldValue(COU.RATING); });
    // The lines whose left and right values are both whole-number statistics; the others mix in
    // money or averages with their own pictures and positions, so they are written out below.
    const struct {
        int y;
        const char* left;
        Member leftValue;
        const char* right;
        Member rightValue;
    } rows[] = {
        {4271, "Putts:", &RoundStatistics::RPUTTS, "Eagles:", &RoundStatistics::REAGLES},
        {4469, "Fairway Shots:", &RoundStatistics::RFAIR, "Birdies:", &RoundStatistics::RBIRDIES},
        {4667, "Drive Length:", &RoundStatistics::RDRIVE, "Pars:", &RoundStatistics::RPARS},
        {4865, "Greens in Regulation:", &RoundStatistics::RGREENS, "Bogies:", &RoundStatistics::RBOGIES},
    };
    for (const auto& row : rows) {
        label(573, row.y, row.left);
        value(1990, row.y, "n-7", stat(row.leftValue));
        // The label "Pars:" stands 10 units right of the other labels in its column, and the row
        // is recognised by its member pointer.
        label(row.rightValue == &RoundStatistics::RPARS ? 3729 : 3719, row.y, row.right);
        value(4823, row.y, "n-7", stat(row.rightValue));
    }
    label(573, 5063, "Bunkers:");
    value(1990, 5063, "n-7", stat(&RoundStatistics::RBUNKERS));
    label(3719, 5063, "Green Fees:");
    value(4875, 5063, "N$-6", [&GLF] { return whole(GLF.MONEY); });
    label(573, 5260, "Water Shots:");
    value(1990, 5260, "n-7", stat(&RoundStatistics::RWATER));
    label(3719, 5260, "Par 3 Average:");
    value(5010, 5260, "n-5.2", average(&RoundStatistics::RPAR3));
    label(573, 5458, "Out of Bounds:");
    value(1990, 5458, "n-7", stat(&RoundStatistics::ROOB));
    label(3719, 5458, "Par 4 Average:");
    value(5010, 5469, "n-5.2", average(&RoundStatistics::RPAR4), 365, 177);
    label(573, 5646, "Lost Balls:");
    value(1990, 5646, "n-7", stat(&RoundStatistics::RLB));
    label(3719, 5646, "Par 5 Average:");
    value(5010, 5656, "n-5.2", average(&RoundStatistics::RPAR5));

    d.footer = pageNumberFooter();
    return d;
}

} // namespace

ReportSpec makeRoundDetailReport(ProgramSession& session, const QString& courseKey) {
    ProgramState& s = session.state;
    // One object shared by the layout, which reads it, and beforeDetail, which writes it.
    auto round = std::make_shared<RoundStatistics>();
    ReportSpec spec;
    spec.name = QStringLiteral("ROUNDREPORT");
    spec.title = QStringLiteral("Scorewell - Round");
    spec.files = {ReportFileId::Course, ReportFileId::Scorewell};
    spec.warningName = QStringLiteral("Scorewell");
    spec.layout = roundDetailLayout(s.GLF, s.COU, round);
    // The filter keeps its own copy, so it goes on comparing with the key given here while the
    // read refills the round buffer.
    const QString saved = Text::trimRight(courseKey); // REPORT:SAVE::GLF:COURSEKEY
    // The test for an empty key matters: without it a blank `courseKey` could select the rounds
    // that have no course key.
    spec.reader = std::make_unique<FileReportReader<ScorewellRecord>>(
        session.files.SCOREWELL, session.error,
        std::vector<ReadStretch<ScorewellRecord>>{
            {QStringLiteral("GLF:COURSEKEYKEY"), [saved](const ScorewellRecord& GLF) {
                 return GLF.DELETED == 0 && !saved.isEmpty() &&
                        GLF.COURSEKEY.str().compare(saved, Qt::CaseInsensitive) == 0;
             }}});
    // Each page is its own round against its own course.
    spec.beforeDetail = [&s, round] {
        // The order counts: the lookup brings the course of the record just read into s.COU, and
        // ROUNDADD needs both. The result is written into the existing object, because the
        // layout's fields hold that one and would not see a new one.
        lookUpCourse(s);
        *round = ROUNDADD(s.GLF, s.COU);
    };
    return spec;
}

} // namespace scorewell
