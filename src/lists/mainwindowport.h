#pragma once

#include "lists/listformat.h"

#include <QString>

namespace scorewell {

// Which list the round list box shows.
enum class BoundList { All, Tab };

// What the list, statistics and lifecycle routines do to the main window.
// The desktop main window implements it; HeadlessMainWindow stands in
// without a window. None of these calls may call back into the routines:
// a programmatic selection (selectTab, selectRow) must not run the
// window's own selection handlers; only postSheetNewSelection and
// postFileNew ask for a handler, to run after the current command.
//
// Rows are counted from 1 (row 1 is the first entry of the bound list,
// 0 = no row). Tabs are addressed by control number for their life (32 is
// "ALL", 32 + n the course tab of COURSEQUEUE entry n) and by index for the
// sheet's selection (index 1 is "ALL"; index = control number - 31).
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    virtual void setWindowTitle(const QString& title) = 0;

    // Round list box.
    virtual void setListFormat(const ListFormat& format) = 0;
    virtual void bindList(BoundList list) = 0;
    // The bound list's entries changed: re-read its rows (keeping the selected row number when it still
    // exists).
    virtual void redisplayList() = 0;
    virtual void selectRow(int row) = 0;
    virtual int selectedRow() const = 0;
    virtual void focusList() = 0;

    // Course tabs of the sheet. createCourseTab appends a visible tab.
    virtual void createCourseTab(int controlNumber) = 0;
    virtual void destroyCourseTab(int controlNumber) = 0;
    virtual void setTabText(int controlNumber, const QString& text) = 0;
    virtual QString tabText(int controlNumber) const = 0;
    virtual void selectTab(int index) = 0;
    virtual int selectedTabIndex() const = 0;
    // As if the user had chosen the selected tab: the window runs sheetNewSelection later.
    virtual void postSheetNewSelection() = 0;
    // As if the user had chosen File, New Player File.
    virtual void postFileNew() = 0;

    // The New round button and menu item; the List By radio buttons.
    virtual void enableNewRound() = 0;
    virtual void enableListBy() = 0;

    // Redraw the window from the buffers and statistics (the panel values).
    virtual void redisplayWindow() = 0;
    // The photo box steps: show `graphicFile` (photo #1 of the round), or
    // the built-in "flag.gif" when it is blank, sized as the panel wants.
    virtual void refreshPhoto(const QString& graphicFile) = 0;
};

} // namespace scorewell
