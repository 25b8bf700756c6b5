#include "reports/pdfoutput.h"

#include "data/filekind.h"
#include "reports/pagerender.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace scorewell {

namespace {

// One dot per thousandth of an inch, so page units are device units.
constexpr int PdfDotsPerInch = 1000;

QPageLayout fullPage(QSize size) {
    QPageLayout layout(QPageSize(QSizeF(size) / 1000.0, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// Player and course files are SQLite databases. A report written over one
// would replace the file under the program that holds it open, and every
// round or course in it would be gone.
bool isDataFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    static const QByteArray header("SQLite format 3\0", 16);
    return file.read(header.size()) == header;
}

} // namespace

std::optional<QString> writePdf(const std::vector<ReportPage>& pages, const QString& path,
                                const QString& title) {
    if (pages.empty()) return QStringLiteral("nothing to print");
    // Checked before anything opens the path: opening a named pipe waits for
    // a reader for ever, and a device takes no file renamed over it.
    if (const QString kind = notARegularFile(path); !kind.isEmpty()) return kind;
    if (isDataFile(path))
        return QStringLiteral("%1 is a data file: a report is never written over it").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfDotsPerInch);
        writer.setCreator(QStringLiteral("Scorewell"));
        writer.setTitle(title);
        writer.setPageLayout(fullPage(pages.front().size));
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("cannot write a PDF file");
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                if (pages[i].size != pages[i - 1].size) writer.setPageLayout(fullPage(pages[i].size));
                writer.newPage();
            }
            renderPage(pages[i], painter, 1.0);
        }
        if (!painter.end()) return QStringLiteral("cannot write a PDF file");
    }
    // The last buffered bytes reach the file here; commit() would lose an
    // error of this flush and rename a cut-short file over the target.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // The flush keeps the system's reason only in errno.
        const QString why = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

} // namespace scorewell
