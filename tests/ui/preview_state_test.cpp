/*
 * Tests the preview's page and zoom logic without any window. A test builds a PreviewState from a
 * page count and a page size, changes it through clicks, paging or setters, and then calls
 * CHANGEDISPLAY, which returns what a window should show. The first argument of that call is the
 * window size; the second is a width, which matters for page-width zoom and is given as 0 where it
 * plays no part. State carries over between calls: the current page survives a change of mode, and
 * the thumbnail grid is remembered until it changes or a zoom drops it.
 */
#include "ui/reports/previewstate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace scorewell {
namespace {

// A letter page in dialog units: aspect 110 / 85 = 1.2941.
constexpr QSize letterPage(85, 110);
// Passed to every CHANGEDISPLAY call here, so differences in the results come from the state and
// not from the window.
constexpr QSize window(400, 300);

// A cell whose page is 0 has no page to show. Such cells stay in the list, so the grid keeps its
// full number of cells near the end of the report.
int hiddenCells(const PreviewDisplay& display) {
    return static_cast<int>(std::count_if(display.cells.begin(), display.cells.end(),
                                          [](const ThumbnailCell& c) { return c.page == 0; }));
}

TEST(PreviewState, OnePageDisablesPagingButStillZooms) {
    PreviewState state(1, letterPage);
    PreviewDisplay display = state.CHANGEDISPLAY(window, 0);
    EXPECT_FALSE(display.viewEnabled);
    EXPECT_FALSE(display.previousEnabled);
    EXPECT_FALSE(display.nextEnabled);
    EXPECT_EQ(display.pageText, QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(display.zoomText, QStringLiteral("No Zoom"));
    ASSERT_EQ(display.cells.size(), 1u);
    EXPECT_EQ(display.cells[0].page, 1);

    // Takes a position in the grid, counted from 1, not a page number.
    state.clickThumbnail(1);
    display = state.CHANGEDISPLAY(window, 170);
    EXPECT_EQ(display.mode, ZoomMode::PageWidth);
    EXPECT_EQ(display.zoomPage, 1);
    EXPECT_FALSE(display.nextEnabled);
    // With a single page the view controls are off, so clicking the page is what leads into the
    // zoom and back out.
    state.clickZoomedPage();
    EXPECT_EQ(state.CHANGEDISPLAY(window, 0).mode, ZoomMode::NoZoom);
}

// Ten pages in a 2 x 2 grid, paged with Next and Previous.
TEST(PreviewState, PagingTenPagesInTwoByTwo) {
    struct Step {
        const char* action;
        int current;
        const char* pageText;
        int hidden;
        bool previous;
        bool next;
    };
    // Steps build on each other. Next and Previous move by a full grid of four: 1, 5, 9, and from
    // 9 the next start would be 13, past page 10, so nothing moves. Going back from 3 would reach
    // -1 and stops at 1. Starting at page 9 fills two cells and hides two; at page 10 three are
    // hidden. A request for page 99 ends at 10.
    const Step steps[] = {
        {"start", 1, "Pages 1-4 of 10", 0, false, true},
        {"next", 5, "Pages 5-8 of 10", 0, true, true},
        {"next", 9, "Pages 9-10 of 10", 2, true, false},
        {"next", 9, "Pages 9-10 of 10", 2, true, false}, // nothing beyond the last
        {"previous", 5, "Pages 5-8 of 10", 0, true, true},
        {"page 3", 3, "Pages 3-6 of 10", 0, true, true},
        {"previous", 1, "Pages 1-4 of 10", 0, false, true},
        {"previous", 1, "Pages 1-4 of 10", 0, false, true},
        {"page 10", 10, "Page 10 of 10", 3, true, false},
        {"page 99", 10, "Page 10 of 10", 3, true, false},
    };
    PreviewState state(10, letterPage);
    state.setPagesAcross(2);
    state.setPagesDown(2);
    for (const Step& step : steps) {
        // "start" matches no branch and so checks the untouched state. For "page 10" the number is
        // what follows the first five characters.
        const QString action = QString::fromLatin1(step.action);
        if (action == QLatin1String("next"))
            state.GETNEXTPAGE();
        else if (action == QLatin1String("previous"))
            state.GETPREVPAGE();
        else if (action.startsWith(QLatin1String("page ")))
            state.setCurrentPage(action.mid(5).toInt());
        const PreviewDisplay display = state.CHANGEDISPLAY(window, 0);
        SCOPED_TRACE(step.action);
        EXPECT_EQ(state.CURRENTPAGE, step.current);
        EXPECT_EQ(display.pageText, QString::fromLatin1(step.pageText));
        // The cell count follows the grid, not the pages left, which is why hidden cells are
        // counted separately.
        EXPECT_EQ(display.cells.size(), 4u);
        EXPECT_EQ(hiddenCells(display), step.hidden);
        EXPECT_TRUE(display.viewEnabled);
        EXPECT_EQ(display.previousEnabled, step.previous);
        EXPECT_EQ(display.nextEnabled, step.next);
    }
}

TEST(PreviewState, ClickedThumbnailZoomsAtPageWidthAndClickReturnsToGrid) {
    PreviewState state(10, letterPage);
    state.setPagesAcross(2);
    state.setPagesDown(2);
    state.setCurrentPage(5);
    // The first display has to build the grid; this also sets up the grid that the zoom below is
    // expected to drop.
    EXPECT_TRUE(state.CHANGEDISPLAY(window, 0).rebuildThumbnails);

    // The third position counted from page 5 is page 5 + 3 - 1 = 7.
    state.clickThumbnail(3);
    PreviewDisplay display = state.CHANGEDISPLAY(window, 170);
    EXPECT_EQ(display.mode, ZoomMode::PageWidth);
    EXPECT_EQ(display.zoomPage, 7);
    EXPECT_EQ(display.pageText, QStringLiteral("Page 7 of 10"));
    EXPECT_EQ(display.zoomText, QStringLiteral("Zoom (Page Width)"));
    // 170 wide over a page 85 wide gives 2.0. Page width never needs sideways scrolling, so the
    // horizontal bar stays off.
    EXPECT_DOUBLE_EQ(display.zoomModifier, 2.0);
    EXPECT_FALSE(display.horizontalScrollBar);
    EXPECT_TRUE(display.cells.empty());
    // Zooming discards the thumbnails, which is what forces the rebuild after the click below.
    EXPECT_EQ(state.THUMBNAILSPRESENT, 0);
    EXPECT_TRUE(state.ZOOMPRESENT);
    // One page at a time while zoomed, up to the last.
    EXPECT_TRUE(display.nextEnabled);

    state.clickZoomedPage();
    display = state.CHANGEDISPLAY(window, 0);
    EXPECT_EQ(display.mode, ZoomMode::NoZoom);
    EXPECT_TRUE(display.rebuildThumbnails); // zoom mode dropped the grid
    // Leaving the zoom keeps page 7 as the first page instead of going back to 5, so the four
    // cells now show 7 to 10.
    EXPECT_EQ(state.CURRENTPAGE, 7);
    EXPECT_EQ(display.pageText, QStringLiteral("Pages 7-10 of 10"));
    EXPECT_FALSE(state.CHANGEDISPLAY(window, 0).rebuildThumbnails); // same grid: kept
}

TEST(PreviewState, ZoomedPagePagesOneAtATime) {
    PreviewState state(3, letterPage);
    state.setZoom(ZoomMode::Zoom100);
    state.CHANGEDISPLAY(window, 0);
    // Three steps from page 1 of 3: the third has nowhere to go and must leave the page at 3. The
    // three steps back below test the other end in the same way.
    state.GETNEXTPAGE();
    state.GETNEXTPAGE();
    state.GETNEXTPAGE();
    PreviewDisplay display = state.CHANGEDISPLAY(window, 0);
    EXPECT_EQ(state.CURRENTPAGE, 3);
    EXPECT_FALSE(display.nextEnabled);
    EXPECT_TRUE(display.previousEnabled);
    state.GETPREVPAGE();
    state.GETPREVPAGE();
    state.GETPREVPAGE();
    display = state.CHANGEDISPLAY(window, 0);
    EXPECT_EQ(state.CURRENTPAGE, 1);
    EXPECT_FALSE(display.previousEnabled);
}

// Both grid sides are kept from 1 to 10, so 0 and -3 become 1 and 25 becomes 10, while the bounds
// themselves pass unchanged.
TEST(PreviewState, GridAndSpinValuesAreBroughtToTheirBounds) {
    PreviewState state(4, letterPage);
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {10, 10}, {25, 10}};
    for (const auto& [typed, kept] : cases) {
        // Set again on every round, because setting the pages across is expected to have ended the
        // zoom the round before.
        state.setZoom(ZoomMode::Zoom200);
        state.setPagesAcross(typed);
        EXPECT_EQ(state.PAGESACROSS, kept) << typed;
        EXPECT_EQ(state.zoom(), ZoomMode::NoZoom) << "a new grid shows thumbnails";
        state.setPagesDown(typed);
        EXPECT_EQ(state.PAGESDOWN, kept) << typed;
    }
}

TEST(PreviewState, ThumbnailGeometry) {
    struct Case {
        QSize window;
        int across;
        int down;
        QSize page;
        QSize thumbnail;
        QPoint second; // top left of position 2
    };
    // In the first case two columns use 2 x 3 - 1 = 5 pixels of gaps, so a cell is (400 - 5) / 2 =
    // 197 wide. The page then needs 197 x 110 / 85 = 254 high, which fits. The second thumbnail
    // starts at 1 + 197 + 3 = 201. With 20 pixels for ten columns the gaps alone take 29, so
    // widths stop at 0 and the second starts at 1 + 0 + 3 = 4.
    const Case cases[] = {
        // Cells 197 x 280: the portrait page is narrower than the cell.
        {{400, 300}, 2, 1, letterPage, {197, 254}, {201, 1}},
        // A landscape page in a tall cell fills the width.
        {{400, 300}, 2, 1, {110, 85}, {197, 152}, {201, 1}},
        // The cell's shape equals the page's: the width is kept.
        {{202, 223}, 1, 2, {100, 50}, {200, 100}, {1, 104}},
        // Windows smaller than the gaps shrink the thumbnails to nothing.
        {{20, 20}, 10, 10, letterPage, {0, 0}, {4, 1}},
        {{0, 0}, 3, 2, letterPage, {0, 0}, {4, 1}},
    };
    for (const Case& c : cases) {
        PreviewState state(5, c.page);
        state.setPagesAcross(c.across);
        state.setPagesDown(c.down);
        const std::vector<QRect> rects = state.POSITIONTHUMBNAILS(c.window);
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " grid "
                                        << c.across << "x" << c.down);
        // One pixel at each outer edge and three between neighbours: 2 + 3 x (n - 1) = 3n - 1, so
        // 2 columns give 5 and 10 give 29.
        EXPECT_EQ(state.TOTALXSEPARATION, 3 * c.across - 1);
        EXPECT_EQ(state.TOTALYSEPARATION, 3 * c.down - 1);
        ASSERT_EQ(rects.size(), static_cast<std::size_t>(c.across * c.down));
        EXPECT_EQ(rects[0], QRect(QPoint(1, 1), c.thumbnail));
        // Position 2 lies to the right of the first when there are several columns, but below it
        // in the 1 x 2 grid, where it starts at y = 104.
        EXPECT_EQ(rects[1].topLeft(), c.second);
        // A window smaller than its gaps must give empty rectangles, never negative sizes.
        for (const QRect& r : rects) {
            EXPECT_GE(r.width(), 0);
            EXPECT_GE(r.height(), 0);
        }
    }
}

TEST(PreviewState, ZoomModes) {
    struct Case {
        ZoomMode mode;
        double modifier;
        bool horizontal;
        const char* text;
    };
    const Case cases[] = {
        {ZoomMode::PageWidth, 3.0, false, "Zoom (Page Width)"}, {ZoomMode::Zoom50, 0.5, true, "Zoom (50%)"},
        {ZoomMode::Zoom75, 0.75, true, "Zoom (75%)"},           {ZoomMode::Zoom100, 1.0, true, "Zoom (100%)"},
        {ZoomMode::Zoom200, 2.0, true, "Zoom (200%)"},          {ZoomMode::Zoom300, 3.0, true, "Zoom (300%)"},
    };
    PreviewState state(2, letterPage);
    for (const Case& c : cases) {
        state.setZoom(c.mode);
        // The width of 255 matters to the page-width case alone: 255 / 85 = 3.0. The other modes
        // have fixed factors and must ignore it.
        const PreviewDisplay display = state.CHANGEDISPLAY(window, 255);
        EXPECT_DOUBLE_EQ(display.zoomModifier, c.modifier) << c.text;
        EXPECT_EQ(display.horizontalScrollBar, c.horizontal) << c.text;
        EXPECT_EQ(display.zoomText, QString::fromLatin1(c.text));
        EXPECT_EQ(display.pageText, QStringLiteral("Page 1 of 2"));
    }
    // A plus marks the current mode, a minus the others, and a lone minus is the separator. The
    // last round of the loop left the zoom at 300%.
    EXPECT_EQ(state.zoomPopupText(), QStringLiteral("-No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|+300%"));
    state.setZoom(ZoomMode::NoZoom);
    EXPECT_EQ(state.zoomPopupText(), QStringLiteral("+No Zoom|-|-Page Width|-50%|-75%|-100%|-200%|-300%"));
}

} // namespace
} // namespace scorewell
