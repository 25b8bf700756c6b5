#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Photo files written byte by byte, so that a picture of many megapixels is
// made without ever holding its pixels: each is one colour and compresses to
// a megabyte or less.
namespace scorewell::test {

// A baseline colour JPEG of one colour, width and height multiples of 8.
// It decodes to roughly (97, 187, 100).
QByteArray oneColourJpeg(int width, int height);
inline const QColor oneColourJpegColour(97, 187, 100);

// An 8-bit RGB PNG of one colour.
QByteArray oneColourPng(int width, int height, QColor colour);

// A PCX whose header promises a 4096 x 16384 colour picture with 65534
// bytes in each plane's line, and whose runs really fill all 3.2 GB of it.
bool writeLyingPcx(const QString& path);

// A placeable metafile of nothing but its headers and its end record (46
// bytes), claiming 32767 x 32767 units at `unitsPerInch`.
QByteArray hugeMetafile(int unitsPerInch);

// The headers of a 9000 x 9000 24-bit BMP, without its pixels.
QByteArray hugeBmpHeader();

bool writeFile(const QString& path, const QByteArray& data);

} // namespace scorewell::test
