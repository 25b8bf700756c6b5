#include "ui/main/sheettabbar.h"

#include <QTabWidget>
#include <QTimer>

namespace scorewell {

SheetTabBar::SheetTabBar(QWidget* parent) : QTabBar(parent) {}

void SheetTabBar::holdLayout() {
    if (m_held)
        return;
    m_held = true;
    QTimer::singleShot(0, this, &SheetTabBar::releaseLayout);
}

void SheetTabBar::releaseLayout() {
    if (!m_held)
        return;
    m_held = false;
    if (count() == 0)
        return;
    // Setting a tab's text lays the bar out again, and through the sheet
    // the pages below it.
    auto* sheet = qobject_cast<QTabWidget*>(parentWidget());
    const int last = count() - 1;
    if (sheet)
        sheet->setTabText(last, sheet->tabText(last));
    else
        setTabText(last, tabText(last));
}

QSize SheetTabBar::tabSizeHint(int index) const {
    return m_held ? QSize(1, 1) : QTabBar::tabSizeHint(index);
}

QSize SheetTabBar::minimumTabSizeHint(int index) const {
    return m_held ? QSize(1, 1) : QTabBar::minimumTabSizeHint(index);
}

void SheetTabBar::paintEvent(QPaintEvent* event) {
    releaseLayout();
    QTabBar::paintEvent(event);
}

} // namespace scorewell
