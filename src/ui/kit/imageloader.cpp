/*
 * Turns a photo path into an image of bounded size, or into a message saying why it is not shown.
 * A header pass opens the file, chooses PCX, metafile or Qt from the leading bytes and yields a
 * size, a refusal or neither. readHeader() stops there; decodeFile() runs the same pass itself and
 * then decodes by the kind found, so neither needs the other called first. Within decodeFile() the
 * pass and the decoder share one QFile whose position moves, so it is rewound before the picture
 * is read. Built-in pictures bypass this and come from a cache.
 */
#include "ui/kit/imageloader.h"

#include "gui/builtinresources.h"
#include "ui/kit/pcxreader.h"
#include "ui/kit/photolimits.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace scorewell {

namespace {

using namespace photolimits;

// The longest renderMetafile() blocks its calling thread before it kills the renderer, in
// milliseconds.
constexpr int rendererTimeoutMs = 10000;
// Must stay at least as long as a PCX header, since PcxReader::readHeader() rejects anything
// shorter; the metafile checks need at most 22 bytes.
constexpr int headBytes = 128;
// A metafile without a placeable header or a window extent is drawn at this size.
constexpr QSize bareMetafileSize(640, 480);

// Builds the value from the highest byte down, so the bytes 05 00 00 00 give 5. Offsets are not
// checked here: the caller makes sure that offset + 3 lies inside the data.
std::uint32_t leWord32(const QByteArray& data, qsizetype offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(data[offset + i]);
    return value;
}

int leWord16(const QByteArray& data, qsizetype offset) {
    return static_cast<std::uint8_t>(data[offset]) | (static_cast<std::uint8_t>(data[offset + 1]) << 8);
}

// The narrowing cast brings the sign back: bytes FE FF read as 65534 and come out as -2. Metafile
// coordinates may be negative.
int leSigned16(const QByteArray& data, qsizetype offset) {
    return static_cast<std::int16_t>(leWord16(data, offset));
}

bool isPlaceableMetafile(const QByteArray& head) {
    return head.size() >= 22 && leWord32(head, 0) == 0x9AC6CDD7u;
}

bool isMetafile(const QByteArray& head) {
    if (isPlaceableMetafile(head)) return true;
    // A bare metafile header: type 1 (memory) or 2 (disk), nine-word header.
    return head.size() >= 18 && (leWord16(head, 0) == 1 || leWord16(head, 0) == 2) &&
           leWord16(head, 2) == 9 && (leWord16(head, 4) == 0x0100 || leWord16(head, 4) == 0x0300);
}

// A metafile's picture size at 96 dots per inch: the placeable header's
// frame, else the first window extent among the records.
QSize metafileSize(QFile& file, const QByteArray& head) {
    if (isPlaceableMetafile(head)) {
        // The frame is left, top, right, bottom at offsets 6 to 13, in units of which `inch` make
        // one inch. A frame 2880 units wide at 1440 to the inch gives 2880 * 96 / 1440 = 192
        // pixels.
        const int inch = leWord16(head, 14);
        const int width = std::abs(leSigned16(head, 10) - leSigned16(head, 6));
        const int height = std::abs(leSigned16(head, 12) - leSigned16(head, 8));
        if (inch > 0 && width > 0 && height > 0) return QSize(width * 96 / inch, height * 96 / inch);
        // An empty size makes the file unshowable without a message; a placeable header with a bad
        // frame does not fall back to the records.
        return {};
    }
    // The records begin after the nine-word (18-byte) standard header.
    file.seek(18);
    // The search is bounded, so a long metafile without an extent costs at most 64 short reads.
    for (int record = 0; record < 64; ++record) {
        // Ten bytes hold a record's length (4), its function (2) and the two parameters a window
        // extent has (4). A shorter last record still passes if length and function are there.
        const QByteArray next = file.read(10);
        if (next.size() < 6) break;
        const std::uint32_t words = leWord32(next, 0);
        const int function = leWord16(next, 4);
        // Function 0 ends the records. A length counts its own three words of length and function,
        // so less than 3 is malformed, and 0 would keep the loop on the same record.
        if (function == 0 || words < 3) break;
        if (function == 0x020C && next.size() == 10) {
            // The vertical extent is stored before the horizontal one, and either may be negative
            // to flip an axis, hence the order and the abs().
            const QSize extent(std::abs(leSigned16(next, 8)), std::abs(leSigned16(next, 6)));
            if (!extent.isEmpty()) return extent;
        }
        // Goes back to the start of this record and on by its length, which counts 16-bit words: a
        // record of 5 words moves the position 10 bytes. Subtracting next.size() rather than 10
        // keeps this right after a short read.
        if (!file.seek(file.pos() - next.size() + qint64(words) * 2)) break;
    }
    return bareMetafileSize;
}

enum class Kind { Qt, Pcx, Metafile };

// An opened photo file and what its header says.
struct Inspected {
    PhotoHeader header;
    Kind kind = Kind::Qt;
    QByteArray format;   // for Qt's readers; empty to let them find it
    bool turned = false; // stored on its side, shown upright
};

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Rounds up, so a file one byte past a limit of 256 MB is reported as 257 MB and not as being
// larger than its own size.
QString megabytes(qint64 bytes) {
    return QString::number((bytes + 999999) / 1000000);
}

// The message refusing a photo names its file and the limit it is past.
QString refused(const QString& path, const QString& why) {
    return QStringLiteral("The photo \"%1\" is not shown: %2").arg(fileName(path), why);
}

// Gives an empty string when the size is within the limit; exactly maxPixels still passes. The
// product is taken in 64 bits because two int sides can overflow an int.
QString refusalFor(const QString& path, QSize size) {
    if (qint64(size.width()) * size.height() <= maxPixels) return {};
    return refused(path, QStringLiteral("it is %1 x %2 pixels, more than the %3 megapixels a photo may have.")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(maxPixels / 1000000));
}

std::unique_ptr<QImageReader> qtReader(QFile& file, const QByteArray& format) {
    // Earlier header reads, or a reader tried before this one, have moved the position.
    file.seek(0);
    auto reader = std::make_unique<QImageReader>(&file, format);
    if (format.isEmpty())
        reader->setDecideFormatFromContent(true);
    else
        reader->setAutoDetectImageFormat(false);
    reader->setAutoTransform(true);
    // Qt counts this limit in units of 1048576 bytes. 64000000 >> 20 is 61, which would cut off
    // the largest permitted pictures, so one is added: 62 units are 65011712 bytes.
    reader->setAllocationLimit(int(maxDecodedBytes >> 20) + 1);
    return reader;
}

Inspected inspectQt(QFile& file, const QString& path, const QByteArray& head) {
    Inspected found;
    QByteArray format = pictureFormat(head.left(8));
    auto reader = qtReader(file, format);
    QSize size = reader->size();
    // The format suggested by the first bytes did not lead to a size, so Qt gets a second try by
    // content. Clearing `format` also records that for decodeFile(), which then opens its reader
    // the same way.
    if (!size.isValid() && !format.isEmpty()) {
        format.clear();
        reader = qtReader(file, format);
        size = reader->size();
    }
    if (size.isEmpty()) return found;
    found.format = format;
    // The flag is one bit of the orientation, set for turns by 90 and by 270 degrees and for their
    // mirrored forms, which are the cases where width and height change places. A picture stored
    // as 4000 x 3000 is then reported as 3000 x 4000.
    found.turned = reader->transformation().testFlag(QImageIOHandler::TransformationRotate90);
    found.header.size = found.turned ? size.transposed() : size;
    found.header.refusal = refusalFor(path, found.header.size);
    // A reader that cannot scale while reading has to hold the whole picture at first, whatever
    // size is asked for. 4000 x 4000 pixels take exactly 64000000 bytes and still pass.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (found.header.refusal.isEmpty() && !reader->supportsOption(QImageIOHandler::ScaledSize) &&
        bytes > maxDecodedBytes) {
        const QByteArray name = reader->format().toUpper();
        found.header.refusal =
            refused(path, QStringLiteral("a %1 picture of %2 x %3 pixels takes %4 MB to read, "
                                         "more than the %5 MB a photo may take. As a JPEG or "
                                         "PNG file it is shown.")
                              .arg(QString::fromLatin1(name))
                              .arg(size.width())
                              .arg(size.height())
                              .arg(megabytes(bytes), megabytes(maxDecodedBytes)));
    }
    // An empty size is what makes showable() false, so a refused photo must not keep one.
    if (!found.header.refusal.isEmpty()) found.header.size = {};
    return found;
}

// Leaves the file open and its position anywhere. A size and a refusal are never both set; a file
// that cannot be opened or recognised has neither.
Inspected inspect(QFile& file, const QString& path) {
    Inspected found;
    const QFileInfo info(file);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return found;
    // Tested before the first read, so an oversized file is turned away on its length alone.
    if (info.size() > maxFileBytes) {
        found.header.refusal =
            refused(path, QStringLiteral("the file is %1 MB, more than the %2 MB a photo file "
                                         "may be.")
                              .arg(megabytes(info.size()), megabytes(maxFileBytes)));
        return found;
    }
    const QByteArray head = file.read(headBytes);
    if (const std::optional<PcxHeader> pcx = PcxReader::readHeader(head)) {
        found.kind = Kind::Pcx;
        const QSize size(pcx->width, pcx->height);
        found.header.refusal = refusalFor(path, size);
        if (found.header.refusal.isEmpty() && pcx->storedBytes() > maxStoredBytes)
            found.header.refusal =
                refused(path, QStringLiteral("its picture takes %1 MB as stored, more than "
                                             "the %2 MB a photo may take.")
                                  .arg(megabytes(pcx->storedBytes()), megabytes(maxStoredBytes)));
        if (found.header.refusal.isEmpty()) found.header.size = size;
        return found;
    }
    if (isMetafile(head)) {
        found.kind = Kind::Metafile;
        // Without the renderer the picture counts as not showable, with no message, and its
        // records are not searched.
        if (!ImageLoader::metafileRendererAvailable()) return found;
        const QSize size = metafileSize(file, head);
        found.header.refusal = refusalFor(path, size);
        if (found.header.refusal.isEmpty()) found.header.size = size;
        return found;
    }
    return inspectQt(file, path, head);
}

// Qt's JPEG reader decodes at the size the DCT reduces to (one half, a
// quarter or an eighth) and scales that down. Where that intermediate would
// be past the decoded-size limit, the picture is decoded at the reduced
// size itself instead.
QSize jpegReachable(QSize own, QSize target) {
    for (;;) {
        // Integer division and min() make the less reduced side decide: 12000 x 9000 wanted at
        // 4000 x 3000 gives 3, which selects denominator 2.
        const int ratio = std::min(own.width() / target.width(), own.height() / target.height());
        const int denominator = ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
        // In that example this is 6000 x 4500, or 27 megapixels, past the 16 allowed although the
        // wanted size has only 12.
        const QSize intermediate = own / denominator;
        if (qint64(intermediate.width()) * intermediate.height() <= maxDecodedPixels || denominator == 8)
            return target;
        target = (own / (denominator * 2)).expandedTo(QSize(1, 1));
    }
}

} // namespace

PhotoHeader ImageLoader::readHeader(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) return {};
    QFile file(trimmed);
    return inspect(file, trimmed).header;
}

QSize ImageLoader::decodedSize(QSize own, QSize within) {
    QSize size = own;
    // Only ever reduces: a picture that already fits `within` keeps its own size.
    if (!within.isEmpty() && (size.width() > within.width() || size.height() > within.height()))
        size = size.scaled(within, Qt::KeepAspectRatio);
    // Past the limit it is kept at a half, a quarter, ... of its own size,
    // the largest that fits: a size Qt's JPEG reader reaches directly.
    for (int part = 2; qint64(size.width()) * size.height() > maxDecodedPixels; part *= 2)
        size = own / part;
    // Very long, thin pictures can lose a side to rounding: 10000 x 2 fitted into 100 x 100 comes
    // out as 100 x 0 and is raised to 100 x 1.
    return size.expandedTo(QSize(1, 1));
}

QImage ImageLoader::decodeFile(const QString& path, QSize within) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) return {};
    QFile file(trimmed);
    const Inspected found = inspect(file, trimmed);
    if (!found.header.showable()) return {};
    switch (found.kind) {
    case Kind::Pcx:
        // inspect() has consumed the header, but PcxReader::decode() needs the data from the first
        // byte on.
        file.seek(0);
        return PcxReader::decode(file.readAll(), decodedSize(found.header.size, within));
    case Kind::Metafile:
        return renderMetafile(trimmed, decodedSize(found.header.size, within));
    case Kind::Qt:
        break;
    }
    auto reader = qtReader(file, found.format);
    QSize target = decodedSize(found.header.size, within);
    if (reader->format() == "jpeg") target = jpegReachable(found.header.size, target);
    // The scaled size applies before the automatic turn, so a picture stored on its side needs it
    // in stored orientation. Wanting 600 x 800 upright means asking for 800 x 600.
    if (target != found.header.size) reader->setScaledSize(found.turned ? target.transposed() : target);
    return reader->read();
}

QImage ImageLoader::loadBuiltin(QStringView name) {
    const QString path = builtinResourcePath(name);
    if (path.isEmpty()) return {};
    // The same few pictures serve many windows (the flag on the main window
    // and the splash); each is decoded once. The windows live on one thread.
    static QHash<QString, QImage> decoded;
    // Keyed by resource path, so names that resolve to the same path share an entry. A null image
    // is remembered too and not tried again. The table has no lock: unlike decodeFile(), this must
    // stay on one thread.
    if (const auto known = decoded.constFind(path); known != decoded.constEnd()) return *known;
    const QImage image = builtinPicture(name);
    decoded.insert(path, image);
    return image;
}

// Searches the executable path anew on each call, so installing or removing the renderer takes
// effect while the program runs.
bool ImageLoader::metafileRendererAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("wmf2gd")).isEmpty();
}

QImage ImageLoader::renderMetafile(const QString& path, QSize size) {
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
    if (renderer.isEmpty() || size.isEmpty()) return {};
    // The directory and the rendered file in it are removed when this goes out of scope, on the
    // early returns too. The reader below is declared later and so is destroyed first.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return {};
    const QString output = scratch.filePath(QStringLiteral("picture.png"));
    const QStringList arguments{QStringLiteral("-t"),
                                QStringLiteral("png"),
                                QStringLiteral("-o"),
                                output,
                                QStringLiteral("--maxwidth=%1").arg(size.width()),
                                QStringLiteral("--maxheight=%1").arg(size.height()),
                                QStringLiteral("--maxpect"),
                                QFileInfo(path).absoluteFilePath()};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(renderer, arguments);
    // Also false when the process could not be started. After a kill, the short wait lets the
    // process end before the QProcess and the scratch directory are destroyed.
    if (!process.waitForFinished(rendererTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    // After a crash or an error code the output may be missing or partial, so it is not read.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    QImageReader reader(output, "png");
    reader.setAllocationLimit(int(maxDecodedBytes >> 20) + 1);
    return reader.read();
}

} // namespace scorewell
