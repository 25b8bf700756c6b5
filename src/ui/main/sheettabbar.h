#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace scorewell {

// The tab bar of the main window's sheet, which takes the course tabs of a
// load all at once. QTabBar lays out every tab again after each tab added
// or removed, so a load that rebuilds n tabs would measure n² tabs. While
// the layout is held, the bar measures no tab; it lays them out once when
// released: before it paints, at the end of the command (the window calls
// release) or at the latest when the event loop next runs.
class SheetTabBar : public QTabBar {
public:
    explicit SheetTabBar(QWidget* parent = nullptr);

    void holdLayout();
    void releaseLayout();
    bool layoutHeld() const { return m_held; }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_held = false;
};

// A tab widget on a SheetTabBar (QTabWidget takes another bar only from a
// subclass).
class SheetWidget : public QTabWidget {
public:
    explicit SheetWidget(QWidget* parent = nullptr) : QTabWidget(parent), m_bar(new SheetTabBar(this)) {
        setTabBar(m_bar);
    }
    SheetTabBar& bar() const { return *m_bar; }

private:
    SheetTabBar* m_bar;
};

} // namespace scorewell
