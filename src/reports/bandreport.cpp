/*
 * Turns bands into lists of positioned page items, settling each element's text, font and size at
 * the moment its band is printed. printDetail drives the run, opening and closing pages through
 * startPage and endPage; all three use printBand and itemOf, which add to the last page in
 * m_pages. takePages comes at the end of a run, since it closes the open page and hands the list
 * over.
 */
#include "reports/bandreport.h"

#include "reports/pagerender.h"

#include <cmath>

namespace scorewell {

namespace {

// An image's natural size: its pixels at 96 to the inch.
QSize naturalImageSize(const QImage& image) {
    // 96 pixels become 1000 units, so a picture 48 pixels wide is 500 units wide.
    return {static_cast<int>(std::lround(image.width() * 1000.0 / 96.0)),
            static_cast<int>(std::lround(image.height() * 1000.0 / 96.0))};
}

// The small allowance absorbs rounding noise: 120.0000001 gives 120 and not 121, while 120.2 still
// gives 121.
int ceilOf(qreal value) {
    return static_cast<int>(std::ceil(value - 1e-6));
}

} // namespace

BandReport::BandReport(ReportDefinition definition) : m_definition(std::move(definition)) {}

BandReport::~BandReport() = default;

// Metrics are held by pointer so that a returned reference stays valid when the vector grows.
const QFontMetricsF& BandReport::metrics(const ItemFont& font) {
    for (const auto& [known, fontMetrics] : m_metrics)
        if (known == font) return *fontMetrics;
    m_metrics.emplace_back(font, std::make_unique<QFontMetricsF>(pageFont(font)));
    return *m_metrics.back().second;
}

PageItem BandReport::itemOf(const BandElement& element, QPoint origin) {
    PageItem item;
    item.rect = QRect(origin + element.position, element.size);
    switch (element.kind) {
    case BandElement::Kind::Image:
        item.kind = PageItem::Kind::Image;
        item.image = element.image;
        item.rect.setSize(naturalImageSize(element.image));
        return item;
    case BandElement::Kind::Line:
        // Returns before the measuring below, because a line's zero or negative size is its real
        // extent.
        item.kind = PageItem::Kind::Line;
        return item;
    case BandElement::Kind::Box:
        item.kind = PageItem::Kind::Box;
        item.fill = element.fill;
        return item;
    case BandElement::Kind::Text:
        item.text = element.text;
        break;
    case BandElement::Kind::PageNumber:
        // The page being filled is already in m_pages, so the count is its own number.
        item.text = element.picture.format(static_cast<long long>(pageCount()));
        break;
    case BandElement::Kind::Field:
        item.text =
            std::visit([&](const auto& value) { return element.picture.format(value); }, element.value());
        break;
    }
    item.kind = PageItem::Kind::Text;
    item.font = element.font.completedFrom(m_definition.reportFont);
    item.justification = element.justification;
    item.transparent = element.isTransparent;
    if (element.size.width() <= 0 || element.size.height() <= 0) {
        const QFontMetricsF& m = metrics(item.font);
        if (element.size.width() <= 0) {
            qreal width = m.horizontalAdvance(item.text);
            // A field is as wide as its picture's positions, so right-justified
            // values of one column end at one place.
            if (element.kind != BandElement::Kind::Text)
                width = std::max(width, element.picture.width() * m.horizontalAdvance(QLatin1Char('0')));
            item.rect.setWidth(ceilOf(width));
        }
        if (element.size.height() <= 0) item.rect.setHeight(ceilOf(m.height()));
    }
    return item;
}

void BandReport::printBand(const Band& band, QPoint origin) {
    std::vector<PageItem>& items = m_pages.back().items;
    for (const BandElement& element : band.elements)
        items.push_back(itemOf(element, origin));
}

void BandReport::startPage() {
    ReportPage page;
    page.size = m_definition.paper;
    page.items.reserve(m_definition.header.elements.size() + m_definition.footer.elements.size() +
                       m_definition.detail.elements.size());
    // The page must join m_pages before the header prints, because printBand writes to the last
    // page there.
    m_pages.push_back(std::move(page));
    m_pageOpen = true;
    m_detailsOnPage = 0;
    m_nextTop = m_definition.pageArea.top() + m_definition.detail.position.y();
    printBand(m_definition.header, m_definition.header.position);
}

void BandReport::printDetail() {
    const Band& detail = m_definition.detail;
    const QRect& area = m_definition.pageArea;
    // An area from 1700 with height 8300 ends at 10000: details of 3000 go at 1700 and 4700, but
    // one at 7700 would reach 10700, so it starts a new page.
    if (m_pageOpen && m_detailsOnPage > 0 && m_nextTop + detail.size.height() > area.top() + area.height())
        endPage();
    if (!m_pageOpen) startPage();
    printBand(detail, QPoint(area.left() + detail.position.x(), m_nextTop));
    m_nextTop += detail.size.height();
    ++m_detailsOnPage;
}

void BandReport::endPage() {
    if (!m_pageOpen) return;
    printBand(m_definition.footer, m_definition.footer.position);
    m_pageOpen = false;
}

std::vector<ReportPage> BandReport::takePages() {
    // Closing first gives the last page its footer. m_pages is left empty, so later printing
    // numbers from 1 again.
    endPage();
    return std::exchange(m_pages, {});
}

} // namespace scorewell
