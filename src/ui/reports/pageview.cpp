/*
 * Paints one report page into a widget and turns a left press and release inside it into
 * clicked(). Both kinds draw through drawPage(), a thumbnail by way of the copy kept in
 * cachedDrawing(). The widget's width alone sets the scale, so its height has to match the page's
 * proportions.
 */
#include "ui/reports/pageview.h"

#include "gui/builtinresources.h"
#include "ui/reports/pagesource.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace scorewell {

PageView::PageView(const PageSource& pages, Kind kind, QWidget* parent)
    : QWidget(parent), m_pages(pages), m_kind(kind) {
    setCursor(magnifierCursor());
    // Qt no longer clears the background, so paintEvent() must cover every exposed pixel itself;
    // both kinds start from white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPage(int page) {
    if (page == m_page) return;
    m_page = page;
    update();
}

void PageView::drawPage(QPainter& painter) const {
    const QSize page = m_pages.pageSize();
    if (page.isEmpty() || m_page < 1 || m_page > m_pages.pageCount()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pages count from 1 here and from 0 in the source. A page 8500 wide in a widget of 850 pixels
    // gives a scale of 0.1.
    m_pages.drawPage(m_page - 1, painter, static_cast<double>(width()) / page.width());
}

const QPixmap& PageView::cachedDrawing() {
    // The copy is sized in device pixels: 100 by 130 at a ratio of 1.5 makes 150 by 195, so a
    // change of ratio also redraws it.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_cachedPage != m_page || m_cache.size() != pixels) {
        m_cache = QPixmap(pixels);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::white);
        QPainter painter(&m_cache);
        drawPage(painter);
        m_cachedPage = m_page;
    }
    return m_cache;
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_kind == Kind::Thumbnail) {
        painter.drawPixmap(0, 0, cachedDrawing());
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    painter.fillRect(event->rect(), Qt::white);
    painter.setClipRect(event->rect());
    drawPage(painter);
}

void PageView::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) Q_EMIT clicked();
}

QCursor magnifierCursor() {
    const QPixmap picture(builtinResourcePath(u"magnifier.png"));
    if (picture.isNull()) return QCursor(Qt::CrossCursor);
    // The hot spot is the centre of the glass.
    return QCursor(picture, picture.width() * 13 / 32, picture.height() * 13 / 32);
}

} // namespace scorewell
