/*
 * Builds the specs of three course reports: a list of courses, the holes of one course and a blank
 * score card. Each maker fills a layout with bands whose fields are lambdas bound by reference to
 * the session's COURSE buffer, and adds a reader over that same file. The fields therefore take
 * their values when they are evaluated, not when the spec is made, and the session has to outlive
 * the spec. The two one-course reports share their title header, tee line, hole grid and reader,
 * so a change to one of those helpers shows in both.
 */
#include "reports/coursereports.h"

#include "common/text.h"
#include "lists/programsession.h"
#include "reports/reportlayout.h"

namespace scorewell {

using namespace layout;

namespace {

// Widening to long long first gives hole pars and hole lengths the same FieldValue constructor,
// whatever integer type the record stores.
FieldValue whole(long long value) {
    return FieldValue(value);
}

// Reads one stretch along the course name key. The filter is kept by the reader and runs after
// this function has returned, so its lambda must own whatever it captures.
std::unique_ptr<ReportReader> byName(ProgramSession& session, CourseFile::Filter filter) {
    return std::make_unique<FileReportReader<CourseRecord>>(
        session.files.COURSE, session.error,
        std::vector<ReadStretch<CourseRecord>>{{QStringLiteral("COU:KEYCOURSENAME"), std::move(filter)}});
}

// The live tees of one course. A blank name selects nothing: the header
// record has a blank name too.
CourseFile::Filter teesOf(const QString& courseName) {
    // The trimmed name is captured by value below, because the caller's string may be gone by the
    // time the reader runs the filter.
    const QString saved = Text::trimRight(courseName); // REPORT:SAVE::COU:COURSENAME
    return [saved](const CourseRecord& COU) {
        // The whole name has to match apart from case: "PINE HILL" selects "Pine Hill" but not
        // "Pine Hill North".
        return COU.DELETED == 0 && !saved.isEmpty() &&
               COU.COURSENAME.str().compare(saved, Qt::CaseInsensitive) == 0;
    };
}

// Sets what the three reports have in common. The layout and the reader are left for the caller to
// fill in.
ReportSpec courseSpec(const char* name, const QString& title) {
    ReportSpec spec;
    spec.name = QLatin1String(name);
    spec.title = title;
    spec.files = {ReportFileId::Course};
    spec.warningName = QStringLiteral("Course");
    return spec;
}

// The header of the one-course reports: "Scorewell - " followed by the course name.
Band courseTitleHeader(int height, const CourseRecord& COU) {
    Band header{{1000, 1000}, {6000, height}, {}};
    header.elements.push_back(BandElement::imageAt(42, 10, holePicture()));
    header.elements.push_back(
        BandElement::textAt(573, 104, QStringLiteral("Scorewell - "), 1688, 354).withFont(impact22()));
    // Capturing a reference parameter by reference binds to the record itself, so the lambda stays
    // valid after this function returns, for as long as the record lives.
    header.elements.push_back(
        BandElement::fieldAt(
            2281, 208, QStringLiteral("s80"), [&COU] { return FieldValue(COU.COURSENAME.str()); }, 3625, 260)
            .withFont(bold(12)));
    return header;
}

// The tee line: tees, length and par, all bold.
void addTeeLine(Band& band, const CourseRecord& COU, QRect teesBox, const char* teesPicture) {
    // The tees box differs by report but must end before the "Length:" label at 3521: 635 + 2313
    // is 2948 on the course report, and 583 + 2802 is 3385 on the score card.
    auto& e = band.elements;
    e.push_back(BandElement::textAt(115, 115, QStringLiteral("Tees:")).withFont(bold()).transparent());
    e.push_back(BandElement::fieldAt(
                    teesBox.x(), teesBox.y(), QLatin1String(teesPicture),
                    [&COU] { return FieldValue(COU.TEES.str()); }, teesBox.width(), teesBox.height())
                    .withFont(bold())
                    .transparent());
    e.push_back(BandElement::textAt(3521, 115, QStringLiteral("Length:")).withFont(bold()).transparent());
    e.push_back(
        BandElement::fieldAt(4000, 115, QStringLiteral("n5"), [&COU] { return FieldValue(COU.LENGTH); })
            .withFont(bold())
            .right()
            .transparent());
    e.push_back(BandElement::textAt(5198, 115, QStringLiteral("Par:")).withFont(bold()).transparent());
    // The par of the whole course is held in RATING, while the par of a single hole comes from
    // HAND.
    e.push_back(BandElement::fieldAt(
                    5479, 115, QStringLiteral("n3"), [&COU] { return FieldValue(COU.RATING); }, 333, 208)
                    .withFont(bold())
                    .right()
                    .transparent());
}

// A grid of the course's holes firstHole to firstHole + 8: hole numbers,
// pars and lengths, then `emptyRows` labelled rows left blank.
void addCourseHoles(Band& band, const CourseRecord& COU, int top, int firstHole, int labelX,
                    const QStringList& emptyRows) {
    // Three rows are fixed (hole, par, length), so the nine blank rows of a score card make a grid
    // of twelve. The last argument is true for the second nine.
    addHoleGrid(band, top, 3 + static_cast<int>(emptyRows.size()), firstHole != 1);
    auto& e = band.elements;
    // Without blank rows the labels stand at fixed places and labelX has no effect.
    const bool card = !emptyRows.isEmpty();
    e.push_back(BandElement::textAt(card ? labelX : 63, top + 133, QStringLiteral("Hole"))
                    .withFont(greenBold())
                    .transparent());
    e.push_back(BandElement::textAt(card ? labelX : 73, top + 460, QStringLiteral("Par"))
                    .withFont(greenBold())
                    .transparent());
    e.push_back(BandElement::textAt(card ? labelX : 73, top + 738, QStringLiteral("Length"))
                    .withFont(greenBold())
                    .transparent());
    // Blank rows are 300 apart. The ninth label of the first card grid lands at 430 + 1038 + 2400
    // = 3868, above the second grid at 4130.
    for (int row = 0; row < emptyRows.size(); ++row)
        e.push_back(BandElement::textAt(labelX, top + 1038 + 300 * row, emptyRows[row])
                        .withFont(greenBold())
                        .transparent());
    for (int i = 1; i <= 9; ++i) {
        // The record's arrays count from 0 while holes count from 1. With firstHole 10, i = 1
        // gives index 9 for hole 10 and i = 9 gives index 17, so both arrays need 18 entries.
        const std::size_t hole = static_cast<std::size_t>(firstHole + i - 2);
        // Columns are 600 apart, from 830 for the first hole to 5630 for the ninth. Lengths start
        // 210 further left, at 620, to make room for their wider picture.
        const int narrow = 830 + 600 * (i - 1);
        e.push_back(BandElement::textAt(narrow, top + 133, QString::number(firstHole + i - 1))
                        .withFont(greenBold())
                        .transparent());
        // The index is captured by value because it ends with this pass of the loop; the record is
        // captured by reference so that each tee fetched prints its own figures.
        e.push_back(BandElement::fieldAt(narrow, top + 460, QStringLiteral("n1"), [&COU, hole] {
                        return whole(COU.HAND[hole]);
                    }).transparent());
        e.push_back(BandElement::fieldAt(620 + 600 * (i - 1), top + 738, QStringLiteral("n-7"), [&COU, hole] {
                        return whole(COU.HOLELENGTH[hole]);
                    }).transparent());
    }
}

} // namespace

std::unique_ptr<ReportReader> courseTeesReader(ProgramSession& session, const QString& courseName) {
    return byName(session, teesOf(courseName));
}

ReportSpec makeCourseListReport(ProgramSession& session) {
    // This must stay a reference: the fields below would otherwise read a copy that dies with this
    // function.
    const CourseRecord& COU = session.files.COURSE.buffer;
    ReportSpec spec = courseSpec("COURSELISTREPORT", QStringLiteral("Scorewell - Course List"));
    ReportDefinition& d = spec.layout;
    d.paper = defaultPaperSize();
    d.header = Band{{1000, 1000}, {6000, 1125}, {}};
    auto& h = d.header.elements;
    h.push_back(BandElement::imageAt(1031, 10, holePicture()));
    h.push_back(BandElement::textAt(1563, 104, QStringLiteral("Scorewell"), 1688, 354).withFont(impact22()));
    h.push_back(
        BandElement::textAt(3188, 188, QStringLiteral("- Course List"), 1365, 260).withFont(bold(16)));
    // The box goes in before its column titles, which are transparent so that the grey shows
    // around their letters.
    h.push_back(BandElement::boxAt(10, 604, 5979, 479, LightGrey));
    h.push_back(BandElement::textAt(125, 667, QStringLiteral("COURSE"), 938, 167).transparent());
    // Both right-hand titles end at 5896 (5083 + 813 and 4500 + 1396), which is also where the
    // rule above each course ends.
    h.push_back(BandElement::textAt(5083, 667, QStringLiteral("PAR"), 813, 167).right().transparent());
    h.push_back(BandElement::textAt(125, 844, QStringLiteral("TEE")).transparent());
    h.push_back(BandElement::textAt(4500, 865, QStringLiteral("LENGTH"), 1396, 167).right().transparent());

    d.detail = Band{{10, 10}, {6000, 531}, {}};
    auto& e = d.detail.elements;
    e.push_back(BandElement::lineAt(104, 63, 5792, 0));
    e.push_back(
        BandElement::fieldAt(
            115, 135, QStringLiteral("s80"), [&COU] { return FieldValue(COU.COURSENAME.str()); }, 4750, 208)
            .transparent());
    e.push_back(BandElement::fieldAt(
                    5427, 115, QStringLiteral("n3"), [&COU] { return FieldValue(COU.RATING); }, 458, 208)
                    .right()
                    .transparent());
    e.push_back(BandElement::fieldAt(
                    115, 333, QStringLiteral("s30"), [&COU] { return FieldValue(COU.TEES.str()); }, 2313, 208)
                    .transparent());
    e.push_back(
        BandElement::fieldAt(5458, 333, QStringLiteral("n5"), [&COU] { return FieldValue(COU.LENGTH); })
            .right()
            .transparent());
    d.footer = pageNumberFooter();
    // Names are not merged, so a course with three live tees gives three entries.
    spec.reader =
        byName(session, [](const CourseRecord& c) { return c.DELETED == 0 && !c.COURSENAME.isBlank(); });
    return spec;
}

ReportSpec makeCourseOnlyReport(ProgramSession& session, const QString& courseName) {
    const CourseRecord& COU = session.files.COURSE.buffer;
    // The title keeps the caller's spelling, while the printed header shows the name as the record
    // stores it.
    ReportSpec spec =
        courseSpec("COURSEONLYREPORT", QStringLiteral("Scorewell - ") + Text::trimRight(courseName));
    ReportDefinition& d = spec.layout;
    d.paper = defaultPaperSize();
    d.header = courseTitleHeader(521, COU);
    d.detail = Band{{10, 10}, {5990, 2542}, {}};
    addTeeLine(d.detail, COU, QRect(635, 115, 2313, 208), "s30");
    addCourseHoles(d.detail, COU, 430, 1, 63, {});
    addCourseHoles(d.detail, COU, 1430, 10, 63, {});
    d.footer = pageNumberFooter();
    spec.reader = courseTeesReader(session, courseName);
    return spec;
}

ReportSpec makeScoreCardReport(ProgramSession& session, const QString& courseName) {
    const CourseRecord& COU = session.files.COURSE.buffer;
    ReportSpec spec =
        courseSpec("SCORECARDREPORT", QStringLiteral("Scorewell - ") + Text::trimRight(courseName));
    ReportDefinition& d = spec.layout;
    d.paper = defaultPaperSize();
    // The area is 8000 high and one card takes 7833, so a second card never fits on the same page.
    // It starts at 1600, clear of the header, which ends at 1448.
    d.pageArea = QRect(1000, 1600, 6000, 8000);
    d.header = courseTitleHeader(448, COU);
    d.detail = Band{{0, 0}, {5990, 7833}, {}};
    addTeeLine(d.detail, COU, QRect(583, 115, 2802, 208), "s40");
    const QStringList blankRows = {
        QStringLiteral("Strokes"), QStringLiteral("Putts"),   QStringLiteral("Drive"),
        QStringLiteral("Fairway"), QStringLiteral("Sand"),    QStringLiteral("Water"),
        QStringLiteral("OOB"),     QStringLiteral("L.Balls"), QStringLiteral("Green")};
    addCourseHoles(d.detail, COU, 430, 1, 40, blankRows);
    addCourseHoles(d.detail, COU, 4130, 10, 40, blankRows);
    d.footer = pageNumberFooter();
    spec.reader = courseTeesReader(session, courseName);
    return spec;
}

} // namespace scorewell
