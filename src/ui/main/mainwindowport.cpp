#include "ui/main/mainwindow.h"

#include "lists/programsession.h"
#include "lists/routines.h"
#include "ui/main/failedopen.h"
#include "ui/main/photobox.h"
#include "ui/main/roundlistbox.h"
#include "ui/main/sheettabbar.h"
#include "ui/main/statisticspanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QSignalBlocker>

#include <algorithm>

// The main window as the window the list routines act on (MainWindowPort):
// the round list, the course tabs, the posted events and the photo box.

namespace scorewell {

namespace {

// The photo box limits of the selected round panel.
constexpr int PhotoWidth = 165;
constexpr int PhotoHeight = 90;
constexpr int FlagWidth = 100;
constexpr int FlagHeight = 60;

// A tab caption shows '&' literally, not as a mnemonic.
QString tabCaption(const QString& text) {
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

} // namespace

void MainWindow::setWindowTitle(const QString& title) {
    QMainWindow::setWindowTitle(title);
}

void MainWindow::setListFormat(const ListFormat& format) {
    m_list->setFormat(format);
}

void MainWindow::bindList(BoundList list) {
    m_list->bind(list);
}

void MainWindow::redisplayList() {
    m_list->redisplay();
}

void MainWindow::selectRow(int row) {
    m_list->selectRow(row);
}

int MainWindow::selectedRow() const {
    return m_list->selectedRow();
}

QTabWidget& MainWindow::sheet() const {
    return *m_sheet;
}

void MainWindow::focusList() {
    m_list->setFocus();
}

int MainWindow::tabIndexOfControl(int controlNumber) const {
    const auto page = m_tabPages.find(controlNumber);
    if (page == m_tabPages.end() || !page->second) return -1;
    // Tab 32 + n is nearly always at index n: a load sets the text of every tab.
    const int expected = controlNumber - number(MainControl::ALL);
    if (expected >= 0 && expected < m_sheet->count() && m_sheet->widget(expected) == page->second)
        return expected;
    return m_sheet->indexOf(page->second);
}

void MainWindow::createCourseTab(int controlNumber) {
    if (tabIndexOfControl(controlNumber) >= 0) return;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TAB%1").arg(controlNumber));
    page->setProperty(ControlNumberProperty, controlNumber);
    page->setProperty(TabTextProperty, QString());
    const QSignalBlocker blocker(m_sheet);
    m_sheet->addPage(page, QString());
    m_tabPages[controlNumber] = page;
}

void MainWindow::destroyCourseTab(int controlNumber) {
    if (controlNumber == number(MainControl::ALL)) return;
    const int index = tabIndexOfControl(controlNumber);
    if (index < 0) return;
    const QSignalBlocker blocker(m_sheet);
    QWidget* page = m_sheet->widget(index);
    m_sheet->removePage(index);
    m_tabPages.erase(controlNumber);
    delete page;
}

void MainWindow::setTabText(int controlNumber, const QString& text) {
    const int index = tabIndexOfControl(controlNumber);
    if (index < 0) return;
    m_sheet->widget(index)->setProperty(TabTextProperty, text);
    m_sheet->renamePage(index, tabCaption(text));
}

QString MainWindow::tabText(int controlNumber) const {
    const int index = tabIndexOfControl(controlNumber);
    return index < 0 ? QString() : m_sheet->widget(index)->property(TabTextProperty).toString();
}

void MainWindow::selectTab(int index) {
    if (index < 1 || index > m_sheet->count()) return;
    const QSignalBlocker blocker(m_sheet);
    m_sheet->setCurrentIndex(index - 1);
}

int MainWindow::selectedTabIndex() const {
    return m_sheet->currentIndex() + 1;
}

void MainWindow::postSheetNewSelection() {
    m_queue.post(MainControl::SHEET, Event::NewSelection);
}

void MainWindow::postFileNew() {
    // Why the player file could not be opened comes first. Keys rebuilt
    // there let the load run again instead.
    if (!m_explainingOpen) {
        m_explainingOpen = true;
        const bool repaired = explainFailedPlayerFileOpen(m_files);
        if (repaired) OPENSCOREWELL(m_state);
        m_explainingOpen = false;
        if (repaired && m_files.SCOREWELL.isOpen()) return;
    }
    m_queue.withdraw(MainControl::FILENEW);
    m_queue.post(MainControl::FILENEW);
}

void MainWindow::showNoRound() {
    m_state.GLF.clear();
    m_state.statistics.round = RoundStatistics{};
    if (!m_photo->isBuiltin() || m_photo->pictureName() != QLatin1String("flag.gif")) refreshPhoto(QString());
}

void MainWindow::enableNewRound() {
    if (QWidget* button = control(number(MainControl::NEW))) button->setEnabled(true);
    action(MainControl::ROUNDNEW)->setEnabled(true);
}

void MainWindow::enableListBy() {
    for (QAbstractButton* button : m_listBy->buttons())
        button->setEnabled(true);
}

void MainWindow::redisplayWindow() {
    m_panel->refresh();
    if (QAbstractButton* radio = m_listBy->button(m_state.selection.LISTBYSCORE)) radio->setChecked(true);
    m_list->viewport()->update();
}

QSize MainWindow::photoRoom() const {
    const QWidget& panel = *control(number(MainControl::PANEL));
    const int gap = m_units.x(2);
    int bottom = panel.geometry().bottom() + 1;
    for (int button = number(MainControl::IMAGEBUTTON); button <= number(MainControl::ADDBUTTON3); ++button)
        bottom = std::min(bottom, control(button)->y());
    const auto* frame = qobject_cast<const QFrame*>(&panel);
    const int right = panel.geometry().right() + 1 - (frame ? frame->frameWidth() : 0);
    return QSize(std::max(0, right - gap - m_photo->x()), std::max(0, bottom - gap - m_photo->y()));
}

void MainWindow::refreshPhoto(const QString& graphicFile) {
    m_IWIDTH = PhotoWidth;
    m_IHEIGHT = PhotoHeight;
    m_photo->resize(m_units.size(m_IWIDTH, m_IHEIGHT));
    if (FixedText<180>(graphicFile).isBlank())
        m_photo->setBuiltinPicture(QStringLiteral("flag.gif"));
    else
        m_photo->setPictureFile(graphicFile);
    m_photo->setCentred(true);
    // The box takes the size of the picture it shows, within the limits;
    // a file that shows nothing leaves it as it was.
    if (m_photo->hasPicture()) {
        const QSize natural = m_units.units(m_photo->naturalSize());
        m_IWIDTH = natural.width();
        m_IHEIGHT = natural.height();
    }
    m_IWIDTH = std::min(m_IWIDTH, PhotoWidth);
    m_IHEIGHT = std::min(m_IHEIGHT, PhotoHeight);
    if (m_photo->isBuiltin() && m_photo->pictureName() == QLatin1String("flag.gif")) {
        m_IWIDTH = FlagWidth;
        m_IHEIGHT = FlagHeight;
    }
    // The box never reaches past the panel or onto the photo buttons: in
    // a smaller room the photo is reduced to fit, whole.
    const QSize room = photoRoom();
    m_IWIDTH = std::min(m_IWIDTH, room.width() * 4 / m_units.baseWidth());
    m_IHEIGHT = std::min(m_IHEIGHT, room.height() * 8 / m_units.baseHeight());
    m_photo->resize(m_units.size(m_IWIDTH, m_IHEIGHT));
    m_photo->update();
}

} // namespace scorewell
