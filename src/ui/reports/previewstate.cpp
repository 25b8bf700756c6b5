/*
 * Works out what the report preview shows, as plain numbers and texts without drawing anything.
 * Paging, clicks and the setters only change CURRENTPAGE, the grid size or m_zoom; CHANGEDISPLAY()
 * then turns these into a PreviewDisplay, through fillThumbnails() or CONFIGUREZOOMRATIO() and,
 * last, enablePaging(). It also records the grid on show in THUMBNAILSPRESENT and the two
 * DISPLAYED fields. The next paging step and the next rebuild test read those, so CHANGEDISPLAY()
 * has to follow a change before the next step is taken.
 */
#include "ui/reports/previewstate.h"

#include <algorithm>

namespace scorewell {

namespace {

// The toolbar across the top of the window, and the gap around thumbnails.
constexpr int toolbarHeight = 18;
constexpr int separation = 3;

struct ZoomSetting {
    ZoomMode mode;
    double modifier; // 0: follows the window's width
    const char* text;
    const char* popupItem;
};

constexpr ZoomSetting zoomSettings[] = {
    {ZoomMode::NoZoom, 0, "No Zoom", "No Zoom"},
    {ZoomMode::PageWidth, 0, "Zoom (Page Width)", "Page Width"},
    {ZoomMode::Zoom50, 0.5, "Zoom (50%)", "50%"},
    {ZoomMode::Zoom75, 0.75, "Zoom (75%)", "75%"},
    {ZoomMode::Zoom100, 1.0, "Zoom (100%)", "100%"},
    {ZoomMode::Zoom200, 2.0, "Zoom (200%)", "200%"},
    {ZoomMode::Zoom300, 3.0, "Zoom (300%)", "300%"},
};

// Each ZoomMode must have its row in zoomSettings, because the search result is used without a
// test for the end.
const ZoomSetting& settingOf(ZoomMode mode) {
    return *std::find_if(std::begin(zoomSettings), std::end(zoomSettings),
                         [mode](const ZoomSetting& s) { return s.mode == mode; });
}

QString pageOf(int page, int count) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(count);
}

} // namespace

// Sizes of at least 1 keep the divisions by IMAGEWIDTH and IMAGEASPECTRATIO defined.
PreviewState::PreviewState(int imageCount, QSize imageSize)
    : IMAGECOUNT(std::max(1, imageCount)), IMAGEWIDTH(std::max(1, imageSize.width())),
      IMAGEHEIGHT(std::max(1, imageSize.height())),
      IMAGEASPECTRATIO(static_cast<double>(IMAGEHEIGHT) / IMAGEWIDTH) {}

void PreviewState::GETNEXTPAGE() {
    if (m_zoom == ZoomMode::NoZoom) {
        // THUMBNAILSPRESENT is what CHANGEDISPLAY() last showed. With 4 thumbnails and 10 pages,
        // page 5 goes on to 9 and page 9 stays, as 13 is past the end.
        if (CURRENTPAGE + THUMBNAILSPRESENT <= IMAGECOUNT) CURRENTPAGE += THUMBNAILSPRESENT;
    } else if (CURRENTPAGE != IMAGECOUNT) {
        ++CURRENTPAGE;
    }
}

void PreviewState::GETPREVPAGE() {
    if (m_zoom == ZoomMode::NoZoom) {
        CURRENTPAGE -= THUMBNAILSPRESENT;
        if (CURRENTPAGE <= 0) CURRENTPAGE = 1;
    } else if (CURRENTPAGE != 1) {
        --CURRENTPAGE;
    }
}

void PreviewState::setCurrentPage(int page) {
    CURRENTPAGE = std::clamp(page, 1, IMAGECOUNT);
}

void PreviewState::setPagesAcross(int across) {
    PAGESACROSS = std::clamp(across, 1, 10);
    m_zoom = ZoomMode::NoZoom;
}

void PreviewState::setPagesDown(int down) {
    PAGESDOWN = std::clamp(down, 1, 10);
    m_zoom = ZoomMode::NoZoom;
}

void PreviewState::clickThumbnail(int k) {
    // Thumbnail 1 is the current page itself: with page 5 current, k = 3 gives page 7.
    setCurrentPage(CURRENTPAGE + k - 1);
    m_zoom = ZoomMode::PageWidth;
}

void PreviewState::clickZoomedPage() {
    m_zoom = ZoomMode::NoZoom;
}

std::vector<QRect> PreviewState::POSITIONTHUMBNAILS(QSize window) {
    // Three across take 8 units: 1 at the left, two gaps of 3, and 1 at the right.
    TOTALXSEPARATION = separation * PAGESACROSS - 1;
    TOTALYSEPARATION = separation * PAGESDOWN - 1;
    // A window smaller than the gaps leaves no room: the thumbnails shrink
    // to nothing, never below.
    THUMBNAILWIDTH = std::max(0, (window.width() - TOTALXSEPARATION) / PAGESACROSS);
    THUMBNAILHEIGHT = std::max(0, (window.height() - toolbarHeight - TOTALYSEPARATION) / PAGESDOWN);
    THUMBNAILASPECTRATIO = THUMBNAILWIDTH > 0 ? static_cast<double>(THUMBNAILHEIGHT) / THUMBNAILWIDTH : 0;
    // Fits the page's shape into the cell: the relatively longer side fills it and the other
    // shrinks. A cell of 300 by 200 with a page ratio of 1.25 keeps its height and becomes 160
    // wide.
    if (IMAGEASPECTRATIO > THUMBNAILASPECTRATIO)
        THUMBNAILWIDTH = static_cast<std::int32_t>(THUMBNAILHEIGHT / IMAGEASPECTRATIO);
    else
        THUMBNAILHEIGHT = static_cast<std::int32_t>(THUMBNAILWIDTH * IMAGEASPECTRATIO);

    std::vector<QRect> rects;
    rects.reserve(static_cast<std::size_t>(PAGESACROSS * PAGESDOWN));
    int y = 1;
    for (int row = 0; row < PAGESDOWN; ++row) {
        int x = 1;
        for (int column = 0; column < PAGESACROSS; ++column) {
            rects.emplace_back(x, y, THUMBNAILWIDTH, THUMBNAILHEIGHT);
            x += THUMBNAILWIDTH + separation;
        }
        y += THUMBNAILHEIGHT + separation;
    }
    return rects;
}

PreviewDisplay PreviewState::CHANGEDISPLAY(QSize window, double visibleWidth) {
    PreviewDisplay display;
    display.mode = m_zoom;
    display.viewEnabled = IMAGECOUNT > 1;
    if (m_zoom == ZoomMode::NoZoom) {
        ZOOMPRESENT = false;
        if (DISPLAYEDPAGESACROSS != PAGESACROSS || DISPLAYEDPAGESDOWN != PAGESDOWN) {
            display.rebuildThumbnails = true;
            THUMBNAILSREQUIRED = PAGESACROSS * PAGESDOWN;
            THUMBNAILSPRESENT = THUMBNAILSREQUIRED;
            DISPLAYEDPAGESACROSS = PAGESACROSS;
            DISPLAYEDPAGESDOWN = PAGESDOWN;
        }
        fillThumbnails(window, display);
        display.zoomText = QString::fromLatin1(settingOf(ZoomMode::NoZoom).text);
    } else {
        THUMBNAILSPRESENT = 0;
        ZOOMPRESENT = true;
        CONFIGUREZOOMRATIO(visibleWidth, display);
        display.zoomPage = CURRENTPAGE;
        display.zoomModifier = ZOOMMODIFIER;
        display.pageText = pageOf(CURRENTPAGE, IMAGECOUNT);
        // The setters never leave a grid of 0 across, so coming back from zoom mode counts as a
        // change, rebuilds the thumbnails and sets THUMBNAILSPRESENT again.
        DISPLAYEDPAGESACROSS = 0;
        DISPLAYEDPAGESDOWN = 0;
    }
    enablePaging(display);
    return display;
}

void PreviewState::fillThumbnails(QSize window, PreviewDisplay& display) {
    const std::vector<QRect> rects = POSITIONTHUMBNAILS(window);
    for (int k = 1; k <= THUMBNAILSPRESENT; ++k) {
        const int page = CURRENTPAGE + k - 1;
        display.cells.push_back({k, rects[static_cast<std::size_t>(k - 1)], page > IMAGECOUNT ? 0 : page});
    }
    if (THUMBNAILSPRESENT < 2 || CURRENTPAGE == IMAGECOUNT) {
        display.pageText = pageOf(CURRENTPAGE, IMAGECOUNT);
    } else {
        // Four thumbnails from page 9 of 10 read "Pages 9-10 of 10"; from page 10 the branch above
        // gives "Page 10 of 10".
        const int last = std::min(CURRENTPAGE + THUMBNAILSPRESENT - 1, IMAGECOUNT);
        display.pageText = QStringLiteral("Pages %1-%2 of %3").arg(CURRENTPAGE).arg(last).arg(IMAGECOUNT);
    }
}

void PreviewState::enablePaging(PreviewDisplay& display) const {
    if (IMAGECOUNT <= 1) return;
    display.previousEnabled = CURRENTPAGE != 1;
    // A zoomed page steps one page at a time, so Next stays on up to the
    // last page rather than keeping what the grid last allowed.
    const int step = m_zoom == ZoomMode::NoZoom ? THUMBNAILSPRESENT : 1;
    // Agrees with the test in GETNEXTPAGE(), so Next is on just when a step would move the page.
    display.nextEnabled = CURRENTPAGE + step <= IMAGECOUNT;
}

void PreviewState::CONFIGUREZOOMRATIO(double visibleWidth, PreviewDisplay& display) {
    if (m_zoom == ZoomMode::NoZoom) return;
    const ZoomSetting& setting = settingOf(m_zoom);
    if (m_zoom == ZoomMode::PageWidth) {
        // A visible width of 425 units for a page 850 wide gives a modifier of 0.5.
        ZOOMMODIFIER = std::max(0.0, visibleWidth) / IMAGEWIDTH;
        display.horizontalScrollBar = false;
    } else {
        ZOOMMODIFIER = setting.modifier;
        display.horizontalScrollBar = true;
    }
    display.zoomText = QString::fromLatin1(setting.text);
}

QString PreviewState::zoomPopupText() const {
    QString text;
    for (const ZoomSetting& setting : zoomSettings) {
        if (!text.isEmpty()) text += QLatin1Char('|');
        text += QLatin1Char(setting.mode == m_zoom ? '+' : '-') + QLatin1String(setting.popupItem);
        // With page width current the text begins "-No Zoom|-|+Page Width|-50%"; the lone "-"
        // stands between the thumbnails and the zoomed modes.
        if (setting.mode == ZoomMode::NoZoom) text += QStringLiteral("|-");
    }
    return text;
}

} // namespace scorewell
