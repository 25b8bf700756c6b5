#include "ui/kit/pcxreader.h"

#include <algorithm>
#include <cstdint>

namespace scorewell {

namespace {

constexpr int headerSize = 128;
constexpr int paletteSize = 769; // marker 0x0C and 256 RGB triples
// Larger pictures than this are refused rather than allocated.
constexpr int maxSide = 16384;
constexpr qint64 maxPixels = qint64(64) * 1024 * 1024;

int word(const QByteArray& data, int offset) {
    return static_cast<std::uint8_t>(data[offset]) | (static_cast<std::uint8_t>(data[offset + 1]) << 8);
}

int byte(const QByteArray& data, int offset) { return static_cast<std::uint8_t>(data[offset]); }

} // namespace

bool PcxReader::looksLikePcx(const QByteArray& data) {
    return data.size() >= headerSize && byte(data, 0) == 0x0A && byte(data, 1) <= 5 && byte(data, 2) <= 1;
}

QImage PcxReader::decode(const QByteArray& data) {
    if (!looksLikePcx(data))
        return {};
    const bool encoded = byte(data, 2) == 1;
    const int bitsPerPixel = byte(data, 3);
    const int width = word(data, 8) - word(data, 4) + 1;
    const int height = word(data, 10) - word(data, 6) + 1;
    const int planes = byte(data, 65);
    const int bytesPerLine = word(data, 66);
    if (bitsPerPixel != 8 || (planes != 1 && planes != 3))
        return {};
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || qint64(width) * height > maxPixels ||
        bytesPerLine < width)
        return {};

    // One scan line holds every plane's bytes in turn; runs may cross from
    // one plane into the next, so the lines are decoded as one stream.
    const qint64 lineBytes = qint64(bytesPerLine) * planes;
    // A run of two bytes stands for at most 63, so a header promising more
    // than the data can hold is refused before anything is allocated.
    const qint64 available = data.size() - headerSize;
    if ((encoded ? available / 2 * 63 + 63 : available) < lineBytes * height)
        return {};
    QByteArray pixels(lineBytes * height, Qt::Uninitialized);
    const int end = planes == 1 && data.size() - paletteSize >= headerSize &&
                            byte(data, data.size() - paletteSize) == 0x0C
                        ? int(data.size()) - paletteSize
                        : int(data.size());
    int in = headerSize;
    qint64 out = 0;
    while (out < pixels.size()) {
        if (in >= end)
            return {};
        int value = byte(data, in++);
        int count = 1;
        if (encoded && (value & 0xC0) == 0xC0) {
            count = value & 0x3F;
            if (in >= end)
                return {};
            value = byte(data, in++);
        }
        for (; count > 0 && out < pixels.size(); --count)
            pixels[out++] = static_cast<char>(value);
    }

    QImage image;
    if (planes == 1) {
        image = QImage(width, height, QImage::Format_Indexed8);
        QList<QRgb> colours(256);
        if (end != data.size()) {
            const int p = end + 1;
            for (int i = 0; i < 256; ++i)
                colours[i] = qRgb(byte(data, p + 3 * i), byte(data, p + 3 * i + 1), byte(data, p + 3 * i + 2));
        } else {
            for (int i = 0; i < 256; ++i)
                colours[i] = qRgb(i, i, i);
        }
        image.setColorTable(colours);
        for (int y = 0; y < height; ++y)
            std::copy_n(pixels.constData() + y * lineBytes, width, reinterpret_cast<char*>(image.scanLine(y)));
    } else {
        image = QImage(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const std::uint8_t*>(pixels.constData() + y * lineBytes);
            auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                target[x] = qRgb(line[x], line[bytesPerLine + x], line[2 * bytesPerLine + x]);
        }
    }
    return image;
}

} // namespace scorewell
