/*
 * Lays out one page of overall statistics that the session already holds; nothing is calculated
 * here. Each value field keeps a lambda that reads its member of the totals when the field is
 * evaluated. The course file drives the report through OneRecordReader, but none of its data is
 * printed. Both the layout and the reader refer into the session, so it must outlive the spec.
 */
#include "reports/totalsreport.h"

#include "lists/programsession.h"
#include "reports/reportlayout.h"

namespace scorewell {

using namespace layout;

namespace {

// The course file only gives the frame something to read: its first
// record starts the page. A course file without any record (not even its
// header) still gives the page.
class OneRecordReader : public ReportReader {
public:
    OneRecordReader(CourseFile& file, LastError& error) : m_file(file), m_error(error) {}
    // A closed file fails here, before any fetch, and so is kept apart from an open file without
    // records, which fetch accepts.
    bool setUp() override {
        m_file.setPhysicalOrder();
        return m_file.isOpen();
    }
    bool fetch() override {
        // The error number is looked at only when next() fails. RecordNotAvailable then means the
        // end of the file and counts as success, and it is cleared so that it is not taken for a
        // failure later. A call past the last record therefore also returns true: the reader does
        // not signal the end itself, and any other error gives false.
        if (m_file.next() || m_error.number() == RecordNotAvailable) {
            m_error.clear();
            return true;
        }
        return false;
    }
    void announceScan(bool on) override {
        m_file.send(on ? QStringLiteral("QUICKSCAN=on") : QStringLiteral("QUICKSCAN=off"));
    }
    long long records() override { return m_file.records(); }

private:
    CourseFile& m_file;
    LastError& m_error;
};

// The fields keep a reference to `t`, not its values, so `t` must live as long as the returned
// definition.
ReportDefinition totalsLayout(const OverallStatistics& t) {
    ReportDefinition d;
    d.paper = defaultPaperSize();
    d.header = Band{{1000, 1000}, {6000, 521}, {}};
    d.header.elements.push_back(BandElement::imageAt(1292, 21, holePicture()));
    d.header.elements.push_back(
        BandElement::textAt(1833, 115, QStringLiteral("Scorewell - Totals"), 2438, 354).withFont(impact22()));

    d.detail = Band{{10, 10}, {5990, 6750}, {}};
    auto& e = d.detail.elements;
    // Puts a label and its right-aligned value on the same y. The value lambda is moved into the
    // element, while `e` is used only during the building, so the finished fields do not depend on
    // this function's locals.
    const auto row = [&e](int y, int labelX, const char* label, int valueX, const char* picture,
                          std::function<FieldValue()> value, int width = 0, int height = 0) {
        e.push_back(BandElement::textAt(labelX, y, QLatin1String(label)).transparent());
        e.push_back(BandElement::fieldAt(valueX, y, QLatin1String(picture), std::move(value), width, height)
                        .right()
                        .transparent());
    };
    // The member pointer is captured by value and the totals by reference: dec(&S::AVEDRIVE) gives
    // a lambda that reads t.AVEDRIVE anew each time it is called.
    const auto dec = [&t](Decimal OverallStatistics::*m) { return [&t, m] { return FieldValue(t.*m); }; };
    // `auto` lets one helper take members of different number types; the cast brings them all to
    // long long for FieldValue.
    const auto num = [&t](auto OverallStatistics::*m) {
        return [&t, m] { return FieldValue(static_cast<long long>(t.*m)); };
    };
    using S = OverallStatistics;

    row(344, 427, "Average Strokes over Par (18 holes only):", 3646, "n-10.2", dec(&S::AVESTROKESOVER));
    row(583, 1104, "Average Strokes per 18 holes:", 3646, "n-10.2", dec(&S::AVESTROKES));
    row(823, 1760, "Number of Rounds:", 3333, "n-14", num(&S::TOT18ROUNDS));

    row(1302, 688, "Average Greens:", 2063, "n-10.2", dec(&S::AVEGREENS));
    row(1521, 365, "Average Water Shots:", 2063, "n-10.2", dec(&S::AVEWATER));
    row(1740, 260, "Average Out of Bounds:", 2063, "n-10.2", dec(&S::AVEOOB));
    row(1958, 260, "Average Fairway Shots:", 2063, "n-10.2", dec(&S::AVEFAIRWAY));
    row(2177, 625, "Average Bunkers:", 2063, "n-10.2", dec(&S::AVEBUNKERS));
    row(2396, 521, "Average Lost Balls:", 2063, "n-10.2", dec(&S::AVELOSTBALLS));
    row(2615, 146, "Average Putts per Round:", 2063, "n-10.2", dec(&S::AVEPUTTSROUND));
    row(2833, 260, "Average Putts per Hole:", 2063, "n-10.2", dec(&S::AVEPUTTSHOLE));
    row(3052, 833, "Average Drive:", 2063, "n-10.2", dec(&S::AVEDRIVE));
    row(3292, 604, "Green Fees Total:", 1708, "N$-14", num(&S::TOTMONEY), 1094, 208);

    // The right-hand column repeats the y values of the left one, from 1302 to 3292, so that Best
    // Round stands level with Average Greens. A line moved in one column must be moved in the
    // other too.
    row(1302, 3740, "Best Round:", 5104, "n-7", num(&S::TOTBEST));
    row(1521, 3656, "Worst Round:", 5104, "n-7", num(&S::TOTWORST));
    row(1740, 3708, "Total Eagles:", 4604, "n-14", num(&S::TOTEAGLES));
    row(1958, 3698, "Total Birdies:", 4604, "n-14", num(&S::TOTBIRDIES));
    row(2177, 3833, "Total Pars:", 4604, "n-14", num(&S::TOTPARS));
    row(2396, 3698, "Total Bogies:", 4604, "n-14", num(&S::TOTBOGIES));
    row(2615, 3510, "Total Lost Balls:", 4646, "n-13", num(&S::TOTLOST));
    row(2833, 3604, "Average Par 3:", 5125, "n-7.2", dec(&S::AVEPAR3));
    row(3052, 3604, "Average Par 4:", 5125, "n-7.2", dec(&S::AVEPAR4));
    row(3292, 3604, "Average Par 5:", 5125, "n-7.2", dec(&S::AVEPAR5));

    d.footer = pageNumberFooter();
    return d;
}

} // namespace

ReportSpec makeTotalsReport(ProgramSession& session) {
    ReportSpec spec;
    spec.name = QStringLiteral("TOTALSREPORT");
    spec.title = QStringLiteral("Scorewell - Totals");
    spec.files = {ReportFileId::Course};
    spec.warningName = QStringLiteral("Course");
    spec.RECORDSTOPROCESS = 0;
    spec.RECORDSPERCYCLE = 1000;
    spec.oneDetail = true;
    // Passes the session's own totals, not a copy, so the fields show what they hold when the page
    // is made.
    spec.layout = totalsLayout(session.state.statistics.totals);
    spec.reader = std::make_unique<OneRecordReader>(session.files.COURSE, session.error);
    return spec;
}

} // namespace scorewell
