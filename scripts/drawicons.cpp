// Draws Scorewell's icons and built-in pictures. Run once through
// scripts/draw-icons; the output files are committed under resources/.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor grassLight(0x6c, 0xc2, 0x4a);
const QColor grassDark(0x2e, 0x7d, 0x32);
const QColor flagRed(0xd3, 0x2f, 0x2f);
const QColor ink(0x26, 0x32, 0x38);

using Draw = std::function<void(QPainter&)>;

// Every raster picture here is made through this function. The fill comes first because a new
// QImage holds uninitialised pixels. Each call has its own painter, so a drawing may leave its
// pen, brush or scale changed without touching the next picture.
QImage drawn(int width, int height, const Draw& draw, QColor background = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// The format is named by the caller and not taken from the file's extension. A failure is printed
// here and passed back as false, so callers only have to collect the result.
bool save(const QImage& image, const QString& path, const char* format) {
    QImageWriter writer(path, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// A putting green seen at a slant, with the hole and a flag on its pin.
void green(QPainter& p, QRectF area, bool withBall) {
    // The gradient is a circle of half the width, while the green is flatter than it is wide. Only
    // the left and right ends reach the dark colour: for a 28 x 13 area the radius is 14, and the
    // top edge, 6.5 from the centre, is less than halfway there.
    QRadialGradient turf(area.center(), area.width() / 2);
    turf.setColorAt(0, grassLight);
    turf.setColorAt(1, grassDark);
    p.setPen(QPen(grassDark.darker(130), 1));
    p.setBrush(turf);
    p.drawEllipse(area);
    // The hole sits 8% of the width right of the centre, and callers place the flag's foot to
    // match. For the area (2, 17, 28, 13) that is 16 + 2.24 = 18.24 across and 23.5 down, against
    // a foot at (18.2, 23.5) in holeIcon. Moving one means moving the other.
    const QPointF hole(area.center().x() + area.width() * 0.08, area.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x1b, 0x1b));
    p.drawEllipse(hole, area.width() * 0.09, area.height() * 0.12);
    if (withBall) {
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
        p.setBrush(Qt::white);
        // Both radii come from the width, so the ball stays round on a green that is drawn
        // flattened.
        p.drawEllipse(QPointF(area.left() + area.width() * 0.25, area.center().y() + area.height() * 0.1),
                      area.width() * 0.09, area.width() * 0.09);
    }
}

void flag(QPainter& p, QPointF foot, qreal height) {
    const QPointF top(foot.x(), foot.y() - height);
    p.setPen(QPen(QColor(0xee, 0xee, 0xee), height / 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    p.setPen(QPen(ink, height / 40));
    QPolygonF cloth;
    cloth << top << QPointF(top.x() + height * 0.55, top.y() + height * 0.17) << QPointF(top.x(), top.y() + height * 0.34);
    p.setBrush(flagRed);
    p.drawPolygon(cloth);
}

void holeIcon(QPainter& p, bool withBall) {
    green(p, QRectF(2, 17, 28, 13), withBall);
    flag(p, QPointF(18.2, 23.5), 21);
}

void plusSign(QPainter& p, QPointF centre, qreal size, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(140));
    const qreal half = size / 2, bar = size / 3.2;
    QPainterPath path;
    // The two bars overlap in the middle. With the default odd-even rule that square would count
    // as outside and stay empty; the winding rule keeps it filled, and simplified() then merges
    // the bars into one outline.
    path.setFillRule(Qt::WindingFill);
    path.addRect(centre.x() - half, centre.y() - bar / 2, size, bar);
    path.addRect(centre.x() - bar / 2, centre.y() - half, bar, size);
    p.drawPath(path.simplified());
    p.setBrush(colour);
    const qreal inset = 0.9;
    QPainterPath inner;
    inner.setFillRule(Qt::WindingFill);
    inner.addRect(centre.x() - half + inset, centre.y() - bar / 2 + inset, size - 2 * inset, bar - 2 * inset);
    inner.addRect(centre.x() - bar / 2 + inset, centre.y() - half + inset, bar - 2 * inset, size - 2 * inset);
    p.drawPath(inner.simplified());
}

// Both dark strokes come before both coloured ones, so no dark edge cuts through the crossing. The
// 2 extra units of width leave a rim of 1 on each side. The round caps reach past `box` by half
// the dark width: 3 units for a width of 4.
void cross(QPainter& p, QRectF box, qreal width, QColor colour) {
    p.setPen(QPen(colour.darker(150), width + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

void card(QPainter& p, QRectF box) {
    p.setPen(QPen(QColor(0x78, 0x78, 0x78), 1));
    p.setBrush(QColor(0xfd, 0xfd, 0xf6));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QPen(QColor(0x9e, 0xc5, 0xe8), 1));
    // The ruled lines start 6 below the top and keep clear of the last 2 units. A card from y = 4
    // to 30 gets five of them, at 10, 14, 18, 22 and 26.
    for (qreal y = box.top() + 6; y < box.bottom() - 2; y += 4)
        p.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - 3, y));
}

// The pencil is laid out upright around its own origin, point downwards, and the painter turns it
// 45 degrees clockwise. The point at (0, 12) lands at about (10.5, 26.5), on the lower left. The
// save and restore keep this turn away from whatever the caller draws next.
void pencil(QPainter& p) {
    p.save();
    p.translate(19, 18);
    p.rotate(45);
    p.setPen(QPen(ink, 0.8));
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRect(QRectF(-3, -13, 6, 19));
    p.setBrush(QColor(0xf4, 0x8f, 0xb1));
    p.drawRect(QRectF(-3, -16, 6, 3));
    QPolygonF tip;
    tip << QPointF(-3, 6) << QPointF(3, 6) << QPointF(0, 12);
    p.setBrush(QColor(0xf5, 0xde, 0xb3));
    p.drawPolygon(tip);
    p.setBrush(ink);
    QPolygonF lead;
    lead << QPointF(-1, 10) << QPointF(1, 10) << QPointF(0, 12);
    p.drawPolygon(lead);
    p.restore();
}

void circleBadge(QPainter& p, QRectF box, QColor colour) {
    // The light spot lies a fifth of the box up and to the left of the centre, which makes the
    // disc look domed. For a 28-unit box the radius is 19.6 while the far rim is about 21.9 away,
    // so the lower right edge shows the plain colour.
    QRadialGradient shade(box.center() - QPointF(box.width() / 5, box.height() / 5), box.width() * 0.7);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(shade);
    p.drawEllipse(box);
}

void checkMark(QPainter& p, QColor colour) {
    QPainterPath tick;
    tick.moveTo(5, 17);
    tick.lineTo(12.5, 25);
    tick.lineTo(27, 7);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice, 7 wide in the dark shade and 4.5 wide in the colour, which
    // leaves a rim of 1.25 on each side.
    p.setPen(QPen(colour.darker(160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

void floppy(QPainter& p) {
    QPainterPath body;
    body.moveTo(4, 3);
    body.lineTo(24, 3);
    body.lineTo(29, 8);
    body.lineTo(29, 29);
    body.lineTo(3, 29);
    body.lineTo(3, 3);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x0d, 0x2b, 0x55), 1.2));
    p.setBrush(QColor(0x1e, 0x5a, 0xa8));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd7, 0xdc, 0xe2));
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(0x1e, 0x5a, 0xa8));
    p.drawRect(QRectF(18, 5.5, 3.5, 6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(7, 17, 18, 11), 1.5, 1.5);
    p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 1));
    p.drawLine(QPointF(9, 21), QPointF(23, 21));
    p.drawLine(QPointF(9, 24.5), QPointF(23, 24.5));
}

void letter(QPainter& p, QRectF box, const QString& text, QColor colour, qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The size is set in pixels, not points, so the letter does not depend on the screen's
    // resolution. The fraction is cut off, so 6.75 becomes 6, and the result has to stay above
    // zero for Qt to accept it.
    font.setPixelSize(static_cast<int>(pixelSize));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void sigmaCard(QPainter& p) {
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 1));
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawRoundedRect(QRectF(3, 2, 26, 28), 3, 3);
    QPainterPath sigma;
    sigma.moveTo(22, 8);
    sigma.lineTo(10, 8);
    sigma.lineTo(17, 16);
    sigma.lineTo(10, 24);
    sigma.lineTo(22, 24);
    // The sign is an open line. With the card's brush still set, Qt would close the path and fill
    // the area between its strokes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0d, 0x47, 0xa1), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(sigma);
}

void courseMap(QPainter& p) {
    p.setPen(QPen(grassDark.darker(140), 1));
    p.setBrush(QColor(0x8b, 0xc3, 0x4a));
    QPainterPath fairway;
    fairway.moveTo(4, 28);
    fairway.cubicTo(2, 20, 14, 18, 13, 12);
    fairway.cubicTo(12, 6, 20, 2, 27, 5);
    fairway.cubicTo(31, 8, 29, 14, 24, 15);
    fairway.cubicTo(19, 17, 20, 24, 12, 30);
    fairway.closeSubpath();
    // The parts are painted from back to front: the fairway, the sand, the green, the flag and the
    // ball. Each covers what lies under it, so the order of these blocks matters.
    p.drawPath(fairway);
    p.setBrush(QColor(0xf0, 0xe0, 0xa8));
    p.setPen(QPen(QColor(0xb0, 0x9a, 0x5a), 0.8));
    p.drawEllipse(QRectF(15, 18, 6, 4));
    p.setBrush(grassLight.lighter(115));
    p.setPen(QPen(grassDark, 0.8));
    p.drawEllipse(QRectF(20, 5, 8, 6));
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(24, 8), QPointF(24, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(flagRed);
    QPolygonF cloth;
    cloth << QPointF(24, 0.5) << QPointF(29, 2) << QPointF(24, 3.5);
    p.drawPolygon(cloth);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.6));
    p.drawEllipse(QPointF(6.5, 26.5), 1.6, 1.6);
}

// The pixel grid of an icon drawn at some size from a 32-unit design. A
// thin line lands on whole pixels (their centres for an odd width) and a
// filled edge on a pixel's edge, so the small sizes stay sharp.
struct PixelGrid {
    qreal k; // pixels per design unit

    // At least one pixel, however small the icon: size 16 has k = 0.5 and gets 1, size 40 has 1.25
    // and gets 1, size 48 has 1.5 and gets 2.
    qreal pen() const { return std::max<qreal>(1, std::round(k)); }
    // A stroke spreads equally to both sides of its coordinate. At size 16, v = 9 gives 4.5, and a
    // one-pixel pen covers exactly the pixel from 4 to 5. At size 48 it gives 13.5, rounded to 14,
    // and the two-pixel pen covers 13 to 15. Any other position would smear over a neighbouring
    // pixel.
    qreal line(qreal v) const {
        return static_cast<int>(pen()) % 2 == 1 ? std::floor(v * k) + 0.5 : std::round(v * k);
    }
    qreal edge(qreal v) const { return std::round(v * k); }
    // The corners are snapped one by one and the width is not. Shapes that share a design
    // coordinate therefore share the pixel line too, though a width may differ by up to a pixel
    // from its exact scale.
    QRectF lineRect(QRectF r) const {
        return {QPointF(line(r.left()), line(r.top())), QPointF(line(r.right()), line(r.bottom()))};
    }
    QRectF edgeRect(QRectF r) const {
        return {QPointF(edge(r.left()), edge(r.top())), QPointF(edge(r.right()), edge(r.bottom()))};
    }
};

// The body is painted over the lower end of the paper going in, and the printed sheet over the
// body, so this order makes the paper seem to pass through. The coordinates are already turned
// into pixels by `g`, so the painter itself must not be scaled.
void printer(QPainter& p, const PixelGrid& g) {
    p.setPen(QPen(ink, g.pen()));
    p.setBrush(Qt::white);
    p.drawRect(g.lineRect(QRectF(9, 3, 14, 10)));
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawRoundedRect(g.lineRect(QRectF(3, 12, 26, 11)), 2 * g.k, 2 * g.k);
    p.setBrush(Qt::white);
    p.drawRect(g.lineRect(QRectF(8, 19, 16, 10)));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), g.pen()));
    for (const qreal y : {22.5, 25.5})
        p.drawLine(QPointF(g.line(10.5), g.line(y)), QPointF(g.line(21.5), g.line(y)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(QPointF(25, 15.5) * g.k, 1.3 * g.k, 1.3 * g.k);
}

// The lens goes over the upper end of the handle and hides the joint. The coordinates are plain
// 32-unit ones without a grid, so other sizes need a painter that is already scaled, as scaled()
// provides.
void magnifierPlus(QPainter& p) {
    p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28.5, 28.5));
    p.setPen(QPen(ink, 2.2));
    p.setBrush(QColor(0xe3, 0xf2, 0xfd));
    p.drawEllipse(QPointF(13, 13), 10, 10);
    plusSign(p, QPointF(13, 13), 11, QColor(0x2e, 0x7d, 0x32));
}

// The report preview's own: a printer with a choice of printers, a page
// saved as PDF, and the magnifier pointer over its pages.
void printerToChoose(QPainter& p, const PixelGrid& g) {
    // The printer comes before the scale because it converts to pixels through `g` itself; under a
    // scaled painter it would be sized twice. The badge and its dots use design units and need the
    // scale.
    printer(p, g);
    p.save();
    p.scale(g.k, g.k);
    circleBadge(p, QRectF(17, 17, 14, 14), QColor(0x19, 0x76, 0xd2));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const qreal x : {20.5, 24.0, 27.5})
        p.drawEllipse(QPointF(x, 24), 1.3, 1.3);
    p.restore();
}

void pdfPage(QPainter& p, const PixelGrid& g) {
    QPainterPath sheet;
    sheet.moveTo(g.line(6), g.line(2));
    sheet.lineTo(g.line(20), g.line(2));
    sheet.lineTo(g.line(27), g.line(9));
    sheet.lineTo(g.line(27), g.line(30));
    sheet.lineTo(g.line(6), g.line(30));
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x78, 0x78, 0x78), g.pen()));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    // The folded corner is built from the same snapped points as the slanted edge of the sheet, so
    // the two meet without a gap at any size.
    p.drawPolygon(QPolygonF({QPointF(g.line(20), g.line(2)), QPointF(g.line(20), g.line(9)),
                             QPointF(g.line(27), g.line(9))}));
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), g.pen()));
    for (const qreal y : {7.5, 11.5})
        p.drawLine(QPointF(g.line(9), g.line(y)), QPointF(g.line(17), g.line(y)));
    p.setPen(Qt::NoPen);
    p.setBrush(flagRed);
    // The label has no outline, so its edges are snapped to pixel borders and not to pixel
    // centres. At size 16 it becomes the box from 1 to 14 across and 8 to 13 down.
    const QRectF label = g.edgeRect(QRectF(2, 15, 25, 11));
    p.drawRoundedRect(label, 2 * g.k, 2 * g.k);
    // Text of less than 5 pixels could not be read. Size 16 would give 4.5 and is raised to 5;
    // size 24 gives 6.75, which letter() cuts to 6.
    letter(p, label, QStringLiteral("PDF"), Qt::white, std::max<qreal>(5, 9 * g.k));
}

// The rim is the same shape with wider pens, 7 against 4.5 for the handle and 5 against 2.2 for
// the lens. After magnifierPlus is drawn on top, 1.25 and 1.4 units of white show on each side.
QImage magnifierPointer() {
    return drawn(32, 32, [](QPainter& p) {
        // A white rim keeps the pointer visible on the grey and on black print.
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(28.5, 28.5));
        p.setPen(QPen(Qt::white, 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13, 13), 10, 10);
        magnifierPlus(p);
    });
}

// The preview's toolbar shows its icons at a small size that depends on
// the window's font, on screens of any pixel ratio. Each of its icons holds
// the drawing made at every size the toolbar asks for, 1x and 2x, so none
// is scaled from another size and blurred.
constexpr int toolbarIconSizes[] = {16, 20, 24, 32, 40, 48};

// One icon file holding `images`, each as the image writer stores a
// single-image icon.
bool saveIconSet(const std::vector<QImage>& images, const QString& path) {
    std::vector<QByteArray> entries; // directory entry (16 bytes) + image data, per image
    for (const QImage& image : images) {
        QBuffer single;
        single.open(QIODevice::WriteOnly);
        QImageWriter writer(&single, "ico");
        if (!writer.write(image)) {
            std::fprintf(stderr, "cannot draw %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            return false;
        }
        const QByteArray bytes = single.data();
        // An icon file starts with a 6-byte header followed by 16 bytes for each image, the last 4
        // of which say where its data begins. Reading the position from there avoids assuming that
        // the data follows at once.
        const auto offset = qFromLittleEndian<quint32>(bytes.constData() + 6 + 12);
        QByteArray data = bytes.mid(static_cast<qsizetype>(offset));
        // The writer leaves the padding bits at the end of each row of the
        // mask as it found them in memory: cleared here, the file comes out
        // the same on every run. (The 32-bit drawing carries its own alpha.)
        const int width = image.width();
        // The mask has one bit for each pixel, and each row is filled up to a multiple of 4 bytes.
        // A width of 20 takes 4 bytes and a width of 48 takes 8.
        const int maskRow = (width + 31) / 32 * 4;
        // The mask follows a 40-byte bitmap header and the pixels at 4 bytes each, which is 1064
        // for 16 x 16. This holds only while the writer stores 32-bit bitmaps; with another layout
        // the loop below would clear bits of the picture.
        const qsizetype mask = 40 + qsizetype(width) * image.height() * 4;
        // Bits count from the left, the highest bit of a byte first. For a width of 20 the loop
        // clears bits 20 to 31: x = 20 is in byte 2 under 0x80 >> 4 = 0x08. A width of 32 has no
        // padding, and the inner loop does not run.
        for (int y = 0; y < image.height(); ++y)
            for (int x = width; x < maskRow * 8; ++x)
                data[mask + y * maskRow + x / 8] = static_cast<char>(data[mask + y * maskRow + x / 8] & ~(0x80 >> (x % 8)));
        entries.push_back(bytes.mid(6, 16) + data);
    }
    // The header is two zero bytes, the type 1 for an icon, and the number of images. The numbers
    // are written as little-endian explicitly, as the format demands, whatever machine this runs
    // on.
    QByteArray file(6, '\0');
    qToLittleEndian<quint16>(1, file.data() + 2);
    qToLittleEndian<quint16>(static_cast<quint16>(entries.size()), file.data() + 4);
    // The data starts after the header and all directory entries: 6 + 6 * 16 = 102 for the six
    // toolbar sizes.
    auto offset = static_cast<quint32>(6 + 16 * entries.size());
    QByteArray data;
    for (const QByteArray& entry : entries) {
        QByteArray directory = entry.left(16);
        // Each entry still holds the position from its single-image file and must get its place in
        // the joined one. If the first image is 16 x 16, its data is 40 + 1024 + 64 = 1128 bytes,
        // so the second starts at 102 + 1128 = 1230.
        qToLittleEndian<quint32>(offset, directory.data() + 12);
        file += directory;
        data += entry.mid(16);
        offset += static_cast<quint32>(entry.size() - 16);
    }
    QFile out(path);
    // A write cut short, as on a full disk, counts as a failure just like a file that cannot be
    // opened.
    if (!out.open(QIODevice::WriteOnly) || out.write(file + data) != file.size() + data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

using GridDraw = std::function<void(QPainter&, const PixelGrid&)>;

bool toolbarIcon(const QDir& out, const char* name, const GridDraw& draw) {
    std::vector<QImage> images;
    // The designs are 32 units wide, so the grid's scale is 0.5 at size 16 and 1.5 at size 48. The
    // drawing is run afresh for each size.
    for (const int size : toolbarIconSizes)
        images.push_back(drawn(size, size, [&](QPainter& p) { draw(p, PixelGrid{size / 32.0}); }));
    return saveIconSet(images, out.filePath(QStringLiteral("icons/") + QLatin1String(name)));
}

// A drawing of broad strokes, which stays sharp when simply scaled.
GridDraw scaled(Draw draw) {
    // The drawing is moved into the returned function, which outlives the parameter. The scale
    // needs no undoing because drawn() makes a new painter for every image.
    return [draw = std::move(draw)](QPainter& p, const PixelGrid& g) {
        p.scale(g.k, g.k);
        draw(p);
    };
}

bool drawPreviewIcons(const QDir& out, const std::function<bool(const char*, const QImage&)>& png) {
    bool ok = toolbarIcon(out, "printer.ico", printer);
    // `&=` still makes the call when an earlier icon failed; `&&` would skip it. One run therefore
    // writes what it can and reports each failure.
    ok &= toolbarIcon(out, "redcross.ico", scaled([](QPainter& p) { cross(p, QRectF(8, 8, 16, 16), 4, flagRed); }));
    ok &= toolbarIcon(out, "zoomin.ico", scaled(magnifierPlus));
    ok &= toolbarIcon(out, "printto.ico", printerToChoose);
    ok &= toolbarIcon(out, "savepdf.ico", pdfPage);
    ok &= png("magnifier.png", magnifierPointer());
    return ok;
}

// The publisher's mark for the About window: a ball on a tee.
void logo(QPainter& p, qreal s) {
    // The design is 64 units wide, and `s` is the size wanted in pixels.
    p.scale(s / 64.0, s / 64.0);
    circleBadge(p, QRectF(2, 2, 60, 60), QColor(0x1b, 0x5e, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    QPolygonF tee;
    tee << QPointF(24, 40) << QPointF(40, 40) << QPointF(34, 44) << QPointF(33, 56) << QPointF(31, 56) << QPointF(30, 44);
    p.drawPolygon(tee);
    QRadialGradient ball(QPointF(27, 22), 16);
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(0xcf, 0xd8, 0xdc));
    p.setBrush(ball);
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1));
    // The ball rests on the tee: its centre at y = 27 plus the radius of 13 gives 40, the height
    // of the tee's upper edge.
    p.drawEllipse(QPointF(32, 27), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    for (const QPointF d : {QPointF(27, 22), QPointF(35, 21), QPointF(31, 29), QPointF(38, 29), QPointF(26, 31)})
        p.drawEllipse(d, 1.4, 1.4);
}

// The splash and photo-box picture: a flag on a green under a sky.
void flagPicture(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 80);
    sky.setColorAt(0, QColor(0x90, 0xca, 0xf9));
    sky.setColorAt(1, QColor(0xe3, 0xf2, 0xfd));
    p.fillRect(QRectF(0, 0, 80, 80), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x81, 0xc7, 0x84));
    // The ellipse is 140 wide in a picture of 80 and runs out below it, so only its top shows, as
    // a gently curved horizon from y = 50.
    p.drawEllipse(QRectF(-30, 50, 140, 60));
    green(p, QRectF(8, 52, 64, 22), true);
    flag(p, QPointF(45.5, 63), 56);
}

// 32 x 32 in 16 colours: a putting green with a red flag in the hole.
QImage wholePicture() {
    QImage image = drawn(32, 32, [](QPainter& p) {
        // drawn() turns smoothing on, which would blend edges into shades that the palette lacks.
        // Without it the drawing uses just five colours, each with its own palette entry, so the
        // conversion below changes none of them. A new colour here needs an entry there.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1));
        p.setBrush(QColor(0x00, 0xc0, 0x00));
        p.drawEllipse(QRect(1, 18, 29, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(16, 23, 5, 3));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(18, 24, 18, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x00, 0x00));
        p.drawPolygon(QPolygon({QPoint(19, 3), QPoint(29, 7), QPoint(19, 11)}));
    }, Qt::white);
    QList<QRgb> palette = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                           0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00c000, 0xffffff00,
                           0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

// The desktop's icons: the program's badge and the player file's page. Each
// is drawn at every size in whole pixels (outlines, pole) rather than
// shrunk from one large image, so the small sizes stay sharp; details that
// a small size cannot show are left out there.
constexpr int DesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
const QColor poleGrey(0x45, 0x5a, 0x64);
const QColor skyTop(0x64, 0xb5, 0xf6);
const QColor skyLow(0xe3, 0xf2, 0xfd);

// Line width in whole pixels: one pixel up to 64, then growing with the size.
qreal outlineWidth(qreal s) { return std::max<qreal>(1, std::round(s / 64)); }

// A putting green with the flag in its hole, the pole on whole pixels.
// `area` is the square the mark is laid out in, `s` the icon's size.
void flagOnGreen(QPainter& p, QRectF area, qreal s, bool withBall) {
    const qreal a = area.width();
    // Turns shares of `area` into points, so (0.5, 0.5) is its middle. The placing follows `area`,
    // while the line widths and the choice of details follow `s`.
    const auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * a, area.top() + y * a); };
    const qreal edge = outlineWidth(s);

    QRadialGradient turf(at(0.46, 0.7), a * 0.3);
    turf.setColorAt(0, grassLight.lighter(125));
    turf.setColorAt(1, grassLight);
    p.setPen(s >= 32 ? QPen(grassDark, edge) : Qt::NoPen);
    p.setBrush(turf);
    p.drawEllipse(at(0.46, 0.71), a * 0.3, a * 0.11);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x1b, 0x1b));
    // The lower bounds keep the hole visible. At 16 pixels the radii would be 0.8 and 0.38, and
    // become 1 and 0.75.
    p.drawEllipse(at(0.56, 0.71), std::max(a * 0.05, 1.0), std::max(a * 0.024, 0.75));

    const qreal pole = std::max<qreal>(1, std::round(s / 48));
    // Rounding the left edge, top and foot fills whole pixels only. At size 16 the pole is 1 wide,
    // and 8.96 - 0.5 = 8.46 puts it in column 8, from row 2 down to row 11.
    const qreal poleLeft = std::round(at(0.56, 0).x() - pole / 2);
    const qreal top = std::round(at(0, 0.14).y());
    const qreal foot = std::round(at(0, 0.71).y());
    p.fillRect(QRectF(poleLeft, top, pole, foot - top), poleGrey);

    // Never smaller than a small size can show as a flag.
    const qreal flagHeight = std::max<qreal>(4, std::round(a * 0.22));
    const qreal flagWidth = std::max<qreal>(4, std::round(a * 0.3));
    QPolygonF cloth;
    // The cloth starts at the right edge of the pole, so it never covers it.
    cloth << QPointF(poleLeft + pole, top) << QPointF(poleLeft + pole + flagWidth, top + flagHeight / 2)
          << QPointF(poleLeft + pole, top + flagHeight);
    p.setPen(s >= 48 ? QPen(flagRed.darker(140), edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : Qt::NoPen);
    p.setBrush(flagRed);
    p.drawPolygon(cloth);

    if (withBall) {
        p.setPen(QPen(QColor(0x78, 0x90, 0x9c), edge));
        p.setBrush(Qt::white);
        p.drawEllipse(at(0.3, 0.74), a * 0.05, a * 0.05);
    }
}

// The program's icon: a round badge of sky over a hill, with the flag on
// its green.
void desktopIcon(QPainter& p, qreal s) {
    const qreal edge = outlineWidth(s);
    const qreal margin = s >= 48 ? s / 32 : 0;
    // The outline is centred on the edge of this box, so the box is pulled in by half its width to
    // keep the stroke inside the image. At size 16 it runs from 0.5 to 15.5. From 48 up there is a
    // margin as well: 1.5 at 48, which with the half pixel starts the box at 2.
    const QRectF badge(margin + edge / 2, margin + edge / 2, s - 2 * margin - edge, s - 2 * margin - edge);
    QPainterPath round;
    round.addEllipse(badge);

    QLinearGradient sky(0, badge.top(), 0, badge.bottom());
    sky.setColorAt(0, skyTop);
    sky.setColorAt(0.6, skyLow);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(round);

    QPainterPath hill;
    hill.addEllipse(QRectF(-0.25 * s, 0.6 * s, 1.5 * s, 0.8 * s));
    QLinearGradient grass(0, 0.6 * s, 0, s);
    grass.setColorAt(0, grassLight);
    grass.setColorAt(1, grassDark);
    p.setBrush(grass);
    // The hill's ellipse is half again as wide as the icon and reaches below it. Cutting it with
    // the badge's circle keeps the grass from spilling into the transparent corners.
    p.drawPath(hill.intersected(round));

    flagOnGreen(p, QRectF(0, 0, s, s), s, s >= 32);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grassDark.darker(140), edge));
    // The rim goes on last so that it covers the edges of the sky and the hill.
    p.drawPath(round);
}

// The player file's icon: a score card with a folded corner and the flag
// on its green.
void playerFileIcon(QPainter& p, qreal s) {
    const qreal edge = outlineWidth(s);
    const qreal half = edge / 2;
    // The sides are rounded to whole pixels and then moved inwards by half the line, so that the
    // outline fills whole pixels. At size 16 the page runs from 3.5 to 12.5 across and from 1.5 to
    // 14.5 down, with a fold of 4.
    const qreal left = std::round(s * 0.16) + half, right = std::round(s * 0.84) - half;
    const qreal top = std::round(s * 0.04) + half, bottom = std::round(s * 0.96) - half;
    const qreal fold = std::round(s * 0.22);
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x78, 0x78, 0x78), edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0xfd, 0xfd, 0xf6));
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    p.setBrush(QColor(0xe0, 0xe0, 0xd8));
    // The path is left open: filling closes it to a triangle, while the pen draws only the two
    // inner sides. The slanted side already has its line from the page.
    p.drawPath(corner);

    // The card's rows above the flag, one pixel high at the small sizes.
    const qreal rule = std::max<qreal>(1, std::round(s / 96));
    const int rows = s >= 48 ? 3 : 2;
    const qreal step = std::max<qreal>(2, std::round(s * 0.08));
    const qreal start = std::round(s * 0.26);
    for (int row = 0; row < rows; ++row) {
        const qreal y = std::round(s * 0.14) + row * step;
        // Rows beside the fold stop short of it, and lower ones run almost to the page's edge. At
        // size 48 the rows lie at 7, 11 and 15 and the fold ends at 13.5, so the first two end at
        // 26.5 and the third at 34.5.
        const qreal end = y < top + fold ? right - fold - std::round(s * 0.04) : right - std::round(s * 0.1);
        p.fillRect(QRectF(start, y, end - start, rule), QColor(0x64, 0x95, 0xc8));
    }
    // The mark gets a smaller square, but `s` stays the size of the whole icon, so its lines match
    // the page's outline and small icons drop the same details.
    flagOnGreen(p, QRectF(s * 0.08, s * 0.3, s * 0.66, s * 0.66), s, false);
}

bool saveSvg(const QString& path, const QString& title, const std::function<void(QPainter&, qreal)>& draw) {
    QSvgGenerator svg;
    svg.setFileName(path);
    // The size and the view box agree, so one drawing unit is one unit of the SVG. At 256 every
    // size test in the drawings passes, and the scalable icon has all the details.
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Drawn by Scorewell's icon generator"));
    QPainter painter;
    // begin() opens the file, so a path that cannot be written shows up here. The generator is
    // declared before the painter and so outlives it.
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, 256);
    return painter.end();
}

// hicolor/<size>x<size>/<context>/<name>.png at every size, and the
// scalable SVG.
bool desktopIconSet(const QDir& hicolor, const QString& context, const QString& name,
                    const std::function<void(QPainter&, qreal)>& draw) {
    bool ok = true;
    for (const int size : DesktopIconSizes) {
        // Both places take the same number: 48 with the context "apps" gives "48x48/apps". A
        // folder that cannot be made shows up as a failed write in the line that saves into it.
        const QString folder = QStringLiteral("%1x%1/").arg(size) + context;
        hicolor.mkpath(folder);
        ok &= save(drawn(size, size, [&](QPainter& p) { draw(p, size); }),
                   hicolor.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png")), "png");
    }
    const QString scalable = QStringLiteral("scalable/") + context;
    hicolor.mkpath(scalable);
    ok &= saveSvg(hicolor.filePath(scalable + QLatin1Char('/') + name + QStringLiteral(".svg")), name, draw);
    return ok;
}

bool desktopIcons(const QDir& resources) {
    const QDir hicolor(resources.filePath(QStringLiteral("desktop/icons/hicolor")));
    resources.mkpath(QStringLiteral("desktop/icons/hicolor"));
    bool ok = desktopIconSet(hicolor, QStringLiteral("apps"), QStringLiteral("app.scorewell.Scorewell"), desktopIcon);
    // Icon themes find a file type's icon by its MIME name with the slash written as a hyphen, so
    // this name has to follow the registered type.
    ok &= desktopIconSet(hicolor, QStringLiteral("mimetypes"), QStringLiteral("application-x-scorewell-player"),
                         playerFileIcon);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before text can be drawn. It also takes its own options,
    // such as -platform, out of argc and argv, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicons RESOURCE-DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    out.mkpath(QStringLiteral("pictures"));
    const auto icon = [&](const char* name, const Draw& draw) {
        return save(drawn(32, 32, draw), out.filePath(QStringLiteral("icons/") + QLatin1String(name)), "ico");
    };
    const auto png = [&](const char* name, const QImage& image) {
        return save(image, out.filePath(QStringLiteral("pictures/") + QLatin1String(name)), "png");
    };

    bool ok = true;
    ok &= icon("ghole.ico", [](QPainter& p) { holeIcon(p, false); });
    ok &= icon("ghole2.ico", [](QPainter& p) { holeIcon(p, true); });
    ok &= icon("aghole.ico", [](QPainter& p) {
        holeIcon(p, false);
        // The plus covers 1.5 to 13.5 across and 2.5 to 14.5 down, the free corner above the
        // green, which starts at y = 17.
        plusSign(p, QPointF(7.5, 8.5), 12, QColor(0x43, 0xa0, 0x47));
    });
    ok &= icon("reedit.ico", [](QPainter& p) {
        card(p, QRectF(2, 4, 20, 26));
        pencil(p);
    });
    ok &= icon("course.ico", courseMap);
    ok &= icon("cancel.ico", [](QPainter& p) { cross(p, QRectF(7, 7, 18, 18), 4.5, flagRed); });
    ok &= icon("total.ico", sigmaCard);
    ok &= icon("check3.ico", [](QPainter& p) { checkMark(p, QColor(0x43, 0xa0, 0x47)); });
    ok &= icon("cancel4.ico", [](QPainter& p) {
        circleBadge(p, QRectF(2, 2, 28, 28), flagRed);
        cross(p, QRectF(10, 10, 12, 12), 3.2, Qt::white);
    });
    ok &= icon("save.ico", floppy);
    ok &= icon("help4.ico", [](QPainter& p) {
        circleBadge(p, QRectF(2, 2, 28, 28), QColor(0x19, 0x76, 0xd2));
        letter(p, QRectF(2, 2, 28, 28), QStringLiteral("?"), Qt::white, 22);
    });
    ok &= png("plus1.png", drawn(16, 16, [](QPainter& p) { plusSign(p, QPointF(8, 8), 13, QColor(0x43, 0xa0, 0x47)); }));
    ok &= png("flag.png", drawn(80, 80, flagPicture));
    ok &= png("logo.png", drawn(64, 64, [](QPainter& p) { logo(p, 64); }));
    ok &= save(wholePicture(), out.filePath(QStringLiteral("pictures/whole.bmp")), "bmp");
    ok &= drawPreviewIcons(out, png);
    ok &= desktopIcons(out);
    // A single failed picture makes the exit code 1, so a calling script can notice it although
    // the other files were written.
    return ok ? 0 : 1;
}
