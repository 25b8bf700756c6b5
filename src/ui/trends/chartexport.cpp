/*
 * Renders the chart in a view into a PNG or SVG file. Both branches draw through
 * QChartView::render into one QSaveFile, which collects the output in a temporary file. Only
 * commit() puts it at the path, so a drawing that fails leaves an existing file there as it was.
 */
#include "ui/trends/chartexport.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace scorewell {

std::optional<QString> saveChart(QChartView& view, const QString& path, ChartFile kind) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QSize size = view.viewport()->size();
    bool drawn = true;
    if (kind == ChartFile::Png) {
        QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.render(&painter, QRectF(image.rect()), view.viewport()->rect());
        painter.end();
        drawn = image.save(&file, "PNG");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(view.chart() ? view.chart()->title() : QString());
        QPainter painter;
        drawn = painter.begin(&svg);
        if (drawn) {
            painter.setRenderHint(QPainter::Antialiasing);
            view.render(&painter, QRectF(QPointF(0, 0), size), view.viewport()->rect());
            // QSvgGenerator writes its document to the device when the painter ends, so this has
            // to come before commit().
            painter.end();
        }
    }
    if (!drawn) {
        file.cancelWriting();
        return QStringLiteral("the chart could not be drawn into the file");
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

} // namespace scorewell
