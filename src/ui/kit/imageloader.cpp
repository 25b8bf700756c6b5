#include "ui/kit/imageloader.h"

#include "gui/builtinresources.h"
#include "ui/kit/pcxreader.h"

#include <QBuffer>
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

namespace scorewell {

namespace {

// Larger files are not read at all: a photo this big is not a photo.
constexpr qint64 maxFileSize = qint64(256) * 1024 * 1024;
constexpr int rendererTimeoutMs = 10000;

std::uint32_t leWord32(const QByteArray& data, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(data[offset + i]);
    return value;
}

int leWord16(const QByteArray& data, int offset) {
    return static_cast<std::uint8_t>(data[offset]) | (static_cast<std::uint8_t>(data[offset + 1]) << 8);
}

bool isPlaceableMetafile(const QByteArray& head) {
    return head.size() >= 22 && leWord32(head, 0) == 0x9AC6CDD7u;
}

bool isMetafile(const QByteArray& head) {
    if (isPlaceableMetafile(head))
        return true;
    // A bare metafile header: type 1 (memory) or 2 (disk), nine-word header.
    return head.size() >= 18 && (leWord16(head, 0) == 1 || leWord16(head, 0) == 2) && leWord16(head, 2) == 9 &&
           (leWord16(head, 4) == 0x0100 || leWord16(head, 4) == 0x0300);
}

QImage readWithQt(const QByteArray& data, const QByteArray& format = {}) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (format.isEmpty())
        reader.setDecideFormatFromContent(true);
    else
        reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage readWithQtByContent(const QByteArray& data) {
    if (const QByteArray format = pictureFormat(data.left(8)); !format.isEmpty()) {
        QImage image = readWithQt(data, format);
        if (!image.isNull()) return image;
    }
    return readWithQt(data);
}

QImage decode(const QByteArray& data, const QString& path) {
    if (PcxReader::looksLikePcx(data)) {
        QImage pcx = PcxReader::decode(data);
        if (!pcx.isNull())
            return pcx;
    }
    if (isMetafile(data.left(22)))
        return path.isEmpty() ? QImage() : ImageLoader::renderMetafile(path);
    return readWithQtByContent(data);
}

} // namespace

QImage ImageLoader::loadFile(const QString& path) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return {};
    QFile file(trimmed);
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > maxFileSize || !file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll(), trimmed);
}

QImage ImageLoader::loadBuiltin(QStringView name) {
    const QString path = builtinResourcePath(name);
    if (path.isEmpty())
        return {};
    // The same few pictures serve many windows (the flag on the main window
    // and the splash); each is decoded once. The windows live on one thread.
    static QHash<QString, QImage> decoded;
    if (const auto known = decoded.constFind(path); known != decoded.constEnd())
        return *known;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QImage image = decode(file.readAll(), {});
    decoded.insert(path, image);
    return image;
}

bool ImageLoader::metafileRendererAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("wmf2gd")).isEmpty();
}

QImage ImageLoader::renderMetafile(const QString& path) {
    const QString renderer = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
    QFile file(path);
    if (renderer.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(22);
    file.close();

    QTemporaryDir scratch;
    if (!scratch.isValid())
        return {};
    const QString output = scratch.filePath(QStringLiteral("picture.png"));
    QStringList arguments{QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-o"), output};
    // The renderer works at 72 dots per inch; the placeable header gives the
    // picture's size, which the screen shows at 96.
    if (isPlaceableMetafile(head)) {
        const int inch = leWord16(head, 14);
        const int width = std::abs(static_cast<std::int16_t>(leWord16(head, 10)) - static_cast<std::int16_t>(leWord16(head, 6)));
        const int height = std::abs(static_cast<std::int16_t>(leWord16(head, 12)) - static_cast<std::int16_t>(leWord16(head, 8)));
        if (inch > 0 && width > 0 && height > 0) {
            const int pxWidth = std::clamp(width * 96 / inch, 1, 4096);
            const int pxHeight = std::clamp(height * 96 / inch, 1, 4096);
            arguments << QStringLiteral("--maxwidth=%1").arg(pxWidth) << QStringLiteral("--maxheight=%1").arg(pxHeight)
                      << QStringLiteral("--maxpect");
        }
    }
    arguments << QFileInfo(path).absoluteFilePath();

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(renderer, arguments);
    if (!process.waitForFinished(rendererTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    QImage image(output, "png");
    return image;
}

} // namespace scorewell
