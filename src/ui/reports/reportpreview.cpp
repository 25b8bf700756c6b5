/*
 * Shows a report's pages in a modal window and keeps the controls in step with m_state. A menu
 * item, spin box, key or click that alters the view first changes m_state, then calls
 * changeDisplay(). That asks the state for a PreviewDisplay, hands it to showThumbnails() or
 * showZoomedPage(), and copies the state's values back into the controls. Printing and saving go
 * to the services and leave m_state alone. The constructor must have built menus, toolbar, page
 * area and status bar before changeDisplay() first runs, since it uses them all.
 */
#include "ui/reports/reportpreview.h"

#include "data/filechooser.h"
#include "gui/builtinresources.h"
#include "gui/fontmap.h"
#include "messages/messageservice.h"
#include "ui/kit/dialogunits.h"
#include "ui/messages/windowglobals.h"
#include "ui/reports/boundedspinbox.h"
#include "ui/reports/pagesource.h"
#include "ui/reports/pageview.h"
#include "ui/reports/previewdialogs.h"
#include "ui/reports/reportprinter.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace scorewell {

namespace {

// Control numbers of the run-time controls.
constexpr int zoomControl = 102;
// Grid positions count from 1, as the k - 1 in showThumbnails() shows, so the first thumbnail gets
// number 204.
constexpr int firstThumbnail = 203; // image of grid position k is 203 + k

// The names and both caption lists run parallel to allZoomModes: the loops take one index from
// that array and use it in these. A mode added or moved there needs the same change in all three,
// or captions go to the wrong mode or are read past the end.
constexpr const char* zoomItemNames[] = {"ZOOMNOZOOM", "ZOOMPAGEWIDTH", "ZOOM50", "ZOOM75",
                                         "ZOOM100",    "ZOOM200",       "ZOOM300"};
constexpr const char* zoomItemCaptions[] = {"No &Zoom",     "Page &Width",  "&50 Percent", "&75 Percent",
                                            "&100 Percent", "&200 Percent", "&300 Percent"};
constexpr const char* zoomPopupCaptions[] = {"No Zoom", "Page Width", "50%", "75%", "100%", "200%", "300%"};

// The constructor measures the page with this font before setFont() has run, so both must use the
// same one for the dialog units to agree.
QFont previewWindowFont() {
    return mappedFont(FontFace::SansSerif, 10);
}

// Page sizes are in thousandths of an inch, so a page 8500 wide on a screen of 96 dots per inch is
// 816 pixels, which are then turned into dialog units. Without a primary screen 96 is assumed.
QSize naturalUnits(const PageSource& pages, const QFont& font) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    const DialogUnits units(font);
    const QSize page = pages.pageSize();
    return {units.unitsX(static_cast<int>(std::lround(page.width() * dpiX / 1000.0))),
            units.unitsY(static_cast<int>(std::lround(page.height() * dpiY / 1000.0)))};
}

} // namespace

// The window keeps a reference to the pages, so they must outlive it. The state is built in the
// initialiser list because buildToolbar() already reads its page count.
ReportPreviewWindow::ReportPreviewWindow(const PageSource& pages, PreviewServices services, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_pages(pages), m_services(services),
      m_state(pages.pageCount(), naturalUnits(pages, previewWindowFont())) {
    setObjectName(QStringLiteral("REPORTPREVIEW"));
    setWindowTitle(QStringLiteral("Report Preview"));
    setWindowIcon(builtinIcon(u"printer.ico"));
    setFont(previewWindowFont());
    setModal(true);
    const DialogUnits units(font());

    // The layout must exist before buildMenus(), which fetches it through layout() to attach the
    // menu bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("TOOLBAR"));
    // changeDisplay() adds the same 18 units to the height of the page area when it tells the
    // state the window's size, so the two numbers must change together.
    toolbar->setFixedHeight(units.y(18));
    toolbar->setMinimumWidth(units.x(341));
    buildToolbar(*toolbar);
    layout->addWidget(toolbar);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("PREVIEWAREA"));
    m_area->setAutoFillBackground(true);
    QPalette grey = m_area->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    m_area->setPalette(grey);
    // The filter lays the pages out again whenever the area is resized, which includes the moment
    // the window is shown and the layout gives the area its real size.
    m_area->installEventFilter(this);
    // The pages take the focus when nothing else can (a one-page report has
    // its spin boxes off), so the keys always reach the window.
    m_area->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_area, 1);
    buildStatusBar();
    // The bar is found by the name buildStatusBar() gives it, so the two strings must match.
    layout->addWidget(findChild<QStatusBar*>(QStringLiteral("STATUSBAR")));

    // With window context the key turns pages whichever control of the window has the focus, the
    // spin boxes and the zoomed page included.
    auto* pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    pageUp->setContext(Qt::WindowShortcut);
    connect(pageUp, &QShortcut::activated, this, &ReportPreviewWindow::previousPages);
    auto* pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    pageDown->setContext(Qt::WindowShortcut);
    connect(pageDown, &QShortcut::activated, this, &ReportPreviewWindow::nextPages);

    // The window system places the window; its size shows a whole page.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // On a free screen area of 1920 by 1040 this gives 1152 by 884 pixels. The width does not
        // go below the 341 units the toolbar needs.
        resize(std::max(units.x(341), available.width() * 3 / 5), available.height() * 17 / 20);
    }
    m_state.setZoom(ZoomMode::NoZoom);
    changeDisplay();
    // This has to follow changeDisplay(), which has just switched the page box on or off; a
    // disabled box could not take the focus.
    if (m_page->isEnabled())
        m_page->setFocus();
    else
        m_area->setFocus();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

// The menu owns the action. Its message is stored as the status tip, which reaches the status bar
// through event() when the mouse is over the item.
QAction* ReportPreviewWindow::addItem(QMenu& menu, const char* name, const QString& caption,
                                      const QString& message) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setStatusTip(message);
    return item;
}

// Pointers are kept just for what changeDisplay() switches later: the View menu, its Next and
// Previous items, and the zoom items with their modes.
void ReportPreviewWindow::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MENUBAR"));
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FILEMENU"));
    connect(addItem(*file, "PRINT", QStringLiteral("&Print"), QStringLiteral("Print the report")),
            &QAction::triggered, this, &ReportPreviewWindow::print);
    connect(addItem(*file, "PRINTTO", QStringLiteral("Print &to..."),
                    QStringLiteral("Choose a printer, the copies and the pages to print")),
            &QAction::triggered, this, &ReportPreviewWindow::printTo);
    connect(addItem(*file, "SAVEPDF", QStringLiteral("Save as P&DF..."),
                    QStringLiteral("Save the report as a PDF file")),
            &QAction::triggered, this, &ReportPreviewWindow::saveAsPdf);
    file->addSeparator();
    // Leaving by reject() keeps m_returnValue false, so REPORTPREVIEW() reports 2.
    connect(
        addItem(*file, "EXIT", QStringLiteral("E&xit"), QStringLiteral("Exit without printing the report")),
        &QAction::triggered, this, &QDialog::reject);

    m_viewMenu = bar->addMenu(QStringLiteral("&View"));
    m_viewMenu->setObjectName(QStringLiteral("VIEWMENU"));
    m_next = addItem(*m_viewMenu, "NEXTPAGE", QStringLiteral("&Next Page(s)"),
                     QStringLiteral("View the next page or pages of the report"));
    connect(m_next, &QAction::triggered, this, &ReportPreviewWindow::nextPages);
    m_previous = addItem(*m_viewMenu, "PREVIOUSPAGE", QStringLiteral("&Previous Page(s)"), {});
    m_previous->setEnabled(false);
    connect(m_previous, &QAction::triggered, this, &ReportPreviewWindow::previousPages);
    m_viewMenu->addSeparator();
    connect(addItem(*m_viewMenu, "JUMPTOPAGE", QStringLiteral("&Jump to a page"),
                    QStringLiteral("Jump to a specific page of the report")),
            &QAction::triggered, this, &ReportPreviewWindow::jumpToPage);
    m_viewMenu->addSeparator();
    connect(addItem(*m_viewMenu, "CHANGEDISPLAY", QStringLiteral("&Change Display"),
                    QStringLiteral("Change the number of pages displayed")),
            &QAction::triggered, this, &ReportPreviewWindow::selectDisplay);

    QMenu* zoom = bar->addMenu(QStringLiteral("&Zoom"));
    zoom->setObjectName(QStringLiteral("ZOOMMENU"));
    for (std::size_t i = 0; i < std::size(allZoomModes); ++i) {
        const ZoomMode mode = allZoomModes[i];
        QAction* item = addItem(*zoom, zoomItemNames[i], QLatin1String(zoomItemCaptions[i]), {});
        // Qt flips the tick of a checkable item on each click, so choosing the mode already in use
        // would untick it. The changeDisplay() call that follows sets all the ticks again from the
        // mode shown.
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, mode] { chooseZoom(mode); });
        m_zoomItems.emplace_back(mode, item);
        if (mode == ZoomMode::NoZoom || mode == ZoomMode::PageWidth) zoom->addSeparator();
    }
}

// Places a square button of 14 dialog units at x, two units below the toolbar's top. The caller
// connects its clicked signal.
QToolButton* ReportPreviewWindow::addButton(QWidget& toolbar, const char* name, const char* icon,
                                            const QString& tip, double x) {
    auto* button = new QToolButton(&toolbar);
    button->setObjectName(QLatin1String(name));
    const QIcon picture = builtinIcon(QString::fromLatin1(icon));
    button->setIcon(picture);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // Keeps the buttons out of the Tab order, so Tab does not stop at them on its way between the
    // spin boxes.
    button->setFocusPolicy(Qt::NoFocus);
    const DialogUnits units(font());
    units.place(*button, x, 2, 14, 14);
    // The largest drawing that fits, at its own size: an icon scaled to a
    // size it was not drawn at blurs. Its double is drawn too, for screens
    // of pixel ratio 2.
    const QSize room = button->size() - QSize(4, 4);
    // An unset QSize is -1 by -1, so the first drawing that fits beats it. With drawings of 16, 24
    // and 32 pixels and room for 28, the loop ends at 24.
    QSize size;
    for (const QSize& drawnSize : picture.availableSizes())
        if (drawnSize.width() <= room.width() && drawnSize.height() <= room.height() &&
            drawnSize.width() > size.width())
            size = drawnSize;
    // When no drawing fits, the size is still invalid and the icon is scaled to the room after
    // all.
    button->setIconSize(size.isValid() ? size : room);
    return button;
}

// The label is the box's buddy, so the letter marked by & in the prompt moves the focus to the
// box.
BoundedSpinBox* ReportPreviewWindow::addSpinBox(QWidget& toolbar, const char* name, int digits,
                                                const QString& prompt, double promptX, QRect place,
                                                const QString& message) {
    const DialogUnits units(font());
    auto* label = new QLabel(prompt, &toolbar);
    units.move(*label, promptX, 4);
    auto* box = new BoundedSpinBox(digits, &toolbar);
    box->setObjectName(QLatin1String(name));
    box->setStatusTip(message);
    units.place(*box, place.x(), place.y(), place.width(), place.height());
    label->setBuddy(box);
    // A status tip event comes from the mouse; this shows the same message on the box's focused
    // signal, so it also appears without the mouse.
    connect(box, &BoundedSpinBox::focused, this, [this, box] { showMessage(box->statusTip()); });
    return box;
}

// Runs before m_area exists, so nothing here may lead to changeDisplay(). That is why each spin
// box gets its range before its signal is connected.
void ReportPreviewWindow::buildToolbar(QWidget& toolbar) {
    connect(addButton(toolbar, "PRINTBUTTON", "printer.ico", QStringLiteral("Print this report"), 3),
            &QToolButton::clicked, this, &ReportPreviewWindow::print);
    connect(addButton(toolbar, "EXITBUTTON", "redcross.ico",
                      QStringLiteral("Exit without printing the report"), 19),
            &QToolButton::clicked, this, &QDialog::reject);
    connect(
        addButton(toolbar, "ZOOMBUTTON", "zoomin.ico", QStringLiteral("Zoom in on a page of the report"), 37),
        &QToolButton::clicked, this, &ReportPreviewWindow::zoomPopup);

    m_page = addSpinBox(toolbar, "CURRENTPAGE", 4, QStringLiteral("&Page:"), 60, QRect(85, 3, 33, 12),
                        QStringLiteral("Enter a page number from 1 to %1").arg(m_state.IMAGECOUNT));
    // A new spin box stands at 0, so this moves it to 1 and emits valueChanged. Connected earlier,
    // the slot would call changeDisplay() while m_area is still null.
    m_page->setRange(1, m_state.IMAGECOUNT);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        m_state.setCurrentPage(page);
        changeDisplay();
    });
    m_across = addSpinBox(toolbar, "PAGESACROSS", 2, QStringLiteral("&Across:"), 123, QRect(152, 3, 20, 12),
                          QStringLiteral("Select the number of thumbnails in a row"));
    m_down = addSpinBox(toolbar, "PAGESDOWN", 2, QStringLiteral("&Down:"), 177, QRect(202, 3, 20, 12),
                        QStringLiteral("Select the number of thumbnails in a column"));
    // The range is set before the connections below for the same reason as with the page box. It
    // limits the grid to 10 by 10, or 100 thumbnails.
    for (BoundedSpinBox* box : {m_across, m_down})
        box->setRange(1, 10);
    connect(m_across, &QSpinBox::valueChanged, this, [this](int across) {
        m_state.setPagesAcross(across);
        changeDisplay();
    });
    connect(m_down, &QSpinBox::valueChanged, this, [this](int down) {
        m_state.setPagesDown(down);
        changeDisplay();
    });

    connect(addButton(toolbar, "PRINTTOBUTTON", "printto.ico",
                      QStringLiteral("Print this report on a printer of your choice"), 230),
            &QToolButton::clicked, this, &ReportPreviewWindow::printTo);
    connect(addButton(toolbar, "SAVEPDFBUTTON", "savepdf.ico",
                      QStringLiteral("Save this report as a PDF file"), 246),
            &QToolButton::clicked, this, &ReportPreviewWindow::saveAsPdf);
}

// A zone of width 0 takes the space left over; the others have a fixed width and sit at the right
// as permanent widgets.
void ReportPreviewWindow::buildStatusBar() {
    const DialogUnits units(font());
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("STATUSBAR"));
    bar->setSizeGripEnabled(true);
    const auto zone = [&](const char* name, int widthUnits) {
        auto* label = new QLabel(bar);
        label->setObjectName(QLatin1String(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (widthUnits > 0) {
            label->setFixedWidth(units.x(widthUnits));
            bar->addPermanentWidget(label);
        } else {
            // A label's smallest width otherwise follows its text, and a long message, such as the
            // path of a saved file, could push the window wider.
            label->setMinimumWidth(1);
            bar->addWidget(label, 1);
        }
        return label;
    };
    m_zone1 = zone("STATUSMESSAGE", 0);
    m_zone2 = zone("STATUSPAGE", 90);
    m_zone3 = zone("STATUSZOOM", 70);
}

// Status tips travel up from the control or menu item under the mouse and end here, because true
// stops them from going on to the parent. An empty tip clears the message.
bool ReportPreviewWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// Watches two objects: the page area for its size and the zoom control's viewport for clicks. The
// resize is not consumed, so the area still handles it itself. The viewport test needs m_zoom
// checked first, as it is null until a page is first zoomed.
bool ReportPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_area && event->type() == QEvent::Resize) changeDisplay();
    if (m_zoom && watched == m_zoom->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The zoom control is the page with the white round it.
        m_state.clickZoomedPage();
        changeDisplay();
        // The release has been used up as a click on the page, so the viewport does not get it
        // too.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ReportPreviewWindow::showMessage(const QString& text) {
    m_zone1->setText(text);
}

// Uses the window's own resolution: a page 11000 high at 96 dots per inch is 1056 pixels.
QSizeF ReportPreviewWindow::naturalPixels() const {
    const QSize page = m_pages.pageSize();
    return {page.width() * logicalDpiX() / 1000.0, page.height() * logicalDpiY() / 1000.0};
}

int ReportPreviewWindow::visiblePageWidth() const {
    // The width beside the vertical scroll bar when the page at the full
    // width would be taller than the window.
    const QSizeF natural = naturalPixels();
    // Take a page of 816 by 1056 pixels in an area of 1000 by 700. At full width it would be 1294
    // high, so the scroll bar is needed and, at 16 pixels, leaves 984. A page without width skips
    // the division.
    int width = m_area->width();
    if (natural.width() > 0 && natural.height() * width / natural.width() > m_area->height())
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_zoom ? m_zoom : m_area);
    return std::max(0, width);
}

// Brings the whole window in line with m_state. It can be called at any time after construction
// and with nothing changed, as a resize does.
void ReportPreviewWindow::changeDisplay() {
    // A call that arrives while this one is running is dropped, not queued: the running call
    // already works from m_state.
    if (m_changing) return;
    m_changing = true;
    const DialogUnits units(font());
    // With a base of 8 by 16 pixels, an area of 1000 by 700 becomes 500 by 350 units, and 368 with
    // the toolbar's height added.
    const QSize area = m_area->size();
    // Whole dialog units only, so the grid never runs past the window.
    const QSize window(area.width() * 4 / units.baseWidth(), area.height() * 8 / units.baseHeight() + 18);

    // Unlike the window size, the page width goes in unrounded: 983 pixels over a base of 8 are
    // 491.5 units.
    const PreviewDisplay display =
        m_state.CHANGEDISPLAY(window, visiblePageWidth() * 4.0 / units.baseWidth());
    if (display.mode == ZoomMode::NoZoom)
        showThumbnails(display);
    else
        showZoomedPage(display);
    m_zone2->setText(display.pageText);
    m_zone3->setText(display.zoomText);

    // The Page Up and Page Down shortcuts are separate objects and are not switched here, so they
    // still call GETPREVPAGE() and GETNEXTPAGE() while these items are off.
    m_viewMenu->menuAction()->setEnabled(display.viewEnabled);
    m_previous->setEnabled(display.previousEnabled);
    m_next->setEnabled(display.nextEnabled);
    for (const auto& [mode, item] : m_zoomItems)
        item->setChecked(mode == display.mode);
    for (BoundedSpinBox* box : {m_page, m_across, m_down})
        box->setEnabled(display.viewEnabled);
    {
        // Setting a value would emit valueChanged. The m_changing guard stops the nested
        // changeDisplay(), but the slots call a setter of m_state before that, so the signals
        // themselves have to be blocked.
        const QSignalBlocker page(m_page);
        const QSignalBlocker across(m_across);
        const QSignalBlocker down(m_down);
        m_page->setValue(m_state.CURRENTPAGE);
        m_across->setValue(m_state.PAGESACROSS);
        m_down->setValue(m_state.PAGESDOWN);
    }
    // A return added above this line would leave the guard set, and the window would never update
    // again.
    m_changing = false;
}

void ReportPreviewWindow::destroyThumbnails() {
    // A thumbnail may be the one whose click got us here: it goes once its
    // event is over.
    for (PageView* view : m_thumbnails) {
        view->hide();
        // The old views live on until the event loop deletes them. Without their names, a search
        // by name finds the new thumbnail of the same position instead.
        view->setObjectName(QString());
        view->deleteLater();
    }
    // The list is emptied at once, so no later call reaches a view that is waiting to be deleted.
    m_thumbnails.clear();
}

// Expects the cells numbered from 1 without gaps, because a cell's view is looked up at k - 1.
void ReportPreviewWindow::showThumbnails(const PreviewDisplay& display) {
    // isHidden() tells about the control itself, whereas isVisible() is also false while the
    // window is not on the screen.
    if (m_zoom && !m_zoom->isHidden()) {
        // The zoom control goes with the thumbnails' return: the next zoom
        // opens its page at the top, as a new control would.
        m_zoom->hide();
        m_zoom->verticalScrollBar()->setValue(0);
        m_zoom->horizontalScrollBar()->setValue(0);
    }
    // Otherwise the views are reused and just moved and given new pages, as on a plain resize.
    // After a zoom the list is empty, so the sizes differ and the grid is built again.
    if (display.rebuildThumbnails || m_thumbnails.size() != display.cells.size()) {
        destroyThumbnails();
        for (const ThumbnailCell& cell : display.cells) {
            auto* view = new PageView(m_pages, PageView::Kind::Thumbnail, m_area);
            view->setObjectName(QStringLiteral("THUMBNAIL%1").arg(cell.k));
            view->setProperty("controlNumber", firstThumbnail + cell.k);
            // A copy for the slot: the cell belongs to the display that changeDisplay() holds,
            // which is gone by the time of a click.
            const int k = cell.k;
            connect(view, &PageView::clicked, this, [this, k] {
                m_state.clickThumbnail(k);
                changeDisplay();
            });
            m_thumbnails.push_back(view);
        }
    }
    const DialogUnits units(font());
    for (const ThumbnailCell& cell : display.cells) {
        PageView* view = m_thumbnails[static_cast<std::size_t>(cell.k - 1)];
        view->setGeometry(units.rect(cell.rect.x(), cell.rect.y(), cell.rect.width(), cell.rect.height()));
        // Page 0 marks a cell without a page. Its view is hidden but kept in the list, so that the
        // other cells still find theirs by number.
        if (cell.page == 0) {
            view->hide();
            continue;
        }
        view->setPage(cell.page);
        view->show();
    }
}

// The scroll area and its page are made at the first zoom and kept; later calls just change the
// page, the size and the scroll bars.
void ReportPreviewWindow::showZoomedPage(const PreviewDisplay& display) {
    destroyThumbnails();
    if (!m_zoom) {
        m_zoom = new QScrollArea(m_area);
        m_zoom->setObjectName(QStringLiteral("ZOOMIMAGE"));
        m_zoom->setProperty("controlNumber", zoomControl);
        m_zoom->setFrameShape(QFrame::NoFrame);
        // The page keeps the size set below instead of being fitted to the viewport, so one larger
        // than the viewport can be scrolled.
        m_zoom->setWidgetResizable(false);
        m_zoom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette white = m_zoom->palette();
        white.setColor(QPalette::Window, Qt::white);
        m_zoom->setPalette(white);
        m_zoom->viewport()->setAutoFillBackground(true);
        m_zoom->viewport()->setPalette(white);
        m_zoom->viewport()->setCursor(magnifierCursor());
        // Lets eventFilter() catch clicks beside the page; clicks on the page come through its
        // clicked signal.
        m_zoom->viewport()->installEventFilter(this);
        m_zoomedPage = new PageView(m_pages, PageView::Kind::Zoomed);
        m_zoomedPage->setObjectName(QStringLiteral("ZOOMEDPAGE"));
        connect(m_zoomedPage, &PageView::clicked, this, [this] {
            m_state.clickZoomedPage();
            changeDisplay();
        });
        // The scroll area takes ownership here, which is why the page was made without a parent.
        m_zoom->setWidget(m_zoomedPage);
    }
    // No layout manages the scroll area, so it must be fitted to the page area again on each call.
    m_zoom->setGeometry(m_area->rect());
    m_zoom->setHorizontalScrollBarPolicy(display.horizontalScrollBar ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
    m_zoom->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    const QSizeF natural = naturalPixels();
    // A natural size of 816 by 1056 at a modifier of 0.5 gives 408 by 528 pixels.
    QSize size(static_cast<int>(std::lround(natural.width() * display.zoomModifier)),
               static_cast<int>(std::lround(natural.height() * display.zoomModifier)));
    if (display.mode == ZoomMode::PageWidth) {
        // Exactly the visible width: rounding must not call up a scroll bar.
        const int width = std::max(1, visiblePageWidth());
        size = QSize(width, static_cast<int>(std::lround(natural.height() * width / natural.width())));
    }
    // Compared before setPage() overwrites the old number. The view goes back to the top left just
    // for another page, so a resize or a new zoom of the same page does not send it there.
    const bool newPage = m_zoomedPage->page() != display.zoomPage;
    m_zoomedPage->setPage(display.zoomPage);
    m_zoomedPage->resize(size.expandedTo(QSize(1, 1)));
    if (newPage) {
        m_zoom->verticalScrollBar()->setValue(0);
        m_zoom->horizontalScrollBar()->setValue(0);
    }
    m_zoom->show();
}

void ReportPreviewWindow::print() {
    afterPrint(m_services.printer.print(m_pages));
}

void ReportPreviewWindow::printTo() {
    afterPrint(m_services.printer.printWithDialog(m_pages, this));
}

// A cancelled print matches neither branch: nothing is said and the window stays open.
void ReportPreviewWindow::afterPrint(const PrintOutcome& outcome) {
    if (outcome.result == PrintOutcome::Printed) {
        // Set before the window closes, since REPORTPREVIEW() reads it as soon as exec() returns.
        m_returnValue = true;
        accept();
    } else if (outcome.result == PrintOutcome::Failed) {
        m_services.messages.message({outcome.error, QStringLiteral("Print the Report"),
                                     MessageIcon::Exclamation, ButtonOk, ButtonOk});
    }
}

// Saving does not close the window or count as printing, so a golfer who saves and then leaves
// still gives 2. No path means the choice was given up, and nothing happens.
void ReportPreviewWindow::saveAsPdf() {
    const std::optional<QString> path =
        m_services.chooser.choose({QStringLiteral("Save the Report as PDF"),
                                   QStringLiteral("PDF|*.pdf|ALL|*.*"), FileChooserKind::Save});
    if (!path) return;
    // writePdf() returns the reason when it fails and nothing when it succeeds, so a value here
    // means an error.
    if (const std::optional<QString> error = m_pages.writePdf(*path)) {
        m_services.messages.message(
            {QStringLiteral("%1 was not saved: %2").arg(QDir::toNativeSeparators(*path), *error),
             QStringLiteral("Save as PDF"), MessageIcon::Exclamation, ButtonOk, ButtonOk});
        return;
    }
    showMessage(QStringLiteral("The report was saved as %1").arg(*path));
}

void ReportPreviewWindow::nextPages() {
    m_state.GETNEXTPAGE();
    changeDisplay();
}

void ReportPreviewWindow::previousPages() {
    m_state.GETPREVPAGE();
    changeDisplay();
}

void ReportPreviewWindow::jumpToPage() {
    // The dialog gets the current page and the page count, and the number it returns goes to the
    // state as it is.
    m_state.setCurrentPage(PREVIEW_JUMPTOPAGE(m_state.CURRENTPAGE, m_state.IMAGECOUNT, this));
    changeDisplay();
}

void ReportPreviewWindow::selectDisplay() {
    // Local copies, so the state is not touched until the dialog is over.
    std::int32_t across = m_state.PAGESACROSS;
    std::int32_t down = m_state.PAGESDOWN;
    PREVIEW_SELECTDISPLAY(across, down, this);
    // The mode stays: a zoomed page shows the new grid when it returns.
    const ZoomMode mode = m_state.zoom();
    // The mode has been read before these setters and is put back after them; the order must stay
    // so for the zoom to survive.
    m_state.setPagesAcross(across);
    m_state.setPagesDown(down);
    m_state.setZoom(mode);
    changeDisplay();
}

void ReportPreviewWindow::chooseZoom(ZoomMode mode) {
    m_state.setZoom(mode);
    changeDisplay();
}

void ReportPreviewWindow::zoomPopup() {
    QMenu popup(this);
    popup.setObjectName(QStringLiteral("ZOOMPOPUP"));
    for (std::size_t i = 0; i < std::size(allZoomModes); ++i) {
        QAction* item = popup.addAction(QLatin1String(zoomPopupCaptions[i]));
        item->setObjectName(QLatin1String(zoomItemNames[i]));
        item->setCheckable(true);
        item->setChecked(allZoomModes[i] == m_state.zoom());
        // The index leads from the chosen item back to its mode, as the captions here differ from
        // those of the menu.
        item->setData(static_cast<int>(i));
        if (i == 0) popup.addSeparator();
    }
    // exec() returns null when the popup is dismissed, and the zoom then stays as it was. The item
    // belongs to the popup and must be read before this function ends.
    if (QAction* chosen = popup.exec(QCursor::pos())) chooseZoom(allZoomModes[chosen->data().toInt()]);
}

// Blocks until the window closes. Closing it in any way other than by a completed print gives 2.
int REPORTPREVIEW(const PageSource& pages, PreviewServices services, WindowGlobals& globals,
                  QWidget* parent) {
    ReportPreviewWindow window(pages, services, parent);
    window.exec();
    globals.GLOBALRESPONSE = window.printed() ? 1 : 2;
    return globals.GLOBALRESPONSE;
}

} // namespace scorewell
