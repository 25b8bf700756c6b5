#pragma once

#include "lists/mainwindowport.h"

#include <QString>

#include <map>

namespace scorewell {

struct ProgramState;

// A MainWindowPort without a window, for the command-line program and the
// benchmarks: it keeps the tabs, the selected tab and row and the posted
// requests, and draws nothing.
class HeadlessMainWindow : public MainWindowPort {
public:
    HeadlessMainWindow();

    void setWindowTitle(const QString& title) override { m_title = title; }
    void setListFormat(const ListFormat& format) override { m_format = format; }
    void bindList(BoundList list) override { m_bound = list; }
    void redisplayList() override {}
    void selectRow(int row) override { m_row = row; }
    int selectedRow() const override { return m_row; }
    void focusList() override {}
    void createCourseTab(int controlNumber) override;
    void destroyCourseTab(int controlNumber) override;
    void setTabText(int controlNumber, const QString& text) override;
    QString tabText(int controlNumber) const override;
    void selectTab(int index) override { m_tabIndex = index; }
    int selectedTabIndex() const override { return m_tabIndex; }
    void postSheetNewSelection() override { ++m_postedSheetSelections; }
    void postFileNew() override { ++m_postedFileNew; }
    void enableNewRound() override {}
    void enableListBy() override {}
    void redisplayWindow() override {}
    void refreshPhoto(const QString& graphicFile) override { m_photo = graphicFile; }

    const QString& title() const { return m_title; }
    const ListFormat& format() const { return m_format; }
    BoundList boundList() const { return m_bound; }
    const QString& photo() const { return m_photo; }
    // Control numbers and texts of the tabs, "ALL" (32) first.
    const std::map<int, QString>& tabs() const { return m_tabs; }
    // Index of the tab whose text is `text`, 0 when there is none.
    int tabIndexOf(const QString& text) const;
    int postedFileNew() const { return m_postedFileNew; }
    int pendingSheetSelections() const { return m_postedSheetSelections; }

    // Runs the posted sheet selections, as the window's event loop would.
    void runPostedEvents(ProgramState& state);

private:
    QString m_title;
    ListFormat m_format;
    BoundList m_bound = BoundList::All;
    int m_row = 0;
    int m_tabIndex = 1;
    std::map<int, QString> m_tabs;
    QString m_photo;
    int m_postedSheetSelections = 0;
    int m_postedFileNew = 0;
};

} // namespace scorewell
