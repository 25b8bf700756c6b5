#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace scorewell {

// The tab bar of the main window's sheet. While held, its tabs take no
// room and the tabs added are out of view, so that the layout Qt runs
// after each change passes over the tabs without measuring any.
class SheetTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    void setHeld(bool held);
    bool held() const { return m_held; }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void tabInserted(int index) override;

private:
    bool m_held = false;
};

// The main window's sheet, which takes the course tabs of a load all at
// once. Shown, QTabBar lays out every tab after each tab added, removed or
// renamed, and the sheet measures and places the bar after each of them,
// so a load that rebuilds n tabs would measure n² tabs. The page commands
// below hold the layout: the sheet is hidden, which leaves each change with
// a mark that the layout is out of date, and is shown and laid out once
// when released: before the window paints, at the end of the command (the
// window calls release) or at the latest when the event loop next runs.
class SheetWidget : public QTabWidget {
public:
    explicit SheetWidget(QWidget* parent = nullptr);

    void addPage(QWidget* page, const QString& text);
    void removePage(int index); // the page is the caller's
    void renamePage(int index, const QString& text);

    void holdLayout();
    void releaseLayout();
    bool layoutHeld() const { return m_bar->held(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SheetTabBar* m_bar;
    bool m_hidden = false; // hidden by the hold, shown again at release
};

} // namespace scorewell
