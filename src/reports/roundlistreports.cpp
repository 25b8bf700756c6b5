/*
 * Builds the three round lists, by course, by date and by score, from one layout and one reader
 * type. The order chosen decides the key the file is read by, the column in bold and small
 * differences in position that lookOf supplies. No sorting is done here: rounds print as
 * readOrder's stretches deliver them, and each field reads the round buffer when its band prints.
 */
#include "reports/roundlistreports.h"

#include "lists/programsession.h"
#include "reports/reportlayout.h"

namespace scorewell {

using namespace layout;

namespace {

// Holds only what differs between the three lists; the rest of the layout is common. Boxes are x,
// y, width and height.
struct RoundListLook {
    QString subtitle;
    QRect subtitleBox;
    int footerHeight;
    QRect fileBox;
    QRect pageBox;
};

// ByCourse leaves the switch for the return at the end, so every path gives a look.
RoundListLook lookOf(RoundListOrder order) {
    switch (order) {
    case RoundListOrder::ByScore:
        return {QStringLiteral("- By Score"),
                {3208, 198, 1396, 260},
                354,
                {125, 31, 5854, 208},
                {5198, 219, 698, 135}};
    case RoundListOrder::ByDate:
        return {QStringLiteral("- By Date"),
                {3188, 188, 1365, 260},
                406,
                {125, 31, 5875, 208},
                {5250, 219, 698, 135}};
    case RoundListOrder::ByCourse:
        break;
    }
    return {QStringLiteral("- By Course"),
            {3188, 188, 1365, 260},
            396,
            {94, 52, 5865, 208},
            {5260, 250, 698, 135}};
}

// Used by every stretch, so a deleted round is left out whatever the order.
bool live(const ScorewellRecord& GLF) {
    return GLF.DELETED == 0;
}

// The stretches are read one after the other, so their order is the print order, and their filters
// must not overlap or a round would print twice.
std::vector<ReadStretch<ScorewellRecord>> readOrder(RoundListOrder order) {
    switch (order) {
    case RoundListOrder::ByScore:
        return {{QStringLiteral("GLF:SCOREKEYKEY"), live}};
    case RoundListOrder::ByDate:
        // The date key leaves out the rounds without a date: they come first,
        // so this report too lists every live round. A record without a course
        // key is the header or an abandoned placeholder.
        return {{QString(),
                 [](const ScorewellRecord& GLF) {
                     // Takes only undated rounds, since the dated ones follow in the next stretch.
                     // With one undated round and two dated ones, the undated one prints first and
                     // the other two follow in key order.
                     return live(GLF) && GLF.DATE.isBlank() && !GLF.COURSEKEY.isBlank();
                 }},
                {QStringLiteral("GLF:DATEKEYKEY"), live}};
    case RoundListOrder::ByCourse:
        break;
    }
    return {{QStringLiteral("GLF:COURSEKEYKEY"), live}};
}

// `GLF` must be the buffer the reader fills, as the detail fields keep a reference to it;
// `playerFile` is copied into its field.
ReportDefinition roundListLayout(RoundListOrder order, const ScorewellRecord& GLF,
                                 const QString& playerFile) {
    const RoundListLook look = lookOf(order);
    ReportDefinition d;
    d.paper = defaultPaperSize();

    d.header = Band{{1000, 1000}, {6000, 927}, {}};
    auto& header = d.header.elements;
    header.push_back(BandElement::imageAt(1031, 10, holePicture()));
    header.push_back(
        BandElement::textAt(1563, 104, QStringLiteral("Scorewell"), 1688, 354).withFont(impact22()));
    header.push_back(BandElement::textAt(look.subtitleBox.x(), look.subtitleBox.y(), look.subtitle,
                                         look.subtitleBox.width(), look.subtitleBox.height())
                         .withFont(bold(16)));
    header.push_back(BandElement::boxAt(10, 604, 5979, 292, LightGrey));
    header.push_back(BandElement::textAt(125, 667, QStringLiteral("COURSE"), 938, 167).transparent());
    header.push_back(BandElement::textAt(3260, 656, QStringLiteral("DATE"), 1396, 167).transparent());
    header.push_back(BandElement::textAt(5083, 667, QStringLiteral("SCORE"), 813, 167).right().transparent());

    // The column the report is ordered by is bold.
    const auto weight = [order](RoundListOrder column) {
        // For ByDate only the date column gets BoldWeight; course and score get NormalWeight.
        return column == order ? BoldWeight : NormalWeight;
    };
    d.detail = Band{{10, 0}, {6000, 333}, {}};
    auto& detail = d.detail.elements;
    detail.push_back(BandElement::lineAt(94, 31, 5792, 0));
    detail.push_back(
        BandElement::fieldAt(
            94, 104, QStringLiteral("s30"), [&GLF] { return FieldValue(GLF.COURSE.str()); }, 2917, 188)
            .withFont({std::nullopt, 12, std::nullopt, weight(RoundListOrder::ByCourse)}));
    detail.push_back(
        BandElement::fieldAt(
            3240, 104, QStringLiteral("D01"), [&GLF] { return FieldValue(GLF.DATE.str()); }, 906, 198)
            .withFont({std::nullopt, 12, std::nullopt, weight(RoundListOrder::ByDate)}));
    detail.push_back(
        BandElement::fieldAt(
            4510, 104, QStringLiteral("n3"), [&GLF] { return FieldValue(static_cast<long long>(GLF.SCORE)); },
            1396, 167)
            .withFont({QStringLiteral("Arial"), 12, std::nullopt, weight(RoundListOrder::ByScore)})
            .right());

    d.footer = Band{{1000, 9700}, {6000, look.footerHeight}, {}};
    // The file name is captured by value because the footer prints after the caller's string may
    // be gone.
    d.footer.elements.push_back(BandElement::fieldAt(
                                    look.fileBox.x(), look.fileBox.y(), QStringLiteral("s100"),
                                    [playerFile] { return FieldValue(playerFile); }, look.fileBox.width(),
                                    look.fileBox.height())
                                    .transparent());
    d.footer.elements.push_back(BandElement::pageNumberAt(look.pageBox.x(), look.pageBox.y(),
                                                          look.pageBox.width(), look.pageBox.height())
                                    .withFont(arial(8)));
    return d;
}

} // namespace

ReportSpec makeRoundListReport(RoundListOrder order, ProgramSession& session, const QString& playerFile) {
    ReportSpec spec;
    // Indexed by the value of `order`, so the names must stay in the order of RoundListOrder's
    // values, and a value added there needs a name here.
    static const char* const names[] = {"COURSEREPORT", "DATEREPORT", "SCOREREPORT"};
    spec.name = QLatin1String(names[static_cast<int>(order)]);
    // The subtitle brings its own dash: "Scorewell " and "- By Date" give "Scorewell - By Date".
    spec.title = QStringLiteral("Scorewell ") + lookOf(order).subtitle;
    // The course file is not needed, because the course name printed is the one stored in the
    // round itself.
    spec.files = {ReportFileId::Scorewell};
    spec.warningName = QStringLiteral("Scorewell");
    // The layout gets the buffer of the same file the reader below works on; with any other record
    // the list would repeat one unchanging line.
    spec.layout = roundListLayout(order, session.files.SCOREWELL.buffer, playerFile);
    spec.reader = std::make_unique<FileReportReader<ScorewellRecord>>(session.files.SCOREWELL, session.error,
                                                                      readOrder(order));
    return spec;
}

} // namespace scorewell
