/*
 * Feeds small report definitions to BandReport, prints details and checks the pages that
 * takePages() returns: where they break, where items land, and which font and size they get.
 * bands() supplies the definition, which some tests alter before building the report from it. On a
 * page the header items come first, then those of the details, then the footer, and the tests
 * index items by that order.
 */
#include "reports/bandreport.h"
#include "reports/pagerender.h"

#include <gtest/gtest.h>

namespace scorewell {
namespace {

// A report whose detail band is `height` high in an area `areaHeight` high,
// its band starting `offset` below the area's top.
ReportDefinition bands(int height, int areaHeight, int offset = 10) {
    ReportDefinition d;
    d.pageArea = QRect(1000, 2260, 6000, areaHeight);
    d.header =
        Band{{1000, 1000}, {6000, 500}, {BandElement::textAt(0, 0, QStringLiteral("head"), 1000, 200)}};
    // The position of this band is relative to the page area, while the header's is relative to
    // the page. Each band has one element, so a page holds its details plus two items.
    d.detail = Band{{10, offset}, {6000, height}, {BandElement::lineAt(0, 0, 5000, 0)}};
    d.footer = Band{{1000, 9700}, {6000, 219}, {BandElement::pageNumberAt(5240, 31, 698, 135)}};
    return d;
}

TEST(BandReport, ADetailThatNoLongerFitsStartsAPageWithItsOwnHeaderAndFooter) {
    // A further band fits while offset + bands * height stays within the area. With height 333, 22
    // bands end at 10 + 7326 = 7336 of 7500; a 23rd would end at 7669 and moves to page 2. Ending
    // exactly at 7500 still fits.
    const struct {
        const char* what;
        int height, area, offset, details, pages, onLastPage;
    } cases[] = {
        {"22 rounds fill a page", 333, 7500, 10, 22, 1, 22},
        {"the 23rd round starts a page", 333, 7500, 10, 23, 2, 1},
        {"14 courses fill a page", 531, 7500, 10, 14, 1, 14},
        {"the 15th course starts a page", 531, 7500, 10, 15, 2, 1},
        {"two tees to a page", 2542, 7500, 10, 3, 2, 1},
        {"one score card to a page", 7833, 8000, 0, 3, 3, 1},
        {"a band exactly filling the area", 7490, 7500, 10, 2, 2, 1},
        {"a band taller than the area prints alone and the run ends", 9000, 7500, 10, 3, 3, 1},
        {"nothing printed, no page", 333, 7500, 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BandReport report(bands(c.height, c.area, c.offset));
        for (int i = 0; i < c.details; ++i)
            report.printDetail();
        const std::vector<ReportPage> pages = report.takePages();
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const auto& items = pages[p].items;
            // Header, at least one detail and footer: no page may come out without a detail, even
            // when the band is taller than the area.
            ASSERT_GE(items.size(), 3u);
            EXPECT_EQ(items.front().text, QStringLiteral("head"));
            EXPECT_EQ(items.back().text, QStringLiteral("Page %1").arg(p + 1));
        }
        // With no details there are no pages, and back() must not be called on an empty vector.
        if (c.pages > 0) {
            EXPECT_EQ(static_cast<int>(pages.back().items.size()) - 2, c.onLastPage);
            // The first band of every page sits at the area's top plus its offset, the next right below it.
            const auto& first = pages.back().items[1];
            EXPECT_EQ(first.rect.topLeft(), QPoint(1010, 2260 + c.offset));
        }
    }
}

TEST(BandReport, ElementsArePlacedInTheirBandAndTakeTheReportFontWhereTheyGiveNone) {
    ReportDefinition d = bands(333, 7500);
    // Counts evaluations of the field. The values 71 and 72 below show that it is read once per
    // printed detail, at printing and not when the report is built.
    int calls = 0;
    d.detail.elements = {
        BandElement::fieldAt(
            94, 104, QStringLiteral("n3"),
            [&calls] { return FieldValue(static_cast<long long>(70 + ++calls)); }, 1396, 167)
            .withFont({QStringLiteral("Arial"), 12, std::nullopt, BoldWeight})
            .right(),
        BandElement::textAt(3000, 50, QStringLiteral("Natural"))
            .withFont({std::nullopt, std::nullopt, 0xFF0000, std::nullopt}),
    };
    BandReport report(d);
    report.printDetail();
    report.printDetail();
    const std::vector<ReportPage> pages = report.takePages();
    ASSERT_EQ(pages.size(), 1u);
    const auto& items = pages[0].items;
    // Header, two elements for each of two details, footer: items 1 and 2 belong to the first
    // band, 3 and 4 to the second.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[1].text, QStringLiteral("71"));
    EXPECT_EQ(items[1].rect, QRect(1000 + 10 + 94, 2260 + 10 + 104, 1396, 167));
    EXPECT_EQ(items[1].justification, Justification::Right);
    EXPECT_EQ(items[1].font, (ItemFont{QStringLiteral("Arial"), 12, 0x000000, BoldWeight}));
    EXPECT_EQ(items[3].text, QStringLiteral("72"));
    // The second band starts one band height lower, at 2260 + 10 + 333; the offset of 10 is not
    // added again.
    EXPECT_EQ(items[3].rect.top(), 2260 + 10 + 333 + 104);
    // Only a colour of its own: Arial 10 pt normal from the report font, and its natural size.
    EXPECT_EQ(items[2].font, (ItemFont{QStringLiteral("Arial"), 10, 0xFF0000, NormalWeight}));
    const QFontMetricsF metrics(pageFont(items[2].font));
    EXPECT_NEAR(items[2].rect.width(), metrics.horizontalAdvance(QStringLiteral("Natural")), 1.0);
    EXPECT_NEAR(items[2].rect.height(), metrics.height(), 1.0);
    // 10 points are 139 thousandths of an inch.
    EXPECT_EQ(pageFont(items[2].font).pixelSize(), 139);
}

TEST(BandReport, AnImageTakesItsNaturalSizeAtNinetySixDotsToTheInch) {
    ReportDefinition d = bands(333, 7500);
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Replaces the header text, so the picture is item 0.
    d.header.elements = {BandElement::imageAt(1031, 10, picture)};
    BandReport report(d);
    // The header is printed only with a page, and a page needs a detail.
    report.printDetail();
    // 32 dots at 96 to the inch are 333.3 thousandths, kept as 333. The corner is the header's
    // 1000, 1000 plus the element's 1031, 10.
    EXPECT_EQ(report.takePages()[0].items[0].rect, QRect(2031, 1010, 333, 333));
}

} // namespace
} // namespace scorewell
