/*
 * Paints report pages on a printer or another paged device and tells the caller whether they were
 * printed, cancelled or failed. Both ways of printing choose a printer and a list of page indexes
 * from pageRange(), then meet in printOn(), which checks the printer, names the job and calls
 * paintPages(). Failures come back as text for the caller to show; no message is shown here.
 */
#include "ui/reports/reportprinter.h"

#include "ui/reports/pagesource.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace scorewell {

// Shrinks a page to fit but never enlarges it. A page of 8500 by 11000 on paper of 8268 by 11693
// gets the smallest of 1, 0.973 and 1.063, so 0.973. A size of zero or less gives 1.
double fitScale(double pageWidth, double pageHeight, double paperWidth, double paperHeight) {
    if (pageWidth <= 0 || pageHeight <= 0 || paperWidth <= 0 || paperHeight <= 0) return 1.0;
    return std::min({1.0, paperWidth / pageWidth, paperHeight / pageHeight});
}

// The order holds indexes from 0 and may repeat them for copies. False means that painting could
// not start, a new sheet was refused or the end failed; some pages may have gone out by then.
bool paintPages(const PageSource& pages, QPagedPaintDevice& device, const std::vector<int>& order) {
    // The pages carry their own margins: the device's would shift them.
    QPageLayout layout = device.pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Device pixels to a thousandth of an inch, and the paper in thousandths.
    const double unitsX = device.logicalDpiX() / 1000.0;
    // At 600 dots per inch unitsX is 0.6, so 5100 pixels are 8500 thousandths.
    const double paperWidth = device.width() / unitsX;
    const double paperHeight = device.height() * 1000.0 / device.logicalDpiY();
    const QSize page = pages.pageSize();
    const double scale = fitScale(page.width(), page.height(), paperWidth, paperHeight);
    bool firstPage = true;
    for (const int index : order) {
        // The device starts on its first sheet, so asking for one before the first page would
        // leave a blank sheet.
        if (!firstPage && !device.newPage()) return false;
        firstPage = false;
        pages.drawPage(index, painter, unitsX * scale);
    }
    return painter.end();
}

bool paintPages(const PageSource& pages, QPagedPaintDevice& device) {
    return paintPages(pages, device, pageRange(0, pages.pageCount() - 1, 1));
}

// Both ends are included and copies come out as whole sets: 0 to 2 twice gives 0, 1, 2, 0, 1, 2. A
// last below first, as for a report without pages, gives an empty list.
std::vector<int> pageRange(int first, int last, int copies) {
    std::vector<int> order;
    for (int copy = 0; copy < copies; ++copy)
        for (int index = first; index <= last; ++index)
            order.push_back(index);
    return order;
}

SystemReportPrinter::SystemReportPrinter() : SystemReportPrinter(&QPrinterInfo::defaultPrinter) {}

SystemReportPrinter::SystemReportPrinter(DefaultPrinter defaultPrinter)
    : m_defaultPrinter(std::move(defaultPrinter)) {}

QString SystemReportPrinter::noPrinterText() {
    return QStringLiteral("There is no default printer, so the report was not printed.\n\n"
                          "Set up a printer on this computer, or save the report as a PDF file.");
}

PrintOutcome SystemReportPrinter::print(const PageSource& pages) {
    const QPrinterInfo info = m_defaultPrinter();
    if (info.isNull()) return PrintOutcome::failed(noPrinterText());
    QPrinter printer(info, QPrinter::HighResolution);
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    return printOn(printer, pages, pageRange(0, pages.pageCount() - 1, 1));
}

PrintOutcome SystemReportPrinter::printWithDialog(const PageSource& pages, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo info = m_defaultPrinter();
    // Without a default printer the dialog still opens, so another printer or a file can be
    // chosen.
    if (!info.isNull()) printer.setPrinterName(info.printerName());
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PRINTDIALOG"));
    dialog.setMinMax(1, pages.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::cancelled();
    int first = 0;
    int last = pages.pageCount() - 1;
    // The dialog counts pages from 1: pages 2 to 4 of 10 become indexes 1 to 3. The second clamp
    // starts at first, so a reversed range prints one page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    // Most printers make the copies themselves; for the others every copy
    // is sent in turn.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return printOn(printer, pages, pageRange(first, last, copies));
}

PrintOutcome SystemReportPrinter::printOn(QPrinter& printer, const PageSource& pages,
                                          const std::vector<int>& order) {
    if (!printer.isValid()) return PrintOutcome::failed(noPrinterText());
    printer.setDocName(pages.title().isEmpty() ? QStringLiteral("Scorewell")
                                               : QStringLiteral("Scorewell - ") + pages.title());
    if (!paintPages(pages, printer, order))
        return PrintOutcome::failed(
            QStringLiteral("The printer %1 could not be started, so the report was not "
                           "printed.")
                .arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName()));
    return PrintOutcome::printed();
}

} // namespace scorewell
