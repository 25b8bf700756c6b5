#include "preview_fixture.h"

#include "support/tempdir.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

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
    const Case cases[] = {{QPageSize::Letter, true},
                          {QPageSize::Legal, true},
                          {QPageSize::Ledger, true},
                          {QPageSize::A4, false},
                          {QPageSize::A5, false}};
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

// A print job carries the program's name and the report's title, so the
// golfer finds it in the printer's queue.
TEST(ReportPrinter, APrintJobIsNamedAfterTheReport) {
    struct TitledPages final : test::FakePages {
        TitledPages() : FakePages(1) {}
        QString title() const override { return QStringLiteral("Rounds by Date"); }
    };
    test::WorkingTempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
    const TitledPages pages;
    EXPECT_EQ(SystemReportPrinter::printOn(printer, pages, {0}).result, PrintOutcome::Printed);
    EXPECT_EQ(printer.docName(), QStringLiteral("Scorewell - Rounds by Date"));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains("/Title")) << "the name is in the document";
}

} // namespace
} // namespace scorewell
