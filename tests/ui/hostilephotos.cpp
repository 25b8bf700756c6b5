/*
 * Assembles JPEG, PNG, PCX, metafile and BMP data from hand-set header fields and, where there are
 * pixels, from the shortest codes that repeat one colour. Small writers append numbers in the byte
 * order a format wants, and two bit packers, one for JPEG and one for Deflate, collect codes of
 * odd lengths into bytes. A packer holds an unfinished byte, so finish() has to be its last call.
 * The PCX goes straight to disk because it is too long to be worth holding, while the metafile and
 * the BMP consist of headers that claim a large picture.
 */
#include "hostilephotos.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace scorewell::test {

namespace {

// Appends the low 16 bits, high byte first; anything above them is dropped by the masks.
void bigEndian16(QByteArray& out, int value) {
    out += char((value >> 8) & 0xFF);
    out += char(value & 0xFF);
}

void bigEndian32(QByteArray& out, std::uint32_t value) {
    bigEndian16(out, int(value >> 16));
    bigEndian16(out, int(value & 0xFFFF));
}

void littleEndian16(QByteArray& out, int value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

// Low half first, so 0x9AC6CDD7 goes out as D7 CD C6 9A.
void littleEndian32(QByteArray& out, std::uint32_t value) {
    littleEndian16(out, int(value & 0xFFFF));
    littleEndian16(out, int(value >> 16));
}

// JPEG entropy-coded data: most significant bit first, a 0 after each 0xFF.
class JpegBits {
public:
    // Sends the lowest `count` bits, starting with the highest of them: put(0b110, 3) sends 1, 1,
    // 0.
    void put(std::uint32_t bits, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = (m_byte << 1) | ((bits >> i) & 1);
            if (++m_filled == 8) flush();
        }
    }
    // Fills the last byte with 1 bits, as JPEG asks. The padding goes through put(), so a last
    // byte that becomes 0xFF gets its 0 as well. Nothing is added when the data already ends on a
    // full byte.
    QByteArray finish() {
        while (m_filled != 0)
            put(1, 1);
        return m_out;
    }

private:
    // Without the added 0 a decoder would take an 0xFF in the data for the start of a marker.
    void flush() {
        m_out += char(m_byte);
        if (m_byte == 0xFF) m_out += char(0);
        m_byte = 0;
        m_filled = 0;
    }
    QByteArray m_out;
    std::uint32_t m_byte = 0;
    int m_filled = 0;
};

// Deflate data: least significant bit first; Huffman codes go highest bit first.
class DeflateBits {
public:
    // For plain numbers such as the block header and the extra bits of a length; Huffman codes
    // have to go through putCode instead.
    void put(std::uint32_t bits, int count) {
        for (int i = 0; i < count; ++i)
            putBit((bits >> i) & 1);
    }
    void putCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i)
            putBit((code >> i) & 1);
    }
    // A literal byte or the end of the block (256) in the fixed code.
    void literal(int value) {
        // The three ranges of the fixed code: 0 to 143 become 0x30 to 0xBF in 8 bits, 144 to 255
        // become 0x190 to 0x1FF in 9 bits, and 256 is seven 0 bits.
        if (value < 144)
            putCode(0x30 + value, 8);
        else if (value < 256)
            putCode(0x190 + value - 144, 9);
        else
            putCode(0, 7);
    }
    // Repeats the byte before `length` times (3..258).
    void repeatLast(int length) {
        // For each length symbol from 257 on, the shortest length it stands for and the number of
        // extra bits that follow it.
        static constexpr std::array<int, 29> base{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr std::array<int, 29> extra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        // Searches down from the longest entry. A length below 3 would run past the start of the
        // table. A length of 100 stops at 99, which is symbol 279: code 23 in 7 bits, then 1 in 4
        // extra bits. A length of 258 is symbol 285: 0xC5 in 8 bits and no extra bits.
        int index = 28;
        while (base[std::size_t(index)] > length)
            --index;
        const int symbol = 257 + index;
        if (symbol < 280)
            putCode(std::uint32_t(symbol - 256), 7);
        else
            putCode(std::uint32_t(0xC0 + symbol - 280), 8);
        put(std::uint32_t(length - base[std::size_t(index)]), extra[std::size_t(index)]);
        putCode(0, 5); // distance 1
    }
    QByteArray finish() {
        while (m_filled != 0)
            putBit(0);
        return m_out;
    }

private:
    void putBit(std::uint32_t bit) {
        m_byte |= bit << m_filled;
        if (++m_filled == 8) {
            m_out += char(m_byte);
            m_byte = 0;
            m_filled = 0;
        }
    }
    QByteArray m_out;
    std::uint32_t m_byte = 0;
    int m_filled = 0;
};

// The checksum PNG uses, worked out bit by bit without a table. The term 0 - (crc & 1) is all ones
// or all zeros, so the polynomial is applied only when a 1 is shifted out.
std::uint32_t crc32(const QByteArray& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= std::uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the body alone, while the checksum covers the type and the body. An empty
// body, as for IEND, is still a full chunk with a length of 0.
void pngChunk(QByteArray& out, const char* type, const QByteArray& body) {
    bigEndian32(out, std::uint32_t(body.size()));
    const QByteArray typed = QByteArray(type) + body;
    out += typed;
    bigEndian32(out, crc32(typed));
}

} // namespace

QByteArray oneColourJpeg(int width, int height) {
    QByteArray out("\xFF\xD8", 2);
    // Every coefficient quantised by 8, so a block's DC is its level less 128.
    out += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, char(8));
    out += QByteArray("\xFF\xC0\x00\x11\x08", 5);
    // The height comes before the width in a JPEG frame header.
    bigEndian16(out, height);
    bigEndian16(out, width);
    out += QByteArray("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    // DC: differences of 0 ("0"), of magnitude class 5 ("10") and 6 ("110");
    // AC: only the end of block ("0").
    out += QByteArray("\xFF\xC4\x00\x16\x00\x01\x01\x01", 8) + QByteArray(13, '\0') +
           QByteArray("\x00\x05\x06", 3);
    out += QByteArray("\xFF\xC4\x00\x14\x10\x01", 6) + QByteArray(15, '\0') + QByteArray(1, '\0');
    out += QByteArray("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 14);

    // Y 150, Cb 100, Cr 90 in the first blocks; every later block repeats them.
    JpegBits bits;
    // A positive difference is sent as itself, a negative one with 2^n - 1 added: -28 in class 5
    // goes as 31 - 28 = 3, and -38 in class 6 as 63 - 38 = 25.
    bits.put(0b10, 2), bits.put(22, 5), bits.put(0, 1);       // Y: +22
    bits.put(0b10, 2), bits.put(31 - 28, 5), bits.put(0, 1);  // Cb: -28
    bits.put(0b110, 3), bits.put(63 - 38, 6), bits.put(0, 1); // Cr: -38
    // One block of each of the three components per 8 x 8 square, less the three just written. At
    // two bits a block, 9000 x 9000 pixels take about 949,000 bytes.
    const qint64 blocks = qint64(width / 8) * (height / 8) * 3 - 3;
    for (qint64 i = 0; i < blocks; ++i)
        bits.put(0, 2);
    out += bits.finish();
    out += QByteArray("\xFF\xD9", 2);
    return out;
}

QByteArray oneColourPng(int width, int height, QColor colour) {
    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    bigEndian32(header, std::uint32_t(width));
    bigEndian32(header, std::uint32_t(height));
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    pngChunk(out, "IHDR", header);

    // Each line with the "Sub" filter: the first pixel, then no change.
    DeflateBits deflate;
    deflate.put(1, 1); // the last block
    deflate.put(1, 2); // fixed codes
    // The two running sums of the Adler-32 checksum, which covers the data before compression,
    // filter bytes included.
    std::uint64_t a = 1, b = 0;
    const int zeros = 3 * width - 3;
    for (int y = 0; y < height; ++y) {
        for (const int value : {1, colour.red(), colour.green(), colour.blue()}) {
            deflate.literal(value);
            a = (a + std::uint64_t(value)) % 65521;
            b = (b + a) % 65521;
        }
        int left = zeros;
        // One 0 has to be written out first: repeatLast copies the byte before it, which would
        // otherwise be the blue value.
        if (left > 0) deflate.literal(0), --left;
        while (left >= 3) {
            int run = std::min(left, 258);
            // Keeps a remainder of 1 or 2 from being left over, as a repeat needs at least 3. With
            // 259 left, a run of 258 would leave 1, so 256 is taken and then 3.
            if (left - run > 0 && left - run < 3) run = left - 3;
            deflate.repeatLast(run);
            left -= run;
        }
        for (; left > 0; --left)
            deflate.literal(0);
        // A zero byte leaves a unchanged and adds it to b once, so the whole run of zeros is one
        // multiplication.
        b = (b + std::uint64_t(zeros) * a) % 65521;
    }
    deflate.literal(256);
    QByteArray compressed("\x78\x01", 2);
    compressed += deflate.finish();
    bigEndian32(compressed, std::uint32_t((b << 16) | a));
    pngChunk(out, "IDAT", compressed);
    pngChunk(out, "IEND", {});
    return out;
}

bool writeLyingPcx(const QString& path) {
    QByteArray header(128, '\0');
    header[0] = 0x0A;
    header[1] = 5;
    header[2] = 1;
    header[3] = 8;
    header[8] = char(0xFF), header[9] = 0x0F;   // 4096 wide
    header[10] = char(0xFF), header[11] = 0x3F; // 16384 high
    header[65] = 3;
    header[66] = char(0xFE), header[67] = char(0xFF); // 65534 bytes a line
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size()) return false;
    // 3 x 65534 x 16384 bytes in runs of 63.
    const qint64 runs = (qint64(3) * 65534 * 16384 + 62) / 63;
    QByteArray chunk;
    for (int i = 0; i < 1 << 20; ++i)
        chunk += "\xFF\x00";
    // The number of runs is rounded up so that the last line is filled too. One block is written
    // again and again, and the last write is cut to the two-byte runs still needed.
    for (qint64 written = 0; written < runs; written += chunk.size() / 2) {
        const qint64 pairs = std::min<qint64>(chunk.size() / 2, runs - written);
        if (file.write(chunk.constData(), pairs * 2) != pairs * 2) return false;
    }
    return true;
}

QByteArray hugeMetafile(int unitsPerInch) {
    QByteArray out;
    littleEndian32(out, 0x9AC6CDD7u);
    for (const int value : {0, 0, 0, 32767, 32767, unitsPerInch})
        littleEndian16(out, value);
    littleEndian32(out, 0);
    // The XOR of the ten 16-bit words before it, so it has to be taken before it is appended
    // itself.
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= std::uint8_t(out[i]) | (std::uint8_t(out[i + 1]) << 8);
    littleEndian16(out, checksum);
    for (const int value : {1, 9, 0x0300})
        littleEndian16(out, value);
    // (18 + 6) / 2: the standard header and the end record. The 22 bytes of the placeable header
    // are not counted.
    littleEndian32(out, 12); // the file's words
    littleEndian16(out, 0);
    littleEndian32(out, 3); // the longest record
    littleEndian16(out, 0);
    littleEndian32(out, 3); // the end record
    littleEndian16(out, 0);
    return out;
}

QByteArray hugeBmpHeader() {
    QByteArray out("BM", 2);
    // The size the full file would have: 9000 pixels of 3 bytes are 27000 bytes a line, already a
    // multiple of 4 and so without padding.
    littleEndian32(out, 54 + 9000u * 27000u);
    littleEndian32(out, 0);
    littleEndian32(out, 54); // where the pixels start
    littleEndian32(out, 40);
    littleEndian32(out, 9000);
    littleEndian32(out, 9000);
    littleEndian16(out, 1);  // planes
    littleEndian16(out, 24); // bits a pixel
    for (int i = 0; i < 6; ++i)
        littleEndian32(out, 0);
    return out;
}

// A write that stores fewer bytes than given counts as a failure, just like a file that cannot be
// opened.
bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace scorewell::test
