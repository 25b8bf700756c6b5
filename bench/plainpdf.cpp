/*
 * Draws finished report pages straight into a PDF file with one painter. The page layout is
 * settled first, from the first page's size, so that item rectangles can be used as device
 * coordinates unchanged. Then each page's items are drawn in their stored order, later ones over
 * earlier ones, with fonts kept for the whole document.
 */
#include "plainpdf.h"

#include "reports/pagerender.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <utility>

namespace scorewell::bench {

bool writePlainPdf(const std::vector<ReportPage>& pages, const QString& path) {
    if (pages.empty()) return false;
    QPdfWriter writer(path);
    // At 1000 dots per inch one page unit is one dot: a page 8500 units wide becomes 8.5 inches.
    writer.setResolution(1000);
    QPageLayout layout(
        QPageSize(QSizeF(pages.front().size) / 1000.0, QPageSize::Inch, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF());
    // Puts the origin at the corner of the paper, where the items' coordinates start.
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QPainter painter(&writer);
    if (!painter.isActive()) return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPen rule(Qt::black, ReportLineWidth);
    // A flat cap ends a rule exactly at its end point, not half a pen width beyond.
    rule.setCapStyle(Qt::FlatCap);
    std::vector<std::pair<ItemFont, QFont>> fonts;
    const auto fontOf = [&fonts](const ItemFont& font) -> const QFont& {
        for (const auto& [given, made] : fonts)
            if (given == font) return made;
        // Adding a font can move the others, so a returned reference holds only until the next
        // call; setFont takes its copy at once.
        return fonts.emplace_back(font, pageFont(font)).second;
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The painter has already opened the first page.
        if (i > 0) writer.newPage();
        for (const PageItem& item : pages[i].items) {
            switch (item.kind) {
            case PageItem::Kind::Text:
                if (item.text.isEmpty()) break;
                painter.setFont(fontOf(item.font));
                painter.setPen(QColor::fromRgb(item.font.colour));
                painter.drawText(item.rect,
                                 (item.justification == Justification::Right    ? Qt::AlignRight
                                  : item.justification == Justification::Centre ? Qt::AlignHCenter
                                                                                : Qt::AlignLeft) |
                                     Qt::AlignTop | Qt::TextSingleLine,
                                 item.text);
                break;
            case PageItem::Kind::Image:
                painter.drawImage(item.rect, item.image);
                break;
            case PageItem::Kind::Line:
                painter.setPen(rule);
                // The end is computed from width and height because QRect::bottomRight() lies one
                // unit short of it.
                painter.drawLine(item.rect.topLeft(),
                                 item.rect.topLeft() + QPoint(item.rect.width(), item.rect.height()));
                break;
            case PageItem::Kind::Box:
                painter.setPen(rule);
                painter.setBrush(item.fill ? QBrush(QColor::fromRgb(*item.fill)) : QBrush(Qt::NoBrush));
                painter.drawRect(item.rect);
                painter.setBrush(Qt::NoBrush);
                break;
            }
        }
    }
    return painter.end();
}

} // namespace scorewell::bench
