/*
 * Checks the PCX decoder and the image loader with pictures whose pixels are known in advance. The
 * helpers encode PCX data in memory, either with a palette or as three colour planes, and the
 * decoder tests compare its output with the source pixel by pixel or expect a null image for
 * damaged data. The loader tests write files under misleading names into a temporary folder,
 * compare the built-in pictures with what Qt reads from the same resources, and render a metafile
 * put together record by record. The palette written into a file and the colours expected from it
 * follow one formula, so the two must change together.
 */
#include "gui/builtinresources.h"
#include "support/tempdir.h"
#include "ui/kit/imageloader.h"
#include "ui/kit/pcxreader.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

using namespace scorewell;

namespace {

// Overwrites two bytes in place, low byte first; both offsets must already lie inside the data.
void putWord(QByteArray& data, int offset, int value) {
    data[offset] = char(value & 0xFF);
    data[offset + 1] = char((value >> 8) & 0xFF);
}

// Run-length encodes one scan line the way PCX writers do; a byte of 0xC0
// or more always goes as a run so it is not read as a count.
QByteArray encodeLine(const QByteArray& line) {
    // A row of 71 bytes of 5 and one padding 0 becomes FF 05 C8 05 00: a run of 63, a run of 8 and
    // a plain byte. A single 200 (0xC8) becomes C1 C8.
    QByteArray out;
    for (int i = 0; i < line.size();) {
        int run = 1;
        // A run stops at 63, the most that fits into the six bits below the two that mark a count.
        while (i + run < line.size() && line[i + run] == line[i] && run < 63)
            ++run;
        if (run > 1 || (quint8(line[i]) & 0xC0) == 0xC0) out += char(0xC0 | run);
        out += line[i];
        i += run;
    }
    return out;
}

// The left and top edges stay 0, so the right and bottom edges are the size less one: a width of
// 71 is stored as 70.
QByteArray pcxHeader(int width, int height, int planes, int bytesPerLine, int bitsPerPixel = 8) {
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = char(bitsPerPixel);
    putWord(header, 8, width - 1);
    putWord(header, 10, height - 1);
    header[65] = char(planes);
    putWord(header, 66, bytesPerLine);
    return header;
}

// An 8-bit picture: each pixel is a palette index, the palette at the end.
QByteArray palettePcx(const std::vector<QByteArray>& rows, int width) {
    // Lines are rounded up to an even number of bytes, so a width of 71 takes 72.
    const int bytesPerLine = width + (width % 2);
    QByteArray data = pcxHeader(width, int(rows.size()), 1, bytesPerLine);
    // The row is taken by value because it is padded to the full line before it is encoded.
    for (QByteArray row : rows) {
        row.resize(bytesPerLine, '\0');
        data += encodeLine(row);
    }
    // This byte announces the palette, 256 entries of three bytes, which has to be the very end of
    // the file.
    data += char(0x0C);
    for (int i = 0; i < 256; ++i) {
        data += char(i);
        data += char(255 - i);
        data += char(i / 2);
    }
    return data;
}

QByteArray rgbPcx(const QImage& image) {
    const int bytesPerLine = image.width() + (image.width() % 2);
    QByteArray data = pcxHeader(image.width(), image.height(), 3, bytesPerLine);
    for (int y = 0; y < image.height(); ++y) {
        // One line holds all its red bytes, then the green and then the blue ones. The three
        // planes are encoded together, so a run may reach from one plane into the next.
        QByteArray line(3 * bytesPerLine, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            line[x] = char(qRed(c));
            line[bytesPerLine + x] = char(qGreen(c));
            line[2 * bytesPerLine + x] = char(qBlue(c));
        }
        data += encodeLine(line);
    }
    return data;
}

// The colour palettePcx stores for index `i`; 200, for example, is (200, 55, 100).
QRgb paletteColour(int i) {
    return qRgb(i, 255 - i, i / 2);
}

// Gives the path back so that a caller can write and load in one step. A failed open is only an
// EXPECT because ASSERT cannot be used in a function that returns a value.
QString writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    return path;
}

// Asks for one fixed size, so that two icons can be compared as plain images.
QImage picture(const QIcon& icon, int side) {
    return icon.pixmap(side, side).toImage();
}

} // namespace

TEST(PcxReader, DecodesAPalettePictureWithLongRunsAndEscapedBytes) {
    const int width = 71; // odd: every line carries a padding byte
    // Longer than the 63 bytes of one run, so the decoder has to join two runs; pixel 70 lies in
    // the second.
    QByteArray solid(width, char(5));
    QByteArray ramp;
    // No two neighbours are equal, so the bytes go out singly. The 200 at x = 3 is the only one
    // that needs a count in front of it.
    for (int x = 0; x < width; ++x)
        ramp += char(x == 3 ? 200 : x);
    // The colour index itself looks like a count here, so a decoder that mixes up counts and
    // values would go wrong on this row.
    QByteArray escaped(width, char(0xC1));
    const QImage image = PcxReader::decode(palettePcx({solid, ramp, escaped}, width));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(width, 3));
    EXPECT_EQ(image.pixel(0, 0), paletteColour(5));
    EXPECT_EQ(image.pixel(70, 0), paletteColour(5));
    EXPECT_EQ(image.pixel(2, 1), paletteColour(2));
    EXPECT_EQ(image.pixel(3, 1), paletteColour(200));
    EXPECT_EQ(image.pixel(70, 1), paletteColour(70));
    EXPECT_EQ(image.pixel(35, 2), paletteColour(0xC1));
}

TEST(PcxReader, DecodesTwentyFourBitColourPlanes) {
    // Five pixels make an odd width, so each plane carries a padding byte that must not show up as
    // a pixel or shift the next plane.
    QImage source(5, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(200, 201, 202),
                            qRgb(1, 2, 3)};
    // The second row starts one colour later than the first, so rows that are swapped or repeated
    // are noticed.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y, colours[(x + y) % 5]);
    const QImage image = PcxReader::decode(rgbPcx(source));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), source.size());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image.pixel(x, y), source.pixel(x, y)) << x << "," << y;
}

TEST(PcxReader, RefusesWhatItCannotHold) {
    const QByteArray good = palettePcx({QByteArray(8, char(1)), QByteArray(8, char(2))}, 8);
    // Promises 40 lines and delivers one.
    QByteArray truncated = pcxHeader(8, 40, 1, 8) + encodeLine(QByteArray(8, char(1)));
    QByteArray fourBit = good;
    fourBit[3] = 4;
    QByteArray notPcx = good;
    notPcx[0] = 0x0B;
    QByteArray inverted = good;
    // A right edge of 0 with a left edge of 5 gives a width of 0 - 5 + 1 = -4.
    putWord(inverted, 8, 0);
    putWord(inverted, 4, 5);
    // Claims a picture far larger than the few bytes that follow.
    const QByteArray huge = pcxHeader(16000, 16000, 3, 16000) + QByteArray(64, char(0xFF));

    // The unchanged file has to decode, or the refusals below would prove nothing about the single
    // change made to each copy of it.
    EXPECT_FALSE(PcxReader::decode(good).isNull());
    for (const auto& [what, data] :
         {std::pair{"truncated", truncated}, std::pair{"4 bits per pixel", fourBit},
          std::pair{"not a PCX file", notPcx}, std::pair{"negative width", inverted},
          std::pair{"oversized header", huge}, std::pair{"header only", good.left(128)}}) {
        EXPECT_TRUE(PcxReader::decode(data).isNull()) << what;
    }
}

TEST(ImageLoader, ReadsByContentWhateverTheExtensionAndPcxThroughOurReader) {
    scorewell::test::WorkingTempDir dir;
    // The sides differ, so a loader that swaps width and height is caught by the size alone.
    QImage png(12, 7, QImage::Format_RGB32);
    png.fill(Qt::blue);
    // The format is passed to save() explicitly and wins over the extension, which is how the
    // names here come to disagree with the contents.
    ASSERT_TRUE(png.save(dir.filePath(QStringLiteral("really-png.BMP")), "PNG"));
    ASSERT_TRUE(png.save(dir.filePath(QStringLiteral("icon.ICO")), "ICO"));
    ASSERT_TRUE(png.save(dir.filePath(QStringLiteral("photo.gif")), "JPEG"));
    ASSERT_TRUE(png.save(dir.filePath(QStringLiteral("bitmap.png")), "BMP"));
    writeFile(dir.filePath(QStringLiteral("course.PCX")), palettePcx({QByteArray(4, char(9))}, 4));
    writeFile(dir.filePath(QStringLiteral("empty.jpg")), {});

    EXPECT_EQ(ImageLoader::loadFile(dir.filePath(QStringLiteral("really-png.BMP"))).size(), QSize(12, 7));
    EXPECT_EQ(ImageLoader::loadFile(dir.filePath(QStringLiteral("icon.ICO"))).size(), QSize(12, 7));
    EXPECT_EQ(ImageLoader::loadFile(dir.filePath(QStringLiteral("photo.gif"))).size(), QSize(12, 7));
    // BMP keeps colours exactly, so a pixel can be compared; the picture stored as JPEG is checked
    // by its size alone.
    EXPECT_EQ(ImageLoader::loadFile(dir.filePath(QStringLiteral("bitmap.png"))).pixelColor(3, 3),
              QColor(Qt::blue));
    EXPECT_EQ(ImageLoader::loadFile(dir.filePath(QStringLiteral("course.PCX"))).size(), QSize(4, 1));
    EXPECT_TRUE(ImageLoader::loadFile(dir.filePath(QStringLiteral("empty.jpg"))).isNull());
    EXPECT_TRUE(ImageLoader::loadFile(dir.filePath(QStringLiteral("missing.gif"))).isNull());
    // A name of blanks, a missing file and a folder must all give a null image.
    EXPECT_TRUE(ImageLoader::loadFile(QStringLiteral("   ")).isNull());
    EXPECT_TRUE(ImageLoader::loadFile(dir.path()).isNull());
}

TEST(ImageLoader, FindsBuiltInPicturesAndIconsWhateverTheCase) {
    for (const char* name : {"flag.gif", "FLAG.GIF", "wHOLE.BMP", "plus1.gif"})
        EXPECT_FALSE(ImageLoader::loadBuiltin(QString::fromLatin1(name)).isNull()) << name;
    EXPECT_EQ(ImageLoader::loadBuiltin(u"wHOLE.BMP").size(), QSize(32, 32));
    for (const char* name : {"ghole.ico", "ghole2.ico", "aghole.ICO", "reedit.ICO", "course.ICO",
                             "cancel.ICO", "total.ICO", "check3.ICO", "cancel4.ICO", "save.ICO", "Help4.ICO"})
        EXPECT_FALSE(builtinIcon(QString::fromLatin1(name)).isNull()) << name;
    EXPECT_FALSE(builtinResourcePath(u"golf.hlp").isEmpty());
    EXPECT_TRUE(ImageLoader::loadBuiltin(u"nothing.gif").isNull());
    // Only the bare name finds a resource: "ghole.ico" is known, but the same name behind a folder
    // is not.
    EXPECT_TRUE(builtinResourcePath(u"icons/ghole.ico").isEmpty());
}

// The built-in icons and pictures are read with their format named; they must come out
// as Qt finding the format of each file would give them, also where a name
// keeps an old extension for a picture of another format ("plus1.gif").
TEST(ImageLoader, ReadsEveryBuiltInIconAndPictureAsFindingItsFormatWould) {
    builtinResourcePath(u"ghole.ico"); // registers the resources
    // Counted because the loop takes its names from a folder listing: if that came back empty, the
    // loop would pass without comparing anything. The check after it asks for at least 18.
    int compared = 0;
    for (const QString& name :
         QDir(QStringLiteral(":/"))
             .entryList({QStringLiteral("*.ico"), QStringLiteral("*.gif")}, QDir::Files)) {
        const QIcon icon = builtinIcon(name);
        const QIcon expected(QStringLiteral(":/") + name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << name.toStdString();
        // The sizes on offer can agree while the pixels differ, so the rendered images are
        // compared as well.
        for (const int side : {16, 24, 32, 48})
            EXPECT_EQ(picture(icon, side), picture(expected, side)) << name.toStdString() << " at " << side;
        ++compared;
    }
    EXPECT_GE(compared, 18);

    EXPECT_TRUE(builtinIcon(u"nothing.ico").isNull());

    for (const char* name : {"wHOLE.BMP", "flag.gif", "logo.png"}) {
        const QString named = QString::fromLatin1(name);
        ASSERT_FALSE(builtinPicture(named).isNull()) << name;
        EXPECT_EQ(builtinPicture(named), QImage(builtinResourcePath(named))) << name;
    }
    EXPECT_TRUE(builtinPicture(u"nothing.bmp").isNull());
}

TEST(ImageLoader, RendersAWindowsMetafile) {
    if (!ImageLoader::metafileRendererAvailable()) GTEST_SKIP() << "wmf2gd is not installed";
    // A placeable metafile, 80 x 60 at 96 per inch: a red rectangle.
    const auto word = [](QByteArray& d, int v) { d += char(v & 0xFF), d += char((v >> 8) & 0xFF); };
    // The low word goes first, as in the rest of a metafile.
    const auto dword = [&](QByteArray& d, quint32 v) { word(d, int(v & 0xFFFF)), word(d, int(v >> 16)); };
    QByteArray records;
    const auto record = [&](int function, std::initializer_list<int> params) {
        // The size is counted in 16-bit words and includes its own two and the function number:
        // the rectangle with four parameters is 7 words long.
        dword(records, quint32(3 + params.size()));
        word(records, function);
        for (int p : params)
            word(records, p);
    };
    record(0x020B, {0, 0});            // window origin
    // Metafile records give their parameters in reverse, so y stands before x, and the rectangle
    // below reads bottom, right, top, left.
    record(0x020C, {60, 80});          // window extent
    // The colour is split into a low and a high word with red in the lowest byte, so 0x00FF and
    // then 0 is pure red.
    record(0x02FC, {0, 0x00FF, 0, 0}); // solid red brush
    // Objects are numbered in the order they are created, so the brush, the first one, is 0.
    record(0x012D, {0});               // select it
    record(0x041B, {60, 80, 0, 0});    // rectangle
    record(0x0000, {});                // end
    QByteArray head;
    dword(head, 0x9AC6CDD7u);
    word(head, 0);
    for (int v : {0, 0, 80, 60, 96})
        word(head, v);
    dword(head, 0);
    // Covers the 20 bytes written so far and therefore has to be worked out before it is appended.
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint8(head[i]) | (quint8(head[i + 1]) << 8);
    word(head, checksum);
    QByteArray standard;
    for (int v : {1, 9, 0x0300})
        word(standard, v);
    // The size in words of the standard header and the records, without the placeable header: (18
    // + 62) / 2 = 40.
    dword(standard, quint32((18 + records.size()) / 2));
    word(standard, 1);
    // The longest record in words, reached by the brush and by the rectangle. It has to change if
    // a longer record is added.
    dword(standard, 7);
    word(standard, 0);

    scorewell::test::WorkingTempDir dir;
    const QString path = writeFile(dir.filePath(QStringLiteral("red.WMF")), head + standard + records);
    const QImage image = ImageLoader::loadFile(path);
    ASSERT_FALSE(image.isNull());
    // The renderer may come out a little smaller than 80 x 60, so the size is checked as a range.
    EXPECT_LE(image.width(), 80);
    EXPECT_LE(image.height(), 60);
    EXPECT_GE(image.width(), 60);
    // The rectangle fills the window, so the centre must be red. The limits leave room for small
    // differences in colour.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
}
