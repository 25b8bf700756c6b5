#include "ui/main/sheettabbar.h"

#include <QEvent>
#include <QTimer>

namespace scorewell {

void SheetTabBar::setHeld(bool held) {
    if (held == m_held) return;
    if (!held) {
        // Still taking no room, the tabs come into view at no cost.
        for (int i = 0; i < count(); ++i)
            if (!isTabVisible(i)) setTabVisible(i, true);
    }
    m_held = held;
}

QSize SheetTabBar::tabSizeHint(int index) const {
    return m_held ? QSize(1, 1) : QTabBar::tabSizeHint(index);
}

QSize SheetTabBar::minimumTabSizeHint(int index) const {
    return m_held ? QSize(1, 1) : QTabBar::minimumTabSizeHint(index);
}

void SheetTabBar::tabInserted(int index) {
    QTabBar::tabInserted(index);
    if (m_held && index != currentIndex()) setTabVisible(index, false);
}

SheetWidget::SheetWidget(QWidget* parent) : QTabWidget(parent), m_bar(new SheetTabBar(this)) {
    setTabBar(m_bar);
}

void SheetWidget::addPage(QWidget* page, const QString& text) {
    holdLayout();
    addTab(page, text);
}

void SheetWidget::removePage(int index) {
    // Qt gives the place of a current tab removed to a tab in view, and
    // the tabs added while held are not.
    if (index == currentIndex()) releaseLayout();
    holdLayout();
    removeTab(index);
}

void SheetWidget::renamePage(int index, const QString& text) {
    // The bar's own text: the sheet's would lay the sheet out again.
    holdLayout();
    m_bar->setTabText(index, text);
}

void SheetWidget::holdLayout() {
    if (layoutHeld()) return;
    m_bar->setHeld(true);
    // The window paints the sheet only once it is laid out.
    window()->installEventFilter(this);
    // A sheet holding the keyboard focus stays shown: hidden, it would hand
    // the focus on to another control.
    const QWidget* focus = window()->focusWidget();
    if (!isHidden() && !(focus && (focus == this || isAncestorOf(focus)))) {
        m_hidden = true;
        hide();
    }
    QTimer::singleShot(0, this, &SheetWidget::releaseLayout);
}

void SheetWidget::releaseLayout() {
    if (!layoutHeld()) return;
    window()->removeEventFilter(this);
    if (m_hidden) {
        m_hidden = false;
        // Shown while its tabs still take no room, the bar lays them out
        // without measuring one: they are measured once, below.
        show();
    }
    m_bar->setHeld(false);
    if (count() == 0) return;
    // Setting a tab's text lays the bar out again, and the pages below it.
    const int last = count() - 1;
    setTabText(last, tabText(last));
}

bool SheetWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) releaseLayout();
    return QTabWidget::eventFilter(watched, event);
}

} // namespace scorewell
