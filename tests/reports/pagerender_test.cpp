/*
 * Draws pages made by hand and inspects the result: pixels of a rendered image, the painter
 * commands recorded by a QPicture, or a PDF read back with the poppler tools. Item positions are
 * in thousandths of an inch, and inkBox turns pixels back into that unit so that resolutions can
 * be compared. drawingEveryItem is the plain reference against which the renderer's skipping of
 * hidden items is held, pixel for pixel.
 */
#include "reports/pagerender.h"
#include "reports/pdfoutput.h"
#include "support/tempdir.h"

#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace scorewell {
namespace {

PageItem textItem(QRect rect, const QString& text, int points = 22, bool transparent = true) {
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.font.points = points;
    item.transparent = transparent;
    return item;
}

// The bounding box of the dark pixels of an image, in thousandths of an inch.
QRectF inkBox(const QImage& image, qreal dotsPerInch, QRect within = {}) {
    const QRect area = within.isNull() ? image.rect() : within;
    // The box starts inside out, so the first dark pixel sets all four sides. If right is still -1
    // after the loops, no pixel was dark and the result is an empty rectangle.
    int left = area.right() + 1, right = -1, top = area.bottom() + 1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const qreal k = 1000.0 / dotsPerInch;
    // The sides are pixel numbers that belong to the ink themselves, hence the + 1. At 100 dots
    // per inch, columns 100 to 149 give a left edge of 1000 and a width of 500.
    return QRectF(left * k, top * k, (right - left + 1) * k, (bottom - top + 1) * k);
}

TEST(PageRender, TextLandsAtTheSamePlaceInInchesAtEveryResolution) {
    ReportPage page;
    page.items.push_back(textItem(QRect(1563, 1104, 3000, 400), QStringLiteral("Scorewell - By Course")));
    const QRectF low = inkBox(renderPageImage(page, 96), 96);
    const QRectF high = inkBox(renderPageImage(page, 300), 300);
    ASSERT_FALSE(low.isEmpty());
    ASSERT_FALSE(high.isEmpty());
    // Within two pixels of the coarser image.
    const qreal tolerance = 2 * 1000.0 / 96;
    EXPECT_NEAR(low.left(), high.left(), tolerance);
    EXPECT_NEAR(low.top(), high.top(), tolerance);
    EXPECT_NEAR(low.right(), high.right(), tolerance);
    EXPECT_NEAR(low.bottom(), high.bottom(), tolerance);
    // 22 points are about 306 thousandths: the ink is that tall, give or take
    // the descenders, at both resolutions.
    EXPECT_GT(high.height(), 150);
    EXPECT_LT(high.height(), 400);
    // A glyph may start slightly left of its box, so 20 thousandths are allowed.
    EXPECT_GT(high.left(), 1563 - 20);
}

TEST(PageRender, RenderingTwiceGivesTheSameImage) {
    ReportPage page;
    page.items.push_back(textItem(QRect(1000, 1000, 3000, 300), QStringLiteral("Page    1"), 8, false));
    PageItem box;
    box.kind = PageItem::Kind::Box;
    box.rect = QRect(1010, 1604, 5979, 292);
    box.fill = qRgb(225, 225, 225);
    page.items.push_back(box);
    // Images are compared whole, so a difference in a single pixel between the two runs fails.
    EXPECT_EQ(renderPageImage(page, 150), renderPageImage(page, 150));
}

TEST(PageRender, PaperIsWhiteAndTextStaysInsideItsBox) {
    ReportPage page;
    page.items.push_back(
        textItem(QRect(1000, 1000, 500, 300), QStringLiteral("A course name far too long for its box")));
    QImage image(QSize(850, 1100), QImage::Format_RGB32);
    // The renderer has to paint the paper itself. Black left uncovered would count as ink below
    // and push the ink box past the limits of the text's box.
    image.fill(Qt::black); // a dark theme's background must not show
    QPainter painter(&image);
    // A scale of 0.1 pixel per thousandth is 100 dots per inch, the figure inkBox gets. The slack
    // of 10 thousandths below is thus one pixel.
    renderPage(page, painter, 0.1);
    painter.end();
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    const QRectF ink = inkBox(image, 100);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 1000 - 10);
    EXPECT_LE(ink.right(), 1500 + 10);
}

TEST(PageRender, RulesKeepTheirWidthInInchesAtEveryResolution) {
    ReportPage page;
    PageItem line;
    line.kind = PageItem::Kind::Line;
    // A height of zero makes the rule level; its thickness comes from the pen, not from the
    // rectangle.
    line.rect = QRect(1000, 2000, 5000, 0);
    page.items.push_back(line);
    for (const qreal dpi : {96.0, 300.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        const QRectF ink = inkBox(renderPageImage(page, dpi), dpi);
        ASSERT_FALSE(ink.isEmpty());
        // The ink may be off by one pixel plus a thousandth: about 11.4 at 96 dots per inch but
        // only 1.8 at 1200, so the check grows stricter with the resolution.
        EXPECT_NEAR(ink.height(), ReportLineWidth, 1000.0 / dpi + 1);
        EXPECT_NEAR(ink.width(), 5000, 1000.0 / dpi + 1);
    }
}

TEST(PageRender, OpaqueTextErasesWhatLiesBelowAndTransparentTextDoesNot) {
    ReportPage page;
    PageItem box;
    box.kind = PageItem::Kind::Box;
    box.rect = QRect(1000, 1000, 4000, 1000);
    box.fill = qRgb(0, 0, 0);
    page.items.push_back(box);
    page.items.push_back(textItem(QRect(1200, 1200, 1000, 300), QStringLiteral("x"), 10, false));
    page.items.push_back(textItem(QRect(3200, 1200, 1000, 300), QStringLiteral("x"), 10, true));
    const QImage image = renderPageImage(page, 100);
    // Pixel (215, 125) is at 2150, 1250 on the page, near the right end of a box that runs from
    // 1200 to 2200. The x is drawn at the left end, so the glyph cannot colour the sample.
    EXPECT_EQ(image.pixel(215, 125), qRgb(255, 255, 255)); // inside the opaque text's box
    EXPECT_EQ(image.pixel(415, 125), qRgb(0, 0, 0));       // inside the transparent one's
}

// Every item drawn in order, hidden or not: how pages were drawn before the
// renderer left out what a page does not show.
QImage drawingEveryItem(const ReportPage& page, qreal dotsPerInch) {
    const qreal scale = dotsPerInch / 1000.0;
    QImage image(QSize(static_cast<int>(std::ceil(page.size.width() * scale)),
                       static_cast<int>(std::ceil(page.size.height() * scale))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pen is at least one device pixel wide, so a rule does not vanish at a low resolution: at
    // 40 dots per inch one pixel is 25 thousandths.
    QPen pen(Qt::black, std::max<qreal>(ReportLineWidth, 1.0 / scale));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text:
            // An opaque text whitens its whole rectangle first, even when it has no characters, so
            // items drawn earlier disappear beneath it.
            if (!item.transparent) painter.fillRect(item.rect, Qt::white);
            painter.setFont(pageFont(item.font));
            painter.setPen(QColor::fromRgb(item.font.colour));
            painter.drawText(item.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.text);
            break;
        case PageItem::Kind::Image:
            painter.drawImage(item.rect, item.image);
            break;
        case PageItem::Kind::Line:
            painter.setPen(pen);
            // The end point is worked out from width and height, because QRect::bottomRight() is
            // one less in each direction and would tilt a rule of height zero.
            painter.drawLine(item.rect.topLeft(),
                             item.rect.topLeft() + QPoint(item.rect.width(), item.rect.height()));
            break;
        case PageItem::Kind::Box: {
            painter.setPen(pen);
            painter.setBrush(item.fill ? QBrush(QColor::fromRgb(*item.fill)) : QBrush(Qt::NoBrush));
            const qreal half = pen.widthF() / 2;
            // The outline is moved in by half the pen's width, so that its outer edge lies on the
            // rectangle rather than outside it.
            painter.drawRect(QRectF(item.rect).adjusted(half, half, -half, -half));
            painter.setBrush(Qt::NoBrush);
            break;
        }
        }
    }
    return image;
}

// Without a fill the box is only an outline, and what was drawn below it shows through.
PageItem boxItem(QRect rect, std::optional<QRgb> fill = std::nullopt) {
    PageItem item;
    item.kind = PageItem::Kind::Box;
    item.rect = rect;
    item.fill = fill;
    return item;
}

// Width and height are the way from the line's start to its end, so either may be zero.
PageItem lineItem(QRect rect) {
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.rect = rect;
    return item;
}

// What a painter is asked to draw, as QPicture records it.
QByteArray recorded(const ReportPage& page) {
    QPicture picture;
    QPainter painter(&picture);
    renderPage(page, painter, 1.0);
    // The painter must end before the picture's data is read, since only then is the recording
    // complete. The bytes are copied because the picture goes away with this function.
    painter.end();
    return QByteArray(picture.data(), static_cast<int>(picture.size()));
}

TEST(PageRender, LeavingOutWhatIsHiddenChangesNoPixel) {
    ReportPage page;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    PageItem image;
    image.kind = PageItem::Kind::Image;
    image.rect = QRect(5000, 1000, 800, 800);
    image.image = picture;
    // Order matters: each opaque text comes after the item it touches. The near misses are the
    // hard cases, such as a text 4 thousandths below a rule, or one 14 below another text, where
    // both may share a pixel row at 40 dots per inch.
    page.items = {
        boxItem(QRect(1000, 1000, 3000, 600), qRgb(225, 225, 225)),
        textItem(QRect(1100, 1100, 1000, 300), QStringLiteral("On grey"), 12, false), // erases the grey
        lineItem(QRect(1000, 2000, 5000, 0)),
        textItem(QRect(1100, 2004, 1500, 250), QStringLiteral("Over a rule"), 12, false),
        textItem(QRect(3000, 1990, 800, 250), QString(), 12, false), // no characters: erases the rule
        textItem(QRect(1100, 2020, 1500, 250), QStringLiteral("Below a rule"), 12, false),
        boxItem(QRect(1000, 3000, 2000, 400)),
        textItem(QRect(900, 2900, 2200, 600), QStringLiteral("Covers a box"), 12, false),
        boxItem(QRect(4000, 3000, 2000, 400)),
        textItem(QRect(4000, 3000, 2000, 400), QStringLiteral("Exactly on a box"), 12, false),
        image,
        textItem(QRect(5400, 1400, 1500, 250), QStringLiteral("On a picture"), 12, false),
        textItem(QRect(1100, 5000, 1500, 250), QStringLiteral("On bare paper"), 12, false),
        textItem(QRect(1100, 5264, 1500, 250), QStringLiteral("Just below it"), 12, false),
    };
    for (const qreal dpi : {40.0, 72.0, 96.0, 150.0, 300.0}) {
        SCOPED_TRACE(dpi);
        EXPECT_EQ(renderPageImage(page, dpi), drawingEveryItem(page, dpi));
    }
}

TEST(PageRender, NothingTheReaderCannotSeeIsDrawn) {
    // Recordings are compared rather than pixels: a hidden item that is still drawn would leave
    // the image unchanged but not the list of commands.
    const auto page = [](std::vector<PageItem> items) {
        ReportPage p;
        p.items = std::move(items);
        return recorded(p);
    };
    // The row begins 73 thousandths below the rule at 2291 and ends at 2552, well above the next
    // row at 2697, so neither rectangle has anything to erase.
    const QRect row(1100, 2364, 2917, 188);
    const QRect nextRow(1100, 2697, 2917, 188);
    // Rows on bare paper between their rules draw as transparent ones do.
    EXPECT_EQ(
        page({lineItem(QRect(1000, 2291, 5000, 0)), textItem(row, QStringLiteral("Pine Valley"), 12, false),
              textItem(nextRow, QString(), 12, false)}),
        page({lineItem(QRect(1000, 2291, 5000, 0)), textItem(row, QStringLiteral("Pine Valley"), 12, true)}));
    // A box an opaque text covers whole is not drawn.
    EXPECT_EQ(page({boxItem(row.adjusted(40, 40, -40, -40), qRgb(0, 0, 0)),
                    textItem(row, QStringLiteral("Pine Valley"), 12, false)}),
              page({textItem(row, QStringLiteral("Pine Valley"), 12, true)}));
    // What is drawn under a text still is.
    EXPECT_NE(page({boxItem(row, qRgb(0, 0, 0)),
                    textItem(row.adjusted(0, 0, 0, -50), QStringLiteral("x"), 12, false)}),
              page({boxItem(row, qRgb(0, 0, 0)),
                    textItem(row.adjusted(0, 0, 0, -50), QStringLiteral("x"), 12, true)}));
}

// Runs a poppler tool on a file and returns what it printed.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot be started, fails or takes over 30 seconds gives an empty string, so the
    // checks on its output fail instead of hanging.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfOutput, WritesEveryPageWholeAtItsPaperSize) {
    QTemporaryDir dir;
    std::vector<ReportPage> pages(2);
    pages[0].items.push_back(textItem(QRect(1000, 1000, 3000, 400), QStringLiteral("First page")));
    pages[1].items.push_back(textItem(QRect(0, 0, 3000, 400), QStringLiteral("Second page")));
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    // writePdf returns no value on success and an error text otherwise.
    ASSERT_EQ(writePdf(pages, path, QStringLiteral("Test")), std::nullopt);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    // Letter paper of 8.5 by 11 inches is 612 by 792 points at 72 points to the inch.
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString();
    const QString text =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("First page")));
    EXPECT_TRUE(text.contains(QStringLiteral("Second page")));

    // The text at the page's top left corner is there: no margin moved the origin off the paper.
    const QString box =
        popplerOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-x"), QStringLiteral("0"),
                       QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("200"),
                       QStringLiteral("-H"), QStringLiteral("40"), path, QStringLiteral("-")});
    EXPECT_TRUE(box.contains(QStringLiteral("Second page"))) << box.toStdString();
}

TEST(PdfOutput, AnEmptyReportOrAnUnwritablePathWritesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    EXPECT_NE(writePdf({}, path), std::nullopt);
    EXPECT_FALSE(QFile::exists(path));
    // One blank page makes the report printable, so the error here comes from the folder that does
    // not exist.
    EXPECT_NE(writePdf(std::vector<ReportPage>(1), dir.filePath(QStringLiteral("no/such/folder/x.pdf"))),
              std::nullopt);
}

TEST(PdfOutput, ADataFileIsNeverWrittenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Player.GLF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length 16 takes in the string's closing zero byte, which belongs to the SQLite file
    // header. With the filler the file is 4096 bytes long.
    const QByteArray data = QByteArray("SQLite format 3", 16) + QByteArray(4080, 'x');
    file.write(data);
    file.close();

    const std::optional<QString> error = writePdf(std::vector<ReportPage>(1), path);
    ASSERT_NE(error, std::nullopt);
    EXPECT_TRUE(error->contains(QStringLiteral("data file"))) << error->toStdString();
    // The error alone is not enough: the file is read again to show that it was not emptied before
    // the refusal.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), data);
}

} // namespace
} // namespace scorewell
