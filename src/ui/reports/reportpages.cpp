/*
 * Serves the pages of a finished report held in memory: an index outside the list draws nothing,
 * and a report without pages still has a size, LetterPage.
 */
#include "ui/reports/reportpages.h"

#include "reports/pagerender.h"
#include "reports/pdfoutput.h"

namespace scorewell {

QSize ReportPages::pageSize() const {
    return m_pages.empty() ? LetterPage : m_pages.front().size;
}

void ReportPages::drawPage(int index, QPainter& painter, double scale) const {
    if (index >= 0 && index < pageCount())
        renderPage(m_pages[static_cast<std::size_t>(index)], painter, scale);
}

std::optional<QString> ReportPages::writePdf(const QString& path) const {
    return scorewell::writePdf(m_pages, path, m_title);
}

} // namespace scorewell
