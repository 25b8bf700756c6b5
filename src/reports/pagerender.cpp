#include "reports/pagerender.h"

#include "gui/fontmap.h"

#include <QLocale>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace scorewell {

QSize defaultPaperSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? LetterPage : A4Page;
}

QFont pageFont(const ItemFont& font) {
    const FontFace face = fontFaceNamed(font.face);
    QFont mapped = mappedFamily(face);
    // A point is 1/72 inch, so 12 points become 12 * 1000 / 72 = 166.7, rounded to 167 units. The
    // minimum of 1 is there because Qt rejects a pixel size of zero or less.
    mapped.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 1000.0 / 72.0))));
    // Impact keeps the heavy weight set by mappedFamily; for the other faces the item's weight is
    // limited to 100 to 900.
    if (face != FontFace::Impact)
        mapped.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    mapped.setHintingPreference(QFont::PreferNoHinting);
    mapped.setKerning(false);
    return mapped;
}

namespace {

int alignmentOf(Justification justification) {
    switch (justification) {
    case Justification::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Justification::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Justification::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// What a page shows of each item, so that nothing hidden is drawn: a PDF
// file would carry every hidden drawing, and a printer would be sent it.
// An opaque text's white ground shows only over something drawn before it
// (paper is white already); a box that a later opaque text covers whole
// shows nothing; a text without characters draws only its ground.
struct Drawing {
    bool item = true;
    bool ground = false;
};

// Where an item may leave paint, in page units: `slack` beyond its
// rectangle takes in a line's pen and a device pixel's rounding.
QRect inkOf(const PageItem& item, int slack) {
    return item.rect.normalized().adjusted(-slack, -slack, slack, slack);
}

std::vector<Drawing> visibleDrawings(const ReportPage& page, int slack) {
    const auto opaqueText = [](const PageItem& item) {
        return item.kind == PageItem::Kind::Text && !item.transparent;
    };
    std::vector<Drawing> drawings(page.items.size());
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (item.kind != PageItem::Kind::Box) continue;
        const QRect ink = inkOf(item, slack);
        for (std::size_t later = i + 1; later < page.items.size() && drawings[i].item; ++later)
            if (opaqueText(page.items[later]) && page.items[later].rect.contains(ink))
                drawings[i].item = false;
    }
    std::vector<QRect> inked; // of the items drawn so far
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        Drawing& drawing = drawings[i];
        if (!drawing.item) continue;
        if (item.kind == PageItem::Kind::Text) {
            drawing.ground =
                !item.transparent && std::any_of(inked.begin(), inked.end(),
                                                 [&](const QRect& ink) { return ink.intersects(item.rect); });
            drawing.item = !item.text.isEmpty();
        }
        if (drawing.item) inked.push_back(inkOf(item, slack));
    }
    return drawings;
}

// The painter's font and pen for text, set only when they change: a PDF
// file records every change.
class TextLook {
public:
    explicit TextLook(QPainter& painter) : m_painter(painter) {}
    void use(const ItemFont& font) {
        if (!m_font || !(*m_font == font)) {
            m_painter.setFont(pageFont(font));
            m_font = font;
        }
        if (!m_penIsText || m_colour != font.colour) {
            m_painter.setPen(QColor::fromRgb(font.colour));
            m_colour = font.colour;
            m_penIsText = true;
        }
    }
    // Something else set the pen.
    void penChanged() { m_penIsText = false; }

private:
    QPainter& m_painter;
    std::optional<ItemFont> m_font;
    QRgb m_colour = 0;
    bool m_penIsText = false;
};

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
    const qreal pixel = scale > 0 ? 1.0 / scale : ReportLineWidth;
    QPen pen(Qt::black, std::max<qreal>(ReportLineWidth, pixel));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const std::vector<Drawing> drawings =
        visibleDrawings(page, static_cast<int>(std::ceil(pen.widthF() + 2 * pixel)) + 1);
    TextLook look(painter);
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (drawings[i].ground) painter.fillRect(item.rect, Qt::white);
        if (!drawings[i].item) continue;
        switch (item.kind) {
        case PageItem::Kind::Text:
            look.use(item.font);
            // drawText clips to the rectangle unless told otherwise.
            painter.drawText(item.rect, alignmentOf(item.justification) | Qt::TextSingleLine, item.text);
            break;
        case PageItem::Kind::Image:
            painter.drawImage(item.rect, item.image);
            break;
        case PageItem::Kind::Line:
            painter.setPen(pen);
            look.penChanged();
            painter.drawLine(item.rect.topLeft(),
                             item.rect.topLeft() + QPoint(item.rect.width(), item.rect.height()));
            break;
        case PageItem::Kind::Box:
            painter.setPen(pen);
            look.penChanged();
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
    // Rounded up so a partly covered last pixel is kept: 8270 units at 96 dpi are 793.92, giving
    // 794 pixels.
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
