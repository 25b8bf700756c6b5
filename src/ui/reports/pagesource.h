#pragma once

#include <QSize>
#include <QString>

#include <optional>

class QPainter;

namespace scorewell {

// The finished pages of a report, as the preview and the printers see
// them. Page indexes run from 0; sizes are thousandths of an inch.
class PageSource {
public:
    virtual ~PageSource() = default;
    // The report's title; blank when it has none.
    virtual QString title() const { return {}; }
    virtual int pageCount() const = 0;
    // The size every page is laid out with (page 1's).
    virtual QSize pageSize() const = 0;
    // Draws the page, paper included, with its top left corner at the
    // painter's origin, `scale` device pixels to a thousandth of an inch.
    virtual void drawPage(int index, QPainter& painter, double scale) const = 0;
    // Writes every page to a PDF file at its natural size; the error text
    // when it cannot be written.
    virtual std::optional<QString> writePdf(const QString& path) const = 0;
};

} // namespace scorewell
