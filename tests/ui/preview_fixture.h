#pragma once

#include "data/filechooser.h"
#include "ui/reports/pagesource.h"
#include "ui/reports/reportprinter.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>

#include <optional>
#include <vector>

namespace scorewell::test {

// Pages that show their number in large print, and log what drew them.
class FakePages : public PageSource {
public:
    struct Drawn {
        int index;
        double scale;
        int engine; // QPaintEngine::Type
    };

    explicit FakePages(int count, QSize size = QSize(8500, 11000)) : m_count(count), m_size(size) {}

    int pageCount() const override { return m_count; }
    QSize pageSize() const override { return m_size; }
    void drawPage(int index, QPainter& painter, double scale) const override {
        m_drawn.push_back({index, scale, static_cast<int>(painter.paintEngine()->type())});
        painter.save();
        painter.scale(scale, scale);
        painter.fillRect(QRect(QPoint(0, 0), m_size), Qt::white);
        painter.setPen(QPen(Qt::black, 20));
        painter.drawRect(QRect(1000, 1000, m_size.width() - 2000, m_size.height() - 2000));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(1500);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), m_size), Qt::AlignCenter, QString::number(index + 1));
        painter.restore();
    }

    // Only a report's own pages are saved as PDF (see ReportPages).
    std::optional<QString> writePdf(const QString&) const override { return QStringLiteral("not saved"); }

    // Pages drawn on a paged device (printer or PDF), in order.
    std::vector<Drawn> printedPages() const {
        std::vector<Drawn> printed;
        for (const Drawn& d : m_drawn)
            if (d.engine == QPaintEngine::Pdf) printed.push_back(d);
        return printed;
    }

private:
    int m_count;
    QSize m_size;
    mutable std::vector<Drawn> m_drawn;
};

// A printer that paints what it is given into a PDF in memory at 1200 dpi,
// as the system's printer would, and counts the prints.
class RecordingPrinter : public ReportPrinter {
public:
    PrintOutcome print(const PageSource& pages) override {
        ++prints;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        return paintPages(pages, writer) ? PrintOutcome::printed()
                                         : PrintOutcome::failed(QStringLiteral("no"));
    }
    PrintOutcome printWithDialog(const PageSource& pages, QWidget*) override {
        ++dialogPrints;
        return print(pages);
    }
    int prints = 0;
    int dialogPrints = 0;
};

// A file chooser that answers with a queued path.
class ScriptedChooser : public FileChooser {
public:
    std::optional<QString> choose(const FileChooserRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::optional<QString> answer;
    std::vector<FileChooserRequest> requests;
};

} // namespace scorewell::test
