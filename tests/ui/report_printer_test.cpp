#include "preview_fixture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace scorewell {
namespace {

// A letter page on papers of every size: printed at its natural size, or
// scaled down evenly until the whole page fits, never enlarged.
TEST(ReportPrinter, PagesKeepTheirSizeOrShrinkToFitThePaper) {
    struct Case {
        QPageSize::PageSizeId paper;
        bool natural;
    };
    const Case cases[] = {{QPageSize::Letter, true}, {QPageSize::Legal, true}, {QPageSize::Ledger, true},
                          {QPageSize::A4, false},    {QPageSize::A5, false}};
    for (const Case& c : cases) {
        test::FakePages pages(2);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(c.paper));
        ASSERT_TRUE(paintPages(pages, writer));
        const auto printed = pages.printedPages();
        ASSERT_EQ(printed.size(), 2u);
        const double scale = printed[0].scale;
        SCOPED_TRACE(QPageSize(c.paper).name().toStdString());
        EXPECT_EQ(printed[1].scale, scale);
        if (c.natural) {
            EXPECT_DOUBLE_EQ(scale, 1.2);
        } else {
            EXPECT_LT(scale, 1.2);
            EXPECT_LE(8500 * scale, writer.width() + 0.5);
            EXPECT_LE(11000 * scale, writer.height() + 0.5);
            // Fitted to the tighter side, not shrunk further.
            EXPECT_TRUE(8500 * scale > writer.width() - 2 || 11000 * scale > writer.height() - 2);
        }
    }
}

} // namespace
} // namespace scorewell
