/*
 * Decodes PCX data held in memory into an RGB image, reducing it on the way so that the full
 * picture is never built. decode() checks the header and limits, then for each scan line has
 * RunReader expand the stored bytes into one line buffer and Reducer add that line's colours to
 * running sums. A target row is written once the lines falling on it have passed, so lines must be
 * fed from top to bottom and the last row flushed at the end.
 */
#include "ui/kit/pcxreader.h"

#include "ui/kit/photolimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace scorewell {

namespace {

constexpr int headerSize = 128;
constexpr int paletteSize = 769; // marker 0x0C and 256 RGB triples

int word(const QByteArray& data, int offset) {
    return static_cast<std::uint8_t>(data[offset]) | (static_cast<std::uint8_t>(data[offset + 1]) << 8);
}

int byte(const QByteArray& data, qsizetype offset) {
    return static_cast<std::uint8_t>(data[offset]);
}

// The run-length stream of the scan lines. Runs may cross from one plane
// or line into the next, so a run left over is kept for the next line.
class RunReader {
public:
    // Keeps a reference to the data, which must outlive the reader. `end` is where the scan lines
    // stop, so that a trailing palette is not read as pixels.
    RunReader(const QByteArray& data, qsizetype end, bool encoded)
        : m_data(data), m_end(end), m_encoded(encoded) {}

    // Fills the whole buffer or returns false when the stream ends first; the buffer is then only
    // partly written.
    bool fill(std::vector<std::uint8_t>& line) {
        std::size_t out = 0;
        while (out < line.size()) {
            if (m_count == 0) {
                if (m_in >= m_end) return false;
                m_value = static_cast<std::uint8_t>(byte(m_data, m_in++));
                m_count = 1;
                // Two set top bits mark a run, with the count in the low six: C5 07 is five bytes
                // of 07. A plain value of C0 or more therefore has to be stored as a run of one. A
                // count of zero writes nothing and the loop reads on.
                if (m_encoded && (m_value & 0xC0) == 0xC0) {
                    m_count = m_value & 0x3F;
                    if (m_in >= m_end) return false;
                    m_value = static_cast<std::uint8_t>(byte(m_data, m_in++));
                }
            }
            // With a run of 10 and 4 bytes left in the line, 4 are written and 6 stay in m_count
            // for the next call.
            const std::size_t n = std::min<std::size_t>(m_count, line.size() - out);
            std::memset(line.data() + out, m_value, n);
            out += n;
            m_count -= static_cast<int>(n);
        }
        return true;
    }

private:
    const QByteArray& m_data;
    qsizetype m_end;
    qsizetype m_in = headerSize;
    bool m_encoded;
    std::uint8_t m_value = 0;
    int m_count = 0;
};

// Adds source lines into the target rows they fall on, each target pixel
// the average of the source pixels it covers.
class Reducer {
public:
    // The target must be no wider or higher than the source; otherwise some target column or row
    // gets no pixels and flush() would divide by zero.
    Reducer(QImage& target, int sourceWidth, int sourceHeight)
        : m_target(target), m_sourceHeight(sourceHeight), m_column(static_cast<std::size_t>(sourceWidth)),
          m_across(static_cast<std::size_t>(target.width())),
          m_sums(static_cast<std::size_t>(target.width()) * 3) {
        for (int x = 0; x < sourceWidth; ++x) {
            // Precomputes the target column of each source column. From 5 columns to 2 the mapping
            // is 0 0 0 1 1, and m_across becomes 3 and 2.
            m_column[std::size_t(x)] = int(qint64(x) * target.width() / sourceWidth);
            ++m_across[std::size_t(m_column[std::size_t(x)])];
        }
    }

    template <class Colour> void add(int y, Colour colourAt) {
        const int row = int(qint64(y) * m_target.height() / m_sourceHeight);
        // flush() writes to m_row, so it has to run before m_row moves on. On the first line no
        // rows are counted yet and it does nothing.
        if (row != m_row) flush();
        m_row = row;
        for (std::size_t x = 0; x < m_column.size(); ++x) {
            const QRgb c = colourAt(x);
            std::uint64_t* sum = &m_sums[std::size_t(m_column[x]) * 3];
            sum[0] += std::uint64_t(qRed(c));
            sum[1] += std::uint64_t(qGreen(c));
            sum[2] += std::uint64_t(qBlue(c));
        }
        ++m_rows;
    }

    void flush() {
        if (m_rows == 0) return;
        // Treating the row as QRgb values relies on the target being Format_RGB32, as decode()
        // creates it.
        auto* line = reinterpret_cast<QRgb*>(m_target.scanLine(m_row));
        for (std::size_t x = 0; x < m_across.size(); ++x) {
            const std::uint64_t n = std::uint64_t(m_across[x]) * std::uint64_t(m_rows);
            const std::uint64_t* sum = &m_sums[x * 3];
            // Adding half of n rounds to the nearest value: three pixels summing to 11 give (11 +
            // 1) / 3 = 4, not 3.
            line[x] = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
        }
        std::fill(m_sums.begin(), m_sums.end(), 0);
        m_rows = 0;
    }

private:
    QImage& m_target;
    int m_sourceHeight;
    std::vector<int> m_column;
    std::vector<int> m_across;
    // Red, green and blue sums for each target column. A 256-megapixel picture reduced to one
    // pixel sums to about 65 thousand million, too much for 32 bits.
    std::vector<std::uint64_t> m_sums;
    int m_row = 0;
    int m_rows = 0;
};

} // namespace

// Insisting on the full 128 bytes is what lets readHeader() use its fixed offsets unchecked.
bool PcxReader::looksLikePcx(const QByteArray& data) {
    return data.size() >= headerSize && byte(data, 0) == 0x0A && byte(data, 1) <= 5 && byte(data, 2) <= 1;
}

std::optional<PcxHeader> PcxReader::readHeader(const QByteArray& head) {
    if (!looksLikePcx(head)) return std::nullopt;
    PcxHeader header;
    header.encoded = byte(head, 2) == 1;
    // The header stores the first and last column, both included: 0 to 639 is 640 pixels.
    header.width = word(head, 8) - word(head, 4) + 1;
    header.height = word(head, 10) - word(head, 6) + 1;
    header.planes = byte(head, 65);
    header.bytesPerLine = word(head, 66);
    // A line shorter than the width is rejected because decode() indexes each plane by pixel
    // column.
    if (byte(head, 3) != 8 || (header.planes != 1 && header.planes != 3) || header.width <= 0 ||
        header.height <= 0 || header.bytesPerLine < header.width)
        return std::nullopt;
    return header;
}

QImage PcxReader::decode(const QByteArray& data, QSize size) {
    const std::optional<PcxHeader> header = readHeader(data);
    // The limits are checked again here, so decode() does not depend on a caller having done so.
    if (!header || qint64(header->width) * header->height > photolimits::maxPixels ||
        header->storedBytes() > photolimits::maxStoredBytes)
        return {};
    // A run of two bytes stands for at most 63, so a header promising more
    // than the data can hold is refused before anything is allocated.
    const qint64 available = data.size() - headerSize;
    // With 1000 bytes of encoded data the most that can come out is 500 * 63 + 63 = 31563; the
    // extra 63 allows for an odd byte.
    if ((header->encoded ? available / 2 * 63 + 63 : available) < header->storedBytes()) return {};

    const QSize own(header->width, header->height);
    // Bounding each side by the picture's own keeps the rule Reducer depends on; a larger request
    // does not enlarge.
    const QSize target = size.isEmpty() ? own : size.boundedTo(own);
    QImage image(target, QImage::Format_RGB32);
    if (image.isNull()) return {};

    // The palette is the last 769 bytes and counts only if its marker is there and it lies behind
    // the header. Without one, pixel values serve as shades of grey and the data runs to the end
    // of the file.
    const bool palette = header->planes == 1 && data.size() - paletteSize >= headerSize &&
                         byte(data, data.size() - paletteSize) == 0x0C;
    const qsizetype end = palette ? data.size() - paletteSize : data.size();
    std::array<QRgb, 256> colours{};
    for (int i = 0; i < 256; ++i) {
        // Without a palette this offset lies past the data, but then it is not used.
        const qsizetype p = end + 1 + 3 * i;
        colours[std::size_t(i)] =
            palette ? qRgb(byte(data, p), byte(data, p + 1), byte(data, p + 2)) : qRgb(i, i, i);
    }

    const std::size_t bytesPerLine = std::size_t(header->bytesPerLine);
    // Holds the planes of one scan line one after another. With 100 bytes per line, red starts at
    // 0, green at 100 and blue at 200; padding after the width is skipped by Reducer.
    std::vector<std::uint8_t> line(bytesPerLine * std::size_t(header->planes));
    RunReader runs(data, end, header->encoded);
    Reducer reducer(image, header->width, header->height);
    for (int y = 0; y < header->height; ++y) {
        // Data that ends early gives up the whole picture instead of returning the rows done so
        // far.
        if (!runs.fill(line)) return {};
        if (header->planes == 1)
            reducer.add(y, [&](std::size_t x) { return colours[line[x]]; });
        else
            reducer.add(y, [&](std::size_t x) {
                return qRgb(line[x], line[bytesPerLine + x], line[2 * bytesPerLine + x]);
            });
    }
    reducer.flush();
    return image;
}

} // namespace scorewell
