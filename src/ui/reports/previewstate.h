#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace scorewell {

// The display modes of the report preview: thumbnails, or one page zoomed.
enum class ZoomMode { NoZoom, PageWidth, Zoom50, Zoom75, Zoom100, Zoom200, Zoom300 };

// One position of the thumbnail grid, k = 1 ... THUMBNAILSPRESENT: its
// rectangle in dialog units relative to the area below the toolbar, and the
// page it shows (0 when it is hidden, past the last page).
struct ThumbnailCell {
    int k = 0;
    QRect rect;
    int page = 0;
};

// What the window shows after CHANGEDISPLAY.
struct PreviewDisplay {
    ZoomMode mode = ZoomMode::NoZoom;
    // Thumbnail mode: the grid must be built anew (it changed, or zoom
    // mode came before), and its cells.
    bool rebuildThumbnails = false;
    std::vector<ThumbnailCell> cells;
    // Zoom mode: the page shown, its scale and whether the horizontal
    // scroll bar is on.
    int zoomPage = 0;
    double zoomModifier = 0;
    bool horizontalScrollBar = false;
    QString pageText;         // status-bar zone 2
    QString zoomText;         // status-bar zone 3
    bool viewEnabled = false; // the View menu and the three spin boxes
    bool previousEnabled = false;
    bool nextEnabled = false;
};

// The state of REPORTPREVIEW and its routines, without a widget: paging,
// the thumbnail grid and its geometry, the zoom modes and the status-bar
// texts. Sizes are dialog units; the window converts them.
class PreviewState {
public:
    // `imageSize` is page 1's natural size in dialog units; every page is
    // laid out with its aspect ratio. `imageCount` is at least 1.
    PreviewState(int imageCount, QSize imageSize);

    std::int32_t IMAGECOUNT = 0;
    std::int32_t IMAGEWIDTH = 0;
    std::int32_t IMAGEHEIGHT = 0;
    double IMAGEASPECTRATIO = 0;
    std::int32_t CURRENTPAGE = 1;
    std::int32_t PAGESACROSS = 1;
    std::int32_t PAGESDOWN = 1;
    std::int32_t DISPLAYEDPAGESACROSS = 0;
    std::int32_t DISPLAYEDPAGESDOWN = 0;
    double ZOOMMODIFIER = 0;
    std::int32_t THUMBNAILSREQUIRED = 0;
    std::int32_t THUMBNAILSPRESENT = 0;
    std::int32_t THUMBNAILWIDTH = 0;
    std::int32_t THUMBNAILHEIGHT = 0;
    double THUMBNAILASPECTRATIO = 0;
    std::int32_t TOTALXSEPARATION = 0;
    std::int32_t TOTALYSEPARATION = 0;
    bool ZOOMPRESENT = false;

    // The one mode flag that is set (the seven flags of the Zoom menu).
    ZoomMode zoom() const { return m_zoom; }
    // CLEARZOOMVALUES, then sets the flag of `mode`.
    void setZoom(ZoomMode mode) { m_zoom = mode; }

    void GETNEXTPAGE();
    void GETPREVPAGE();
    // The page box, Across and Down take what the spin boxes hold; values
    // out of range are brought to the nearest bound.
    void setCurrentPage(int page);
    void setPagesAcross(int across);
    void setPagesDown(int down);
    // A left click on thumbnail k: that page at page width.
    void clickThumbnail(int k);
    // A left click on the zoomed page: back to the thumbnails from it.
    void clickZoomedPage();

    // Brings the window up to date after any change. `window` is the
    // window's width and height in dialog units, the toolbar's 18 included;
    // `visibleWidth` the width a zoomed page really has beside the vertical
    // scroll bar (page width mode).
    PreviewDisplay CHANGEDISPLAY(QSize window, double visibleWidth);

    // POSITIONTHUMBNAILS on its own: the grid's rectangles for a window.
    std::vector<QRect> POSITIONTHUMBNAILS(QSize window);

    // The zoom popup's menu text, the current mode's item marked.
    QString zoomPopupText() const;

private:
    void CONFIGUREZOOMRATIO(double visibleWidth, PreviewDisplay& display);
    void fillThumbnails(QSize window, PreviewDisplay& display);
    void enablePaging(PreviewDisplay& display) const;

    ZoomMode m_zoom = ZoomMode::NoZoom;
};

// The zoom modes in the order of the Zoom menu and the popup.
inline constexpr ZoomMode allZoomModes[] = {ZoomMode::NoZoom, ZoomMode::PageWidth, ZoomMode::Zoom50,
                                            ZoomMode::Zoom75, ZoomMode::Zoom100,   ZoomMode::Zoom200,
                                            ZoomMode::Zoom300};

} // namespace scorewell
