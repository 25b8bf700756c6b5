/*
 * Forwards each port call, arguments unchanged, to whichever port m_target points at when the call
 * is made, and hands back that port's answer. The relay keeps no other state, so selectedRow,
 * tabText and selectedTabIndex always answer for the current target.
 */
#pragma once

#include "lists/mainwindowport.h"

namespace scorewell {

// A MainWindowPort that passes every call on to the window attached to it,
// so the program state can be made before its window and outlive it.
class WindowRelay : public MainWindowPort {
public:
    // Taking a reference keeps m_target from starting out null, which is why the forwarding
    // methods dereference it without a check.
    explicit WindowRelay(MainWindowPort& target) : m_target(&target) {}

    // Only later calls reach the new target: a title, tabs or a selection set before the switch
    // are not replayed on it.
    void setTarget(MainWindowPort& target) { m_target = &target; }
    MainWindowPort& target() const { return *m_target; }

    void setWindowTitle(const QString& title) override { m_target->setWindowTitle(title); }
    void setListFormat(const ListFormat& format) override { m_target->setListFormat(format); }
    void bindList(BoundList list) override { m_target->bindList(list); }
    void redisplayList() override { m_target->redisplayList(); }
    void selectRow(int row) override { m_target->selectRow(row); }
    int selectedRow() const override { return m_target->selectedRow(); }
    void focusList() override { m_target->focusList(); }
    void createCourseTab(int controlNumber) override { m_target->createCourseTab(controlNumber); }
    void destroyCourseTab(int controlNumber) override { m_target->destroyCourseTab(controlNumber); }
    void setTabText(int controlNumber, const QString& text) override {
        m_target->setTabText(controlNumber, text);
    }
    QString tabText(int controlNumber) const override { return m_target->tabText(controlNumber); }
    void selectTab(int index) override { m_target->selectTab(index); }
    int selectedTabIndex() const override { return m_target->selectedTabIndex(); }
    void postSheetNewSelection() override { m_target->postSheetNewSelection(); }
    void postFileNew() override { m_target->postFileNew(); }
    void enableNewRound() override { m_target->enableNewRound(); }
    void enableListBy() override { m_target->enableListBy(); }
    void redisplayWindow() override { m_target->redisplayWindow(); }
    void refreshPhoto(const QString& graphicFile) override { m_target->refreshPhoto(graphicFile); }

private:
    // Not owned. The target must outlive every call through the relay, or be replaced with
    // setTarget before it is destroyed.
    MainWindowPort* m_target;
};

} // namespace scorewell
