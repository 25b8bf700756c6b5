#pragma once

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QPrinterInfo;
class QWidget;

namespace scorewell {

class PageSource;

// What became of a print.
struct PrintOutcome {
    enum Result { Printed, Cancelled, Failed };
    Result result = Failed;
    QString error; // why it failed, for the message box

    static PrintOutcome printed() { return {Printed, {}}; }
    static PrintOutcome cancelled() { return {Cancelled, {}}; }
    static PrintOutcome failed(QString why) { return {Failed, std::move(why)}; }
};

// The printer seam of the report preview: the desktop program prints on
// the system's printers, tests record what would have been printed.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    // Every page once, in order, on the default printer with its default
    // paper, at the pages' natural size.
    virtual PrintOutcome print(const PageSource& pages) = 0;
    // The same after the print dialog (printer, copies, page range);
    // Cancelled when the dialog is cancelled.
    virtual PrintOutcome printWithDialog(const PageSource& pages, QWidget* parent) = 0;
};

// Draws the pages of `order` (0-based indexes) on a paged device, one
// device page each, at their natural size, or scaled down evenly to fit
// paper smaller than the layout; never clipped, never enlarged. Begins and
// ends its own painter; false when the device cannot be painted on.
bool paintPages(const PageSource& pages, QPagedPaintDevice& device, const std::vector<int>& order);
// Every page once, in order.
bool paintPages(const PageSource& pages, QPagedPaintDevice& device);
// first ... last, `copies` times over.
std::vector<int> pageRange(int first, int last, int copies);

// The scale, at most 1, at which a page fits the paper (both in the same unit).
double fitScale(double pageWidth, double pageHeight, double paperWidth, double paperHeight);

// The printers of the machine through Qt. The default printer comes from
// the function given (the system's by default), so that a machine without
// one can be stood in for.
class SystemReportPrinter final : public ReportPrinter {
public:
    using DefaultPrinter = std::function<QPrinterInfo()>;
    SystemReportPrinter();
    explicit SystemReportPrinter(DefaultPrinter defaultPrinter);

    PrintOutcome print(const PageSource& pages) override;
    PrintOutcome printWithDialog(const PageSource& pages, QWidget* parent) override;

    // The message text when there is no default printer.
    static QString noPrinterText();
    // The pages of `order` on a printer already set up, as a job named
    // "Scorewell - " and the report's title.
    static PrintOutcome printOn(QPrinter& printer, const PageSource& pages, const std::vector<int>& order);

private:
    DefaultPrinter m_defaultPrinter;
};

} // namespace scorewell
