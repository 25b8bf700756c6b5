#pragma once

#include <QByteArray>
#include <QImage>

namespace scorewell {

// Decodes PCX pictures: 8 bits per pixel with a 256-colour palette, and
// 24-bit colour as three 8-bit planes, run-length encoded or not. Anything
// else, or a file that ends too early, gives a null image.
class PcxReader {
public:
    static bool looksLikePcx(const QByteArray& data);
    static QImage decode(const QByteArray& data);
};

} // namespace scorewell
