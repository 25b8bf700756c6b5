/*
 * Writes the pages to a PDF through the same paintPages() routine, reporting failure as a text.
 */
#include "ui/reports/pagesource.h"

#include "ui/reports/reportprinter.h"

#include <QPageSize>
#include <QPdfWriter>

namespace scorewell {

std::optional<QString> PageSource::writePdf(const QString& path) const {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    const QSize size = pageSize();
    // Thousandths become inches: 8500 by 11000 gives a page of 8.5 by 11.
    writer.setPageSize(QPageSize(QSizeF(size.width() / 1000.0, size.height() / 1000.0), QPageSize::Inch));
    writer.setPageMargins(QMarginsF());
    if (!paintPages(*this, writer))
        return QStringLiteral("The file %1 could not be written.").arg(path);
    return std::nullopt;
}

} // namespace scorewell
