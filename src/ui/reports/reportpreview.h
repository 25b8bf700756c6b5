#pragma once

#include "ui/reports/previewstate.h"

#include <QDialog>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

namespace scorewell {

class BoundedSpinBox;
class FileChooser;
class MessageService;
class PageSource;
class PageView;
class ReportPrinter;
struct PrintOutcome;
struct WindowGlobals;

// What the preview needs besides the pages.
struct PreviewServices {
    MessageService& messages;
    FileChooser& chooser; // Save as PDF
    ReportPrinter& printer;
};

// REPORTPREVIEW: shows the pages of a finished report, as a grid of
// thumbnails or one page zoomed, until the golfer prints or leaves. Print
// sends the pages to the printer from here, so a print that could not
// start is said at once and the preview stays open.
class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    ReportPreviewWindow(const PageSource& pages, PreviewServices services, QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    const PreviewState& state() const { return m_state; }
    const PageSource& pages() const { return m_pages; }
    // True once the pages were printed (RETURNVALUE).
    bool printed() const { return m_returnValue; }

    // Re-runs CHANGEDISPLAY for the window's present size.
    void changeDisplay();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar(QWidget& toolbar);
    void buildStatusBar();
    QAction* addItem(QMenu& menu, const char* name, const QString& caption, const QString& message);
    QToolButton* addButton(QWidget& toolbar, const char* name, const char* icon, const QString& tip,
                           double x);
    BoundedSpinBox* addSpinBox(QWidget& toolbar, const char* name, int digits, const QString& prompt,
                               double promptX, QRect place, const QString& message);

    void print();
    void printTo();
    // Closes the window once the pages were printed; says why they were not.
    void afterPrint(const PrintOutcome& outcome);
    void saveAsPdf();
    void nextPages();
    void previousPages();
    void jumpToPage();
    void selectDisplay();
    void chooseZoom(ZoomMode mode);
    void zoomPopup();
    void showMessage(const QString& text);

    void showThumbnails(const PreviewDisplay& display);
    void showZoomedPage(const PreviewDisplay& display);
    void destroyThumbnails();
    // The page's natural size on this screen, in pixels.
    QSizeF naturalPixels() const;
    // The width, in pixels, a page at page width really has.
    int visiblePageWidth() const;

    const PageSource& m_pages;
    PreviewServices m_services;
    PreviewState m_state;
    bool m_returnValue = false;
    bool m_changing = false;

    QWidget* m_area = nullptr; // below the toolbar: thumbnails or the zoomed page
    std::vector<PageView*> m_thumbnails;
    QScrollArea* m_zoom = nullptr;
    PageView* m_zoomedPage = nullptr;
    QMenu* m_viewMenu = nullptr;
    QAction* m_next = nullptr;
    QAction* m_previous = nullptr;
    std::vector<std::pair<ZoomMode, QAction*>> m_zoomItems;
    BoundedSpinBox* m_page = nullptr;
    BoundedSpinBox* m_across = nullptr;
    BoundedSpinBox* m_down = nullptr;
    QLabel* m_zone1 = nullptr;
    QLabel* m_zone2 = nullptr;
    QLabel* m_zone3 = nullptr;
};

// Runs the preview over the pages and leaves GLOBALRESPONSE at 1 when the
// golfer printed them, else 2; returns it.
int REPORTPREVIEW(const PageSource& pages, PreviewServices services, WindowGlobals& globals,
                  QWidget* parent = nullptr);

} // namespace scorewell
