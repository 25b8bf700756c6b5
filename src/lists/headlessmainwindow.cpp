/*
 * Stands in for the window by keeping a map from control number to tab text, with "ALL" at 32 from
 * construction. Posted sheet selections are just counted, and take effect when runPostedEvents
 * calls sheetNewSelection for each.
 */
#include "lists/headlessmainwindow.h"

#include "common/fixedtext.h"
#include "lists/alltab.h"
#include "lists/coursetabs.h"

namespace scorewell {

HeadlessMainWindow::HeadlessMainWindow() : m_format(listFormatFor(ByCourse)) {
    m_tabs[32] = allTabText();
}

void HeadlessMainWindow::createCourseTab(int controlNumber) {
    m_tabs[controlNumber] = QString();
}

void HeadlessMainWindow::destroyCourseTab(int controlNumber) {
    if (controlNumber != 32) m_tabs.erase(controlNumber);
}

void HeadlessMainWindow::setTabText(int controlNumber, const QString& text) {
    auto it = m_tabs.find(controlNumber);
    if (it != m_tabs.end()) it->second = text;
}

QString HeadlessMainWindow::tabText(int controlNumber) const {
    auto it = m_tabs.find(controlNumber);
    return it == m_tabs.end() ? QString() : it->second;
}

int HeadlessMainWindow::tabIndexOf(const QString& text) const {
    const QString wanted = FixedText<80>::trimRight(text);
    // Taking 31 off undoes the sum in sheetNewSelection: control 33 gives index 2.
    for (const auto& [control, tabText] : m_tabs)
        if (FixedText<80>::trimRight(tabText) == wanted) return control - 31;
    return 0;
}

void HeadlessMainWindow::runPostedEvents(ProgramState& state) {
    // A selection posted during the call is run by this same loop.
    while (m_postedSheetSelections > 0) {
        --m_postedSheetSelections;
        sheetNewSelection(state);
    }
}

} // namespace scorewell
