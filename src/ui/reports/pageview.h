#pragma once

#include <QPixmap>
#include <QWidget>

namespace scorewell {

class PageSource;

// One report page drawn to the widget's size, from the page's drawing
// items at the screen's pixel ratio, so it stays sharp on any screen. A
// thumbnail keeps its drawing until its page or size changes and shows a
// black frame; the zoomed page is drawn afresh where it is exposed, since
// at 300 percent a kept copy would be large. Shows the magnifier pointer
// and reports a left click.
class PageView : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Thumbnail, Zoomed };
    PageView(const PageSource& pages, Kind kind, QWidget* parent = nullptr);

    // The page shown, from 1.
    void setPage(int page);
    int page() const { return m_page; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawPage(QPainter& painter) const;
    const QPixmap& cachedDrawing();

    const PageSource& m_pages;
    Kind m_kind;
    int m_page = 1;
    bool m_pressed = false;
    QPixmap m_cache;
    int m_cachedPage = 0;
};

// The magnifying glass with a plus sign shown over the pages.
QCursor magnifierCursor();

} // namespace scorewell
