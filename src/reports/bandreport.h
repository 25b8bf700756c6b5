#pragma once

#include "reports/reportdefinition.h"

#include <QFontMetricsF>

#include <map>
#include <memory>
#include <vector>

namespace scorewell {

// Prints a report definition into pages. Each printDetail() puts the
// detail band at the next free place in the page area, directly below the
// previous one; a band that no longer fits ends the page and starts the
// next. A page gets its header when its first detail is printed and its
// footer when it ends, so both show the values of that moment. A band
// taller than the whole area is printed alone on a page of its own
// (clipped by nothing but the paper), so a run always ends.
class BandReport {
public:
    explicit BandReport(ReportDefinition definition);
    ~BandReport();
    BandReport(const BandReport&) = delete;
    BandReport& operator=(const BandReport&) = delete;

    void printDetail();
    // Ends the current page, if it has any detail.
    void endPage();
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const std::vector<ReportPage>& pages() const { return m_pages; }
    std::vector<ReportPage> takePages();

private:
    void startPage();
    void printBand(const Band& band, QPoint origin);
    PageItem itemOf(const BandElement& element, QPoint origin);
    const QFontMetricsF& metrics(const ItemFont& font);

    ReportDefinition m_definition;
    std::vector<ReportPage> m_pages;
    bool m_pageOpen = false;
    int m_nextTop = 0; // where the next detail goes, on the page
    int m_detailsOnPage = 0;
    std::vector<std::pair<ItemFont, std::unique_ptr<QFontMetricsF>>> m_metrics;
};

} // namespace scorewell
