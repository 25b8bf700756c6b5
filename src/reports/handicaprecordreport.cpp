/*
 * Prints the handicap record from lines prepared before the run. The maker turns the session's
 * scoring record into a flat list of headings and rows, then hands that list and one shared
 * position to both the layout and the reader. Each successful fetch moves the position, and the
 * detail fields look up the line it points at. The header is as tall as its wrapped explanation
 * requires, and the detail area takes what is left of the page.
 */
#include "reports/handicaprecordreport.h"

#include "lists/handicaprounds.h"
#include "lists/programsession.h"
#include "reports/handicaprecordlines.h"
#include "reports/pagerender.h"
#include "reports/reportlayout.h"

#include <QFontMetricsF>

#include <array>
#include <memory>

namespace scorewell {

using namespace layout;

namespace {

// What one detail band prints: a section heading or a line of the record.
struct PrintLine {
    // Either the heading or the line has content. A default RecordLine gives blank text in every
    // column, so the detail band can print both over each other without a clash.
    QString heading;
    RecordLine line;
};

// The reader moves `current` to the line the detail's fields print.
using SharedLines = std::shared_ptr<const std::vector<PrintLine>>;
using SharedPlace = std::shared_ptr<std::size_t>;

// The lines are worked out before the run; the reader only steps through
// them, so the report reads no file after the record is made.
class LineReader : public ReportReader {
public:
    LineReader(SharedLines lines, SharedPlace current, LastError& error)
        : m_lines(std::move(lines)), m_current(std::move(current)), m_error(error) {}
    bool setUp() override {
        m_started = false;
        return true;
    }
    bool fetch() override {
        // With three lines the fetches give 0, 1 and 2. The fourth sets RecordNotAvailable and
        // leaves the position at 2, so the fields still point at a real line. An empty list fails
        // on the first fetch.
        const std::size_t next = m_started ? *m_current + 1 : 0;
        if (next >= m_lines->size()) {
            m_error.set(RecordNotAvailable);
            return false;
        }
        m_started = true;
        *m_current = next;
        return true;
    }
    void announceScan(bool) override {}
    // Section headings count as records as well: 20 recent rows and 3 others make 25.
    long long records() override { return static_cast<long long>(m_lines->size()); }

private:
    SharedLines m_lines;
    SharedPlace m_current;
    // Refers to the session's error object, so the reader must not outlive the session.
    LastError& m_error;
    bool m_started = false;
};

struct Column {
    int x;
    int width;
    bool right;
};
// Listed in the column order of recordColumnHeading, with x measured from PageLeft. Each column
// starts where the one before ends, except the note: it begins at 6150, leaving 150 after the
// right-aligned differential that ends at 6000, and finishes at 7500, the page width.
constexpr std::array<Column, RecordColumnCount> Columns{{{0, 150, false},
                                                         {150, 800, false},
                                                         {950, 1650, false},
                                                         {2600, 650, false},
                                                         {3250, 450, false},
                                                         {3700, 450, true},
                                                         {4150, 500, true},
                                                         {4650, 450, true},
                                                         {5100, 400, true},
                                                         {5500, 500, true},
                                                         {6150, 1350, false}}};
constexpr int PageLeft = 500;
constexpr int PageWidth = 7500;
constexpr int LineHeight = 190;
constexpr int DetailPoints = 8;

// The sentence in lines that fit the page width at the header's size.
QStringList wrapped(const QString& text, const ItemFont& font, int width) {
    // pageFont sizes its font in page units (9 points become 125), so the measured advances
    // compare directly with the width.
    const QFontMetricsF metrics(pageFont(font));
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A single word wider than the page gets a line to itself; without the empty test a blank
        // line would be put out before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still pending when the words run out. Empty text yields no lines at all.
    if (!line.isEmpty()) lines << line;
    return lines;
}

ReportDefinition recordLayout(const HandicapRecordLines& record, const SharedLines& lines,
                              const SharedPlace& current) {
    ReportDefinition d;
    d.paper = defaultPaperSize();
    auto& h = d.header.elements;
    // Header elements add PageLeft themselves, unlike the detail cells, which are placed within a
    // page area that already starts there.
    h.push_back(BandElement::imageAt(PageLeft, 500, holePicture()));
    h.push_back(BandElement::textAt(PageLeft + 541, 594, QStringLiteral("Scorewell - Handicap Record"), 0, 0)
                    .withFont(impact22()));
    h.push_back(BandElement::textAt(PageLeft, 1100, record.title, PageWidth, 0).withFont(bold(12)));
    h.push_back(BandElement::textAt(
        PageLeft, 1330, QStringLiteral("Low Handicap Index: %1").arg(record.lowIndex), PageWidth, 0));
    // From here y follows the length of the explanation. Two lines bring it to 1920, the star note
    // then stands at 1980, the headings at 2210 and the rule at 2410.
    int y = 1540;
    const FontSpec sentenceFont = points(9);
    // The font is completed from the report's font before measuring, so that lines are broken at
    // the size they are drawn in.
    for (const QString& text :
         wrapped(record.explanation, sentenceFont.completedFrom(d.reportFont), PageWidth)) {
        h.push_back(BandElement::textAt(PageLeft, y, text, PageWidth, 0).withFont(sentenceFont));
        y += 190;
    }
    y += 60;
    h.push_back(BandElement::textAt(PageLeft, y, QStringLiteral("* one of the scores that make up the index"),
                                    PageWidth, 0)
                    .withFont(points(DetailPoints)));
    y += 230;
    for (int c = 0; c < RecordColumnCount; ++c) {
        BandElement heading =
            BandElement::textAt(PageLeft + Columns[c].x, y, recordColumnHeading(c), Columns[c].width, 0)
                .withFont(bold(DetailPoints));
        if (Columns[c].right) heading.right();
        h.push_back(heading.transparent());
    }
    y += 200;
    h.push_back(BandElement::lineAt(PageLeft, y, PageWidth, 0));
    // The bottom stays at 9700, so a longer explanation leaves fewer rows to a page. With the rule
    // at 2410 the area is 7250 high, enough for 38 lines of 190.
    d.pageArea = QRect(PageLeft, y + 40, PageWidth, 9700 - (y + 40));

    d.detail = Band{{0, 0}, {PageWidth, LineHeight}, {}};
    auto& e = d.detail.elements;
    // Holds its own copies of both shared pointers, which keeps the lines and the position alive
    // for as long as the fields exist. The position must be below the number of lines, as it is
    // after a successful fetch.
    const auto at = [lines, current] { return &(*lines)[*current]; };
    e.push_back(
        BandElement::fieldAt(
            0, 0, QStringLiteral("s80"), [at] { return FieldValue(at()->heading); }, PageWidth, LineHeight)
            .withFont(bold(9))
            .transparent());
    for (int c = 0; c < RecordColumnCount; ++c) {
        BandElement cell = BandElement::fieldAt(
            Columns[c].x, 0, QStringLiteral("s80"),
            [at, c] { return FieldValue(recordCellText(at()->line, c)); }, Columns[c].width, LineHeight);
        if (Columns[c].right) cell.right();
        e.push_back(cell.withFont(points(DetailPoints)).transparent());
    }
    d.footer = pageNumberFooter();
    return d;
}

std::vector<PrintLine> printLines(const HandicapRecordLines& record) {
    std::vector<PrintLine> lines;
    const auto section = [&lines](const QString& heading, const std::vector<RecordLine>& rows) {
        // A section without rows gets no heading, so an empty record produces no lines.
        if (rows.empty()) return;
        lines.push_back({heading, {}});
        for (const RecordLine& row : rows)
            lines.push_back({QString(), row});
    };
    section(QStringLiteral("The last 20 scores"), record.recent);
    section(QStringLiteral("Older and not-counting rounds"), record.others);
    return lines;
}

} // namespace

ReportSpec makeHandicapRecordReport(ProgramSession& session, const QString& playerFile) {
    // This local may end with the function: the layout keeps copies of its texts and the fields
    // read the shared lines.
    const HandicapRecordLines record = handicapRecordLines(handicapScoringRecord(session.state), playerFile);
    const auto lines = std::make_shared<const std::vector<PrintLine>>(printLines(record));
    const auto current = std::make_shared<std::size_t>(0);
    ReportSpec spec;
    spec.name = QStringLiteral("HANDICAPRECORDREPORT");
    spec.title = QStringLiteral("Scorewell - Handicap Record - ") + record.title;
    spec.files = {ReportFileId::Scorewell};
    spec.warningName = QStringLiteral("Scorewell");
    spec.RECORDSTOPROCESS = 0;
    spec.RECORDSPERCYCLE = 25;
    spec.layout = recordLayout(record, lines, current);
    spec.reader = std::make_unique<LineReader>(lines, current, session.error);
    return spec;
}

} // namespace scorewell
