#include "reports/pagerender.h"

#include "gui/fontmap.h"

#include <QLocale>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace scorewell {

QSize defaultPaperSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? LetterPage : A4Page;
}

QFont pageFont(const ItemFont& font) {
    const FontFace face = fontFaceNamed(font.face);
    QFont mapped = mappedFamily(face);
    mapped.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 1000.0 / 72.0))));
    if (face != FontFace::Impact)
        mapped.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    mapped.setHintingPreference(QFont::PreferNoHinting);
    mapped.setKerning(false);
    return mapped;
}

namespace {

int alignmentOf(Justification justification) {
    switch (justification) {
    case Justification::Right: return Qt::AlignRight | Qt::AlignTop;
    case Justification::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    case Justification::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void drawText(QPainter& painter, const PageItem& item) {
    if (!item.transparent)
        painter.fillRect(item.rect, Qt::white);
    painter.setFont(pageFont(item.font));
    painter.setPen(QColor::fromRgb(item.font.colour));
    // drawText clips to the rectangle unless told otherwise.
    painter.drawText(item.rect, alignmentOf(item.justification) | Qt::TextSingleLine, item.text);
}

} // namespace

void renderPage(const ReportPage& page, QPainter& painter, qreal scale) {
    painter.save();
    painter.scale(scale, scale);
    // Rules and frames are drawn crisp, at least one device pixel wide, so
    // they stay black on a screen; text is smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRect(QPoint(0, 0), page.size), Qt::white);
    QPen pen(Qt::black, std::max<qreal>(ReportLineWidth, scale > 0 ? 1.0 / scale : ReportLineWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: drawText(painter, item); break;
        case PageItem::Kind::Image: painter.drawImage(item.rect, item.image); break;
        case PageItem::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft(), item.rect.topLeft() + QPoint(item.rect.width(), item.rect.height()));
            break;
        case PageItem::Kind::Box:
            painter.setPen(pen);
            painter.setBrush(item.fill ? QBrush(QColor::fromRgb(*item.fill)) : QBrush(Qt::NoBrush));
            // The frame is drawn inside the box, so a filled box covers exactly its rectangle.
            {
                const qreal half = pen.widthF() / 2;
                painter.drawRect(QRectF(item.rect).adjusted(half, half, -half, -half));
            }
            painter.setBrush(Qt::NoBrush);
            break;
        }
    }
    painter.restore();
}

QImage renderPageImage(const ReportPage& page, qreal dotsPerInch) {
    const qreal scale = dotsPerInch / 1000.0;
    const QSize pixels(static_cast<int>(std::ceil(page.size.width() * scale)),
                       static_cast<int>(std::ceil(page.size.height() * scale)));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(page, painter, scale);
    return image;
}

} // namespace scorewell
