#pragma once

#include "reports/reportpage.h"
#include "ui/reports/pagesource.h"

#include <vector>

namespace scorewell {

// A finished report's pages as the preview and the printers see them.
class ReportPages final : public PageSource {
public:
    explicit ReportPages(std::vector<ReportPage> pages, QString title = QString())
        : m_pages(std::move(pages)), m_title(std::move(title)) {}

    const std::vector<ReportPage>& pages() const { return m_pages; }

    QString title() const override { return m_title; }
    int pageCount() const override { return static_cast<int>(m_pages.size()); }
    QSize pageSize() const override;
    void drawPage(int index, QPainter& painter, double scale) const override;
    // The same file as the command line writes.
    std::optional<QString> writePdf(const QString& path) const override;

private:
    std::vector<ReportPage> m_pages;
    QString m_title;
};

} // namespace scorewell
