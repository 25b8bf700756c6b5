#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace scorewell {

// What a PCX header says of its picture.
struct PcxHeader {
    int width = 0;
    int height = 0;
    int planes = 0;
    int bytesPerLine = 0;
    bool encoded = false;

    // The bytes of every scan line as stored, padding included.
    qint64 storedBytes() const { return qint64(bytesPerLine) * planes * height; }
};

// Decodes PCX pictures: 8 bits per pixel with a 256-colour palette, and
// 24-bit colour as three 8-bit planes, run-length encoded or not. Anything
// else, a picture past the photo limits or a file that ends too early
// gives a null image.
class PcxReader {
public:
    static bool looksLikePcx(const QByteArray& data);
    // The header of a PCX this reader decodes, limits aside.
    static std::optional<PcxHeader> readHeader(const QByteArray& head);
    // The picture, reduced (each pixel the average of those it covers) to
    // `size` when that is smaller; only one scan line is held at a time.
    static QImage decode(const QByteArray& data, QSize size = {});
};

} // namespace scorewell
